/*
 * Points the language chooser at a root folder and has it apply a language through four
 * translators the object owns; the destructor removes them and clears the root.
 */
#include "scopedlanguage.h"

#include "app/qdlglanguagechooser.h"

#include <QCoreApplication>
#include <QDir>

namespace testsupport {

ScopedLanguage::ScopedLanguage(int code)
{
    // The language folders stand beside the program, in the build's bin.
    QString bin = qEnvironmentVariable("ORVANDO_TEST_BIN");
    // A test program in build/tests gets build/tests/../bin.
    if (bin.isEmpty())
        bin = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin"));
    QDlgLanguageChooser::setLanguageRoot(bin);
    QDlgLanguageChooser chooser(nullptr, nullptr, &m_program, &m_ext, &m_com, &m_toolkit);
    chooser.applyLanguage(code);
}

ScopedLanguage::~ScopedLanguage()
{
    for (QTranslator *t : {&m_program, &m_ext, &m_com, &m_toolkit})
        QCoreApplication::removeTranslator(t);
    QDlgLanguageChooser::setLanguageRoot(QString());
}

} // namespace testsupport
