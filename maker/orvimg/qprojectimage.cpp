#include "qprojectimage.h"

#include "orvfnv.h"
#include "orvblocks.h"
#include "qdocheader.h"
#include "qmacsetting.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "tools.h"


#include <algorithm>
#include <cstring>
#include <vector>

namespace {
QVector<QRgb> greyRamp()
{
    QVector<QRgb> t(256);
    for (int i = 0; i < 256; ++i)
        t[i] = qRgb(i, i, i);
    return t;
}

// VellSim values are percentages: 0 white to 100 black.
QVector<QRgb> simulationRamp()
{
    QVector<QRgb> t(256, qRgb(255, 255, 255));
    for (int i = 0; i <= 100; ++i) {
        const int v = 255 - (i * 255) / 100;
        t[i] = qRgb(v, v, v);
    }
    return t;
}

HBITMAP bitmapFrom(int width, int height, const QVector<QRgb> &palette, const uchar *topDown)
{
    QRgb colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
    HBITMAP bmp = OrvCreateDib(width, height, colours);
    if (!bmp)
        return nullptr;
    for (int y = 0; y < height; ++y)
        std::memcpy(OrvDibScanLine(bmp, y), topDown + qsizetype(y) * width, size_t(width));
    return bmp;
}

// Eight bytes as one word, in memory order.
inline quint64 word8(const uint8_t *p)
{
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Counts the palette indexes of rows [first, last) of bmp into four tables
// of 256 side by side: one table alone waits on every count it just made
// when neighbouring cells share an index, as drawings' cells mostly do. A
// run of 32 or 8 cells of one index, the usual case in a drawing, is counted
// at once.
void countRows(HBITMAP bmp, int first, int last, quint32 *t)
{
    constexpr quint64 kOnes = 0x0101010101010101ull;
    for (int y = first; y < last; ++y) {
        const uint8_t *row = OrvDibConstScanLine(bmp, y);
        int x = 0;
        for (; x + 32 <= bmp->width; x += 32) {
            const uint8_t *at = row + x;
            const quint64 same = kOnes * at[0];
            if (((word8(at) ^ same) | (word8(at + 8) ^ same) | (word8(at + 16) ^ same) | (word8(at + 24) ^ same))
                == 0) {
                t[at[0]] += 32;
                continue;
            }
            for (int i = 0; i < 32; i += 8) {
                if (word8(at + i) == kOnes * at[i]) {
                    t[at[i]] += 8;
                    continue;
                }
                ++t[at[i]];
                ++t[256 + at[i + 1]];
                ++t[512 + at[i + 2]];
                ++t[768 + at[i + 3]];
                ++t[at[i + 4]];
                ++t[256 + at[i + 5]];
                ++t[512 + at[i + 6]];
                ++t[768 + at[i + 7]];
            }
        }
        for (; x + 4 <= bmp->width; x += 4) {
            ++t[row[x]];
            ++t[256 + row[x + 1]];
            ++t[512 + row[x + 2]];
            ++t[768 + row[x + 3]];
        }
        for (; x < bmp->width; ++x)
            ++t[row[x]];
    }
}

// 256 counts of the palette indexes of bmp (all 0 for none). The count of a
// plane is asked for on every save and on every change of the colour bars:
// a large plane, millions of cells, is counted in row blocks over the
// thread pool, each block in tables of its own.
void countIndexes(HBITMAP bmp, quint32 *counts)
{
    std::memset(counts, 0, 256 * sizeof *counts);
    if (!bmp)
        return;
    constexpr qsizetype kBlockCells = qsizetype(1) << 20;
    const qsizetype cells = qsizetype(bmp->width) * bmp->height;
    const qsizetype perBlock = bmp->width > 0 ? kBlockCells / bmp->width : 1;
    const int rowsPerBlock = int(std::clamp<qsizetype>(perBlock, 1, qMax(1, bmp->height)));
    const int blocks = qMax(1, (bmp->height + rowsPerBlock - 1) / rowsPerBlock);
    std::vector<quint32> tables(size_t(blocks) * 1024, 0);
    if (blocks == 1 || cells < 2 * kBlockCells) {
        countRows(bmp, 0, bmp->height, tables.data());
    } else {
        OrvForBlocks(0, bmp->height, rowsPerBlock, [&](qsizetype first, qsizetype last) {
            countRows(bmp, int(first), int(last), tables.data() + size_t(first / rowsPerBlock) * 1024);
        });
    }
    for (int b = 0; b < blocks; ++b) {
        const quint32 *t = tables.data() + size_t(b) * 1024;
        for (int i = 0; i < 256; ++i)
            counts[i] += t[i] + t[256 + i] + t[512 + i] + t[768 + i];
    }
}

int lowestGuide(ushort mask)
{
    for (int m = 0; m < 16; ++m)
        if (mask & (1u << m))
            return m + 1;
    return 0;
}
} // namespace

QProjectImage::QProjectImage(QObject *parent) : QObject(parent)
{
}

QProjectImage::~QProjectImage()
{
    for (HBITMAP &b : arPlane) {
        DeleteObject(b);
        b = nullptr;
    }
    if (m_toolsDoc > 0)
        ToolsDeallocDocument(m_toolsDoc);
}

void QProjectImage::setOrvandoRef(QOrvandoDoc *doc)
{
    m_doc = doc;
}

QProjectDoc *QProjectImage::project() const
{
    return m_doc ? m_doc->refProjectDoc() : nullptr;
}

// ---- palettes

bool QProjectImage::loadMacColor()
{
    const QOrvandoMachine *machine = m_doc ? m_doc->refMachine() : nullptr;
    const QMacSetting *setting = machine ? machine->refMacSetting() : nullptr;
    for (int p = 0; p < PlaneCount; ++p) {
        if (p == eProjViewPlaneVellSim)
            m_palettes[p] = simulationRamp();
        else if (setting && setting->colorsCount(p) > 0)
            m_palettes[p] = setting->palettePlane(p);
        else
            m_palettes[p] = greyRamp();
    }
    return setting != nullptr;
}

QVector<QRgb> QProjectImage::palettePlane(int plane) const
{
    return plane >= 0 && plane < PlaneCount ? m_palettes[plane] : QVector<QRgb>();
}

int QProjectImage::getPalettePlane(int plane) const
{
    const QOrvandoMachine *machine = m_doc ? m_doc->refMachine() : nullptr;
    const QMacSetting *setting = machine ? machine->refMacSetting() : nullptr;
    if (plane < 0 || plane >= PlaneCount || !setting || setting->colorsCount(plane) == 0)
        return -1;
    return plane;
}

quint32 QProjectImage::hashCodeMachine() const
{
    const QProjectDoc *p = project();
    return p ? orvFnv1a32(p->refMachineInfo()->getMachineName().toUtf8()) : 0;
}

quint32 QProjectImage::hashCodeMachineConfig() const
{
    const QProjectDoc *p = project();
    if (!p)
        return 0;
    const QMachineInfo *info = p->refMachineInfo();
    return orvFnv1a32((info->getMachineName() + QLatin1Char('_') + info->nameCfgNoDescription()).toUtf8());
}

// ---- building planes

HBITMAP QProjectImage::buildPlane(int plane) const
{
    const QProjectDoc *p = project();
    if (!p || plane < 0 || plane >= PlaneCount)
        return nullptr;
    const QMatrixPixel *m = p->refMatrixPixel();
    const int width = m->columns();
    if (width <= 0)
        return nullptr;
    if (plane < DrawPlaneCount) {
        const QByteArray data = m->planeData(plane);
        return bitmapFrom(width, m->rows(), m_palettes[plane], reinterpret_cast<const uchar *>(data.constData()));
    }
    if (plane == eProjViewPlaneVellSim) {
        if (m_vsim.size() != qsizetype(width) * m->rows())
            return nullptr;
        QVector<uchar> cells(m_vsim.size());
        for (qsizetype i = 0; i < m_vsim.size(); ++i)
            cells[i] = uchar(qBound(0, m_vsim[i], 100));
        return bitmapFrom(width, m->rows(), m_palettes[plane], cells.constData());
    }
    QProjectDoc *doc = const_cast<QProjectDoc *>(p);
    if (plane == eProjViewPlaneStitch) {
        const QVector<uchar> *mgl = doc->refMglPlane();
        if (!mgl || mgl->size() % width)
            return nullptr;
        const QOrvandoMachine *machine = m_doc->refMachine();
        const QMacSetting *setting = machine ? machine->refMacSetting() : nullptr;
        // The colour of each of the 256 stitch codes, looked up once.
        uchar colourOf[256];
        for (int code = 0; code < 256; ++code) {
            const int c = setting ? setting->getStitchColorFromStitchMgl(code) : -1;
            colourOf[code] = uchar(c >= 0 ? c : code);
        }
        const int rows = int(mgl->size() / width);
        QRgb colours[256];
        for (int i = 0; i < 256; ++i)
            colours[i] = i < m_palettes[plane].size() ? m_palettes[plane][i] : qRgb(0, 0, 0);
        HBITMAP bmp = OrvCreateDib(width, rows, colours);
        if (!bmp)
            return nullptr;
        const uchar *cells = mgl->constData();
        for (int y = 0; y < rows; ++y) {
            uint8_t *line = OrvDibScanLine(bmp, y);
            const uchar *from = cells + qsizetype(y) * width;
            for (int x = 0; x < width; ++x)
                line[x] = colourOf[from[x]];
        }
        return bmp;
    }
    const QVector<ushort> *gui = doc->refGuiMovPlane();
    if (!gui || gui->size() % width)
        return nullptr;
    QVector<uchar> cells(gui->size());
    for (qsizetype i = 0; i < gui->size(); ++i)
        cells[i] = uchar(lowestGuide(gui->at(i)));
    return bitmapFrom(width, int(gui->size() / width), m_palettes[plane], cells.constData());
}

void QProjectImage::buildPending(int plane) const
{
    if (plane < 0 || plane >= PlaneCount || !m_pending[plane])
        return;
    auto *self = const_cast<QProjectImage *>(this);
    self->replacePlane(plane, buildPlane(plane));
    self->countHistogram(plane);
}

void QProjectImage::buildAllPending()
{
    for (int plane = DrawPlaneCount; plane < PlaneCount; ++plane)
        buildPending(plane);
}

void QProjectImage::replacePlane(int plane, HBITMAP bmp)
{
    m_pending[plane] = false;
    if (arPlane[plane] != bmp)
        DeleteObject(arPlane[plane]);
    arPlane[plane] = bmp;
}

void QProjectImage::syncEngine(int plane)
{
    if (m_toolsDoc > 0 && plane >= 0 && plane < DrawPlaneCount && arPlane[plane])
        ToolsSyncPlaneDIB(m_toolsDoc, plane, arPlane[plane]);
}

// The engine's changes into a drawable plane's bitmap. When the engine's plane
// has another size, the bitmap becomes a copy of it, which the engine is told
// about at once, so it never keeps the handle of the bitmap just freed.
void QProjectImage::followEngine(int plane)
{
    if (m_toolsDoc > 0 && plane >= 0 && plane < DrawPlaneCount && arPlane[plane]
        && ToolsSyncPlaneDIB(m_toolsDoc, plane, arPlane[plane]) == 1) {
        replacePlane(plane, OrvCloneDib(ToolsGetPlaneDIB(m_toolsDoc, plane)));
        syncEngine(plane);
    }
}

bool QProjectImage::loadHBitmapPlanes()
{
    QProjectDoc *p = project();
    if (!p || p->getWidth() <= 0 || p->getHeight() <= 0)
        return false;
    if (m_palettes[0].isEmpty())
        loadMacColor();
    HBITMAP planes[PlaneCount] = {};
    for (int i = 0; i < DrawPlaneCount; ++i)
        planes[i] = buildPlane(i);
    bool ok = true;
    for (int i = 0; i < DrawPlaneCount; ++i)
        ok = ok && planes[i];
    int doc = -1;
    quint32 hist[DrawPlaneCount][256] = {};
    if (ok) {
        for (int i = 0; i < DrawPlaneCount; ++i)
            countIndexes(planes[i], hist[i]);
        const QString name = p->refDocInfo()->getName();
        doc = ToolsAllocNewDocument(p->getWidth(), p->getHeight(), DrawPlaneCount, planes,
                                    reinterpret_cast<const ushort *>(name.utf16()), int(name.size()), &hist[0][0],
                                    hashCodeMachine(), hashCodeMachineConfig());
        ok = doc > 0;
    }
    if (!ok) {
        for (HBITMAP b : planes)
            DeleteObject(b);
        return false;
    }
    if (m_toolsDoc > 0)
        ToolsDeallocDocument(m_toolsDoc);
    m_toolsDoc = doc;
    for (int i = 0; i < PlaneCount; ++i) {
        replacePlane(i, planes[i]);
        // The drawing planes were counted for the engine just now; the
        // others are built and counted when first asked for.
        if (i < DrawPlaneCount) {
            std::memcpy(m_hist[i], hist[i], sizeof m_hist[i]);
        } else {
            m_pending[i] = true;
        }
    }
    return true;
}

void QProjectImage::createMatrixPixelColorDef(int needles, int rows)
{
    QProjectDoc *p = project();
    if (!p || !p->resizeMatrixPixel(needles, rows))
        return;
    const QOrvandoMachine *machine = m_doc->refMachine();
    const QMacSetting *setting = machine ? machine->refMacSetting() : nullptr;
    // A project made before its machine was loaded takes what it lacks now.
    QMachineInfo *info = p->refMachineInfo();
    if (machine && info->getMachineName().isEmpty()) {
        const QMachineInfo loaded = machine->machineInfo();
        info->m_strMachineName = loaded.m_strMachineName;
        if (info->m_strNameCfg.isEmpty())
            info->m_strNameCfg = loaded.m_strNameCfg;
        if (info->m_nFeeds <= 0)
            info->m_nFeeds = loaded.m_nFeeds;
        if (info->m_hashCadConfig.isEmpty())
            info->m_hashCadConfig = loaded.m_hashCadConfig;
        p->refCaricoDoc()->machineInfo = *info;
        p->refScaricoDoc()->machineInfo = *info;
        p->compileHeader();
    }
    for (int plane = 0; plane < DrawPlaneCount; ++plane)
        p->refMatrixPixel()->fillPlane(plane, uchar(setting ? qBound(0, setting->getPlaneColorDefault(plane), 255) : 0));
}

bool QProjectImage::createDrawHBitmapPlane(int plane)
{
    return updateDrawHBitmapPlane(plane);
}

// ---- bitmaps

HBITMAP QProjectImage::hBitmapPlane(int plane) const
{
    buildPending(plane);
    return plane >= 0 && plane < PlaneCount ? arPlane[plane] : nullptr;
}

bool QProjectImage::setHBitmapPlane(int plane, HBITMAP bmp)
{
    if (plane < 0 || plane >= PlaneCount)
        return false;
    replacePlane(plane, bmp);
    syncEngine(plane);
    return true;
}

namespace {

// How many rows from the top the matrix plane `held` and bmp have alike (0
// for a plane of another size). A large plane is compared in blocks of rows
// over the thread pool: the first block with a row unlike gives it.
int sameRows(const QByteArray &held, HBITMAP bmp)
{
    const qsizetype width = bmp->width;
    const int height = bmp->height;
    if (held.size() != width * height)
        return 0;
    auto firstUnlike = [&](int first, int last) {
        for (int y = first; y < last; ++y)
            if (std::memcmp(held.constData() + y * width, OrvDibConstScanLine(bmp, y), size_t(width)) != 0)
                return y;
        return last;
    };
    const int block = int(OrvRowsPerBlock(width, qsizetype(512) * 1024));
    if (height < 4 * block)
        return firstUnlike(0, height);
    const int pieces = (height + block - 1) / block;
    std::vector<int> unlike(static_cast<size_t>(pieces));
    OrvForBlocks(0, height, block, [&](qsizetype first, qsizetype last) {
        unlike[size_t(first / block)] = firstUnlike(int(first), int(last));
    });
    for (int piece = 0; piece < pieces; ++piece)
        if (unlike[size_t(piece)] < qMin(height, (piece + 1) * block))
            return unlike[size_t(piece)];
    return height;
}

// A plane bitmap's cells into the matrix, the matrix first brought to the
// bitmap's size; false when the matrix could not take that size.
bool storePlane(QMatrixPixel *m, HBITMAP bmp, int plane)
{
    if ((bmp->width != m->columns() || bmp->height != m->rows()) && !m->resizeMatrixPixel(bmp->width, bmp->height))
        return false;
    // A plane that already holds the bitmap's cells is left alone: every
    // save imports all planes, mostly unchanged, and a fresh copy of each
    // costs its allocation and page faults (and unshares it from the
    // document's snapshots).
    const QByteArray held = m->planeData(plane);
    const size_t width = size_t(bmp->width);
    const int same = sameRows(held, bmp);
    if (same == bmp->height)
        return true;
    // Every byte is written below: no fill first. A large plane's fresh
    // pages are most of the cost: rows in blocks over the thread pool.
    const qsizetype cells = qsizetype(bmp->width) * bmp->height;
    QByteArray data(cells, Qt::Uninitialized);
    if (same > 0)
        std::memcpy(data.data(), held.constData(), size_t(same) * width);
    char *to = data.data();
    OrvForBlocks(same, bmp->height, OrvRowsPerBlock(bmp->width, qsizetype(1) << 20), [&](qsizetype first, qsizetype last) {
        for (int y = int(first); y < last; ++y)
            std::memcpy(to + qsizetype(y) * bmp->width, OrvDibConstScanLine(bmp, y), width);
    });
    return m->setPlaneData(plane, data);
}

} // namespace

void QProjectImage::updateMatrixPixel(int plane)
{
    QProjectDoc *p = project();
    if (!p || plane < 0 || plane >= DrawPlaneCount)
        return;
    followEngine(plane);
    if (arPlane[plane])
        storePlane(p->refMatrixPixel(), arPlane[plane], plane);
}

void QProjectImage::importImagePlane()
{
    QProjectDoc *p = project();
    if (!p)
        return;
    for (int plane = 0; plane < DrawPlaneCount; ++plane)
        followEngine(plane);
    // Planes of a new size come in whole and at once: one plane at a time,
    // the first would resize the matrix, copying every plane's old cells
    // only for them to be replaced. So do planes into a matrix just cleared
    // at the new size: one at a time, each would first be compared with
    // its zeros.
    QMatrixPixel *m = p->refMatrixPixel();
    const HBITMAP first = arPlane[0];
    bool resized = first && (first->width != m->columns() || first->height != m->rows() || m->planesCleared());
    for (int plane = 0; plane < DrawPlaneCount && resized; ++plane)
        resized = arPlane[plane] && arPlane[plane]->width == first->width && arPlane[plane]->height == first->height;
    if (resized) {
        static_assert(int(DrawPlaneCount) == int(QMatrixPixel::PlaneCount), "a bitmap for every matrix plane");
        QByteArray planes[QMatrixPixel::PlaneCount];
        const qsizetype width = first->width;
        const int height = first->height;
        for (int plane = 0; plane < DrawPlaneCount; ++plane)
            planes[plane] = QByteArray(width * height, Qt::Uninitialized);
        // Blocks of rows of every plane over the thread pool: most of a copy
        // into fresh memory is the system's work of giving the pages, which
        // threads share. Row r of all planes together is row r % height of
        // plane r / height.
        char *to[DrawPlaneCount];
        for (int plane = 0; plane < DrawPlaneCount; ++plane)
            to[plane] = planes[plane].data();
        const qsizetype block = OrvRowsPerBlock(width, qsizetype(256) * 1024);
        OrvForBlocks(0, qsizetype(DrawPlaneCount) * height, block, [&](qsizetype first, qsizetype last) {
            for (qsizetype r = first; r < last; ++r) {
                const int plane = int(r / height);
                const int y = int(r % height);
                std::memcpy(to[plane] + y * width, OrvDibConstScanLine(arPlane[plane], y), size_t(width));
            }
        }, 8);
        if (m->setPlanes(first->width, first->height, planes))
            return;
    }
    for (int plane = 0; plane < DrawPlaneCount; ++plane)
        if (arPlane[plane])
            storePlane(m, arPlane[plane], plane);
}

namespace {

// The cells Qt's fast scaling reads for each of `m` pixels out of `n`,
// taken from Qt itself (a picture of the cell numbers scaled the same way):
// each axis of a fast scaling is sampled on its own.
std::vector<int> fastScalePicks(int n, int m, bool horizontal)
{
    QImage cells(horizontal ? n : 1, horizontal ? 1 : n, QImage::Format_RGB32);
    for (int i = 0; i < n; ++i)
        cells.setPixel(horizontal ? i : 0, horizontal ? 0 : i, 0xff000000u | uint(i));
    const QImage scaled =
        cells.scaled(horizontal ? m : 1, horizontal ? 1 : m, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    std::vector<int> out(size_t(m), 0);
    for (int j = 0; j < m && !scaled.isNull(); ++j)
        out[size_t(j)] = qBound(0, int(scaled.pixel(horizontal ? j : 0, horizontal ? 0 : j) & 0xffffffu), n - 1);
    return out;
}

// The header's preview of an indexed picture: what converting the whole
// picture to RGB and letting the header shrink it gives, pixel for pixel,
// without the full-size RGB copy (37 MB for 1152 x 8000, most of a save's
// time on a large project). `rowAt(y)` gives row y's indexes from the top.
template <typename RowAt>
QImage previewOfRows(int width, int height, const QRgb *colors, int maxSide, RowAt rowAt)
{
    QSize target = QSize(width, height).scaled(maxSide, maxSide, Qt::KeepAspectRatio);
    target = target.expandedTo(QSize(1, 1));
    QImage out(target, QImage::Format_RGB32);
    if (out.isNull())
        return QImage();
    const std::vector<int> xs = fastScalePicks(width, target.width(), true);
    const std::vector<int> ys = fastScalePicks(height, target.height(), false);
    QRgb palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = 0xff000000u | colors[i];
    for (int y = 0; y < target.height(); ++y) {
        const uchar *src = rowAt(ys[size_t(y)]);
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < target.width(); ++x)
            dst[x] = palette[src[xs[size_t(x)]]];
    }
    return out;
}

// A plane bitmap's preview, sampled straight from the bitmap: a large plane
// is never copied whole into a picture (9 MB for 1152 x 8000) only to be
// sampled.
QImage previewOf(HBITMAP bmp, int maxSide)
{
    if (!bmp || bmp->width <= 0 || bmp->height <= 0)
        return QImage();
    if (bmp->width <= maxSide && bmp->height <= maxSide)
        return OrvDibToImage(bmp).convertToFormat(QImage::Format_RGB32);
    return previewOfRows(bmp->width, bmp->height, bmp->colors, maxSide,
                         [bmp](int y) { return OrvDibConstScanLine(bmp, y); });
}

} // namespace

void QProjectImage::createPreview()
{
    QProjectDoc *p = project();
    if (!p)
        return;
    HBITMAP own = arPlane[0] ? nullptr : buildPlane(0);
    const QImage preview = previewOf(arPlane[0] ? arPlane[0] : own, QDocHeader::previewMaxSide());
    DeleteObject(own);
    p->setPreview(preview);
}

QImage QProjectImage::createPlaneStitchPreview(const QVector<uchar> &cells, int needles, int lines) const
{
    if (needles <= 0 || lines <= 0 || cells.size() < qsizetype(needles) * lines)
        return QImage();
    const QOrvandoMachine *machine = m_doc ? m_doc->refMachine() : nullptr;
    const QMacSetting *setting = machine ? machine->refMacSetting() : nullptr;
    const QVector<QRgb> palette = m_palettes[eProjViewPlaneStitch].isEmpty() ? greyRamp() : m_palettes[eProjViewPlaneStitch];
    QImage image(needles, lines, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    for (int y = 0; y < lines; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < needles; ++x) {
            const uchar code = cells[qsizetype(y) * needles + x];
            const int c = setting ? setting->getStitchColorFromStitchMgl(code) : -1;
            row[x] = palette.value(c >= 0 ? c : code);
        }
    }
    return image;
}

// ---- histograms

void QProjectImage::countHistogram(int plane)
{
    countIndexes(arPlane[plane], m_hist[plane]);
}

quint32 *QProjectImage::getPlaneHistogram()
{
    buildAllPending();
    return &m_hist[0][0];
}

quint32 *QProjectImage::getHistogram(int plane)
{
    if (plane < 0 || plane >= PlaneCount)
        return nullptr;
    buildPending(plane);
    followEngine(plane);
    countHistogram(plane);
    return m_hist[plane];
}

void QProjectImage::resetHistogram(int plane)
{
    if (plane >= 0 && plane < PlaneCount) {
        buildPending(plane);
        std::memset(m_hist[plane], 0, sizeof m_hist[plane]);
    }
}

void QProjectImage::updateHistogramValue(int plane, int index)
{
    if (plane >= 0 && plane < PlaneCount && index >= 0 && index < 256) {
        buildPending(plane);
        ++m_hist[plane][index];
    }
}

QList<int> QProjectImage::scanHBitmapPlaneColors(int plane)
{
    QList<int> out;
    const quint32 *h = getHistogram(plane);
    if (!h)
        return out;
    for (int i = 0; i < 256; ++i)
        if (h[i])
            out.append(i);
    return out;
}

// ---- shown planes

bool QProjectImage::updateShowHBitmapPlane(int plane, int sourcePlane)
{
    if (plane < 0 || plane >= PlaneCount)
        return false;
    if (plane == eProjViewPlaneVellSim && sourcePlane >= 1 && sourcePlane <= 3)
        m_vsimSource = sourcePlane;
    if (m_palettes[0].isEmpty())
        loadMacColor();
    HBITMAP bmp = buildPlane(plane);
    if (!bmp)
        return false;
    replacePlane(plane, bmp);
    return true;
}

bool QProjectImage::updateDrawHBitmapPlane(int plane)
{
    if (!updateShowHBitmapPlane(plane))
        return false;
    syncEngine(plane);
    countHistogram(plane);
    return true;
}

bool QProjectImage::updateShowHBitmapPlaneVSim(const QVector<int> &values, int plane, int sourcePlane)
{
    const QProjectDoc *p = project();
    if (!p || plane != eProjViewPlaneVellSim || values.size() != qsizetype(p->getWidth()) * p->getHeight())
        return false;
    m_vsim = values;
    return updateShowHBitmapPlane(plane, sourcePlane);
}

bool QProjectImage::updateDrawHBitmapPlaneVSim(const QVector<int> &values, int plane, int sourcePlane)
{
    if (!updateShowHBitmapPlaneVSim(values, plane, sourcePlane))
        return false;
    countHistogram(plane);
    return true;
}

int QProjectImage::getVellSimColorValue(int row, int col) const
{
    const QProjectDoc *p = project();
    if (!p || row < 0 || col < 0 || col >= p->getWidth() || row >= p->getHeight())
        return 0;
    return m_vsim.value(qsizetype(row) * p->getWidth() + col, 0);
}

int QProjectImage::getPlaneStitchColorId(int row, int col) const
{
    buildPending(eProjViewPlaneStitch);
    const uint8_t *line = OrvDibConstScanLine(arPlane[eProjViewPlaneStitch], row);
    return line && col >= 0 && col < arPlane[eProjViewPlaneStitch]->width ? line[col] : -1;
}

int QProjectImage::getPlaneFingerColorId(int row, int col) const
{
    buildPending(eProjViewPlaneFinger);
    const uint8_t *line = OrvDibConstScanLine(arPlane[eProjViewPlaneFinger], row);
    return line && col >= 0 && col < arPlane[eProjViewPlaneFinger]->width ? line[col] : -1;
}

// ---- staggered view

void QProjectImage::shiftColumnsUp(int fromColumn, int rows)
{
    if (rows == 0)
        return;
    for (int plane = 0; plane < DrawPlaneCount; ++plane) {
        HBITMAP bmp = arPlane[plane];
        if (!bmp || fromColumn >= bmp->width)
            continue;
        const int from = qMax(0, fromColumn);
        const int n = bmp->width - from;
        if (rows > 0) {
            for (int y = 0; y < bmp->height; ++y) {
                uint8_t *dst = OrvDibScanLine(bmp, y) + from;
                if (y + rows < bmp->height)
                    std::memcpy(dst, OrvDibConstScanLine(bmp, y + rows) + from, size_t(n));
                else
                    std::memset(dst, 0, size_t(n));
            }
        } else {
            for (int y = bmp->height - 1; y >= 0; --y) {
                uint8_t *dst = OrvDibScanLine(bmp, y) + from;
                if (y + rows >= 0)
                    std::memcpy(dst, OrvDibConstScanLine(bmp, y + rows) + from, size_t(n));
                else
                    std::memset(dst, 0, size_t(n));
            }
        }
        // Changed in place: the engine takes the pixels explicitly.
        if (m_toolsDoc > 0)
            ToolsSaveHBitmapPlane(m_toolsDoc, plane, bmp,
                                  reinterpret_cast<const uchar *>(OrvDibTopDownBits(bmp).constData()));
    }
}

void QProjectImage::sfasaVista(int halfWidth, int amount)
{
    if (m_sfasaAmount > 0)
        shiftColumnsUp(m_sfasaHalf, -m_sfasaAmount);
    m_sfasaHalf = qMax(0, halfWidth);
    m_sfasaAmount = qMax(0, amount);
    if (m_sfasaAmount > 0)
        shiftColumnsUp(m_sfasaHalf, m_sfasaAmount);
}

// ---- bitmap store

bool QProjectImage::saveHBitmap()
{
    if (!m_doc)
        return false;
    QVector<QImage> *store = m_doc->refBitmapStore();
    store->clear();
    buildAllPending();
    for (int plane = 0; plane < PlaneCount; ++plane) {
        followEngine(plane);
        store->append(OrvDibToImage(arPlane[plane]));
    }
    return true;
}

bool QProjectImage::restoreHBitmap()
{
    if (!m_doc || !m_doc->hasBitmapStore())
        return false;
    const QVector<QImage> store = *m_doc->refBitmapStore();
    for (int plane = 0; plane < PlaneCount && plane < store.size(); ++plane) {
        replacePlane(plane, store[plane].isNull() ? nullptr : OrvDibFromImage(store[plane]));
        syncEngine(plane);
        countHistogram(plane);
    }
    m_doc->clearBitmapStore();
    return true;
}
