#pragma once
// What a press, a move, a release, a double click or a key does with the
// current tool of a document. The tool families do the work; the controller
// picks the family by ToolsId, finishes what one family left pending when
// another starts, and keeps the tool overlay (the pending drawing) in step.

#include "toolfamilies.h"
#include "winbitmap.h"

#include <QPointF>
#include <QRect>
#include <QVector>
#include <array>

class ToolsDocument;

class ToolController
{
public:
    explicit ToolController(ToolsDocument &d);

    HBITMAP press(_TOOL_PARAMETERS *p, bool right, quint32 *res, int *dropActions, int *copyFlag, int *dragFlag);
    void move(_TOOL_PARAMETERS *p, quint32 *res);
    void release(_TOOL_PARAMETERS *p, bool right, quint32 *res);
    HBITMAP doubleClick(_TOOL_PARAMETERS *p, bool right, quint32 *res);
    HBITMAP key(_TOOL_PARAMETERS *p, HBITMAP *planes, quint32 *res);
    int rotate(_TOOL_PARAMETERS *p, quint32 *res);

    // Writes the pending strokes, curve and text of plane p into the engine's
    // plane; true when it changed.
    bool finishPending(int p, quint32 *res);
    bool commitPending(int p);
    bool confirmPen(int p);
    void reset();               // drops what is pending and the gesture
    void dropShapeAndText();    // drops a curve or text being made
    void refreshOverlay() { renderOverlay(); }
    void endGesture();          // the mouse gesture ends here
    int pendingStrokes(int p) const { return m_pen.pendingStrokes(p); }
    int redoStrokes(int p) const { return m_pen.redoStrokes(p); }
    int penUndo(int p);
    int penRedo(int p);
    void dropPenRedo() { m_pen.dropRedo(); }

    bool caret(QPointF *top, QPointF *bottom, int *angle) const { return m_text.caret(top, bottom, angle); }
    QVector<QPoint> shapePoints() const { return m_curve.active() ? m_curve.points() : m_shape.points(); }
    bool shapeCircle(QRect *box) const { return m_shape.circle(box); }
    int currentControlPoint(int set) const;

    int clickedRank() const { return m_point.clickedRank; }
    void setClickedRank(int rank) { m_point.clickedRank = rank; }

private:
    void renderOverlay();
    ToolFamily *familyOf(int tool);
    ToolEvent event(_TOOL_PARAMETERS *p, bool right, quint32 *res) const;

    ToolsDocument &d;
    SelectionTool m_selection;
    PenTool m_pen;
    ShapeTool m_shape;
    CurveTool m_curve;
    TextTool m_text;
    FillTool m_fill;
    PointTool m_point;
    // Every family; the pending ones are drawn and written in this order.
    std::array<ToolFamily *, 7> m_families;
    ToolFamily *m_active = nullptr;  // the family that captured the mouse
    QPoint m_last;
};
