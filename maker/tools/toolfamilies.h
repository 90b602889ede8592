#pragma once
// The tool families of the engine. Each keeps its own gesture state and
// pending drawing; the tool controller picks one by ToolsId.

#include "rasteriser.h"
#include "textrenderer.h"
#include "toolfamily.h"

#include <QPointF>
#include <QString>
#include <QVector>
#include <vector>

// Selections made with the mouse, their control points, moving the floating
// area and the mouse-driven transforms of the selected area.
class SelectionTool : public ToolFamily
{
public:
    using ToolFamily::ToolFamily;
    bool handles(int tool) const override;
    bool press(ToolEvent &e) override;
    bool move(ToolEvent &e) override;
    void release(ToolEvent &e) override;
    void endGesture() override;
    void cancelGesture() override { m_gesture = None; }
    void reset() override { m_gesture = None; }

    // A transform in progress takes the mouse.
    bool pressTransform(ToolEvent &e);
    // A press on the floating area with a selection tool picks it up.
    bool pressFloating(ToolEvent &e);
    int currentControlPoint(int set) const { return m_gesture == GrabPoint && m_grabSet == set ? m_grab : -1; }

private:
    enum Gesture { None, SelRect, SelEllipse, SelCircle, SelFree, GrabPoint, MoveFloating, Modify };
    int hitControlPoint(QPoint c) const;
    void applyGrab(QPoint c, bool square);
    int angleAt(QPoint c) const;
    void startMove(ToolEvent &e, int copyFlag);

    Gesture m_gesture = None;
    QPoint m_press;
    int m_grab = -1, m_grabSet = 0;
    QRect m_grabBox;
    QPoint m_grabCentre;
    QVector<QPoint> m_free;
};

// Free-hand pen strokes and poly-lines, pending until confirmed; one undo
// step per stroke when they are written.
class PenTool : public ToolFamily
{
public:
    using ToolFamily::ToolFamily;
    bool handles(int tool) const override { return tool == ToolsId_Pen; }
    bool press(ToolEvent &e) override;
    bool move(ToolEvent &e) override;
    void render(Overlay &ov, int plane) const override;
    bool commit(int plane) override;
    bool hasPending(int plane) const override { return pendingStrokes(plane) > 0; }
    void reset() override;

    int pendingStrokes(int plane) const;
    int redoStrokes(int plane) const;
    int firstPlane() const { return m_strokes.empty() ? -1 : m_strokes.front().plane; }
    bool confirm(int plane);
    int undo(int plane);
    int redo(int plane);
    void dropRedo() { m_redo.clear(); }

private:
    struct Stroke
    {
        int plane = 0;
        uint8_t colour = 0;
        int thickness = 1;
        bool square = false;
        QVector<QPoint> points;
    };
    static void draw(const Stroke &s, int from, Overlay &ov);

    std::vector<Stroke> m_strokes, m_redo;
    bool m_polylineOpen = false;
};

// Line, rectangle, ellipse, circle and rhombus: dragged, written on release.
class ShapeTool : public ToolFamily
{
public:
    using ToolFamily::ToolFamily;
    bool handles(int tool) const override;
    bool press(ToolEvent &e) override;
    bool move(ToolEvent &e) override;
    void release(ToolEvent &e) override;
    void render(Overlay &ov, int plane) const override;
    void reset() override { m_dragging = false; }
    void cancelGesture() override { m_dragging = false; }
    void endGesture() override;

    bool dragging() const { return m_dragging; }
    QVector<QPoint> points() const;
    bool circle(QRect *box) const;

private:
    void draw(Overlay &ov) const;

    bool m_dragging = false;
    int m_tool = 0;
    int m_plane = 0;
    QPoint m_a, m_b;
    uint8_t m_colour = 0;
    int m_fillColour = -1;
    int m_thickness = 1;
    bool m_roundSquare = false;   // square pen end
    bool m_squareShape = false;   // width equals height (Shift)
};

// The Bezier curve: a chord dragged, then two handles; written after the
// second handle.
class CurveTool : public ToolFamily
{
public:
    using ToolFamily::ToolFamily;
    bool handles(int tool) const override { return tool == ToolsId_Curve; }
    bool press(ToolEvent &e) override;
    bool move(ToolEvent &e) override;
    void release(ToolEvent &e) override;
    void render(Overlay &ov, int plane) const override;
    bool commit(int plane) override;
    bool hasPending(int plane) const override { return m_stage > 0 && m_plane == plane; }
    void reset() override;
    void cancelGesture() override { m_gesture = None; }

    bool active() const { return m_stage > 0 || m_gesture != None; }
    int plane() const { return m_plane; }
    QVector<QPoint> points() const { return {m_c[0], m_c[1], m_c[2], m_c[3]}; }
    int currentHandle() const { return m_gesture == Handle ? (m_stage == 1 ? 1 : 2) : -1; }

private:
    enum Gesture { None, Chord, Handle };
    void draw(Overlay &ov) const;

    Gesture m_gesture = None;
    int m_stage = 0;  // 0 none, 1 chord drawn, 2 first handle placed
    int m_plane = 0;
    QPoint m_c[4];
    uint8_t m_colour = 0;
    int m_thickness = 1;
    bool m_square = false;
};

// Text typed at a clicked cell, its angle dragged from there.
class TextTool : public ToolFamily
{
public:
    using ToolFamily::ToolFamily;
    bool handles(int tool) const override { return tool == ToolsId_Text; }
    bool press(ToolEvent &e) override;
    bool move(ToolEvent &e) override;
    void render(Overlay &ov, int plane) const override;
    bool commit(int plane) override;
    bool hasPending(int plane) const override { return m_active && m_plane == plane; }
    void reset() override;
    void cancelGesture() override { m_dragging = false; }

    bool active() const { return m_active; }
    int plane() const { return m_plane; }
    // A key typed into the text: true when it was taken.
    bool key(int key, const _TOOL_PARAMETERS *p);
    bool caret(QPointF *top, QPointF *bottom, int *angle) const;

private:
    TextStyle style() const;

    bool m_active = false;
    bool m_dragging = false;
    int m_plane = 0;
    QPoint m_origin;
    QString m_text;
    int m_angle = 0;
    uint8_t m_colour = 0;
    QString m_family;
    int m_size = 10;
    bool m_bold = false, m_italic = false, m_underline = false;
};

// Fills done at once by a click: the selection, a flood, a profile, a line
// fill, the user pattern.
class FillTool : public ToolFamily
{
public:
    using ToolFamily::ToolFamily;
    bool handles(int tool) const override;
    bool press(ToolEvent &e) override;
};

// Clicks that only read the plane: the colour picker and the clicked rank.
class PointTool : public ToolFamily
{
public:
    using ToolFamily::ToolFamily;
    bool handles(int tool) const override { return tool == ToolsId_PickColor || tool == ToolsId_ModifyRanks; }
    bool press(ToolEvent &e) override;
    // The colour picker takes the index on release, whatever the gesture.
    void pick(ToolEvent &e);

    int clickedRank = -1;
};
