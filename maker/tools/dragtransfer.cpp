/*
 * Moves a floating area between documents during a drag and shows it in the target before the
 * drop. enable records the source document and publishes its picture; hover asks source() what is
 * being dragged and then shifts the document's own area or floats a copy as a preview. leave
 * undoes what hover did, and a drop turns the preview into an ordinary floating area. The state is
 * global to the process, so one drag is tracked at a time, and a picture passed to offer takes
 * precedence over the drag file.
 */
#include "dragtransfer.h"
#include "toolsutil.h"

#include "areaoperations.h"
#include "documentregistry.h"
#include "dragchannel.h"
#include "toolsdocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstring>

using ToolsUtil::mark;

namespace {
// 0 stands for no source document.
int g_localDoc = 0;
bool g_published = false;
// Top left of the area when its drag began: hover measures against it whether the area moved, and
// leave puts the area back there.
QPoint g_origin;
quint32 g_serial = 0;

// The picture of the running drag of this process, and one that came along
// with a drag from another process.
QByteArray g_picture;
int g_pictureDoc = 0;
bool g_offerValid = false;
DragImage g_offer;

// The last picture read from the drag file with the file's time and size, so that repeated hover
// calls need not parse megabytes again.
struct Cache
{
    bool valid = false;
    QDateTime modified;
    qint64 size = -1;
    DragImage image;
} g_cache;

qint64 myPid()
{
    return QCoreApplication::applicationPid();
}

// The document (this process) or picture (another process) being dragged.
bool source(const DragImage **image, ToolsDocument **local)
{
    *image = nullptr;
    *local = nullptr;
    // An offer carrying this process's own pid is passed over, so that the live document below is
    // used instead of a copy.
    if (g_offerValid && g_offer.pid != myPid()) {
        *image = &g_offer;
        return true;
    }
    const QFileInfo info(DragChannel::filePath());
    if (info.exists()) {
        // An unsuccessful read leaves valid false, so the next call tries the file again even if
        // it has not changed.
        if (!g_cache.valid || g_cache.modified != info.lastModified() || g_cache.size != info.size()) {
            g_cache.valid = DragChannel::read(&g_cache.image);
            g_cache.modified = info.lastModified();
            g_cache.size = info.size();
        }
    } else {
        g_cache.valid = false;
    }
    if (g_cache.valid) {
        // A picture read before stays on offer only while its process runs:
        // one that ended without withdrawing it left a stale file.
        if (g_cache.image.pid != myPid() && !DragChannel::isAlive(g_cache.image.pid))
            g_cache.valid = false;
    }
    if (g_cache.valid) {
        if (g_cache.image.pid != myPid()) {
            *image = &g_cache.image;
            return true;
        }
        // The file came from this process: its pixels are ignored and the document itself becomes
        // the source. It must still have a floating area that is its own, not a preview of
        // somebody else's.
        ToolsDocument *d = DocumentRegistry::find(g_cache.image.document);
        if (d && d->area().fl.active && !d->area().fl.dropPreview) {
            *local = d;
            return true;
        }
    }
    // Reached when the file gave no source, for example without a runtime folder; drags within the
    // process work regardless.
    if (g_localDoc) {
        ToolsDocument *d = DocumentRegistry::find(g_localDoc);
        if (d && d->area().fl.active && !d->area().fl.dropPreview) {
            *local = d;
            return true;
        }
    }
    return false;
}
} // namespace

void DragTransfer::enable(ToolsDocument &d, bool on)
{
    // Dropped on start and end alike, because a rewritten file could have the same size and time
    // stamp as the cached one.
    g_cache.valid = false;
    if (!on) {
        if (g_pictureDoc == d.id()) {
            g_picture.clear();
            g_pictureDoc = 0;
        }
        d.dragSource = false;
        if (g_published)
            DragChannel::withdraw(myPid(), d.id());
        if (g_localDoc == d.id())
            g_localDoc = 0;
        return;
    }
    const FloatingArea &fl = d.area().fl;
    if (!fl.active || !d.isDrawPlane(fl.plane))
        return;
    d.dragSource = true;
    g_localDoc = d.id();
    g_origin = fl.rect.topLeft();
    DragImage im;
    im.pid = myPid();
    im.document = d.id();
    im.plane = fl.plane;
    im.serial = ++g_serial;
    im.width = fl.rect.width();
    im.height = fl.rect.height();
    im.grab = fl.grab;
    std::memcpy(im.palette, d.planes[fl.plane]->colors, sizeof im.palette);
    im.px = fl.px;
    im.mask = fl.mask;
    // Set before the write and whatever its result, so that ending the drag tries to withdraw the
    // file in either case.
    g_published = true;
    g_picture = DragChannel::serialize(im);
    g_pictureDoc = d.id();
    // After a failed write the file of an earlier drag may still be there and would pass for the
    // current one.
    if (!DragChannel::publish(im))
        // file-act: the drag file in the user's private runtime folder, whose write just failed
        QFile::remove(DragChannel::filePath());
}

int DragTransfer::hover(ToolsDocument &d, _TOOL_PARAMETERS *p, quint32 *res, int *actions, bool drop)
{
    const DragImage *image = nullptr;
    ToolsDocument *local = nullptr;
    if (!source(&image, &local))
        return -1;
    const int pl = d.viewPlane();
    if (!d.isDrawPlane(pl))
        return -1;
    d.takeParameters(p);
    const QPoint c = d.cellAt(p);
    FloatingArea &fl = d.editArea().fl;
    if (local == &d) {
        // The grabbed cell stays under the pointer: with the pointer at (50, 40) and grab (3, 2)
        // the area starts at (47, 38).
        const QPoint tl = c - fl.grab;
        const QPoint delta = tl - fl.rect.topLeft();
        fl.rect.moveTopLeft(tl);
        d.editArea().translateSelection(delta.x(), delta.y());
        // Dragging the area back to where it began makes it count as not moved again.
        fl.moved = tl != g_origin;
        d.invalidateAreaOverlay();
        if (actions)
            *actions = TOOLS_DROP_MOVE;
        mark(res, TOOLS_RES_REPAINT | (drop ? TOOLS_RES_MENUS : 0u));
        return 0;
    }
    // The preview was floated by an earlier call, so it just follows the pointer. Its pixels are
    // not copied again.
    if (fl.active && fl.dropPreview) {
        const QPoint tl = c - fl.grab;
        const QPoint delta = tl - fl.rect.topLeft();
        fl.rect.moveTopLeft(tl);
        d.editArea().translateSelection(delta.x(), delta.y());
    } else {
        StoredPicture pic;
        QPoint grab;
        if (local) {
            pic = AreaOperations::floatingPicture(*local);
            grab = local->area().fl.grab;
        } else {
            pic.valid = true;
            pic.width = image->width;
            pic.height = image->height;
            pic.px = image->px;
            pic.mask = image->mask;
            std::memcpy(pic.palette, image->palette, sizeof pic.palette);
            grab = image->grab;
        }
        // The target's own floating area is put down before the dragged picture takes its place;
        // the plane is reported as changed if that succeeded.
        if (fl.active && AreaOperations::putDown(d))
            mark(res, TOOLS_RES_PLANE);
        AreaOperations::floatPicture(d, pl, pic, c - grab);
        d.editArea().fl.grab = grab;
        d.editArea().fl.dropPreview = true;
    }
    if (drop) {
        // Without the preview flag leave no longer discards the area, and the document can become
        // a drag source itself.
        d.editArea().fl.dropPreview = false;
        d.editArea().fl.moved = true;
    }
    d.invalidateAreaOverlay();
    if (actions)
        *actions = TOOLS_DROP_COPY;
    mark(res, TOOLS_RES_REPAINT | (drop ? TOOLS_RES_MENUS : 0u));
    return 0;
}

int DragTransfer::leave(ToolsDocument &d, quint32 *res)
{
    FloatingArea &fl = d.editArea().fl;
    // A preview vanishes together with its selection, while the source document's own area returns
    // to g_origin and its selection shifts by the same delta.
    if (fl.active && fl.dropPreview) {
        d.editArea().clearFloating();
        d.editArea().clearSelection();
    } else if (fl.active && g_localDoc == d.id()) {
        const QPoint delta = g_origin - fl.rect.topLeft();
        fl.rect.moveTopLeft(g_origin);
        d.editArea().translateSelection(delta.x(), delta.y());
        fl.moved = false;
    }
    d.invalidateAreaOverlay();
    mark(res, TOOLS_RES_REPAINT);
    return 0;
}

void DragTransfer::forget(int document)
{
    if (g_localDoc == document)
        g_localDoc = 0;
    if (g_published)
        DragChannel::withdraw(myPid(), document);
}

QByteArray DragTransfer::picture(int document)
{
    // 0 is tested separately because g_pictureDoc is 0 when there is no picture.
    return document != 0 && document == g_pictureDoc ? g_picture : QByteArray();
}

bool DragTransfer::offer(const QByteArray &bytes, int document, int plane)
{
    // The previous offer ends first, so refused bytes leave none behind. Empty bytes simply clear
    // it and count as success.
    g_offerValid = false;
    if (bytes.isEmpty())
        return true;
    DragImage image;
    // The document and plane named by the caller must agree with those inside the picture.
    if (!DragChannel::parse(bytes, &image) || image.document != document || image.plane != plane)
        return false;
    g_offer = std::move(image);
    g_offerValid = true;
    return true;
}

void DragTransfer::withdrawOffer()
{
    g_offerValid = false;
}
