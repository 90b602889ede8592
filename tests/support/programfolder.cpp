/*
 * Checks for the name beside the running test program and otherwise answers with the compiled-in
 * folder unchecked; a QCoreApplication must exist before either call.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace testsupport {

QString programFolder(const QString &name)
{
    const QString beside = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(beside + QLatin1Char('/') + name))
        return beside;
    return QStringLiteral(ORVANDO_PROGRAM_DIR);
}

QString programPath(const QString &name)
{
    return programFolder(name) + QLatin1Char('/') + name;
}

} // namespace testsupport
