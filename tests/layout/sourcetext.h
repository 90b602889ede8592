#pragma once
// The sources as the layout checks read them: a file's text, and the text
// with its comments and literals blanked out, so that what is left is code.

#include <QString>
#include <QStringList>

namespace sourcetext {

QString readText(const QString &path);
// Every .h and .cpp file under dir, sorted.
QStringList sourcesUnder(const QString &dir);
// The text with its comments, string and character literals blanked out
// (newlines kept): what is left is code, where a name means the class.
QString codeOnly(const QString &text);

} // namespace sourcetext
