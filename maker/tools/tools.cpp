// The engine's free functions: each finds its document and hands the work
// to the document's classes.
#include "tools.h"
#include "toolsutil.h"

#include "areaoperations.h"
#include "bmpbuffer.h"
#include "colorreduction.h"
#include "documentregistry.h"
#include "dragtransfer.h"
#include "floodfill.h"
#include "toolcontroller.h"
#include "toolsdocument.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using ToolsUtil::mark;

namespace {
// Looks the id up on each call, so no pointer is kept between calls; an id without a document
// gives null, which the callers here test before they use the result.
ToolsDocument *docOf(int id)
{
    return DocumentRegistry::find(id);
}

// Writes an optional out parameter and skips a null one. T is deduced from both arguments, so
// their types must match exactly; that is why callers write int(n) or int(d->pixel(...)) when the
// source has another type.
template<typename T>
void setOut(T *out, T value)
{
    if (out)
        *out = value;
}

// Reduces an area operation to the feedback kind that ToolsInitParameters stores. Eight operations
// map to themselves, 14 and 17 share kind 5, 15 and 18 share kind 6, and the rest, such as 13 or
// 16, give 0.
int feedbackKindFor(int op)
{
    switch (op) {
    case 2: case 3: case 5: case 6: case 8: case 9: case 11: case 12:
        return op;
    case 14: case 17:
        return 5;
    case 15: case 18:
        return 6;
    default:
        return 0;
    }
}

// Consumes the one-shot resetSectors request. Clearing the flag in the caller's struct keeps later
// events from invalidating the overlay again. A null p is accepted, which ToolDrawOnDrawTool
// relies on because it does not test p itself.
void takeSectors(ToolsDocument *d, _TOOL_PARAMETERS *p)
{
    if (p && p->resetSectors) {
        p->resetSectors = 0;
        d->invalidateAreaOverlay();
    }
}

// Shared body of the roll, trace, fill and stretch switches. With flag set it enters the mode,
// with flag clear it leaves it; it returns 0 on success and -1 for an unknown document or a mode
// that would not start.
int startMode(int doc, bool flag, int mode, quint32 *res)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    if (!flag) {
        // Switching off a mode that is not the running one leaves the area alone and still returns
        // 0. For the running mode, applyModify must come before endModify, since it works from the
        // state that endModify closes.
        if (d->area().mod.mode == mode) {
            if (AreaOperations::applyModify(*d))
                mark(res, TOOLS_RES_PLANE);
            d->editArea().endModify();
            d->invalidateAreaOverlay();
        }
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        return 0;
    }
    // A different mode still running is written into the plane before the new one starts. The
    // plane bit set here stays in res even if startModify then fails, so the caller still learns
    // that the pixels changed.
    if (d->area().mod.mode != ModifyNone && d->area().mod.mode != mode && AreaOperations::applyModify(*d))
        mark(res, TOOLS_RES_PLANE);
    if (!AreaOperations::startModify(*d, mode))
        return -1;
    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    return 0;
}
} // namespace

// ---- documents ------------------------------------------------------------

int ToolsAllocNewDocument(int needles, int ranks, int planes, HBITMAP *planeBitmaps, const ushort *name,
                          int nameLength, const quint32 *histograms, quint32 machineHash, quint32 configHash)
{
    // Plane counts from 1 to kMaxPlanes are accepted; anything else returns -1 before an id is
    // drawn or memory is allocated.
    if (planes < 1 || planes > ToolsDocument::kMaxPlanes)
        return -1;
    // The name is optional and need not be terminated, because the length is passed along. At most
    // 4096 UTF-16 units are read; a null name or a length of zero or less gives an empty string.
    const QString n = name && nameLength > 0
                          ? QString::fromUtf16(reinterpret_cast<const char16_t *>(name), std::min(nameLength, 4096))
                          : QString();
    // The unique_ptr owns the document until the registry takes it over, so a failed init destroys
    // it on return and nothing half built can be found by id.
    auto d = std::make_unique<ToolsDocument>(DocumentRegistry::nextId());
    if (!d->init(needles, ranks, planes, planeBitmaps, n, histograms, machineHash, configHash))
        return -1;
    return DocumentRegistry::add(std::move(d));
}

void ToolsDeallocDocument(int doc)
{
    if (!docOf(doc))
        return;
    // The drag transfer drops what it holds for this id while the document still exists; only then
    // is the document removed from the registry.
    DragTransfer::forget(doc);
    DocumentRegistry::remove(doc);
}

// Resizes the document and then brings the caller's plane handles into line with it. Entries of
// planes may be replaced, so the caller must read the array again after the call and not keep the
// old handles.
int ToolsResizeDocument(int doc, int width, int height, int row, int count, int operation, bool stretch,
                        HBITMAP *planes, const int *fgIndexes, bool undoRedo, bool endOfStep, bool temporary,
                        quint32 *result)
{
    Q_UNUSED(fgIndexes);
    ToolsDocument *d = docOf(doc);
    if (!d || width <= 0 || height <= 0)
        return -1;
    // An undo or redo call whose size already matches skips the resize and only refreshes the
    // caller's bitmaps. Plane 0 stands for the size of the whole document here.
    const bool sizeDiffers = d->width(0) != width || d->height(0) != height;
    if (!undoRedo || sizeDiffers) {
        // An operation outside the three insert and delete codes is treated as a plain resize
        // instead of being refused.
        if (operation != TOOLS_RESIZE_INSERT_BLANK && operation != TOOLS_RESIZE_INSERT_COPY
            && operation != TOOLS_RESIZE_DELETE)
            operation = TOOLS_RESIZE_PLAIN;
        // The seventh argument is true only when the call is neither an undo or redo nor
        // temporary.
        if (!d->resize(width, height, row, count, operation, stretch, !undoRedo && !temporary, endOfStep))
            return -1;
    }
    if (planes)
        for (int p = 0; p < ToolsDocument::kDrawPlanes; ++p) {
            if (!planes[p] || !d->hasPlane(p))
                continue;
            // If the document already knows this handle as the caller's bitmap and sync succeeds,
            // the handle stays valid and is kept. In the other cases the caller gets a new one.
            if (d->isCallerBitmap(p, planes[p]) && d->sync(p, planes[p]) == 0)
                continue;
            HBITMAP fresh = d->handOver(p);
            if (!fresh)
                return -1;
            // The old handle is deleted only once its replacement exists, so a failed handOver
            // does not leave this entry pointing at a deleted bitmap.
            DeleteObject(planes[p]);
            planes[p] = fresh;
        }
    mark(result, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_RESETPARAM | TOOLS_RES_MENUS);
    return 0;
}

int ToolsGetDocSize(int doc, int plane, int *width, int *height)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !d->hasPlane(plane))
        return -1;
    setOut(width, d->width(plane));
    setOut(height, d->height(plane));
    return 0;
}

// Returns the document's own bitmap for the plane in view, not a copy. Plane 0 is the fallback
// when the view shows a plane the document does not have.
HBITMAP ToolsGetCurrentPlaneDIB(int doc)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return nullptr;
    return d->hasPlane(d->viewPlane()) ? d->planes[d->viewPlane()] : d->planes[0];
}

HBITMAP ToolsGetPlaneDIB(int doc, int plane)
{
    ToolsDocument *d = docOf(doc);
    return d && d->hasPlane(plane) ? d->planes[plane] : nullptr;
}

int ToolsSyncPlaneDIB(int doc, int plane, HBITMAP bmp)
{
    ToolsDocument *d = docOf(doc);
    return d ? d->sync(plane, bmp, true) : -1;
}

// Copies the bitmap's rows, first scan line first, into a buffer registered with DocumentRegistry.
// The caller gives it back through ToolsDeallocHBitmapBuffer, and the stride reported here is
// needed to step from row to row.
uchar *ToolsGetDIBitsPointer(int doc, HBITMAP bmp, int *stride)
{
    Q_UNUSED(doc);
    if (!bmp || bmp->width <= 0 || bmp->height <= 0)
        return nullptr;
    const int s = OrvDibStride(bmp->width);
    uchar *buf = DocumentRegistry::allocBuffer(size_t(s) * size_t(bmp->height));
    if (!buf)
        return nullptr;
    for (int y = 0; y < bmp->height; ++y)
        std::memcpy(buf + size_t(y) * size_t(s), OrvDibConstScanLine(bmp, y), size_t(s));
    setOut(stride, s);
    return buf;
}

// Writes a full set of rows back into a draw plane. The rows in bits must use the stride
// OrvDibStride gives for the plane's width, the layout ToolsGetDIBitsPointer hands out; only the
// width bytes of each row are copied, not the padding.
int ToolsSaveHBitmapPlane(int doc, int plane, HBITMAP bmp, const uchar *bits)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !bits || !d->isDrawPlane(plane))
        return -1;
    const int w = d->width(plane), h = d->height(plane), s = OrvDibStride(w);
    if (bmp && (bmp->width != w || bmp->height != h))
        return -1;
    for (int y = 0; y < h; ++y)
        std::memcpy(d->row(plane, y), bits + size_t(y) * size_t(s), size_t(w));
    // With a bitmap, the updated plane is copied into it and it becomes the plane's caller bitmap,
    // so both hold the same pixels. Without one, the plane is only marked as changed.
    if (bmp) {
        std::memcpy(OrvDibBits(bmp), d->planes[plane]->bits, size_t(bmp->stride) * size_t(h));
        d->setCallerBitmap(plane, bmp);
    } else {
        d->markChanged(plane);
    }
    d->invalidateAreaOverlay();
    return 0;
}

// Writes selected rows into the caller's bitmap and then copies that whole bitmap into the plane.
// Rows that are not listed therefore also take the bitmap's content, replacing what the plane
// held.
int ToolsSaveHBitmapRows(int doc, int plane, HBITMAP bmp, const int *rows, int count, const uchar *bits,
                         int stride)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !bmp || count < 0 || (count > 0 && (!rows || !bits)) || !d->isDrawPlane(plane))
        return -1;
    const int w = d->width(plane), h = d->height(plane);
    if (bmp->width != w || bmp->height != h || stride < w)
        return -1;
    // The row numbers are all checked before the first write, so a bad one returns -1 with bitmap
    // and plane untouched.
    for (int i = 0; i < count; ++i)
        if (rows[i] < 0 || rows[i] >= h)
            return -1;
    // The source rows are packed in list order: with rows {7, 2}, the first stride of bits goes to
    // row 7 and the second to row 2.
    for (int i = 0; i < count; ++i)
        std::memcpy(OrvDibScanLine(bmp, rows[i]), bits + size_t(i) * size_t(stride), size_t(w));
    std::memcpy(OrvDibBits(d->planes[plane]), bmp->bits, size_t(bmp->stride) * size_t(h));
    d->setCallerBitmap(plane, bmp);
    d->invalidateAreaOverlay();
    return 0;
}

// ---- BMP buffers ------------------------------------------------------------

uchar *ToolsAllocHBitmapBuffer(int doc, HBITMAP bmp, int *size)
{
    Q_UNUSED(doc);
    const size_t n = BmpBuffer::sizeFor(bmp);
    // The size is reported through an int, so a picture needing more bytes than an int can hold is
    // refused here instead of being truncated in the cast below.
    if (!n || n > size_t(std::numeric_limits<int>::max()))
        return nullptr;
    uchar *buf = DocumentRegistry::allocBuffer(n);
    if (!buf)
        return nullptr;
    BmpBuffer::write(bmp, buf);
    setOut(size, int(n));
    return buf;
}

// Rewrites a buffer in place from the bitmap's present content. The registry supplies the
// capacity, so a bitmap that has outgrown the buffer gives -1 and nothing is written; a smaller
// one fits, and size then reports the bytes now used.
int ToolsRefreshHBitmap(int doc, HBITMAP bmp, uchar *buffer, int *size)
{
    Q_UNUSED(doc);
    const size_t capacity = DocumentRegistry::bufferSize(buffer);
    const size_t n = BmpBuffer::sizeFor(bmp);
    if (!capacity || !n || n > capacity)
        return -1;
    BmpBuffer::write(bmp, buffer);
    setOut(size, int(n));
    return 0;
}

void ToolsDeallocHBitmapBuffer(uchar *buffer)
{
    if (buffer)
        DocumentRegistry::freeBuffer(buffer);
}

// ---- bitmap helpers -----------------------------------------------------------

HBITMAP ToolsCreateDib256(int width, int height, const quint32 *colours, const uchar *pixels, bool bottomUp)
{
    HBITMAP bmp = OrvCreateDib(width, height, reinterpret_cast<const QRgb *>(colours));
    // Without source pixels the new bitmap is returned as created, and a failed creation passes
    // through as null.
    if (!bmp || !pixels)
        return bmp;
    const size_t stride = size_t(OrvDibStride(width));
    // Source rows are stride bytes apart, padding included. For bottom-up input the order is
    // reversed: with height 3, row 0 is read from source row 2 and row 2 from source row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(OrvDibScanLine(bmp, y), pixels + size_t(bottomUp ? height - 1 - y : y) * stride, size_t(width));
    return bmp;
}

HBITMAP ToolsCloneDib(HBITMAP bmp)
{
    return OrvCloneDib(bmp);
}

// Gives direct access to the bitmap's own pixel memory, so writes through the pointer change the
// bitmap and the pointer must not be freed. One byte is one pixel, which is why bytesPerRow equals
// the width while rowStride includes the padding.
uchar *ToolsGetObject(HBITMAP bmp, int *rows, int *bytesPerRow, int *rowStride)
{
    if (!bmp)
        return nullptr;
    setOut(rows, bmp->height);
    setOut(bytesPerRow, bmp->width);
    setOut(rowStride, bmp->stride);
    // Handed out to write.
    return OrvDibBits(bmp);
}

// Counts the pixels per colour index and returns how many indexes are in use. The entries argument
// limits only what is written to rgb and counts: with entries 16 the arrays get 16 values, but the
// return value still covers all 256 indexes.
int ToolGetHBmpHistogram(HBITMAP bmp, quint32 *rgb, quint32 *counts, int entries)
{
    if (!bmp)
        return -1;
    quint32 c[256] = {};
    for (int y = 0; y < bmp->height; ++y) {
        const uint8_t *row = OrvDibConstScanLine(bmp, y);
        for (int x = 0; x < bmp->width; ++x)
            ++c[row[x]];
    }
    const int n = std::clamp(entries, 0, 256);
    int used = 0;
    for (int i = 0; i < 256; ++i) {
        if (c[i])
            ++used;
        if (i < n) {
            // The top byte is masked off, so callers get plain 24-bit colours;
            // ToolChangeColorTable puts an opaque alpha back when colours come in.
            if (rgb)
                rgb[i] = bmp->colors[i] & 0xffffffu;
            if (counts)
                counts[i] = c[i];
        }
    }
    return used;
}

HBITMAP ToolColorReduction(HBITMAP bmp, int colours)
{
    return ColorReduction::reduce(bmp, colours);
}

HBITMAP ToolColorReduction(const QImage &picture, int colours)
{
    return ColorReduction::reduce(picture, colours);
}

// Changes the palette in place and returns the same handle, so no second bitmap has to be
// released. The pixel indexes stay as they are; rgb must hold 256 entries.
HBITMAP ToolChangeColorTable(HBITMAP bmp, const quint32 *rgb)
{
    if (!bmp || !rgb)
        return bmp;
    for (int i = 0; i < 256; ++i)
        bmp->colors[i] = rgb[i] | 0xff000000u;
    return bmp;
}

HBITMAP ToolDrawFillWhiteHBITMAP(HBITMAP bmp, int doc, int x, int y)
{
    Q_UNUSED(doc);
    if (!bmp || x < 0 || y < 0 || x >= bmp->width || y >= bmp->height)
        return bmp;
    // Finds the palette entry closest to white by summing the three channel gaps. An entry (250,
    // 250, 250) scores 15 and beats (255, 255, 230) with 25; on a tie the lower index wins, and
    // best = -1 means none has been scored yet.
    int white = 0;
    long best = -1;
    for (int i = 0; i < 256; ++i) {
        const QRgb c = bmp->colors[i];
        const long dist = long(255 - qRed(c)) + (255 - qGreen(c)) + (255 - qBlue(c));
        if (best < 0 || dist < best) {
            best = dist;
            white = i;
        }
    }
    // The fill starts at the pointer to row 0 and steps by a negative stride, because the rows lie
    // bottom-up in memory: row 1 sits one stride before row 0. A positive stride would walk out of
    // the pixel block.
    FloodFill::fillSame(OrvDibScanLine(bmp, 0), -ptrdiff_t(bmp->stride), bmp->width, bmp->height, x, y,
                        uint8_t(white), nullptr);
    return bmp;
}

// ---- parameters and view --------------------------------------------------------

void ToolsDefaultParameters(_TOOL_PARAMETERS *p)
{
    if (!p)
        return;
    // Zero is the default for each field not set below. Clearing raw bytes works only while the
    // struct stays plain data, so a member with a constructor, such as a string, must not be added
    // to it.
    std::memset(p, 0, sizeof *p);
    p->idTool = ToolsId_SelectRect;
    p->areaOperation = TOOLS_AREA_RECT;
    for (int i = 0; i < 4; ++i) {
        p->frgndColorIndex[i] = 1;
        p->bkgndColorIndex[i] = 0;
        // Zero is a valid colour index, so -1 is used to say that no colour is set.
        p->bkgndDefaultColorIndex[i] = -1;
        p->floodColorIndex[i] = -1;
    }
    p->thickness = 1;
    p->showControlPoints = 1;
    p->resizeOperation = TOOLS_RESIZE_PLAIN;
    p->textFontSize = 10;
    // No tool was used yet. With -1 here, the first ToolsInitParameters call sees a tool change
    // and clears the rotation and resize state.
    p->lastTool = -1;
}

// Brings a parameter block into the ranges the tools expect and, when flag is 1, hands it to the
// matching documents. The block is corrected in place, so the caller sees the adjusted values too.
void ToolsInitParameters(_TOOL_PARAMETERS *p, quint32 machineHash, quint32 configHash, int flag)
{
    if (!p)
        return;
    p->thickness = std::clamp(p->thickness, 1, 99);
    p->penEnd = p->penEnd == 1 ? 1 : 0;
    if (p->fillMode < 0 || p->fillMode > 2)
        p->fillMode = 0;
    if (p->areaOperation < 0 || p->areaOperation > 18)
        p->areaOperation = 0;
    if (p->textFontSize < 1)
        p->textFontSize = 1;
    // Angles wrap into 0 to 35999. The remainder of a negative number is negative in C++, so a
    // full turn is added first: -100 becomes 35900, and 36100 becomes 100.
    p->rotationAngle = ((p->rotationAngle % 36000) + 36000) % 36000;
    ToolsSetFeedbackKind(p, feedbackKindFor(p->areaOperation));
    p->showControlPoints = 1;
    // Rotation and resize requests belong to the tool that was active before, so a change of tool
    // drops them. Storing idTool afterwards makes this happen once per change.
    if (p->lastTool != p->idTool) {
        p->rotationState = 0;
        p->resizeRequest = 0;
        p->lastTool = p->idTool;
    }
    p->lastAreaOperation = p->areaOperation;
    if (flag == 1) {
        p->machineHash = machineHash;
        p->configHash = configHash;
        // Two zero hashes address every open document. Otherwise both must match, so documents
        // belonging to another machine or configuration keep their own parameters.
        for (ToolsDocument *d : DocumentRegistry::all())
            if ((machineHash == 0 && configHash == 0)
                || (d->machineHash == machineHash && d->configHash == configHash))
                d->takeParameters(p);
    }
}

void ToolsInitViewVariables(int doc, int plane, int cellSize, int hScroll, int vScroll, uchar gridShown)
{
    if (ToolsDocument *d = docOf(doc))
        d->setView(plane, cellSize, hScroll, vScroll, gridShown != 0);
}

void ToolsSetBlinkFlag(int doc, bool phase)
{
    if (ToolsDocument *d = docOf(doc))
        d->setBlinkPhase(phase);
}

bool ToolsGetBlinkFlag(int doc)
{
    ToolsDocument *d = docOf(doc);
    return d && d->blinkPhase();
}

void ToolsSetTextVertically(int doc, bool vertical)
{
    if (ToolsDocument *d = docOf(doc))
        d->setTextVertical(vertical);
}

// ---- events ----------------------------------------------------------------------

HBITMAP ToolDrawOnLButtonDown(int doc, _TOOL_PARAMETERS *p, quint32 *result, int *dropActions, int *copyFlag,
                              int *dragFlag, int *spare)
{
    Q_UNUSED(spare);
    // The three outputs are cleared before anything can fail, so a caller that ignores the null
    // return still reads zeros and not old values.
    setOut(dropActions, 0);
    setOut(copyFlag, 0);
    setOut(dragFlag, 0);
    ToolsDocument *d = docOf(doc);
    if (!d || !p)
        return nullptr;
    takeSectors(d, p);
    return d->tools().press(p, false, result, dropActions, copyFlag, dragFlag);
}

HBITMAP ToolDrawOnRButtonDown(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !p)
        return nullptr;
    takeSectors(d, p);
    return d->tools().press(p, true, result, nullptr, nullptr, nullptr);
}

int ToolDrawOnMouseMove(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !p)
        return -1;
    d->tools().move(p, result);
    return 0;
}

int ToolDrawOnLButtonUp(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !p)
        return -1;
    d->tools().release(p, false, result);
    return 0;
}

int ToolDrawOnRButtonUp(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !p)
        return -1;
    d->tools().release(p, true, result);
    return 0;
}

HBITMAP ToolDrawOnLButtonDblClk(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    return d && p ? d->tools().doubleClick(p, false, result) : nullptr;
}

HBITMAP ToolDrawOnRButtonDblClk(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    return d && p ? d->tools().doubleClick(p, true, result) : nullptr;
}

HBITMAP ToolDrawOnKeyDown(int doc, _TOOL_PARAMETERS *p, HBITMAP *planes, const int *fgIndexes, quint32 *result)
{
    Q_UNUSED(fgIndexes);
    ToolsDocument *d = docOf(doc);
    return d && p ? d->tools().key(p, planes, result) : nullptr;
}

int ToolDrawOnRotate(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    return d && p ? d->tools().rotate(p, result) : -1;
}

HBITMAP ToolDrawOnFillWithPattern(int doc, _TOOL_PARAMETERS *p, quint32 *result, bool last)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !p)
        return nullptr;
    // The parameters are taken over first, because the view plane and the cell under the mouse are
    // read from the document right after.
    d->takeParameters(p);
    const int pl = d->viewPlane();
    if (!d->isDrawPlane(pl))
        return nullptr;
    const bool changed = AreaOperations::patternFill(*d, pl, d->cellAt(p), d->userPattern, d->patternMergeOpen);
    // Keeps a series of fills joined until the call marked last. After one change the flag stays
    // true even if a later fill changes nothing, and last clears it in either case. The fill above
    // must see the old value, so the update comes after it.
    d->patternMergeOpen = !last && (changed || d->patternMergeOpen);
    if (!changed)
        return nullptr;
    mark(result, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    return d->handOver(pl);
}

HBITMAP ToolDrawOnDrawTool(int doc, _TOOL_PARAMETERS *p, HBITMAP plane)
{
    ToolsDocument *d = docOf(doc);
    // For an unknown document the caller's bitmap comes back unchanged, so there is still
    // something to paint.
    if (!d)
        return plane;
    takeSectors(d, p);
    return d->display(d->viewPlane(), plane);
}

HBITMAP ToolsPenConfirm(int doc, int plane, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !d->tools().confirmPen(plane))
        return nullptr;
    mark(result, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    return d->handOver(plane);
}

// Finishes what the tool has open on a plane: first the pending drawing, then the mouse gesture,
// then a running modify mode. The bitmap in current, if given, is taken over last.
int ToolsEndTool(int doc, HBITMAP current, int plane, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    if (d->tools().finishPending(plane, result))
        mark(result, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    d->tools().endGesture();
    // A modify mode belongs to the plane in view, so ending the tool on a different plane leaves
    // it running, unless the view shows no draw plane at all.
    if (d->area().mod.mode != ModifyNone && (plane == d->viewPlane() || !d->isDrawPlane(d->viewPlane()))) {
        d->editArea().endModify();
        d->invalidateAreaOverlay();
        mark(result, TOOLS_RES_REPAINT);
    }
    if (current && d->isDrawPlane(plane))
        d->sync(plane, current);
    return 0;
}

int ToolsEndRectArea(int doc, int plane, quint32 *result)
{
    Q_UNUSED(plane);
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    d->tools().endGesture();
    mark(result, TOOLS_RES_REPAINT);
    return 0;
}

int ToolsEndFreeArea(int doc, quint32 *result)
{
    // ToolsEndRectArea ignores its plane, so the 0 passed here selects nothing; both calls end the
    // current gesture in the same way.
    return ToolsEndRectArea(doc, 0, result);
}

// Drops the floating area and ends a modify mode without calling applyModify, but leaves the
// selection in place. ToolsEscapeCopyArea is the one that can clear the selection as well.
void ToolsResetCopyArea(int doc, _TOOL_PARAMETERS *p)
{
    Q_UNUSED(p);
    ToolsDocument *d = docOf(doc);
    if (!d)
        return;
    d->editArea().clearFloating();
    d->editArea().endModify();
    d->invalidateAreaOverlay();
}

void ToolsEscapeCopyArea(int doc, _TOOL_PARAMETERS *p)
{
    Q_UNUSED(p);
    ToolsDocument *d = docOf(doc);
    if (!d)
        return;
    // One call undoes one level: a floating area goes first, then a modify mode, and only when
    // neither is active the selection. Three calls may therefore be needed to clear it all.
    if (d->area().fl.active)
        d->editArea().clearFloating();
    else if (d->area().mod.mode != ModifyNone)
        d->editArea().endModify();
    else
        d->editArea().clearSelection();
    d->invalidateAreaOverlay();
}

int ToolsGetModifyAreaDstPlaneDibSize(int doc)
{
    ToolsDocument *d = docOf(doc);
    return d ? d->area().modifyDstBytes() : 0;
}

int ToolsGetPixelColor(int doc, int plane, const _TOOL_PARAMETERS *p, int *index)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !p)
        return -1;
    const QPoint c = d->cellAt(p);
    if (!d->inside(plane, c))
        return -1;
    setOut(index, int(d->pixel(plane, c.x(), c.y())));
    return 0;
}

// Returns 0 when at least one of the four planes has a flood colour, otherwise -1. A plane without
// one is written as 0, which is also a real index, so an entry of 0 alone does not tell the two
// cases apart.
int ToolsGetFlooIndexPlanes(int doc, uchar indexes[4])
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    bool any = false;
    for (int p = 0; p < 4; ++p) {
        const int f = d->floodIndex(p);
        if (indexes)
            indexes[p] = f >= 0 && f <= 255 ? uchar(f) : 0;
        any |= f >= 0 && f <= 255;
    }
    return any ? 0 : -1;
}

void ToolsRestoreColorAreaProfile(int doc, HBITMAP bmp)
{
    Q_UNUSED(bmp);
    if (ToolsDocument *d = docOf(doc))
        d->invalidateAreaOverlay();
}

// ---- painting feedback ------------------------------------------------------------

int ToolsDocToView(int doc, int column, int row, int *x, int *y)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    setOut(x, column * d->cellSize() + d->cellSize() / 2 - d->hScroll());
    setOut(y, row * d->cellSize() + d->cellSize() / 2 - d->vScroll());
    return 0;
}

int ToolsGetCaret(int doc, int *x1, int *y1, int *x2, int *y2, int *angle)
{
    ToolsDocument *d = docOf(doc);
    QPointF top, bottom;
    int a = 0;
    if (!d || !d->tools().caret(&top, &bottom, &a))
        return -1;
    // The caret ends are in cells, with fractions, so they are scaled and rounded before the
    // scroll is subtracted. With cell size 7 and scroll 4, 2.5 cells become 17.5, round to 18 and
    // end at 14.
    const int c = d->cellSize();
    setOut(x1, int(std::lround(top.x() * c)) - d->hScroll());
    setOut(y1, int(std::lround(top.y() * c)) - d->vScroll());
    setOut(x2, int(std::lround(bottom.x() * c)) - d->hScroll());
    setOut(y2, int(std::lround(bottom.y() * c)) - d->vScroll());
    setOut(angle, a);
    return 0;
}

int ToolsGetCtrlPointBaseRect(int doc, int *top, int *left, int *bottom, int *right)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    // The rectangle is centred on zero and grows with the zoom, but never falls below 6 pixels to
    // each side: cell size 4 gives -6 to 6, cell size 10 gives -10 to 10.
    const int half = std::max(6, d->cellSize());
    setOut(top, -half);
    setOut(left, -half);
    setOut(bottom, half);
    setOut(right, half);
    return 0;
}

int ToolsGetStartModifyArea(int doc, int *left, int *top, int *right, int *bottom)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    // While a modify mode runs, its source rectangle counts, otherwise the box of the selection.
    // The right and bottom values returned are the last cells inside, as QRect defines them,
    // unlike the edges from ToolsGetCircleBounds.
    QRect r = d->area().mod.mode != ModifyNone ? d->area().mod.src : d->area().sel.box;
    if (r.isEmpty())
        return -1;
    setOut(left, r.left());
    setOut(top, r.top());
    setOut(right, r.right());
    setOut(bottom, r.bottom());
    return 0;
}

int ToolsGetSizeTraslate(int doc, int *dx, int *dy)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    setOut(dx, d->area().mod.dx);
    setOut(dy, d->area().mod.dy);
    return 0;
}

namespace {
// Set 0 holds the points of the shape the tools are working on, the other sets come from the area.
// The list is fetched anew on each call, so an index is good only until the drawing changes.
QVector<QPoint> pointsOf(ToolsDocument *d, int set)
{
    return set == 0 ? d->tools().shapePoints() : d->area().controlPoints(set);
}
} // namespace

int ToolsGetControlPointsCount(int doc, int set)
{
    ToolsDocument *d = docOf(doc);
    if (!d || set < 0 || set > 4)
        return 0;
    return pointsOf(d, set).size();
}

int ToolsGetControlPointsAt(int doc, int set, int i, int *x, int *y)
{
    ToolsDocument *d = docOf(doc);
    if (!d || set < 0 || set > 4)
        return -1;
    const QVector<QPoint> pts = pointsOf(d, set);
    if (i < 0 || i >= pts.size())
        return -1;
    setOut(x, pts[i].x());
    setOut(y, pts[i].y());
    return 0;
}

// Moves the selection so that its visible part starts at cell 0, 0, and reports the shift. With
// visible bounds starting at column 5, row 3, dx is -5 and dy is -3.
int ToolsSelectionToOrigin(int doc, int *dx, int *dy)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !d->area().hasSelection())
        return -1;
    const int p = d->viewPlane();
    // Cells outside the plane are cut off before measuring, so a selection that hangs over the
    // left edge already counts as starting at column 0. One that lies wholly outside gives -1 and
    // is not moved.
    const QRect b = d->area().sel.region.clipped(d->width(p), d->height(p)).bounds();
    if (b.isEmpty())
        return -1;
    d->editArea().translateSelection(-b.left(), -b.top());
    setOut(dx, -b.left());
    setOut(dy, -b.top());
    return 0;
}

int ToolsGetCircleBounds(int doc, int set, int *x1, int *y1, int *x2, int *y2)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    QRect b;
    const bool ok = set == 0 ? d->tools().shapeCircle(&b) : (set == 4 && d->area().circleBounds(&b));
    if (!ok)
        return -1;
    setOut(x1, b.left());
    setOut(y1, b.top());
    // QRect's right() and bottom() are the last cells inside, so one is added to get the outer
    // edge: a circle from column 2 with width 3 has right() 4 and x2 5.
    setOut(x2, b.right() + 1);
    setOut(y2, b.bottom() + 1);
    return 0;
}

int ToolsGetCurrentControlPoint(int doc, int set)
{
    ToolsDocument *d = docOf(doc);
    return d ? d->tools().currentControlPoint(set) : -1;
}

// ---- area operations ------------------------------------------------------------

int ToolsCopyArea(int key, int doc, quint32 *result)
{
    Q_UNUSED(key);
    ToolsDocument *d = docOf(doc);
    return d ? AreaOperations::copy(*d, result) : -1;
}

int ToolsPasteArea(int key, int doc, int column, int row, quint32 *result)
{
    Q_UNUSED(key);
    ToolsDocument *d = docOf(doc);
    return d ? AreaOperations::paste(*d, column, row, result) : -1;
}

int ToolsGetCopyAreaSrcPlane(int doc, int *plane)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !d->copyArea.valid)
        return -1;
    setOut(plane, d->copyArea.plane);
    return 0;
}

int ToolsEnablePasteArea(int doc, int plane)
{
    ToolsDocument *d = docOf(doc);
    return d && d->copyArea.valid && d->copyArea.plane == plane ? 1 : 0;
}

HBITMAP ToolsRemoveArea(int key, int doc, int plane, quint32 *result)
{
    Q_UNUSED(key);
    ToolsDocument *d = docOf(doc);
    return d ? AreaOperations::remove(*d, plane, result) : nullptr;
}

int ToolsImportArea(HBITMAP bmp, int doc, int count, int type, const int *xy)
{
    ToolsDocument *d = docOf(doc);
    return d ? AreaOperations::importArea(*d, bmp, count, type, xy) : -1;
}

void ToolsImportColorMap(const quint32 *from, const quint32 *to, uchar *map)
{
    if (from && to && map)
        AreaOperations::mapPalette(from, to, map);
}

// Stores the picture as the document's user pattern, the one ToolDrawOnFillWithPattern paints with
// and ToolsWORKINGAREA_HasSavedUserPattern reports on.
void ToolsId_PixmapToClipboard(HBITMAP bmp, int doc)
{
    if (ToolsDocument *d = docOf(doc))
        d->userPattern = AreaOperations::pictureOf(bmp);
}

int ToolsWORKINGAREA_OnMirrorPath(int doc, int key, int direction, quint32 *result)
{
    Q_UNUSED(key);
    ToolsDocument *d = docOf(doc);
    return d ? AreaOperations::mirror(*d, direction == 0 ? 0 : 1, result) : -1;
}

// Switches rotation by mouse on or off. Switching it on while the area is already in rotate mode
// keeps the angle work done so far, because startModify is called only when another mode or none
// is active.
int ToolsWORKINGAREA_OnAreaRotate(int doc, bool flag, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    if (flag) {
        if (d->area().mod.mode != ModifyRotate && !AreaOperations::startModify(*d, ModifyRotate))
            return -1;
        d->editArea().mod.mouseRotate = true;
    } else if (d->area().mod.mode == ModifyRotate) {
        d->editArea().mod.mouseRotate = false;
        // The mode ends only if there is no pending change. Otherwise it stays open with the mouse
        // part off, so the rotated area is not lost.
        if (!d->area().modifyPending())
            d->editArea().endModify();
        d->invalidateAreaOverlay();
    }
    mark(result, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    return 0;
}

int ToolsWORKINGAREA_OnHorzRoll(int doc, bool flag, quint32 *result)
{
    return startMode(doc, flag, ModifyHorzRoll, result);
}

int ToolsWORKINGAREA_OnVertRoll(int doc, bool flag, quint32 *result)
{
    return startMode(doc, flag, ModifyVertRoll, result);
}

int ToolsWORKINGAREA_OnFullRoll(int doc, bool flag, quint32 *result)
{
    return startMode(doc, flag, ModifyFullRoll, result);
}

int ToolsWORKINGAREA_OnDragTrace(int doc, bool flag, quint32 *result)
{
    return startMode(doc, flag, ModifyTrace, result);
}

int ToolsWORKINGAREA_OnDragFill(int doc, bool flag, quint32 *result)
{
    return startMode(doc, flag, ModifyFill, result);
}

int ToolsWORKINGAREA_OnAreaStretch(int doc, bool flag, quint32 *result)
{
    return startMode(doc, flag, ModifyStretch, result);
}

int ToolsWORKINGAREA_OnSavePattern(int doc, bool flag, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    return d ? AreaOperations::savePattern(*d, flag, result) : -1;
}

int ToolsWORKINGAREA_OnSelectFullWidth(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    // Parameters go in before the selection is made, so selectFull works with the caller's current
    // settings and not those of the last event.
    d->takeParameters(p);
    return AreaOperations::selectFull(*d, true, result);
}

int ToolsWORKINGAREA_OnSelectFullHeight(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    d->takeParameters(p);
    return AreaOperations::selectFull(*d, false, result);
}

void ToolsWORKINGAREA_Clear(int doc)
{
    if (ToolsDocument *d = docOf(doc)) {
        // Only the floating area is dropped; a running modify mode and the selection are not
        // touched, unlike in ToolsResetCopyArea.
        d->editArea().clearFloating();
        d->invalidateAreaOverlay();
    }
}

int ToolsWORKINGAREA_PtInArea(int doc, const _TOOL_PARAMETERS *p)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !p)
        return 0;
    const QPoint c = d->cellAt(p);
    // While an area floats, it alone decides the hit; the selection below it is not tested, even
    // if the cell lies within it.
    if (d->area().fl.active)
        return d->area().inFloating(c) ? 1 : 0;
    return d->area().hasSelection() && d->area().sel.region.contains(c.x(), c.y()) ? 1 : 0;
}

HBITMAP ToolsWORKINGAREA_GetPlaneDib(int doc, int plane)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !d->area().fl.active || !d->hasPlane(plane))
        return nullptr;
    return d->editArea().floatingDib(d->planes[plane]->colors);
}

int ToolsWORKINGAREA_GetPlaneDibSize(int doc)
{
    ToolsDocument *d = docOf(doc);
    return d ? d->area().floatingBytes() : 0;
}

int ToolsWORKINGAREA_GetModifyAreaSrcPlaneDibSize(int doc)
{
    ToolsDocument *d = docOf(doc);
    if (!d || d->area().mod.mode == ModifyNone)
        return 0;
    return int(d->area().mod.srcPx.size());
}

int ToolsWORKINGAREA_HasBeenMoved(int doc)
{
    ToolsDocument *d = docOf(doc);
    return d && d->area().fl.active && d->area().fl.moved ? 1 : 0;
}

int ToolsWORKINGAREA_GetAreaMode(int doc)
{
    ToolsDocument *d = docOf(doc);
    return d && d->area().hasSelection() ? d->area().sel.areaMode : 0;
}

bool ToolsWORKINGAREA_HasSavedUserPattern(int doc)
{
    ToolsDocument *d = docOf(doc);
    return d && d->userPattern.valid;
}

// ---- undo and redo ------------------------------------------------------------------

HBITMAP ToolsUndoEngine_Undo(int doc, int plane, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    HBITMAP b = d ? d->undoStep(plane, false) : nullptr;
    if (b)
        mark(result, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    return b;
}

HBITMAP ToolsUndoEngine_Redo(int doc, int plane, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    HBITMAP b = d ? d->undoStep(plane, true) : nullptr;
    if (b)
        mark(result, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    return b;
}

// Steps back inside the pending pen drawing, not the plane's undo stack. Returns 1 when a step was
// taken, 0 when there was none and -1 for an unknown document.
int ToolsPenUndo(int doc, int plane, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    if (!d->tools().penUndo(plane))
        return 0;
    mark(result, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    return 1;
}

int ToolsPenRedo(int doc, int plane, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    if (!d->tools().penRedo(plane))
        return 0;
    mark(result, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    return 1;
}

namespace {
// Undoes or redoes a step only if it is a fill-line step. Returns 1 when done, 0 when the next
// step is of another kind or there is none, and -1 for an unknown document.
int fillLineStep(int doc, int plane, quint32 *result, bool redo)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    if (!d->isDrawPlane(plane))
        return 0;
    UndoStack &s = d->undo[plane];
    // The next step is looked at before it is taken, so a step with another tag stays on its stack
    // for the general undo.
    const UndoStep *t = redo ? s.redoTop() : s.top();
    if (!t || t->tag != UndoStep::FillLine)
        return 0;
    if (redo)
        s.redo(d->planes[plane]);
    else
        s.undo(d->planes[plane]);
    // The stack writes straight into the plane's bitmap, so the document has to be told of the
    // change and the overlay drawn from the old pixels dropped.
    d->markChanged(plane);
    d->invalidateAreaOverlay();
    mark(result, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    return 1;
}
} // namespace

int ToolsFillLineUndo(int doc, int plane, quint32 *result)
{
    return fillLineStep(doc, plane, result, false);
}

int ToolsFillLineRedo(int doc, int plane, quint32 *result)
{
    return fillLineStep(doc, plane, result, true);
}

int ToolsDrawCanUndo(int doc, int plane)
{
    ToolsDocument *d = docOf(doc);
    return d && d->canUndo(plane) ? 1 : 0;
}

int ToolsDrawCanRedo(int doc, int plane)
{
    ToolsDocument *d = docOf(doc);
    return d && d->canRedo(plane) ? 1 : 0;
}

void ToolsResetUndo(int doc)
{
    if (ToolsDocument *d = docOf(doc))
        d->resetUndo();
}

void ToolsDenialRedo(int doc)
{
    if (ToolsDocument *d = docOf(doc))
        d->denyRedo();
}

// ---- drag and drop ---------------------------------------------------------------------

void ToolsEnableDragOn(int doc, int on)
{
    if (ToolsDocument *d = docOf(doc))
        DragTransfer::enable(*d, on != 0);
}

int ToolsOnDragEnter(int doc, _TOOL_PARAMETERS *p, quint32 *result, int *actions)
{
    ToolsDocument *d = docOf(doc);
    // Cleared before the checks, so a refused drag reports no allowed actions.
    setOut(actions, 0);
    return d && p ? DragTransfer::hover(*d, p, result, actions, false) : -1;
}

int ToolsOnDragOver(int doc, _TOOL_PARAMETERS *p, quint32 *result, int *actions)
{
    return ToolsOnDragEnter(doc, p, result, actions);
}

int ToolsOnDragLeave(int doc, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    return d ? DragTransfer::leave(*d, result) : -1;
}

int ToolsOnDrop(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    ToolsDocument *d = docOf(doc);
    // Uses the same path as hovering, with the last argument true to carry out the drop; there are
    // no actions left to report, hence the null.
    return d && p ? DragTransfer::hover(*d, p, result, nullptr, true) : -1;
}

// Returns the full length whatever was copied, so a call with a null buffer asks for the size.
// With a picture of 500 bytes and a buffer of 200, 200 bytes are copied and 500 is returned.
int ToolsGetDragPicture(int doc, char *buffer, int size)
{
    const QByteArray bytes = DragTransfer::picture(doc);
    if (buffer && size > 0)
        std::memcpy(buffer, bytes.constData(), size_t(qMin(size, int(bytes.size()))));
    return int(bytes.size());
}

int ToolsOfferDragPicture(const char *bytes, int size, int document, int plane)
{
    // An empty picture withdraws an earlier offer and counts as success.
    if (!bytes || size <= 0) {
        DragTransfer::withdrawOffer();
        return 0;
    }
    // QByteArray makes its own copy of the bytes, so the caller may release them after the call.
    return DragTransfer::offer(QByteArray(bytes, size), document, plane) ? 0 : -1;
}

// ---- colours -------------------------------------------------------------------------------

int ToolsUpdateColorStyle(int doc, int plane, uchar index, quint32 removedBits, quint32 addedBits)
{
    ToolsDocument *d = docOf(doc);
    if (!d || plane < 0 || plane >= ToolsDocument::kDrawPlanes)
        return -1;
    quint32 &s = d->styles[size_t(plane)][index];
    // Bits are removed first and added second, so a bit named in both ends up set. From 0110,
    // removing 0010 and adding 0001 gives 0101.
    s = (s & ~removedBits) | addedBits;
    d->invalidateAreaOverlay();
    return 0;
}

quint32 ToolsGetColorStyle(int doc, int plane, uchar index)
{
    ToolsDocument *d = docOf(doc);
    if (!d || plane < 0 || plane >= ToolsDocument::kDrawPlanes)
        return 0;
    return d->styles[size_t(plane)][index];
}

int ToolsUpdateColorDescription(int doc, int plane, uchar index, const ushort *utf16, int length)
{
    ToolsDocument *d = docOf(doc);
    if (!d || plane < 0 || plane >= ToolsDocument::kDrawPlanes)
        return -1;
    d->descriptions[size_t(plane)][index] =
        utf16 && length > 0 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(utf16), std::min(length, 4096))
                            : QString();
    return 0;
}

int ToolsUpdateColorPosition(int doc, int plane, uchar index, int order, int row, int column, int cellSize)
{
    ToolsDocument *d = docOf(doc);
    if (!d || plane < 0 || plane >= ToolsDocument::kDrawPlanes)
        return -1;
    d->positions[size_t(plane)][index] = {order, row, column, cellSize};
    return 0;
}

// Stores nothing; it only tells whether the document exists and the plane number is in range.
int ToolsUpdateColorBar(int doc, int plane)
{
    ToolsDocument *d = docOf(doc);
    return d && plane >= 0 && plane < ToolsDocument::kDrawPlanes ? 0 : -1;
}

int ToolsUpdateHistogram(int doc, const quint32 *histograms)
{
    ToolsDocument *d = docOf(doc);
    if (!d || !histograms)
        return -1;
    // The input must hold 256 counts for each of kMaxPlanes planes, even if the document has
    // fewer. Plane p starts at p * 256, so plane 2 begins at entry 512.
    for (int p = 0; p < ToolsDocument::kMaxPlanes; ++p)
        std::copy_n(histograms + size_t(p) * 256, 256, d->histograms[size_t(p)].begin());
    return 0;
}

// Notes that one colour index shall become another; no pixel changes until ToolsSwitchColorApply.
// Index 255 is refused on both sides, as is a protected source colour.
int ToolsSwitchColor(int doc, int plane, uchar fromIndex, uchar toIndex, quint32 result)
{
    Q_UNUSED(result);
    ToolsDocument *d = docOf(doc);
    if (!d || !d->isDrawPlane(plane) || fromIndex == 255 || toIndex == 255 || d->isProtected(plane, fromIndex))
        return -1;
    // Switching a colour to itself removes its entry. The table holds qint16 because it needs -1
    // for no switch beside the indexes, which a byte could not hold.
    d->switchTo[size_t(plane)][fromIndex] = fromIndex == toIndex ? -1 : qint16(toIndex);
    return 0;
}

int ToolsSwitchColorFind(int doc, int plane, uchar index)
{
    ToolsDocument *d = docOf(doc);
    if (!d)
        return -1;
    if (plane < 0 || plane >= ToolsDocument::kDrawPlanes)
        return index;
    // Follows one entry only: with 3 switched to 5 and 5 to 7, asking for 3 gives 5. A colour
    // without an entry gives itself, so -1 stays reserved for an unknown document.
    const int t = d->switchTo[size_t(plane)][index];
    return t >= 0 ? t : index;
}

HBITMAP ToolsSwitchColorApply(int doc, int plane, quint32 result)
{
    Q_UNUSED(result);
    ToolsDocument *d = docOf(doc);
    // The result value comes in by copy and cannot carry bits back, so null is passed on; the
    // caller learns of the outcome from the returned bitmap alone.
    return d ? AreaOperations::switchApply(*d, plane, nullptr) : nullptr;
}
