// The SCS converter: scs-converter <acquisition> <output .dat> <mode>.
// Mode 1 writes the ".dat" text that the project's SCS imports (the only
// mode there is). Reads the acquisition (format in qscsacquisition.h),
// refuses a damaged one, and writes the output whole or not at all.
//
// Exit codes: 0 done; 1 the acquisition was refused or the output could not
// be written; 2 wrong arguments. Every failure prints its reason on the
// standard error, one line, for the program to show.

#include "qscsacquisition.h"
#include "qorvandofilewriter.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

int failWith(int code, const QString &why)
{
    std::fprintf(stderr, "%s\n", why.toUtf8().constData());
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3 || args.at(0).isEmpty() || args.at(1).isEmpty())
        return failWith(2, QStringLiteral("Uso: scs-converter <acquisizione> <file .dat> 1"));
    if (args.at(2) != QLatin1String("1"))
        return failWith(2, QStringLiteral("Modo di conversione %1 sconosciuto").arg(args.at(2)));
    QByteArray dat;
    QString error;
    if (!QScsAcquisition::convertFile(args.at(0), &dat, &error))
        return failWith(1, error);
    // A working copy: the program imports it at once and deletes it.
    error = QOrvandoFileWriter::write(args.at(1), dat, QOrvandoFileWriter::WorkingCopy);
    if (!error.isEmpty())
        return failWith(1, error);
    return 0;
}
