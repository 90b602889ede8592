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
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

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
    return 0;
}
