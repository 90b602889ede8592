#pragma once
// The interface in one of the program's languages (0 Italian, 2 Spanish,
// 4 English, 7 Chinese) for as long as the object lives, loaded as the
// language chooser loads it from the program's language folders.

#include <QTranslator>

namespace testsupport {

class ScopedLanguage
{
public:
    explicit ScopedLanguage(int code);
    ~ScopedLanguage();

    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;

private:
    QTranslator m_program, m_ext, m_com, m_toolkit;
};

} // namespace testsupport
