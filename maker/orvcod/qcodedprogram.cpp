/*
 * Converts a coded program to and from its file image, loads it from disk, and codes plane rows as
 * runs of equal cells. toBytes computes the exact size and then fills the buffer, so its size sum
 * and its writes have to stay in step with each other and with the order in which fromBytes reads.
 * fromBytes proves the frame first, then checks each count against the bytes left before it
 * allocates or loops. It works on a local program and assigns it last, so a failed read changes
 * nothing here.
 */
#include "qcodedprogram.h"

#include "orvbytereader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <isa-l/crc.h>

namespace {

const char kMagic[4] = {'O', 'C', 'O', 'D'};
const char kEndMagic[4] = {'D', 'O', 'C', 'O'};

// The class has no tr of its own, so the member functions below find this one; the context string
// keeps their texts under the class name.
QString tr(const char *text)
{
    return QCoreApplication::translate("QCodedProgram", text);
}

} // namespace

quint32 QCodedProgram::crc32(const char *data, qsizetype size)
{
    // The same CRC-32 as zlib's crc32 (the fixtures' values), at many times
    // its speed: a program of many megabytes is checked on write and on read.
    return quint32(::crc32_gzip_refl(0, reinterpret_cast<const unsigned char *>(data), quint64(size)));
}

QVector<QCodedRun> QCodedProgram::encodeRuns(const quint16 *cells, int needles)
{
    // Cells 5 5 5 2 become the runs (length 3, value 5) and (length 1, value 2).
    return encodeRunsOf(cells, needles);
}

QVector<quint16> QCodedProgram::cells(int line, int planeIndex) const
{
    QVector<quint16> out;
    // A position out of range gives an empty row, and so does a plane that planeIndex() reports as
    // -1. Lines read with KeepCommands have no planes and end here too.
    if (line < 0 || line >= lines.size() || planeIndex < 0 || planeIndex >= lines[line].planes.size())
        return out;
    out.reserve(needles);
    // Each run appends its value length times, so (3, 5) and (1, 2) give back 5 5 5 2.
    for (const QCodedRun &r : lines[line].planes[planeIndex])
        out.insert(out.size(), int(r.length), r.value);
    return out;
}

QByteArray QCodedProgram::toBytes() const
{
    // Sized first, then written in place: a program of many megabytes is
    // written in one pass without growing the buffer.
    const int nameUnits = qMin<int>(fileName.size(), 255);
    const int titleUnits = qMin<int>(title.size(), 255);
    // 32 bytes of fixed header, two counted texts, the counted plane ids, and 8 bytes of end magic
    // and checksum. A line adds 4 for its index, 4 for its command count and 16 per command, and
    // each plane 4 plus 6 per run: one plane of two runs without commands makes 8 + 4 + 12 = 24.
    qsizetype size = 32 + 2 + 2 * nameUnits + 2 + 2 * titleUnits + 2 + 2 * planeIds.size() + 8;
    for (const QCodedLine &l : lines) {
        size += 4 + 4 + 16 * l.commands.size();
        for (const auto &p : l.planes)
            size += 4 + 6 * p.size();
    }
    // The buffer starts with undefined content, so every byte counted above must be written below.
    QByteArray out(size, Qt::Uninitialized);
    char *w = out.data();
    // Both helpers move the shared cursor w, so the order of the calls is the layout of the file.
    auto u16 = [&w](quint16 v) {
        qToLittleEndian(v, w);
        w += 2;
    };
    auto u32 = [&w](quint32 v) {
        qToLittleEndian(v, w);
        w += 4;
    };
    memcpy(w, kMagic, 4);
    w += 4;
    u16(kMajor);
    u16(kMinor);
    u32(flags);
    u32(quint32(envIdent));
    u32(revision);
    u32(quint32(needles));
    u32(quint32(lines.size()));
    u32(quint32(feeds));
    u16(quint16(nameUnits));
    for (int i = 0; i < nameUnits; ++i)
        u16(fileName.at(i).unicode());
    u16(quint16(titleUnits));
    for (int i = 0; i < titleUnits; ++i)
        u16(title.at(i).unicode());
    u16(quint16(planeIds.size()));
    for (quint16 id : planeIds)
        u16(id);
    for (int i = 0; i < lines.size(); ++i) {
        const QCodedLine &l = lines[i];
        u32(quint32(i));
        // No plane count is written per line: a line must hold one run list for each plane id, in
        // the same order, or the reader loses its place. A program read with KeepCommands lacks
        // them and cannot be written again.
        for (const auto &runs : l.planes) {
            u32(quint32(runs.size()));
            for (const QCodedRun &r : runs) {
                u32(r.length);
                u16(r.value);
            }
        }
        u32(quint32(l.commands.size()));
        for (const QCodedCommand &c : l.commands) {
            u16(c.family);
            u16(c.type);
            u32(quint32(c.needle));
            u32(quint32(c.value));
            u32(quint32(c.extra));
        }
    }
    memcpy(w, kEndMagic, 4);
    w += 4;
    // The argument is computed before u32 stores it, over all bytes but the last four, which are
    // still undefined at that moment.
    u32(crc32(out.constData(), out.size() - 4));
    Q_ASSERT(w == out.constData() + out.size());
    return out;
}

bool QCodedProgram::fromBytes(const QByteArray &bytes, QString *error, Keep keep)
{
    auto fail = [error](const QString &why, qsizetype where) {
        if (error)
            *error = tr("Programma codificato non valido: %1 (byte %2)").arg(why).arg(where);
        return false;
    };
    // Magic, version, and the trailer with its checksum, before anything else.
    if (bytes.size() < 8 + 8 || memcmp(bytes.constData(), kMagic, 4) != 0)
        return fail(tr("non è un programma codificato"), 0);
    const quint16 major = qFromLittleEndian<quint16>(bytes.constData() + 4);
    if (major > kMajor)
        return fail(tr("versione %1 più recente della versione %2 di questo programma").arg(major).arg(kMajor), 4);
    if (major == 0)
        return fail(tr("versione 0"), 4);
    const qsizetype body = bytes.size() - 4;
    if (memcmp(bytes.constData() + body - 4, kEndMagic, 4) != 0)
        return fail(tr("fine del file mancante"), body - 4);
    if (crc32(bytes.constData(), body) != qFromLittleEndian<quint32>(bytes.constData() + body))
        return fail(tr("somma di controllo errata"), body);

    // The reader starts after magic and version and stops before the end magic; at() adds the 8
    // bytes skipped, so messages give offsets in the whole image.
    OrvByteReader r(bytes.constData() + 8, body - 4 - 8);
    auto at = [&r]() { return r.pos() + 8; };
    QCodedProgram p;
    // Read unsigned and range-checked before the conversion to int, so a huge value cannot turn
    // into a negative one.
    quint32 needles = 0, lineCount = 0, feeds = 0, envIdent = 0;
    if (!r.u32(&p.flags) || !r.u32(&envIdent) || !r.u32(&p.revision) || !r.u32(&needles) || !r.u32(&lineCount)
        || !r.u32(&feeds))
        return fail(tr("intestazione troncata"), at());
    p.envIdent = qint32(envIdent);
    if (needles < 1 || needles > quint32(kMaxNeedles))
        return fail(tr("numero di aghi %1 fuori dai limiti").arg(needles), 20);
    if (lineCount > quint32(kMaxLines))
        return fail(tr("numero di linee %1 fuori dai limiti").arg(lineCount), 24);
    if (feeds < 1 || feeds > 1024)
        return fail(tr("numero di cadute %1 fuori dai limiti").arg(feeds), 28);
    p.needles = int(needles);
    p.feeds = int(feeds);
    if (!r.text(&p.fileName, 255) || !isPlainFileName(p.fileName))
        return fail(tr("nome del programma non valido"), at());
    if (!r.text(&p.title, 255))
        return fail(tr("titolo non valido"), at());
    quint16 planeCount = 0;
    if (!r.u16(&planeCount) || planeCount < 1 || planeCount > 8)
        return fail(tr("numero di piani non valido"), at());
    for (int i = 0; i < planeCount; ++i) {
        quint16 id = 0;
        // Ids must differ, since planeIndex() finds a plane by the first match.
        if (!r.u16(&id) || id > 15 || p.planeIds.contains(id))
            return fail(tr("piano non valido"), at());
        p.planeIds.append(id);
    }
    // Every line needs at least its index, one run per plane and a count.
    const qsizetype minLine = 4 + planeCount * (4 + 6) + 4;
    // Dividing avoids a product that could overflow. With one plane a line takes at least 18
    // bytes, so 35 bytes left hold one line, and a count of 2 is refused before resize allocates
    // anything.
    if (r.left() / minLine < qsizetype(lineCount))
        return fail(tr("%1 linee annunciate, troppo poche per i byte presenti").arg(lineCount), at());
    p.lines.resize(int(lineCount));
    for (quint32 li = 0; li < lineCount; ++li) {
        QCodedLine &line = p.lines[int(li)];
        quint32 index = 0;
        if (!r.u32(&index) || index != li)
            return fail(tr("linea %1 fuori sequenza").arg(li), at());
        if (keep == KeepAll)
            line.planes.resize(planeCount);
        for (int pi = 0; pi < planeCount; ++pi) {
            quint32 runs = 0;
            // A run covers at least one needle, so there can be no more runs than needles. The
            // bytes for all of them are proved present here, which is why the reads in the loop
            // ignore their results.
            if (!r.u32(&runs) || runs < 1 || runs > needles || r.left() / 6 < qsizetype(runs))
                return fail(tr("linea %1: numero di tratti non valido").arg(li), at());
            // Stays null with KeepCommands: the runs are then read and checked, but not stored.
            QCodedRun *list = nullptr;
            if (keep == KeepAll) {
                line.planes[pi].resize(int(runs));
                list = line.planes[pi].data();
            }
            // 64 bits, because in 32 bits lengths of 3 and 4294967295 would wrap to 2 and pass the
            // limit.
            quint64 total = 0;
            for (quint32 k = 0; k < runs; ++k) {
                QCodedRun run;
                r.u32(&run.length);
                r.u16(&run.value);
                if (list)
                    list[k] = run;
                total += run.length;
                if (run.length == 0 || total > needles)
                    return fail(tr("linea %1: tratti oltre il numero di aghi").arg(li), at());
            }
            // The loop stops runs that go too far; this catches those that fall short, such as a
            // total of 3 on 4 needles.
            if (total != needles)
                return fail(tr("linea %1: i tratti non coprono tutti gli aghi").arg(li), at());
        }
        quint32 cmds = 0;
        // 16 bytes per command are proved present, so the field reads below need no check of their
        // own.
        if (!r.u32(&cmds) || cmds > quint32(kMaxCommands) || r.left() / 16 < qsizetype(cmds))
            return fail(tr("linea %1: numero di comandi non valido").arg(li), at());
        line.commands.resize(int(cmds));
        for (QCodedCommand &c : line.commands) {
            r.u16(&c.family);
            r.u16(&c.type);
            r.i32(&c.needle);
            r.i32(&c.value);
            r.i32(&c.extra);
            // Needle -1 stands for no needle, so the range runs from -1 to needles - 1.
            if (c.family < FamilyPoint || c.family > FamilySock || c.needle < -1 || c.needle >= qint32(needles))
                return fail(tr("linea %1: comando non valido").arg(li), at());
        }
    }
    // The end magic is outside the reader's range, so the last line has to end exactly where that
    // range does.
    if (r.left() != 0)
        return fail(tr("byte in più dopo l'ultima linea"), at());
    *this = p;
    if (error)
        error->clear();
    return true;
}

bool QCodedProgram::load(const QString &path, QString *error, Keep keep)
{
    QFileInfo info(path);
    // Only a regular file of a sane size: a pipe would block, a giant file
    // is no program of ours.
    if (!info.isFile() || info.size() > qint64(1) << 31) {
        if (error)
            *error = tr("Programma codificato %1 non trovato").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("Impossibile leggere %1: %2").arg(path, file.errorString());
        return false;
    }
    return fromBytes(file.readAll(), error, keep);
}

bool QCodedProgram::isPlainFileName(const QString &name)
{
    // The two dot names contain no separator but mean folders, so they need a test of their own.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Separators and the colon could lead out of the folder: "a.cod" passes, "../a.cod" and
    // "c:a.cod" do not. Control characters below 0x20 are refused as well.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}
