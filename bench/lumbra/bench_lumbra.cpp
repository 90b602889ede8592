// Speed of the TPX codings and of the TPX-to-BMP conversion, each against a
// reference measured in the same run: memcpy of the plane's bytes for the
// per-line run-length coding, the toolkit's BMP writer for the conversion.

#include "QDibMulPal.h"
#include "QLumbra.h"
#include "QPlane.h"
#include "TpxBmp.h"
#include "TpxFormat.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int Width = 1152;
constexpr int Height = 8000;

// A drawing as the editor makes them: a background with motifs of short
// colour runs, motifs repeated over several rows (some shifted by a needle),
// and now and then a row of single-stitch jacquard.
void drawPlane(uchar *bits, int stride)
{
    std::mt19937 random(1234);
    for (int y = 0; y < Height; ++y) {
        uchar *out = bits + qint64(y) * stride;
        const unsigned pick = random() % 8;
        if (y > 0 && pick < 5) {
            std::memcpy(out, out - stride, Width);
            continue;
        }
        if (y > 0 && pick == 5) {
            out[0] = out[-stride + Width - 1];
            std::memcpy(out + 1, out - stride, Width - 1);
            continue;
        }
        int x = 0;
        const bool jacquard = pick == 6 && random() % 3 == 0;
        while (x < Width) {
            if (jacquard) {
                const int n = std::min(1 + int(random() % 3), Width - x);
                std::memset(out + x, int(random() % 4), size_t(n));
                x += n;
                continue;
            }
            int n = std::min(8 + int(random() % 150), Width - x);
            std::memset(out + x, 0, size_t(n));
            x += n;
            for (int k = int(random() % 7); k > 0 && x < Width; --k) {
                n = std::min(1 + int(random() % 12), Width - x);
                std::memset(out + x, 1 + int(random() % 11), size_t(n));
                x += n;
            }
        }
    }
}

// Best time of several runs, in milliseconds.
double timeIt(const std::function<void()> &work, int runs)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// The growth of the peak resident memory while work runs, in bytes; -1
// where the system does not tell (Linux only: the peak is reset first).
qint64 peakGrowth(const std::function<void()> &work)
{
#ifdef Q_OS_LINUX
    auto status = [](const char *key) -> qint64 {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.startsWith(key))
                return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLongLong() * 1024;
        }
        return -1;
    };
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    const qint64 before = status("VmRSS:");
    work();
    const qint64 peak = status("VmHWM:");
    return before < 0 || peak < 0 ? -1 : peak - before;
#else
    work();
    return -1;
#endif
}

// A tall per-line file of rowCount rows of the given width, its rows taken
// in turn from the rows of a coded plane of the same width.
QByteArray tallTpx(const QByteArray &header, const QByteArray &coded, int codedRows, int rowCount)
{
    const uchar *table = reinterpret_cast<const uchar *>(coded.constData());
    const QByteArray rows = coded.mid(4 * (codedRows + 1));
    QByteArray out = header;
    qToLittleEndian<quint16>(quint16(rowCount), reinterpret_cast<uchar *>(out.data()) + Lumbra::Tpx::OffHeight);
    const qint64 tableAt = out.size();
    out.resize(tableAt + 4 * (qint64(rowCount) + 1));
    quint32 total = 0;
    for (int k = 0; k < rowCount; ++k) {
        qToLittleEndian<quint32>(total, reinterpret_cast<uchar *>(out.data()) + tableAt + 4 * qint64(k));
        const int r = k % codedRows;
        const quint32 from = qFromLittleEndian<quint32>(table + 4 * r);
        const quint32 to = qFromLittleEndian<quint32>(table + 4 * (r + 1));
        out.append(rows.constData() + from, qsizetype(to - from));
        total += to - from;
    }
    qToLittleEndian<quint32>(total, reinterpret_cast<uchar *>(out.data()) + tableAt + 4 * qint64(rowCount));
    return out;
}

void report(const char *what, double ours, const char *reference, double theirs)
{
    std::printf("%-44s %9.3f ms   %-26s %9.3f ms   ratio %.2f\n", what, ours, reference, theirs, ours / theirs);
}

} // namespace

int main()
{
    Lumbra::QDibMulPal set;
    if (!set.createPlanes(Width, Height, {}, {}, nullptr, 1))
        return 1;
    const int stride = set.stride();
    const qint64 planeBytes = qint64(stride) * Height;
    drawPlane(set.bits(0), stride);
    const uchar *plane = set.bits(0);
    std::vector<uchar> target(static_cast<size_t>(planeBytes));

    QByteArray coded;
    Lumbra::Tpx::encodePlane(plane, Width, Height, stride, Lumbra::Tpx::LineRle, coded);
    std::printf("Plane %d x %d (%lld bytes), per-line run-length coding %lld bytes\n", Width, Height,
                static_cast<long long>(planeBytes), static_cast<long long>(coded.size()));

    const int runs = 100;
    const double copy = timeIt([&] { std::memcpy(target.data(), plane, size_t(planeBytes)); }, runs);
    const double decode = timeIt(
        [&] {
            Lumbra::Tpx::decodePlane(reinterpret_cast<const uchar *>(coded.constData()), coded.size(), Width, Height,
                                     stride, Lumbra::Tpx::LineRle, target.data());
        },
        runs);
    if (std::memcmp(target.data(), plane, size_t(planeBytes)) != 0) {
        std::printf("decoding gave another plane\n");
        return 1;
    }
    QByteArray out;
    out.reserve(coded.size());
    const double encode = timeIt(
        [&] {
            out.resize(0);
            Lumbra::Tpx::encodePlane(plane, Width, Height, stride, Lumbra::Tpx::LineRle, out);
        },
        runs);
    report("decode per-line run-length plane", decode, "memcpy of the plane", copy);
    report("encode per-line run-length plane", encode, "memcpy of the plane", copy);

    // Conversion to BMP, file to file, against the toolkit writing the same
    // image as BMP.
    QTemporaryDir dir;
    const QString tpx = dir.filePath(QStringLiteral("BENCH.tpx"));
    const QString ours = dir.filePath(QStringLiteral("ours.bmp"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.bmp"));
    if (!set.saveFile(tpx, {}, 1, 1, Lumbra::Tpx::LineRle))
        return 1;
    QImage image(Width, Height, QImage::Format_Indexed8);
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, 255 - i, i / 2);
    image.setColorTable(table);
    for (int y = 0; y < Height; ++y)
        std::memcpy(image.scanLine(y), plane + qint64(Height - 1 - y) * stride, Width);

    QLumbra converter;
    const int fileRuns = 10;
    const double convert = timeIt([&] { converter.saveTpxBmp(tpx, ours); }, fileRuns);
    const double writer = timeIt(
        [&] {
            QImageWriter w(theirs, "bmp");
            w.write(image);
        },
        fileRuns);
    report("TPX to BMP file (saveTpxBmp)", convert, "QImageWriter BMP file", writer);
    // The conversion replaces its file atomically (a temporary file renamed
    // over the old one); the toolkit's writer into a plain file does not.
    // For comparison: the toolkit's writer into a QSaveFile, which is atomic
    // and also syncs the file to disk before the rename.
    const double writerAtomic = timeIt(
        [&] {
            QSaveFile f(theirs);
            if (!f.open(QIODevice::WriteOnly))
                return;
            QImageWriter w(&f, "bmp");
            if (w.write(image))
                f.commit();
        },
        fileRuns);
    report("TPX to BMP file (saveTpxBmp)", convert, "QImageWriter BMP, QSaveFile", writerAtomic);
    // The conversion into a plain file, not renamed: against the toolkit's
    // plain writer, what is left once the atomic replacement is set aside.
    const QString plainBmp = dir.filePath(QStringLiteral("plain.bmp"));
    const double convertPlain = timeIt(
        [&] {
            QFile in(tpx);
            QFile out(plainBmp);
            if (in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
                && out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                Lumbra::tpxToBmp(in, out);
        },
        fileRuns);
    report("TPX to BMP plain file (tpxToBmp, QFile)", convertPlain, "QImageWriter BMP file", writer);

    // The same without the file system: what the conversion itself costs.
    QFile file(tpx);
    file.open(QIODevice::ReadOnly);
    const QByteArray tpxBytes = file.readAll();
    QByteArray bmp;
    const double inMemory = timeIt([&] { Lumbra::tpxToBmp(tpxBytes, bmp); }, runs);
    const double writerMemory = timeIt(
        [&] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter w(&buffer, "bmp");
            w.write(image);
        },
        runs);
    report("TPX to BMP in memory (tpxToBmp)", inMemory, "QImageWriter BMP in memory", writerMemory);

    const QImage check(ours);
    if (check.isNull() || check.pixelIndex(5, 5) != image.pixelIndex(5, 5)) {
        std::printf("the converted BMP does not match\n");
        return 1;
    }

    // A tall drawing, file to file: the time and how far the peak memory
    // grows while it converts, beside the size of the BMP it writes.
    const int tallRows = 65535;
    const QString tall = dir.filePath(QStringLiteral("TALL.tpx"));
    {
        QFile f(tall);
        if (!f.open(QIODevice::WriteOnly) || f.write(tallTpx(tpxBytes.left(Lumbra::Tpx::HeaderSize), coded, Height, tallRows)) < 0)
            return 1;
    }
    const QString tallBmp = dir.filePath(QStringLiteral("tall.bmp"));
    double tallTime = 0;
    bool tallOk = false;
    const qint64 tallPeak = peakGrowth([&] {
        QElapsedTimer timer;
        timer.start();
        tallOk = converter.saveTpxBmp(tall, tallBmp);
        tallTime = timer.nsecsElapsed() / 1e6;
    });
    if (!tallOk) {
        std::printf("the tall conversion failed\n");
        return 1;
    }
    std::printf("%-44s %9.3f ms   peak memory +%.1f MB for a BMP of %.1f MB\n", "TPX to BMP tall file 1152 x 65535",
                tallTime, tallPeak / 1048576.0, QFileInfo(tallBmp).size() / 1048576.0);
    return 0;
}
