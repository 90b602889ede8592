// Feeds arbitrary bytes to the TPX reader. A file that reads must also write
// and read back to the same planes, palette and value lists.

#include "QDibMulPal.h"
#include "QLumbra.h"
#include "QLumbraPalette.h"
#include "QPlane.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Both statics are built on the first call and last until the process ends, so each run overwrites
// one file instead of making a new folder.
const QString &inputPath()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.tpx"));
    return path;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool samePlanes(const Lumbra::QDibMulPal &a, const Lumbra::QDibMulPal &b)
{
    if (a.planeCount() != b.planeCount())
        return false;
    for (int i = 0; i < a.planeCount(); ++i) {
        const Lumbra::QPlane *p = a.plane(i);
        const Lumbra::QPlane *q = b.plane(i);
        if (p->width() != q->width() || p->height() != q->height() || p->values() != q->values())
            return false;
        // Only the whole-buffer coding keeps the bytes past the width.
        for (int r = 0; r < p->height(); ++r) {
            // Each side steps by its own stride, as the two need not match, and the offset is
            // computed in 64 bits so that a large plane cannot overflow int.
            if (std::memcmp(p->bits() + qint64(r) * p->stride(), q->bits() + qint64(r) * q->stride(),
                            size_t(p->width())) != 0)
                return false;
        }
        // Entry 0 reads black and 243 to 255 are written fixed.
        for (int e = 1; e < 243; ++e) {
            const Lumbra::PaletteEntry x = p->palette()->entry(e);
            const Lumbra::PaletteEntry y = q->palette()->entry(e);
            if (x.red != y.red || x.green != y.green || x.blue != y.blue)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        // The block closes the file before the reader opens it by path; otherwise buffered bytes
        // might not be on disk yet. Truncate drops the tail of a longer earlier input.
        QFile file(inputPath());
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    }
    QLumbra image;
    const bool ok = image.read(inputPath());
    // Result, error state and error text must agree: success leaves no error and an empty text,
    // failure sets both.
    check(image.lastFailure().isError() != ok && image.lastError().isEmpty() == ok);
    if (!ok) {
        check(image.getNumPlanes() == 0 && !image.lockPlane(0) && image.getDimX() == 0);
        return 0;
    }
    check(image.getNumPlanes() > 0 && image.lockPlane(image.getNumPlanes() - 1) != nullptr);
    QLumbra copy(image);
    check(copy.getNumPlanes() == image.getNumPlanes());

    Lumbra::QDibMulPal set;
    // What QLumbra took from the file must also be accepted here from memory.
    check(set.readData(bytes));
    for (int compression = 0; compression <= 2; ++compression) {
        QByteArray written;
        // Each coding starts again from the set first read, not from the previous round's result,
        // so a mismatch points to the coding of that round.
        check(set.writeData(written, QStringLiteral("FUZZ.tpx"), {}, set.planeCount(), set.type(), compression));
        Lumbra::QDibMulPal back;
        check(back.readData(written));
        check(back.type() == set.type());
        check(samePlanes(set, back));
    }
    return 0;
}
