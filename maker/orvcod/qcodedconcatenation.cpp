/*
 * Converts a concatenation to and from its file image and loads it from disk. toBytes writes the
 * fields in a fixed order with each program embedded as its own complete image; fromBytes reads
 * them back in that same order, so the two must change together. Range checks sit in the reader,
 * while the writer only cuts long texts and surplus programs. Reading fills a local object that
 * replaces this one at the very end, so a failed read leaves the object as it was.
 */
#include "qcodedconcatenation.h"

#include "orvbytereader.h"
#include "qcodedbytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>


// Names unique in the library: its sources are compiled in batches.
namespace {

const char kCcnMagic[4] = {'O', 'C', 'C', 'N'};
const char kCcnEndMagic[4] = {'N', 'C', 'C', 'O'};
constexpr int kCcnNameUnits = 255;
constexpr int kCcnOperationUnits = 64;
// Masks of the bits the reader accepts: 0x1 + 0x2 + 0x4 + 0x8 = 0xF for the counters, 0x1 + 0x2 =
// 0x3 for a program. A flag added to the enums must be added here too, or files that carry it are
// refused.
constexpr quint32 kCcnCounterFlags = 0xF;
constexpr quint32 kCcnProgramFlags = 0x3;
// The smallest coded program: header, one plane, no line, trailer.
constexpr qsizetype kCcnMinProgramBytes = 32 + 2 + 2 + 2 + 2 + 8;

} // namespace

quint32 QCodedConcatenation::crc32(const char *data, qsizetype size)
{
    return QCodedProgram::crc32(data, size);
}

QByteArray QCodedConcatenation::toBytes() const
{
    QByteArray out;
    QCodedBytesWriter w(&out);
    w.raw(kCcnMagic, 4);
    w.u16(kMajor);
    w.u16(kMinor);
    w.u32(0);
    w.i32(envIdent);
    w.u32(gauge);
    w.u32(diameter);
    w.text(fileName, kCcnNameUnits);
    w.text(name, kCcnNameUnits);
    w.text(machineName, kCcnNameUnits);
    w.text(cfgName, kCcnNameUnits);
    w.u32(counterFlags);
    w.i32(genProgrammed);
    w.text(genOperation, kCcnOperationUnits);
    w.i32(bagProgrammed);
    w.text(bagOperation, kCcnOperationUnits);
    w.i32(bagNumber);
    // Programs past the fifth are left out, and the count written is the reduced one, so it
    // matches the records that follow.
    const int count = qMin<int>(programs.size(), kMaxPrograms);
    w.u16(quint16(count));
    for (int i = 0; i < count; ++i) {
        const QCodedConcatenationEntry &e = programs.at(i);
        w.text(e.article, kCcnNameUnits);
        w.i32(e.kind);
        w.i32(e.pieces);
        w.u32(e.flags);
        // The nested image ends with its own checksum, and the length before it lets the reader
        // bound it without parsing it.
        const QByteArray program = e.program.toBytes();
        w.u32(quint32(program.size()));
        w.raw(program.constData(), program.size());
    }
    w.raw(kCcnEndMagic, 4);
    // Taken after the end magic is appended, so the checksum covers that too but not itself.
    w.u32(crc32(out.constData(), out.size()));
    return out;
}

bool QCodedConcatenation::fromBytes(const QByteArray &bytes, QString *error)
{
    // Returns false so that each check can leave with one statement; error may be null.
    auto fail = [error](const QString &why, qsizetype where) {
        if (error)
            *error = tr("Concatenato codificato non valido: %1 (byte %2)").arg(why).arg(where);
        return false;
    };
    if (bytes.size() < 8 + 8 || memcmp(bytes.constData(), kCcnMagic, 4) != 0)
        return fail(tr("non è un concatenato codificato"), 0);
    // The version is judged before trailer and checksum, so a file of a newer major is reported as
    // such even if its ending differs. The minor is not looked at.
    const quint16 major = qFromLittleEndian<quint16>(bytes.constData() + 4);
    if (major > kMajor)
        return fail(tr("versione %1 più recente della versione %2 di questo programma").arg(major).arg(kMajor), 4);
    if (major == 0)
        return fail(tr("versione 0"), 4);
    // For a file of 100 bytes body is 96: the end magic lies at 92 to 95 and the checksum at 96 to
    // 99.
    const qsizetype body = bytes.size() - 4;
    if (memcmp(bytes.constData() + body - 4, kCcnEndMagic, 4) != 0)
        return fail(tr("fine del file mancante"), body - 4);
    if (crc32(bytes.constData(), body) != qFromLittleEndian<quint32>(bytes.constData() + body))
        return fail(tr("somma di controllo errata"), body);

    // The reader gets the bytes between the version and the end magic, 84 of them in a file of
    // 100, so nothing left after the last program means an exact fit.
    OrvByteReader r(bytes.constData() + 8, body - 4 - 8, 8);
    QCodedConcatenation c;
    quint32 flags = 0;
    if (!r.u32(&flags) || !r.i32(&c.envIdent) || !r.u32(&c.gauge) || !r.u32(&c.diameter))
        return fail(tr("intestazione troncata"), r.pos());
    if (flags != 0)
        return fail(tr("opzioni sconosciute (%1)").arg(flags, 8, 16, QLatin1Char('0')), 8);
    if (c.gauge > quint32(kMaxGauge) || c.diameter > quint32(kMaxGauge))
        return fail(tr("finezza o diametro fuori dai limiti"), 16);
    if (!r.text(&c.fileName, kCcnNameUnits) || !QCodedProgram::isPlainFileName(c.fileName))
        return fail(tr("nome del file non valido"), r.pos());
    if (!r.text(&c.name, kCcnNameUnits) || !r.text(&c.machineName, kCcnNameUnits) || !r.text(&c.cfgName, kCcnNameUnits))
        return fail(tr("nomi non validi"), r.pos());
    if (!r.u32(&c.counterFlags) || (c.counterFlags & ~kCcnCounterFlags))
        return fail(tr("opzioni dei contapezzi non valide"), r.pos());
    if (!r.i32(&c.genProgrammed) || !r.text(&c.genOperation, kCcnOperationUnits) || !r.i32(&c.bagProgrammed)
        || !r.text(&c.bagOperation, kCcnOperationUnits) || !r.i32(&c.bagNumber))
        return fail(tr("contapezzi troncati"), r.pos());
    quint16 count = 0;
    if (!r.u16(&count) || count < 1 || count > kMaxPrograms)
        return fail(tr("numero di programmi non valido"), r.pos());
    c.programs.resize(count);
    for (int i = 0; i < count; ++i) {
        QCodedConcatenationEntry &e = c.programs[i];
        quint32 length = 0;
        if (!r.text(&e.article, kCcnNameUnits) || e.article.isEmpty())
            return fail(tr("programma %1: nome dell'articolo non valido").arg(i + 1), r.pos());
        if (!r.i32(&e.kind) || !r.i32(&e.pieces) || !r.u32(&e.flags))
            return fail(tr("programma %1: dati troncati").arg(i + 1), r.pos());
        // Kind, pieces and flags have just been read, 4 bytes each, so the pieces start 8 bytes
        // back and the flags 4.
        if (e.pieces < 0 || e.pieces > kMaxPieces)
            return fail(tr("programma %1: numero di pezzi %2 fuori dai limiti").arg(i + 1).arg(e.pieces), r.pos() - 8);
        if (e.flags & ~kCcnProgramFlags)
            return fail(tr("programma %1: opzioni sconosciute").arg(i + 1), r.pos() - 4);
        if (!r.u32(&length) || qsizetype(length) < kCcnMinProgramBytes || qsizetype(length) > r.left())
            return fail(tr("programma %1: lunghezza non valida").arg(i + 1), r.pos());
        const qsizetype at = r.pos();
        QString why;
        // fromRawData wraps the bytes without copying them, which holds because bytes outlives the
        // call. Positions in why count from the program's start, hence the start in the message:
        // byte 20 of a program at 300 is byte 320 of the file.
        if (!e.program.fromBytes(QByteArray::fromRawData(r.current(), qsizetype(length)), &why))
            return fail(tr("programma %1 a partire dal byte %2: %3").arg(i + 1).arg(at).arg(why), at);
        r.skip(qsizetype(length));
    }
    if (r.left() != 0)
        return fail(tr("byte in più dopo l'ultimo programma"), r.pos());
    *this = c;
    if (error)
        error->clear();
    return true;
}

bool QCodedConcatenation::load(const QString &path, QString *error)
{
    const QFileInfo info(path);
    // Only a regular file of a sane size: a pipe would block, a giant file
    // is no concatenation of ours.
    if (!info.isFile() || info.size() > qint64(1) << 31) {
        if (error)
            *error = tr("Concatenato codificato %1 non trovato").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("Impossibile leggere %1: %2").arg(path, file.errorString());
        return false;
    }
    // The whole file is held in memory while it is parsed.
    return fromBytes(file.readAll(), error);
}
