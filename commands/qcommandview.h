#pragma once
// The command plane grid beside the drawing view: one row per machine step
// (the last step at the top), one column per device of the machine's
// command catalogue. It follows the drawing view's zoom and vertical scroll
// so that each row stays level with the ranks of its step, and hands its
// wheel turns to the drawing view.
//
// The grid's rows, columns and cell painting are built by init with the
// command plane; until then the grid is empty and hidden.

#include <QTableWidget>

class QMacCommand;
class QOrvandoAut;
class QOrvandoDoc;
class QProjectChildWindow;
class QProjectDoc;
class QWheelEvent;

class QCommandView : public QTableWidget
{
    Q_OBJECT

public:
    explicit QCommandView(QWidget *parent = nullptr);
    ~QCommandView() override;

    // Builds rows, columns and cells for the document; false while the
    // grid cannot be built (no project data, no step).
    bool init(QOrvandoDoc *doc, QOrvandoAut *aut, int columnWidth);
    // Row heights, fixed width and scroll range for the current zoom.
    void updateLayout();
    void updateDrawView();
    void updateViewport();
    void updateViews(int unused);
    void updateStepCommands(bool changed);
    void updateStripCommands(bool changed);

    float zoom() const { return m_fZoom; }
    int feeds() const { return m_nFeeds; }

signals:
    void signal_updateDrawView();
    void signal_updateMoveColumns(int nWidth, int nColumns);
    void signalCommandsModified();
    void signal_wheelEvent(QWheelEvent *event);

public slots:
    void slot_vrValueChanged(int value);
    void slot_changedZoom(const qint32 zoom);
    void slot_horizontalScroll(const bool on);
    void slotShowColumnView(const bool show, const int column);
    void slot_selectStep(int row);
    void slot_wheelVertScroll(int delta);
    void slot_cellPressed(int row, int column);
    void slot_updateCommandPoint();
    void slot_scrollBarVert(const qint32 value, const qint32 maximum);
    void slot_goTop();
    void slot_goBottom();
    void slot_pageUp();
    void slot_pageDown();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QProjectChildWindow *m_pWindow = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QMacCommand *m_pMacCommand = nullptr;
    QOrvandoAut *m_pAut = nullptr;
    int m_nFeeds = 0;
    int m_nColumnWidth = 0;
    int m_nShownColumns = 0;
    float m_fZoom = 0.0f;
    bool m_bRightButton = false;
};
