#pragma once
// A folder nobody may write into while the object lives, also when the tests
// run as root (as CI does): root is refused by the immutable attribute,
// anybody else by the folder's permissions. Written back on destruction.

#include <QString>

namespace testsupport {

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // True when the folder cannot be written now; else error() says why.
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QString m_folder;
    QString m_error;
    bool m_ok = false;
    bool m_immutable = false;
    bool m_chmod = false;
};

} // namespace testsupport
