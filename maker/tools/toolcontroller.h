#pragma once
// What a press, a move, a release, a double click or a key does with the
// current tool of a document, and the tool's pending drawing (pen strokes
// until they are confirmed, a curve being shaped, a text being typed).

#include "rasteriser.h"
#include "textrenderer.h"
#include "toolsdefs.h"
#include "winbitmap.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>
#include <vector>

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
    bool confirmPen(int p);
    void reset();               // drops what is pending and the gesture
    void dropShapeAndText();    // drops a curve or text being made
    void refreshOverlay() { renderOverlay(); }
    void endGesture();          // the mouse gesture ends here
    int pendingStrokes(int p) const;
    int redoStrokes(int p) const;
    int penUndo(int p);
    int penRedo(int p);
    void dropPenRedo() { m_redoStrokes.clear(); }

    bool caret(QPointF *top, QPointF *bottom, int *angle) const;
    QVector<QPoint> shapePoints() const;
    bool shapeCircle(QRect *box) const;
    int currentControlPoint(int set) const;

    int clickedRank = -1;

private:
    enum Gesture { None, SelRect, SelEllipse, SelCircle, SelFree, GrabPoint, MoveFloating, Modify, Pen, Shape,
                   CurveChord, CurveHandle, TextAngle };
    struct Stroke
    {
        int plane = 0;
        uint8_t colour = 0;
        int thickness = 1;
        bool square = false;
        QVector<QPoint> points;
    };

    bool colourFor(bool right, int plane, uint8_t *out) const;
    void renderOverlay();
    void drawStroke(const Stroke &s, int from);
    void renderShape();
    void renderText();
    TextStyle textStyle() const;
    bool commitStrokes(int p);
    bool commitTool(int p);
    int hitControlPoint(QPoint c) const;
    void applyGrab(QPoint c, bool square);
    QRect dragBox(QPoint a, QPoint b, bool square) const;
    int angleAt(QPoint c) const;

    ToolsDocument &d;
    Gesture m_gesture = None;
    bool m_right = false;
    QPoint m_press, m_last;
    int m_grab = -1, m_grabSet = 0;
    QRect m_grabBox;
    QPoint m_grabCentre;
    QVector<QPoint> m_free;

    std::vector<Stroke> m_strokes, m_redoStrokes;
    bool m_polylineOpen = false;

    int m_shapeTool = 0;
    QPoint m_a, m_b;
    uint8_t m_colour = 0;
    int m_fillColour = -1;
    int m_thickness = 1;
    bool m_square = false;
    bool m_shapeSquare = false;
    int m_shapePlane = 0;

    int m_curveStage = 0;  // 0 none, 1 chord drawn, 2 first handle placed
    QPoint m_c[4];

    bool m_textActive = false;
    int m_textPlane = 0;
    QPoint m_textOrigin;
    QString m_text;
    int m_textAngle = 0;
    QString m_textFamily;
    int m_textSize = 10;
    bool m_textBold = false, m_textItalic = false, m_textUnderline = false;
};
