/*
 * Routes mouse and key input to the tool families and decides when their pending work is written
 * to the plane. Each input handler first takes over the caller's parameters, because the plane and
 * the cell are read from the document afterwards. A press picks the family, which becomes m_active
 * if it captures the mouse; moves go to that family until the release clears it. Handlers that
 * return a bitmap hand over the plane only when its cells changed, and otherwise return null.
 */
#include "toolcontroller.h"
#include "toolsutil.h"

#include "areaoperations.h"
#include "toolsdocument.h"

using ToolsUtil::mark;
using ToolsUtil::normAngle;

ToolController::ToolController(ToolsDocument &doc)
    : d(doc), m_selection(doc), m_pen(doc), m_shape(doc), m_curve(doc), m_text(doc), m_fill(doc), m_point(doc),
      m_families{&m_selection, &m_pen, &m_shape, &m_curve, &m_text, &m_fill, &m_point}
{
}

ToolFamily *ToolController::familyOf(int tool)
{
    for (ToolFamily *f : m_families)
        if (f->handles(tool))
            return f;
    return nullptr;
}

ToolEvent ToolController::event(_TOOL_PARAMETERS *p, bool right, quint32 *res) const
{
    ToolEvent e;
    e.p = p;
    e.tool = p->idTool;
    e.plane = d.viewPlane();
    e.cell = d.cellAt(p);
    e.right = right;
    e.shift = p->flags & TOOLS_MK_SHIFT;
    e.res = res;
    return e;
}

void ToolController::renderOverlay()
{
    // Cleared before the plane is checked, so no old drawing stays behind when there is no plane
    // to draw on.
    Overlay &ov = d.toolOverlay();
    ov.clear();
    const int p = d.toolPlane();
    if (!d.isDrawPlane(p))
        return;
    ov.setSize(d.width(p), d.height(p));
    for (const ToolFamily *f : m_families)
        f->render(ov, p);
}

bool ToolController::commitPending(int p)
{
    if (!d.isDrawPlane(p))
        return false;
    Overlay &ov = d.toolOverlay();
    ov.setSize(d.width(p), d.height(p));
    ov.clear();
    bool changed = false;
    // The |= runs every family's commit even after one has reported a change.
    for (ToolFamily *f : m_families)
        changed |= f->commit(p);
    // The overlay was emptied for the commit; this draws again whatever is still pending.
    renderOverlay();
    return changed;
}

bool ToolController::finishPending(int p, quint32 *res)
{
    const bool changed = commitPending(p);
    if (changed)
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    return changed;
}

bool ToolController::confirmPen(int p)
{
    if (!m_pen.confirm(p))
        return false;
    renderOverlay();
    return true;
}

void ToolController::reset()
{
    m_active = nullptr;
    for (ToolFamily *f : m_families) {
        f->cancelGesture();
        f->reset();
    }
    d.toolOverlay().clear();
}

void ToolController::dropShapeAndText()
{
    // Curve and text lose their pending state, while the shape family only has its gesture
    // cancelled.
    m_curve.reset();
    m_text.reset();
    m_shape.cancelGesture();
    if (m_active == &m_shape || m_active == &m_curve || m_active == &m_text)
        m_active = nullptr;
    renderOverlay();
}

void ToolController::endGesture()
{
    for (ToolFamily *f : m_families)
        f->endGesture();
    m_active = nullptr;
}

int ToolController::penUndo(int p)
{
    if (!m_pen.undo(p))
        return 0;
    renderOverlay();
    return 1;
}

int ToolController::penRedo(int p)
{
    if (!m_pen.redo(p))
        return 0;
    d.startToolOverlay(p);
    renderOverlay();
    return 1;
}

int ToolController::currentControlPoint(int set) const
{
    // A point grabbed by the selection wins; the curve's handle is reported for set 0 only.
    const int grabbed = m_selection.currentControlPoint(set);
    if (grabbed >= 0)
        return grabbed;
    return set == 0 ? m_curve.currentHandle() : -1;
}

HBITMAP ToolController::press(_TOOL_PARAMETERS *p, bool right, quint32 *res, int *dropActions, int *copyFlag,
                              int *dragFlag)
{
    d.takeParameters(p);
    const int pl = d.viewPlane();
    if (!d.isDrawPlane(pl))
        return nullptr;
    ToolEvent e = event(p, right, res);
    e.dropActions = dropActions;
    e.copyFlag = copyFlag;
    e.dragFlag = dragFlag;
    m_last = e.cell;
    m_active = nullptr;
    for (ToolFamily *f : m_families)
        f->cancelGesture();

    if (e.tool == ToolsId_SelectionBitmap)
        return AreaOperations::selectionBitmap(d, pl);

    // Tried before anything is committed: a press the selection's transform accepts leaves pending
    // strokes, curve and text as they are.
    if (m_selection.pressTransform(e)) {
        m_active = &m_selection;
        return nullptr;
    }

    // Another tool finishes what the previous one left pending.
    bool changed = false;
    // Commits on the plane where the strokes are pending, which need not be the one in view.
    if (e.tool != ToolsId_Pen && m_pen.firstPlane() >= 0)
        changed |= commitPending(m_pen.firstPlane());
    if (e.tool != ToolsId_Curve && m_curve.active() && m_curve.hasPending(m_curve.plane()))
        changed |= commitPending(m_curve.plane());
    if (e.tool != ToolsId_Text && m_text.active())
        changed |= commitPending(m_text.plane());

    if (d.area().fl.active) {
        // The floating area gets the press first. If it declines, the area is put down and the
        // press goes on to the tool, so the tool works on a plane that already holds it.
        if (m_selection.pressFloating(e)) {
            m_active = &m_selection;
            if (changed) {
                mark(res, TOOLS_RES_PLANE | TOOLS_RES_MENUS);
                return d.handOver(pl);
            }
            return nullptr;
        }
        changed |= AreaOperations::putDown(d);
        mark(res, TOOLS_RES_MENUS);
    }

    d.startToolOverlay(pl);
    if (ToolFamily *f = familyOf(e.tool)) {
        changed |= f->press(e);
        // The family sets capture during its press; without it, later moves are ignored.
        if (e.capture)
            m_active = f;
    }
    if (!changed)
        return nullptr;
    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    return d.handOver(pl);
}

void ToolController::move(_TOOL_PARAMETERS *p, quint32 *res)
{
    if (!m_active)
        return;
    d.takeParameters(p);
    if (!d.isDrawPlane(d.viewPlane()))
        return;
    ToolEvent e = event(p, false, res);
    // Moves within one cell are skipped, except for the shape family, which thus also sees a
    // change of Shift alone.
    if (e.cell == m_last && m_active != &m_shape)
        return;
    if (!m_active->move(e))
        return;
    m_last = e.cell;
    d.invalidateAreaOverlay();
    mark(res, TOOLS_RES_REPAINT);
}

void ToolController::release(_TOOL_PARAMETERS *p, bool right, quint32 *res)
{
    d.takeParameters(p);
    // Cleared up front, so the gesture is over on every path out of here, including the one
    // without a drawable plane.
    ToolFamily *active = m_active;
    m_active = nullptr;
    if (!d.isDrawPlane(d.viewPlane())) {
        if (active)
            active->cancelGesture();
        return;
    }
    ToolEvent e = event(p, right, res);
    if (active)
        active->release(e);
    // Runs even when no family had captured the mouse.
    m_point.pick(e);
    for (ToolFamily *f : m_families)
        f->cancelGesture();
    d.invalidateAreaOverlay();
}

HBITMAP ToolController::doubleClick(_TOOL_PARAMETERS *p, bool right, quint32 *res)
{
    Q_UNUSED(right);
    d.takeParameters(p);
    const int pl = d.viewPlane();
    if (!d.isDrawPlane(pl))
        return nullptr;
    bool changed = false;
    // The floating area goes down first, then the modification is applied, then pending drawing is
    // committed; Return keeps the same order.
    if (d.area().fl.active)
        changed |= AreaOperations::putDown(d);
    changed |= AreaOperations::applyModify(d);
    changed |= commitPending(pl);
    m_active = nullptr;
    for (ToolFamily *f : m_families)
        f->cancelGesture();
    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    if (!changed)
        return nullptr;
    mark(res, TOOLS_RES_PLANE);
    return d.handOver(pl);
}

HBITMAP ToolController::key(_TOOL_PARAMETERS *p, HBITMAP *planes, quint32 *res)
{
    d.takeParameters(p);
    const int pl = d.viewPlane();
    if (!d.isDrawPlane(pl))
        return nullptr;
    // Takes in the caller's bitmap of this plane before the key can change its cells.
    if (planes && planes[pl])
        d.sync(pl, planes[pl]);
    // The repeat bit is masked off so that a held key matches the same cases as a single press.
    const int key = p->keyPressed & ~TOOLS_KEY_REPEAT;
    // While a text is being made on this plane it receives every key, so Return and the arrows
    // don't reach the cases below.
    if (m_text.active() && m_text.plane() == pl) {
        if (m_text.key(key, p))
            mark(res, TOOLS_RES_REPAINT);
        return nullptr;
    }
    bool changed = false;
    const int w = d.width(pl), h = d.height(pl);
    switch (key) {
    case TOOLS_KEY_RETURN:
        if (d.area().fl.active)
            changed |= AreaOperations::putDown(d);
        changed |= AreaOperations::applyModify(d);
        changed |= commitPending(pl);
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    case TOOLS_KEY_LEFT:
    case TOOLS_KEY_RIGHT:
    case TOOLS_KEY_UP:
    case TOOLS_KEY_DOWN: {
        const int dx = key == TOOLS_KEY_LEFT ? -1 : key == TOOLS_KEY_RIGHT ? 1 : 0;
        const int dy = key == TOOLS_KEY_UP ? -1 : key == TOOLS_KEY_DOWN ? 1 : 0;
        // Only the floating rectangle and the selection move, and the plane's cells stay
        // untouched; changed therefore remains false and no bitmap is returned.
        if (d.area().fl.active) {
            WorkingArea &area = d.editArea();
            area.fl.rect.translate(dx, dy);
            area.fl.moved = true;
            area.translateSelection(dx, dy);
            mark(res, TOOLS_RES_REPAINT);
        } else if (p->idTool == ToolsId_ModifyDocSize) {
            p->resizeRequest = 1;
            p->resizeWidth = std::max(1, w + dx);
            // Up has dy = -1 and so adds a row: height 100 becomes 101, while Down gives 99.
            // Neither side drops below 1.
            p->resizeHeight = std::max(1, h - dy);
            p->resizeRow = 0;
            p->resizeCount = 0;
            if (p->resizeOperation <= 0)
                p->resizeOperation = TOOLS_RESIZE_PLAIN;
            p->resizeRequestStretch = p->resizeDocStretch;
        }
        break;
    }
    default:
        break;
    }
    if (!changed)
        return nullptr;
    mark(res, TOOLS_RES_PLANE);
    return d.handOver(pl);
}

int ToolController::rotate(_TOOL_PARAMETERS *p, quint32 *res)
{
    d.takeParameters(p);
    // A rotation already under way is continued; -1 means that a new one could not be started.
    if (d.area().mod.mode != ModifyRotate && !AreaOperations::startModify(d, ModifyRotate))
        return -1;
    // The angle replaces the previous one rather than adding to it.
    d.editArea().mod.angle = normAngle(p->rotationAngle);
    mark(res, TOOLS_RES_REPAINT);
    return 0;
}
