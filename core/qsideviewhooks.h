#pragma once
// What a view asks of the views beside it, through their project window:
// a repaint of the drawing view, its pending pen strokes, the rulers'
// cursor, the side columns' refresh, size, undo and redo, and the command
// layout of free mode. The project window implements it by handing each on
// to the view concerned.
//
// A view finds it on the window it is given (dynamic_cast); it is no
// QObject.

struct QRulerCursorRecord;

class QSideViewHooks
{
public:
    virtual ~QSideViewHooks();

    // Before a plane edit: the SCS check, the engine's undo reset.
    virtual void slotEnterGraphicTool() = 0;
    virtual void repaintProjectView() = 0;
    // The drawing view's pending pen strokes written into the shown plane.
    virtual void confirmPen() = 0;
    virtual void updateSideViews() = 0;
    virtual void setRulersCursor(const QRulerCursorRecord &record, int unused = 0) = 0;
    virtual void resizeSchemeView(int newLines, int atLine, bool stretch, bool keepUndo) = 0;
    virtual int schemeViewUndo(int lines) = 0;
    virtual int schemeViewRedo(int lines) = 0;
    virtual int skelViewUndo(int lines) = 0;
    virtual int skelViewRedo(int lines) = 0;
    virtual void resizeScsView(int newLines, int atLine, bool stretch, bool keepUndo) = 0;
    virtual int scsViewUndo(int lines) = 0;
    virtual int scsViewRedo(int lines) = 0;
    // The views switched to or from the free-mode command layout.
    virtual void viewCommandFreeMode(bool on) = 0;
    // The command panels and the grid refreshed on the working copy.
    virtual void showCommandPanels() = 0;

protected:
    QSideViewHooks() = default;
    QSideViewHooks(const QSideViewHooks &) = default;
    QSideViewHooks &operator=(const QSideViewHooks &) = default;
};
