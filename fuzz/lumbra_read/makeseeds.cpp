// Writes small valid TPX files of every type and coding into a folder: the
// seed corpus of the TPX fuzz targets. Usage: lumbra_makeseeds <folder>
// [bmp] (bmp: only first-plane variety for the BMP conversion).

#include "QDibMulPal.h"
#include "QLumbraPalette.h"
#include "QPlane.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

namespace {

// Halving x gives pairs of equal pixels, while the row and plane numbers shift the pattern: row 0
// of plane 0 starts 0 0 1 1 2 2 3 3 4 4 0 0. The values stay below 5, within the six palette
// entries set below.
void fillPlanes(Lumbra::QDibMulPal &set)
{
    for (int i = 0; i < set.planeCount(); ++i) {
        Lumbra::QPlane *p = set.plane(i);
        for (int r = 0; r < p->height(); ++r)
            for (int x = 0; x < p->width(); ++x)
                p->bits()[r * p->stride() + x] = uchar((x / 2 + r + i) % 5);
    }
    Lumbra::PaletteEntry e[6];
    for (int i = 0; i < 6; ++i)
        e[i] = Lumbra::PaletteEntry{quint8(40 * i), quint8(200 - 30 * i), quint8(17 * i), 0};
    set.palette(0)->setEntries(0, 6, e);
}

bool write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile f(QDir(folder).filePath(name));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Returns false at the first step that fails, before any file is opened if building or encoding
// failed. planes must be at least 1 when values is set, and with exactly 1 the second list
// replaces the first.
bool seed(const QString &folder, const QString &name, int type, int planes, int width, int height,
          int compression, bool values, bool cutAfterPlaneZero = false)
{
    Lumbra::QDibMulPal set;
    QVector<QVector<int>> lists(planes);
    if (values) {
        lists[0] = {1, 2, 3};
        lists[planes - 1] = {-4, 5};
    }
    if (!set.createPlanes(width, height, {}, {}, &lists, planes))
        return false;
    fillPlanes(set);
    QByteArray bytes;
    if (!set.writeData(bytes, name, {}, planes, type, compression))
        return false;
    // The new length is the little-endian 32-bit number stored at byte 1006 of the encoded file,
    // so the cut follows what the writer put there.
    if (cutAfterPlaneZero)
        bytes.truncate(qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData()) + 1006));
    return write(folder, name, bytes);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [bmp]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool bmp = argc > 2 && QByteArray(argv[2]) == "bmp";
    QDir().mkpath(folder);
    // Once a seed fails, the && chain skips the later ones and the exit code becomes 1; files
    // already written stay.
    bool ok = true;
    for (int c = 0; c <= 2; ++c) {
        ok = ok && seed(folder, QStringLiteral("single%1.tpx").arg(c), 1, 1, 13, 6, c, false);
        // With bmp this seed keeps its type and size but has one plane and no value lists.
        ok = ok && seed(folder, QStringLiteral("wide%1.tpx").arg(c), 4, bmp ? 1 : 2, 9, 4, c, !bmp);
    }
    ok = ok && seed(folder, QStringLiteral("two1.tpx"), 2, 2, 8, 5, 1, false);
    ok = ok && seed(folder, QStringLiteral("list1.tpx"), 3, bmp ? 1 : 3, 6, 3, 1, !bmp);
    if (!bmp)
        ok = ok && seed(folder, QStringLiteral("twocut1.tpx"), 2, 2, 7, 3, 1, false, true);
    return ok ? 0 : 1;
}
