#include "muvorashell.h"

#include "qcodedprogram.h"
#include "qorvandofilewriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// A relative path of plain names below folder ("Cod/x.cod"), else empty.
QString childRelative(const QString &folder, const QString &relative)
{
    const QStringList parts = QDir::fromNativeSeparators(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || QDir::isAbsolutePath(relative))
        return QString();
    for (const QString &p : parts)
        if (!QCodedProgram::isPlainFileName(p))
            return QString();
    return QDir::cleanPath(folder) + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

// The shell program has no translations: the writer's reasons come in
// Italian, lines the window reads (see QProjectChildWindow::pollCodeServer).
bool writeText(const QString &path, const QString &text, QString *error)
{
    *error = QOrvandoFileWriter::write(path, text.toUtf8());
    return error->isEmpty();
}

} // namespace

QString MuvoraShell::machineSideFolder(const QString &machinePath)
{
    return QDir::cleanPath(machinePath) + QStringLiteral("/Macchina");
}

QString MuvoraShell::childPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || !QCodedProgram::isPlainFileName(name))
        return QString();
    return QDir::cleanPath(folder) + QLatin1Char('/') + name;
}

bool MuvoraShell::copyAtomic(const QString &src, const QString &dst, QString *error)
{
    const QFileInfo info(src);
    if (!info.isFile()) {
        *error = QStringLiteral("Impossibile trovare il file %1").arg(src);
        return false;
    }
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Impossibile leggere il file %1").arg(src);
        return false;
    }
    QString readFailure;
    *error = QOrvandoFileWriter::write(dst, [&](QIODevice &out) {
        char buffer[1 << 16];
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n < 0) {
                readFailure = QStringLiteral("Impossibile leggere il file %1 (%2)")
                                  .arg(QDir::toNativeSeparators(src), in.errorString());
                return false;
            }
            if (n == 0)
                return true;
            if (out.write(buffer, n) != n)
                return false;
        }
    });
    if (!readFailure.isEmpty())
        *error = readFailure;
    return error->isEmpty();
}

int MuvoraShell::run(const MuvoraBlock::Request &request, const QString &machinePath, const Answer &answer)
{
    switch (request.opCode) {
    case MuvoraBlock::OpCodify:
    case MuvoraBlock::OpCodifyNoPoll: return codify(request, answer);
    case MuvoraBlock::OpSend: return send(request, machinePath, answer);
    case MuvoraBlock::OpReceive: return receive(request, machinePath, answer);
    case MuvoraBlock::OpDevDis: return installDevDis(request, answer);
    default: answer(QStringLiteral("Errore: operazione %1 sconosciuta").arg(request.opCode)); return MuvoraBlock::StatusFailed;
    }
}

int MuvoraShell::codify(const MuvoraBlock::Request &request, const Answer &answer)
{
    QElapsedTimer clock;
    clock.start();
    const QStringList &t = request.texts;
    const QString stage = t.value(0);
    const QString codeFolder = t.value(1);
    answer(QStringLiteral("Inizio Codifica %1").arg(stage));
    if (!QCodedProgram::isPlainFileName(stage) || codeFolder.isEmpty() || !QFileInfo(codeFolder).isDir()) {
        answer(QStringLiteral("Errore: richiesta di codifica non valida"));
        return MuvoraBlock::StatusFailed;
    }
    const QString stagePath = QDir::cleanPath(codeFolder) + QLatin1Char('/') + stage + QCodedProgram::stagingExt();
    QCodedProgram program;
    QString error;
    // Checked whole; only the commands are kept (the device drawing's).
    if (!program.load(stagePath, &error, QCodedProgram::KeepCommands)) {
        answer(QStringLiteral("Errore: %1").arg(error));
        return MuvoraBlock::StatusBadProject;
    }
    if (program.envIdent != request.envIdent) {
        answer(QStringLiteral("Errore: ambiente macchina %1 diverso da %2").arg(program.envIdent).arg(request.envIdent));
        return MuvoraBlock::StatusBadEnvironment;
    }
    if (qint32(program.revision) != request.revision) {
        answer(QStringLiteral("Errore: revisione del progetto %1 diversa da %2").arg(program.revision).arg(request.revision));
        return MuvoraBlock::StatusBadProject;
    }
    const QString codeExt = t.value(12);
    if (codeExt.isEmpty() || !program.fileName.endsWith(codeExt)) {
        answer(QStringLiteral("Errore: nome del programma %1 non valido").arg(program.fileName));
        return MuvoraBlock::StatusBadProject;
    }
    answer(QStringLiteral("Elaborazione %1: %2 linee, %3 aghi").arg(program.title).arg(program.lines.size()).arg(program.needles));

    // The device drawing: which devices the program uses on which line. It
    // goes first: a program copied beside an older drawing would be sent
    // with it.
    if (QCodedProgram::isPlainFileName(program.title + QStringLiteral(".ddv"))) {
        const QString dis = childRelative(codeFolder, t.value(4) + program.title + QStringLiteral(".ddv"));
        if (!dis.isEmpty()) {
            QString text;
            QTextStream s(&text);
            s << "DDV 1 " << program.needles << ' ' << program.lines.size() << '\n';
            for (int i = 0; i < program.lines.size(); ++i)
                for (const QCodedCommand &c : program.lines[i].commands)
                    s << i << ' ' << c.family << ' ' << c.type << ' ' << c.needle << '\n';
            // file-act: the machine's code folders, made empty when missing; the file goes through the writer
            QDir().mkpath(QFileInfo(dis).absolutePath());
            if (!writeText(dis, text, &error)) {
                answer(QStringLiteral("Errore: %1").arg(error));
                return MuvoraBlock::StatusFailed;
            }
        }
    }

    // The coded program for the hard disk and the machine: the staged file
    // just checked, synced and moved into place (its bytes are written once);
    // its copy for a USB drive: a second name for the same file.
    const QString hardDisk = childRelative(codeFolder, t.value(3) + program.fileName);
    const QString usb = childRelative(codeFolder, t.value(6) + QStringLiteral("Cod/") + program.fileName);
    if (hardDisk.isEmpty() || usb.isEmpty()) {
        answer(QStringLiteral("Errore: cartella di destinazione non valida"));
        return MuvoraBlock::StatusFailed;
    }
    // file-act: the machine's code folders, made empty when missing; the program goes through the writer
    QDir().mkpath(QFileInfo(hardDisk).absolutePath());
    // file-act: the machine's code folders, made empty when missing; the program goes through the writer
    QDir().mkpath(QFileInfo(usb).absolutePath());
    error = QOrvandoFileWriter::moveInto(stagePath, hardDisk);
    if (error.isEmpty())
        error = QOrvandoFileWriter::linkInto(hardDisk, usb);
    if (!error.isEmpty()) {
        answer(QStringLiteral("Errore: %1").arg(error));
        return MuvoraBlock::StatusFailed;
    }

    // A knitting time from the line count: one line a second and a half.
    const qint64 seconds = (qint64(program.lines.size()) * 3) / 2;
    answer(QStringLiteral("Tempo (min:sec) %1:%2 (stima)")
               .arg(seconds / 60)
               .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    answer(QStringLiteral("Codificato scritto su Hard Disk in %1 ms").arg(clock.elapsed()));
    return MuvoraBlock::StatusDone;
}

int MuvoraShell::send(const MuvoraBlock::Request &request, const QString &machinePath, const Answer &answer)
{
    const QString side = machineSideFolder(machinePath);
    // file-act: the folder that stands for the machine, made empty when missing
    if (!QDir().mkpath(side)) {
        answer(QStringLiteral("Impossibile raggiungere la macchina (%1)").arg(side));
        return MuvoraBlock::StatusFailed;
    }
    const QString folder = request.texts.value(14);
    const QString file = request.texts.value(15);
    if (folder.isEmpty() && file.isEmpty()) {
        const int count = QDir(side).entryList(QDir::Files).size();
        answer(QStringLiteral("Connessione con la macchina attiva: %1 programmi in macchina").arg(count));
        return MuvoraBlock::StatusDone;
    }
    const QString src = childRelative(folder, file);
    if (folder.isEmpty() || src.isEmpty()) {
        answer(QStringLiteral("Errore: programma da trasmettere non valido"));
        return MuvoraBlock::StatusFailed;
    }
    QString error;
    if (!copyAtomic(src, side + QLatin1Char('/') + QFileInfo(src).fileName(), &error)) {
        answer(error);
        return MuvoraBlock::StatusFailed;
    }
    answer(QStringLiteral("Programma %1 trasmesso alla macchina").arg(QFileInfo(src).fileName()));
    return MuvoraBlock::StatusDone;
}

int MuvoraShell::receive(const MuvoraBlock::Request &request, const QString &machinePath, const Answer &answer)
{
    const QString folder = request.texts.value(16);
    const QString name = request.texts.value(17);
    const QString dst = childPath(folder, name);
    if (dst.isEmpty() || !QFileInfo(folder).isDir()) {
        answer(QStringLiteral("Errore: destinazione della ricezione non valida"));
        return MuvoraBlock::StatusFailed;
    }
    // The caller watches the transfer log, the received file's name + ".log":
    // its first byte is 0 on success, else 1 and the reason follow. It is
    // written last (once the file stands) and whole, so a log that exists is
    // complete.
    const QString log = dst + QStringLiteral(".log");
    auto writeLog = [&log](bool ok, const QString &text, QString *error) {
        QByteArray bytes(1, ok ? '\0' : '\1');
        bytes += text.toUtf8();
        *error = QOrvandoFileWriter::write(log, bytes, QOrvandoFileWriter::WorkingCopy);
        return error->isEmpty();
    };
    QString error;
    const QString src = childPath(machineSideFolder(machinePath), name);
    if (!copyAtomic(src, dst, &error)) {
        QString ignored;
        writeLog(false, error, &ignored);
        answer(error);
        return MuvoraBlock::StatusFailed;
    }
    // Without its log the caller never learns the file came.
    if (!writeLog(true, QStringLiteral("Ricevuto %1").arg(name), &error)) {
        answer(QStringLiteral("Errore: %1").arg(error));
        return MuvoraBlock::StatusFailed;
    }
    answer(QStringLiteral("Ricevuto %1 dalla macchina").arg(name));
    return MuvoraBlock::StatusDone;
}

int MuvoraShell::installDevDis(const MuvoraBlock::Request &request, const Answer &answer)
{
    const QString file = request.texts.value(18);
    const QString folder = request.texts.value(19);
    const QString dst = childPath(folder, QFileInfo(file).fileName());
    // file-act: the device drawings' folder, made empty when missing; the file goes through the writer
    if (file.isEmpty() || dst.isEmpty() || !QDir().mkpath(folder)) {
        answer(QStringLiteral("Errore: disegno dispositivi non valido"));
        return MuvoraBlock::StatusFailed;
    }
    QString error;
    if (!copyAtomic(file, dst, &error)) {
        answer(error);
        return MuvoraBlock::StatusFailed;
    }
    answer(QStringLiteral("Disegno dispositivi installato: %1").arg(dst));
    return MuvoraBlock::StatusDone;
}
