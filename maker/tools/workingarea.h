#pragma once
// The selection of a document, the floating area lifted from or pasted onto
// a plane, and the mouse-driven transform of the selected rectangle.

#include "overlay.h"
#include "region.h"
#include "winbitmap.h"

#include <QPoint>
#include <QRect>
#include <QVector>
#include <cstdint>
#include <vector>

enum class SelectionShape { None, Rect, Free, Ellipse, Circle, Color, Colors };

struct Selection
{
    SelectionShape shape = SelectionShape::None;
    QRect box;                 // rect, ellipse, circle: inclusive cells
    QPoint centre;             // circle
    QVector<QPoint> outline;   // free-hand, colour areas
    Region region;             // the cells selected (authority for every operation)
    int areaMode = 0;          // 13 or 16 for selections made from a colour
    bool fullWidth = false, fullHeight = false;
};

struct FloatingArea
{
    bool active = false;
    int plane = 0;
    QRect rect;                    // where it lies now
    std::vector<uint8_t> px, mask; // rect.width() x rect.height()
    bool cut = false;              // the source cells become the background when it is put down
    Region hole;
    bool moved = false;
    QPoint grab;                   // cell grabbed, relative to rect's top-left
    bool dropPreview = false;      // shown while another document's area is dragged over
};

enum ModifyMode { ModifyNone, ModifyRotate, ModifyHorzRoll, ModifyVertRoll, ModifyFullRoll, ModifyTrace,
                  ModifyFill, ModifyStretch };

struct ModifyArea
{
    int mode = ModifyNone;
    QRect src;
    std::vector<uint8_t> srcPx;    // src bytes when the mode started
    int dx = 0, dy = 0;            // rolls, translation of the handle
    int angle = 0;                 // hundredths of a degree, counter-clockwise
    QPoint cursor;                 // trace, fill, stretch: the cell dragged to
    bool haveCursor = false;
    bool mouseRotate = false;
    bool dragging = false;
    QPoint press;
    int pressAngle = 0, baseAngle = 0;
};

class WorkingArea
{
public:
    WorkingArea() = default;
    WorkingArea(const WorkingArea &) = delete;
    WorkingArea &operator=(const WorkingArea &) = delete;
    ~WorkingArea();

    Selection sel;
    FloatingArea fl;
    ModifyArea mod;

    bool hasSelection() const { return sel.shape != SelectionShape::None && !sel.region.isEmpty(); }
    void clearSelection();
    void setRect(const QRect &box, int width, int height);
    void setEllipse(const QRect &box, int width, int height);
    void setCircle(QPoint centre, int radius, int width, int height);
    void setFree(const QVector<QPoint> &outline, int width, int height);
    void setColorArea(const Region &region, int mode);
    void translateSelection(int dx, int dy);

    // Control points of a set (1 rect, 2 free, 3 ellipse, 4 circle).
    QVector<QPoint> controlPoints(int set) const;
    bool circleBounds(QRect *box) const;

    void clearFloating();
    // The cell buffers of the floating area dropped last, for the next one:
    // a large area is then neither allocated nor cleared again (size n,
    // contents undefined).
    std::vector<uint8_t> takeSpare(bool mask, size_t n);
    bool inFloating(QPoint cell) const;
    // The floating area's pixels as a bitmap (engine-owned cache).
    HBITMAP floatingDib(const QRgb *palette);
    int floatingBytes() const { return fl.active ? fl.rect.width() * fl.rect.height() : 0; }

    bool modifyPending() const;
    int modifyDstBytes() const;
    void endModify() { mod = ModifyArea(); }
    QRect modifyTarget() const;

    // What putting down the floating area and the pending transform would
    // write, as overlay cells (hole cells get `background`).
    void render(Overlay &ov, HBITMAP plane, int background) const;

private:
    void renderModify(Overlay &ov, HBITMAP plane, int background) const;
    HBITMAP m_dib = nullptr;
    std::vector<uint8_t> m_sparePx, m_spareMask;
};
