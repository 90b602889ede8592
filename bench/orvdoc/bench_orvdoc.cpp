// Opening and saving a large project (six planes of 1152 x 8000: the four
// drawing planes, the stitch plane and its drawing colours, with commands),
// each against reading or writing the same number of bytes raw (QFile, one
// call) in the same run. Plain and compressed files; the raw reference
// always moves the unpacked size, the bytes the project really holds. A save
// is atomic and durable (QSaveFile syncs the file to disk before it takes the
// old one's place), so it is also set against a raw write through QSaveFile:
// that is the like-for-like reference. "serialise" is the project's bytes
// made in memory, no file (saving no longer does that: it measures the
// record, then streams it into the file).
//
// Opening is set against two raw reads: QFile::readAll into a fresh buffer
// (what a program reading the file does; the fresh memory's page faults are
// part of it, as they are of the project's planes) and a read into a buffer
// reused from run to run (the copy alone, a bound no reader can beat).
// Every figure is the best of the runs, its worst beside it.

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qorvdocdeflater.h"
#include "qorvdocfile.h"
#include "qorvandofilewriter.h"
#include "qorvdocwriter.h"
#include "qprojectdoc.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int Width = 1152;
constexpr int Height = 8000;

struct Timing
{
    double best = 1e300;
    double worst = 0;
};

Timing bestOf(int runs, const std::function<bool()> &fn)
{
    Timing t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!fn()) {
            std::printf("a run failed\n");
            return Timing{-1, -1};
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        t.best = std::min(t.best, ms);
        t.worst = std::max(t.worst, ms);
    }
    return t;
}

void report(const char *what, Timing ours, const char *reference, Timing theirs)
{
    std::printf("%-28s %8.1f ms (worst %7.1f)   %-26s %8.1f ms (worst %7.1f)   ratio %.2f\n", what, ours.best,
                ours.worst, reference, theirs.best, theirs.worst, ours.best / theirs.best);
}

// Short colour runs on a background, rows repeated now and then, as drawn.
void fillPlane(QMatrixPixel &m, int plane, std::mt19937 &random)
{
    for (int y = 0; y < Height; ++y) {
        int x = 0;
        while (x < Width) {
            const int n = std::min(1 + int(random() % 40), Width - x);
            const uchar c = uchar(random() % 6);
            for (int k = 0; k < n; ++k)
                m.setPixelPaletteIndex(y, x + k, c, plane);
            x += n;
        }
    }
}

QProjectDoc bigProject()
{
    QMachineInfo info;
    info.setMachineName(QStringLiteral("RX4-LIN7"));
    info.m_strNameCfg = QStringLiteral("LIN7-8-4");
    info.m_nGauge = 28;
    info.m_nDiameter = 13;
    info.m_nNeedles = Width;
    info.m_nFeeds = 8;
    QProjectDoc doc;
    if (!doc.initProject(info, Height, QStringLiteral("grande.orv")))
        return doc;
    std::mt19937 random(42);
    QMatrixPixel *m = doc.refMatrixPixel();
    for (int p = 0; p < QMatrixPixel::PlaneCount; ++p)
        fillPlane(*m, p, random);
    QVector<uchar> stitches(qsizetype(Width) * Height);
    for (uchar &c : stitches)
        c = uchar(random() % 3);
    doc.setMglPlane(stitches, 1);
    doc.setPlaneDisMgl(stitches);
    for (int i = 0; i < 20000; ++i) {
        auto *d = new QCommandDevice;
        d->cmdKind = QCommandDevice::KindPoint;
        d->type = i % 4;
        d->line = int(random() % Height);
        d->needle = int(random() % Width);
        d->value = i;
        doc.refCommands()->insertCommandPoint(d->type, d->needle, d->line, d);
    }
    doc.compileHeader();
    return doc;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QProjectDoc doc = bigProject();
    if (doc.getWidth() != Width) {
        std::printf("the project could not be made\n");
        return 1;
    }
    const QString plainPath = dir.filePath(QStringLiteral("plain.orv"));
    const QString packedPath = dir.filePath(QStringLiteral("packed.orv"));
    const QString rawPath = dir.filePath(QStringLiteral("raw.bin"));
    QString error;
    if (!QOrvDocFile::saveProject(plainPath, doc, false, &error) || !QOrvDocFile::saveProject(packedPath, doc, true, &error)) {
        std::printf("save failed: %s\n", qPrintable(error));
        return 1;
    }
    const qint64 bytes = QFileInfo(plainPath).size();
    std::printf("Project %d x %d, six planes and 20000 commands: %lld bytes plain, %lld compressed\n", Width, Height,
                bytes, QFileInfo(packedPath).size());

    const QByteArray raw(bytes, 'x');
    auto rawWrite = [&] {
        QFile f(rawPath);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(raw) == raw.size();
    };
    auto rawRead = [&] {
        QFile f(rawPath);
        return f.open(QIODevice::ReadOnly) && f.readAll().size() == bytes;
    };
    auto rawAtomicWrite = [&] {
        QSaveFile f(rawPath);
        return f.open(QIODevice::WriteOnly) && f.write(raw) == raw.size() && f.commit();
    };
    QByteArray reused(bytes, '\0');
    auto rawReadReused = [&] {
        QFile f(rawPath);
        return f.open(QIODevice::ReadOnly) && f.read(reused.data(), bytes) == bytes;
    };
    const int runs = 5;
    const Timing refWrite = bestOf(runs, rawWrite);
    const Timing refAtomic = bestOf(runs, rawAtomicWrite);
    const Timing serialise = bestOf(runs, [&] {
        QOrvDocWriter w;
        doc.write(w);
        return w.size() > 0;
    });
    const Timing measure = bestOf(runs, [&] {
        QOrvDocWriter w{QOrvDocWriter::Measure{}};
        doc.write(w);
        return w.size() > 0;
    });
    const Timing refRead = bestOf(runs, rawRead);
    const Timing refReadReused = bestOf(runs, rawReadReused);

    const Timing savePlain = bestOf(runs, [&] { return QOrvDocFile::saveProject(plainPath, doc, false); });
    const Timing loadPlain = bestOf(runs, [&] {
        QProjectDoc back;
        return QOrvDocFile::loadProject(plainPath, back);
    });
    const Timing savePacked = bestOf(runs, [&] { return QOrvDocFile::saveProject(packedPath, doc, true); });
    const Timing loadPacked = bestOf(runs, [&] {
        QProjectDoc back;
        return QOrvDocFile::loadProject(packedPath, back);
    });
    // The body's record deflated by each library the deflater can use, in
    // the same pieces on the same threads, into a durable file as a save
    // writes it: the rows that chose ISA-L (zlib is several times slower).
    QOrvDocWriter record;
    doc.write(record);
    const QByteArray recordBytes = record.data();
    struct Candidate
    {
        const char *name;
        QOrvDocDeflater::Coder coder;
    };
    const Candidate candidates[] = {{"compressed, zlib Z_RLE 1", QOrvDocDeflater::Zlib},
                                    {"compressed, ISA-L 1", QOrvDocDeflater::Isal}};
    std::vector<std::pair<Timing, qint64>> coded;
    for (const Candidate &c : candidates) {
        qint64 packedSize = 0;
        const Timing t = bestOf(runs, [&] {
            return QOrvandoFileWriter::write(dir.filePath(QStringLiteral("candidate.bin")), [&](QIODevice &device) {
                QOrvDocDeflater deflater(
                    quint32(recordBytes.size()),
                    [&device](const char *data, qsizetype n) { return device.write(data, n) == n; },
                    QOrvDocDeflater::DefaultPiece, 0, c.coder);
                const bool ok = deflater.feed(recordBytes.constData(), recordBytes.size()) && deflater.finish();
                packedSize = device.pos();
                return ok;
            }).isEmpty();
        });
        coded.push_back({t, packedSize});
    }

    report("serialise in memory", serialise, "raw write", refWrite);
    report("measure the record", measure, "raw write", refWrite);
    report("save project, plain", savePlain, "raw write, QSaveFile", refAtomic);
    report("save project, plain", savePlain, "raw write, no sync", refWrite);
    report("open project, plain", loadPlain, "raw read, fresh buffer", refRead);
    report("open project, plain", loadPlain, "raw read, reused buffer", refReadReused);
    report("save project, compressed", savePacked, "raw write, QSaveFile", refAtomic);
    report("save project, compressed", savePacked, "raw write, no sync", refWrite);
    for (size_t i = 0; i < coded.size(); ++i) {
        report(candidates[i].name, coded[i].first, "raw write, QSaveFile", refAtomic);
        std::printf("%-28s %lld bytes\n", "", static_cast<long long>(coded[i].second));
    }
    report("open project, compressed", loadPacked, "raw read, fresh buffer", refRead);
    report("open project, compressed", loadPacked, "raw read, reused buffer", refReadReused);

    // The streamed files hold the very bytes of the record made in memory;
    // the compressed one its frame, and a stream that unpacks to the record
    // (how the stream is cut into pieces is the deflater's own).
    QOrvDocWriter body;
    doc.write(body);
    QDocHeader header = *doc.refDocHeader();
    header.machineName = doc.refMachineInfo()->getMachineName();
    for (const bool packed : {false, true}) {
        QFile f(packed ? packedPath : plainPath);
        const QByteArray saved = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        const QByteArray expected = QOrvDocFile::encode(QOrvDocFile::KindProject, header, body.data(), packed);
        bool same = saved == expected;
        if (packed && saved.size() > 16) {
            const qsizetype storedAt = 20 + qsizetype(qFromLittleEndian<quint32>(saved.constData() + 12));
            const qsizetype stored = saved.size() > storedAt + 8
                                         ? qsizetype(qFromLittleEndian<quint32>(saved.constData() + storedAt))
                                         : -1;
            same = stored >= 0 && saved.size() == storedAt + 8 + stored + 4
                   && saved.left(storedAt) == expected.left(storedAt)
                   && qFromLittleEndian<quint32>(saved.constData() + storedAt + 4) == quint32(body.size())
                   && qUncompress(saved.mid(storedAt + 8, stored)) == body.data();
        }
        if (!same) {
            std::printf("the %s file differs from the record made in memory\n", packed ? "compressed" : "plain");
            return 1;
        }
    }
    QProjectDoc back;
    if (!QOrvDocFile::loadProject(plainPath, back) || !(back == doc)) {
        std::printf("the project read back differs\n");
        return 1;
    }
    return 0;
}
