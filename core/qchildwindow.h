#pragma once
// The project window as the main window and the views see it: an MDI
// sub-window with a fixed list of operations. The main window asks the MDI
// area for the active QChildWindow and calls these; the project window
// carries them out. What else a view asks of its window it finds on it as
// one of the parts of QProjectHost (documents, modes, side-view hooks,
// free-mode edits).
//
// The one name of a folder above: projectView answers the drawing view.
//
// Order matters: the operations keep the order in which they were first
// given; new ones go after the last.
//
// Plane indices: 0 cylinder, 1 VellKnit, 2 VellMap, 3 VellShape, 4 VellSim,
// 5 stitch, 6 yarn guide.

#include <QMdiSubWindow>
#include <QRect>
#include <QString>

class QGraphicsView;
class QProjectView;

class QChildWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    // The codes of doAreaOperation: what the main window's edit and
    // transform commands ask of the drawing view, which hands each to the
    // drawing engine. The values are the engine's own.
    enum AreaOperation {
        eAreaCopy = 0,
        eAreaPaste = 1,             // at the top-left cell shown
        eAreaFlipHorizontal = 2,
        eAreaFlipVertical = 3,
        eAreaRotate = 4,
        eAreaTranslateHorizontal = 5, // rolls the area: the "Trasla" commands
        eAreaTranslateVertical = 6,
        eAreaTranslateBoth = 7,
        eAreaDragTrace = 8,         // propagate in one direction
        eAreaDragFill = 9,          // propagate in all directions
        eAreaScale = 10,            // stretches the area: "Scala"
        eAreaAllNeedles = 11,       // the selection takes the full width
        eAreaAllRanks = 12,         // the selection takes the full height
        eAreaCut = 13,
        eAreaDelete = 14,
        eAreaMove = 15,
        eAreaEscape1 = 16,          // drops the selected area
        eAreaEscape2 = 17,          // resets the selected area
        eAreaSavePattern = 18       // the selection becomes the user pattern
    };
    Q_ENUM(AreaOperation)

    explicit QChildWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QChildWindow() override;

    // The 500 ms timer that blinks the drawing-tool feedback. Its ticks reach
    // the implementation's timerEvent; compare the event's id with
    // blinkTimerId(). Starting a running timer or stopping a stopped one
    // does nothing.
    void startBlinkTimer();
    void stopBlinkTimer();
    int blinkTimerId() const { return m_nTimerBlink; } // -1 while none runs

    // True once the window holds references to the colour-button sets of its
    // machine configuration (set through setChildMode).
    bool childMode() const { return m_bChildMode; }

    //  1
    virtual QString currentFile() const = 0;
    //  2: -1 while the window has no drawing view, else plane()
    virtual int currentPlane() const = 0;
    //  3
    virtual int plane() const;
    //  4: must end in storePlane(plane)
    virtual void setPlane(int plane) = 0;
    //  5
    virtual int viewPlane() const = 0;
    //  6
    virtual QString userFriendlyCurrentFile() const = 0;
    //  7
    virtual void markModified() = 0;
    //  8
    virtual bool save() = 0;
    //  9
    virtual bool saveAs() = 0;
    // 10
    virtual bool print() = 0;
    // 11
    virtual bool printPreview() = 0;
    // 12: releases the file lock and closes the window
    virtual bool closeChild() = 0;
    // 13
    virtual bool importDrawing() = 0;
    // 14
    virtual bool spareCheck1() = 0;
    // 15
    virtual bool editMemo() = 0;
    // 16
    virtual bool showReport() = 0;
    // 17
    virtual bool spareCheck2() = 0;
    // 18
    virtual void setBlinkState(bool blinking, bool phase) = 0;
    // 19
    virtual bool zoomIn() = 0;
    // 20
    virtual bool zoomOut() = 0;
    // 21
    virtual bool setZoomLevel(int cellSize) = 0;
    // 22: false means nothing usable was loaded
    virtual bool loadFile(const QString &fileName) = 0;
    // 23
    virtual bool isModified() const = 0;
    // 24: modification kinds are the document's modification bits
    virtual void setModified(bool modified, int kinds) = 0;
    // 25
    virtual void refreshViews() = 0;
    // 26: low 32 bits horizontal, high 32 bits vertical; -1 in either half
    // sets no scroll value, the views are repainted in any case
    virtual void restoreScroll(qint64 packedScroll) = 0;
    // 27
    virtual void focusView() = 0;
    // 28: must end in storeChildMode(mode)
    virtual void setChildMode(bool mode) = 0;
    // 29: the project window declares it as its signal
    virtual void updateSwitchColor() = 0;
    // 30
    virtual void setRulersRange(int width, int height, int flags) = 0;
    // 31: code is an AreaOperation; the drawing view's answer
    virtual int doAreaOperation(int code, bool flag) = 0;
    // 32
    virtual bool canLeaveGraphicTool() = 0;
    // 33: returns the vertical scroll value again
    virtual int viewGeometry(QRect &visibleArea, int &cellSize, int &hScroll, int &vScroll) = 0;
    // 34
    virtual QProjectView *projectView() const = 0;
    // 35: 0 hard disk, 1 machine, 2 USB drive
    virtual bool codify(int target) = 0;
    // 36
    virtual bool codifyCommon() = 0;
    // 37
    virtual void exportDisDevices() = 0;
    // 38
    virtual bool showDebugInfo() = 0;
    // 39
    virtual bool writeProject(const QString &fileName) = 0;
    // 40: false cancels the close
    virtual bool maybeSave() = 0;
    // 41
    virtual QGraphicsView *drawView() const;
    // 42
    // False with the reason in *error (when given).
    virtual bool exportPlaneImage(const QString &folder, const QString &format, QString *error = nullptr);
    // 43
    virtual void setRowsSelected(int firstRow, int lastRow);

protected:
    void storePlane(int plane) { m_nPlane = plane; }
    void storeChildMode(bool mode) { m_bChildMode = mode; }

private:
    bool m_bChildMode = false;
    int m_nTimerBlink = -1;
    int m_nPlane = -1;
};
