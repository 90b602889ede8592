#pragma once
// One family of drawing tools (selection, pen, shapes, curves, text, fills,
// point tools) behind the small interface the tool controller drives. A
// family keeps its own gesture and its own pending drawing.

#include "overlay.h"
#include "toolsdefs.h"

#include <QPoint>
#include <QRect>

class ToolsDocument;

// One mouse event as the families see it.
struct ToolEvent
{
    _TOOL_PARAMETERS *p = nullptr;
    int tool = 0;
    int plane = 0;
    QPoint cell;
    bool right = false;
    bool shift = false;
    quint32 *res = nullptr;
    int *dropActions = nullptr;
    int *copyFlag = nullptr;
    int *dragFlag = nullptr;
    // Set by press: the family takes the moves and the release that follow.
    bool capture = false;
};

class ToolFamily
{
public:
    explicit ToolFamily(ToolsDocument &doc) : d(doc) {}
    virtual ~ToolFamily() = default;
    ToolFamily(const ToolFamily &) = delete;
    ToolFamily &operator=(const ToolFamily &) = delete;

    virtual bool handles(int tool) const = 0;
    // A press with one of the family's tools; true when a plane changed.
    virtual bool press(ToolEvent &e) = 0;
    // Moves and the release of the gesture the press captured; move answers
    // false when nothing changed.
    virtual bool move(ToolEvent &) { return true; }
    virtual void release(ToolEvent &) {}
    // The pending drawing on plane p: drawn into the tool overlay, written
    // into the plane (true when it changed), dropped.
    virtual void render(Overlay &, int) const {}
    virtual bool commit(int) { return false; }
    virtual bool hasPending(int) const { return false; }
    virtual void reset() {}
    // A new press drops the gesture of the last one (no release came).
    virtual void cancelGesture() {}
    // The tool ends with the mouse gesture: a free-hand outline is closed, a
    // shape being dragged goes.
    virtual void endGesture() { cancelGesture(); }

    static void mark(quint32 *res, quint32 bits)
    {
        if (res)
            *res |= bits;
    }

protected:
    bool colourFor(bool right, int plane, uint8_t *out) const;
    QRect dragBox(QPoint a, QPoint b, bool square) const;

    ToolsDocument &d;
};
