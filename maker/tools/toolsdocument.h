#pragma once
// One engine document: its planes and palettes, colour styles, undo per
// plane, view variables, the working area and the tool state, and the
// bookkeeping that keeps the caller's plane bitmaps in step.

#include "floodfill.h"
#include "overlay.h"
#include "toolsdefs.h"
#include "undostack.h"
#include "workingarea.h"
#include "winbitmap.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class ToolController;

// A picture kept by the engine outside the planes (copy area, user pattern).
struct StoredPicture
{
    bool valid = false;
    int plane = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> px, mask;
    QRgb palette[256] = {};
};

class ToolsDocument
{
public:
    static constexpr int kDrawPlanes = 4;
    static constexpr int kMaxPlanes = 7;

    explicit ToolsDocument(int id);
    ~ToolsDocument();
    ToolsDocument(const ToolsDocument &) = delete;
    ToolsDocument &operator=(const ToolsDocument &) = delete;

    bool init(int needles, int ranks, int planeCount, HBITMAP *bitmaps, const QString &name,
              const quint32 *histograms, quint32 machineHash, quint32 configHash);

    int id() const { return m_id; }
    int planeCount() const { return m_planeCount; }
    bool hasPlane(int p) const { return p >= 0 && p < m_planeCount && planes[p]; }
    bool isDrawPlane(int p) const { return p >= 0 && p < kDrawPlanes && hasPlane(p); }
    int width(int p) const { return hasPlane(p) ? planes[p]->width : 0; }
    int height(int p) const { return hasPlane(p) ? planes[p]->height : 0; }
    // A row to write: a plane that shares its pixels (with the caller's
    // bitmap, with an undo step) takes its own first. Reads go through the
    // const row.
    uint8_t *row(int p, int y)
    {
        planeWritten();
        return OrvDibBits(planes[p]) + size_t(planes[p]->height - 1 - y) * size_t(planes[p]->stride);
    }
    const uint8_t *row(int p, int y) const
    {
        return planes[p]->bits + size_t(planes[p]->height - 1 - y) * size_t(planes[p]->stride);
    }
    uint8_t pixel(int p, int x, int y) const { return row(p, y)[x]; }
    bool inside(int p, QPoint c) const { return hasPlane(p) && c.x() >= 0 && c.y() >= 0 && c.x() < width(p) && c.y() < height(p); }

    // ---- parameters and view
    void takeParameters(const _TOOL_PARAMETERS *p);
    QPoint cellAt(int x, int y) const;
    QPoint cellAt(const _TOOL_PARAMETERS *p) const { return cellAt(p->mouseX, p->mouseY); }
    int background(int p) const;  // what removed cells become

    // ---- colour styles and writing rules
    bool isProtected(int p, uint8_t index) const { return p >= 0 && p < kDrawPlanes && (styles[p][index] & TOOLS_STYLE_PROTECTED); }
    bool isTransparent(int p, uint8_t index) const { return p >= 0 && p < kDrawPlanes && (styles[p][index] & TOOLS_STYLE_TRANSPARENT); }
    // 0 select (no limit), 1 only inside the selection may change, 2 only outside.
    int areaLimit() const;
    bool areaAllows(int x, int y) const;
    // Whether cell (x, y) of plane p, now `index`, may take another index
    // (limited: the selection's inside/outside limit applies).
    bool mayOverwrite(int p, uint8_t index, int x, int y, bool limited) const
    {
        return !isProtected(p, index) && (!limited || areaAllows(x, y));
    }

    // ---- changing planes
    // Writes the overlay's cells into plane p where allowed, as one undo step
    // (or added to the last one); clears the overlay. True when a cell changed.
    bool commitOverlay(Overlay &ov, int p, int tag = UndoStep::Normal, bool merge = false)
    {
        return commit(ov, p, tag, merge, true);
    }
    // The same for what is done to the selection itself (put down after a
    // move, flips, transforms): the selection's inside/outside limit does not
    // apply to it, protected indexes still do.
    bool commitAreaOverlay(Overlay &ov, int p) { return commit(ov, p, UndoStep::Normal, false, false); }
    // Cells of region (inside plane p) set to value where allowed.
    bool fillRegion(int p, const Region &region, uint8_t value, int tag = UndoStep::Normal, bool merge = false);
    // Replaces plane p by a bitmap of another size (one undo step of group).
    void replacePlane(int p, HBITMAP next, int group, bool record, bool merge);
    // Records the step of a change of plane p (or adds it to the last one).
    void recordChange(int p, UndoStep step, bool merge);
    void markChanged(int p)
    {
        planeWritten();
        if (p >= 0 && p < kDrawPlanes)
            m_owed[p] = true;
    }
    // The caller's bitmap of plane p is now `bmp`, in step with the plane
    // (both just written).
    void setCallerBitmap(int p, HBITMAP bmp)
    {
        planeWritten();
        m_callerHandle[p] = bmp;
        m_owed[p] = false;
    }
    bool isCallerBitmap(int p, HBITMAP bmp) const { return p >= 0 && p < kDrawPlanes && bmp == m_callerHandle[p]; }

    // ---- keeping the caller's bitmaps in step
    HBITMAP handOver(int p);               // [new] copy for the caller
    // See ToolsSyncPlaneDIB. verify: a bitmap with the handle last handed out
    // is compared too (a new bitmap may have the address of a freed one).
    int sync(int p, HBITMAP callerBitmap, bool verify = false);
    // Writes pending plane changes into the caller's bitmap when it is the one
    // the engine knows; answers whether bmp is now in step.
    bool bringInStep(int p, HBITMAP bmp);
    // The bitmap to show for plane p: plane plus everything pending.
    HBITMAP display(int p, HBITMAP callerBitmap);
    void refreshAreaOverlay();              // re-renders the working area's overlay

    // ---- undo
    HBITMAP undoStep(int p, bool redo);     // [new] result or null
    bool canUndo(int p) const;
    bool canRedo(int p) const;
    void resetUndo();
    void denyRedo();

    // ---- resize
    bool resize(int width, int height, int row, int count, int operation, bool stretch, bool record, bool endOfStep);

    // ---- view variables (ToolsInitViewVariables); a change of plane makes
    // the area overlay stale.
    void setView(int plane, int cellSize, int hScroll, int vScroll, bool gridShown);
    int viewPlane() const { return m_viewPlane; }
    int cellSize() const { return m_cellSize; }
    int hScroll() const { return m_hScroll; }
    int vScroll() const { return m_vScroll; }
    bool gridShown() const { return m_gridShown; }
    bool blinkPhase() const { return m_blinkPhase; }
    void setBlinkPhase(bool on) { m_blinkPhase = on; }
    bool textVertical() const { return m_textVertical; }
    void setTextVertical(bool on);

    // ---- colours of the parameter block (-1 none)
    int foreground(int p) const { return p >= 0 && p < kDrawPlanes ? m_fg[p] : -1; }
    int backgroundIndex(int p) const { return p >= 0 && p < kDrawPlanes ? m_bg[p] : -1; }
    int floodIndex(int p) const { return p >= 0 && p < kDrawPlanes ? m_flood[p] : -1; }
    void setForeground(int p, int index) { if (p >= 0 && p < kDrawPlanes) m_fg[p] = index; }
    void setBackgroundIndex(int p, int index) { if (p >= 0 && p < kDrawPlanes) m_bg[p] = index; }
    void setFloodIndex(int p, int index) { if (p >= 0 && p < kDrawPlanes) m_flood[p] = index; }
    int areaOperation() const { return m_areaOperation; }

    // ---- working area: every change goes through editArea(), which makes
    // the rendered area overlay stale.
    const WorkingArea &area() const { return m_area; }
    WorkingArea &editArea()
    {
        m_areaOverlayValid = false;
        return m_area;
    }
    void invalidateAreaOverlay() { m_areaOverlayValid = false; }
    // Scratch overlay of the area operations (shares the area overlay's
    // memory, so what it showed is stale after use).
    Overlay &scratchOverlay()
    {
        m_areaOverlayValid = false;
        return m_areaOverlay;
    }

    // ---- the tool's pending drawing
    Overlay &toolOverlay() { return m_toolOverlay; }
    const Overlay &toolOverlay() const { return m_toolOverlay; }
    int toolPlane() const { return m_toolPlane; }
    // The tool draws on plane p from now on: the overlay takes its size.
    Overlay &startToolOverlay(int p);
    void renderToolOverlay();
    // Writes what the tools left pending on plane p; true when it changed.
    bool commitPending(int p);
    ToolController &tools() { return *m_tools; }

    // ---- state
    HBITMAP planes[kMaxPlanes] = {};
    QString name;
    quint32 machineHash = 0, configHash = 0;
    std::array<std::array<quint32, 256>, kMaxPlanes> histograms{};
    std::array<std::array<quint32, 256>, kDrawPlanes> styles{};
    std::array<std::array<QString, 256>, kDrawPlanes> descriptions;
    struct ColorPosition { int order = -1, row = -1, column = -1, cellSize = 0; };
    std::array<std::array<ColorPosition, 256>, kDrawPlanes> positions;
    std::array<std::array<qint16, 256>, kDrawPlanes> switchTo{};
    UndoStack undo[kDrawPlanes];

    StoredPicture copyArea, userPattern;
    bool dragSource = false;
    bool patternMergeOpen = false;
    int openResizeGroup = 0;
    int pendingUndoGroup = 0, pendingRedoGroup = 0;
    int nextGroup = 1;

private:
    int m_viewPlane = 0, m_cellSize = 1, m_hScroll = 0, m_vScroll = 0;
    bool m_gridShown = false;
    int m_fg[kDrawPlanes] = {1, 1, 1, 1}, m_bg[kDrawPlanes] = {0, 0, 0, 0};
    int m_bgDefault[kDrawPlanes] = {-1, -1, -1, -1}, m_flood[kDrawPlanes] = {-1, -1, -1, -1};
    int m_areaOperation = 0;
    bool m_blinkPhase = false, m_textVertical = false;
    WorkingArea m_area;
    Overlay m_toolOverlay;   // the tool's pending drawing (plane m_toolPlane)
    int m_toolPlane = -1;
    Overlay m_areaOverlay;   // the floating area and transform, rendered
    int m_areaOverlayPlane = -1;
    bool m_areaOverlayValid = false;
    std::unique_ptr<ToolController> m_tools;
    HBITMAP m_callerHandle[kDrawPlanes] = {};  // the caller's bitmap of each plane, as last seen
    bool m_owed[kDrawPlanes] = {};             // the plane changed since the caller's bitmap was
    bool commit(Overlay &ov, int p, int tag, bool merge, bool limitedByArea);
    void compose(int p);
    void settleGroups();
    // A plane's pixels may have changed: the picture of what is pending is
    // made from the whole plane again.
    void planeWritten() { m_displayPlane = -1; }
    int m_id;
    int m_planeCount = 0;
    // The plane with what is pending, kept between frames: while the plane
    // is unchanged only the cells the overlays wrote last time are taken
    // back from it, so a pen move costs the cells of its stroke, not a copy
    // of the plane (the pen's budget in bench/painting needs it).
    HBITMAP m_display = nullptr;
    int m_displayPlane = -1;  // the plane it was made from; -1: none
    QRect m_displayDirty;     // the cells the overlays wrote into it since
};
