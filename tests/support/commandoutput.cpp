/*
 * Runs the tool to its end, waiting at most 60 seconds, and reads its standard output as UTF-8.
 */
#include "commandoutput.h"

#include <QProcess>

namespace testsupport {

QString commandOutput(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testsupport
