#pragma once
// The standard output of a command line tool (pdftotext, pdffonts...), or
// an empty string when it cannot be run or fails: the test's own check then
// says what is missing.

#include <QString>
#include <QStringList>

namespace testsupport {

QString commandOutput(const QString &program, const QStringList &arguments);

} // namespace testsupport
