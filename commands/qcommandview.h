#pragma once
// The command plane grid beside the drawing view: one row per machine step
// (the last step at the top, step 0 at the bottom), one column per device
// of the machine's command catalogue. Everything is painted by
// QCommandItemDelegate; the table holds no items. The grid follows the
// drawing view's zoom and vertical scroll so that each row stays level with
// the ranks of its step, and hands its wheel turns to the drawing view.
//
// A right click on a cell offers to insert, modify or delete the command of
// the cell's step and device: through the maker's command dialogs outside
// free-command mode, through the project window's free-mode forwarders in
// it. Every change to the commands ends in signalCommandsModified.

#include "qcommandgridpainter.h"

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTableWidget>
#include <QVector>

#include <functional>

class QCommand;
class QCommandItemDelegate;
class QMacCommand;
class QMacDeviceInfo;
class QOrvandoAut;
class QOrvandoDoc;
class QChildWindow;
class QFreeModeEdits;
class QProjectModes;
class QProjectDoc;
class QWheelEvent;

class QCommandView : public QTableWidget
{
    Q_OBJECT

public:
    // Menu entries (the data of the menu's actions).
    enum eMenuChoice { eMenuCancel = 0, eMenuInsert = 1, eMenuModify = 2, eMenuDelete = 3, eMenuModRange = 7 };
    // Answers a command menu instead of showing it (tests, scripted runs):
    // gets the entries' data in menu order and returns the chosen one.
    using MenuHook = std::function<int(const QList<int> &entries)>;

    explicit QCommandView(QWidget *parent = nullptr);
    ~QCommandView() override;

    // Builds rows, columns and the delegate for the document; false without
    // project data, without a whole step, or when the catalogue lacks a
    // device for a column (the grid then stays as it was).
    bool init(QOrvandoDoc *doc, QOrvandoAut *aut, int columnWidth);
    // Row heights, fixed width and scroll range for the current zoom.
    void updateLayout();
    void updateDrawView();
    void updateViewport();
    void updateViews(int unused);
    void updateStepCommands(bool changed);
    void updateStripCommands(bool changed);
    void clearStepSelection();

    // ---- what the delegate asks (rows and steps as in the grid)
    bool hasPointInRow(int type, int row) const;
    bool hasStripCommand(int type, int step) const;
    bool hasStepCommand(int type, int step) const;
    // What the cell of a column and row shows, as a content code of
    // QCommandItemDelegate (0: nothing); independent of the zoom.
    quint32 cellContent(int column, int row) const;

    // ---- the cell operations behind the menus (row of the grid)
    void showCommandMenu(int row, int column);
    void showFreeModeCommandMenu(int row, int column);
    void execStepMenuChoice(int type, int row, int choice);
    void execStripMenuChoice(int type, int row, int choice);
    void editStepCommand(int type, int row, int mode);
    void deleteStepCommand(int type, int row, int mode);
    void editStripCommand(int type, int row, int mode);
    void deleteStripCommand(int type, int row, int mode);
    bool execDlgCmdMotMgl(class QCommandMotMgl *command, int step, int mode, bool protectedMode);
    bool execDlgCmdAli(int type, QCommand *commands, int step, int mode, bool protectedMode);
    void execModRangeGui(int choice);
    bool canInsertStepCommand(int kind, int type, int step) const;
    bool canInsertStopCommand(int kind, int type, int step) const;

    static void setMenuHook(MenuHook hook);

    // ---- state
    QOrvandoDoc *orvandoDoc() const { return m_pDoc; }
    QProjectDoc *projectDoc() const { return m_pProjectDoc; }
    QCommandItemDelegate *delegate() const { return m_pDelegate; }
    float zoom() const { return m_fZoom; }
    int feeds() const { return m_nFeeds; }
    int commandColumnWidth() const { return m_nColumnWidth; }
    int shownColumns() const { return m_nShownColumns; }
    int steps() const { return rowCount(); }
    int stepRowHeight() const;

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
    // Paints every visible row from pictures of its cells.
    void paintEvent(QPaintEvent *event) override;

private:
    QCommand *commands() const;
    bool isFreeMode() const;
    int stepOfRow(int row) const { return rowCount() - 1 - row; }
    int runMenu(const QList<QPair<QString, int>> &entries);
    bool stripCommandExists(int type, int step) const;
    // The rows holding command points, per point type; rebuilt when the
    // commands changed (every notice of a change marks it stale).
    void rebuildPointRows() const;
    void commandsChanged();

    QCommandItemDelegate *m_pDelegate = nullptr;
    // The project window (the parent) and the parts of it the grid asks for:
    // the free-command report, the free-mode edits.
    QPointer<QChildWindow> m_pChildWindow;
    QProjectModes *m_pModes = nullptr;
    QFreeModeEdits *m_pFreeModeEdits = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QMacCommand *m_pMacCommand = nullptr;
    QOrvandoAut *m_pAut = nullptr;
    int m_nFeeds = 0;
    int m_nColumnWidth = 0;
    int m_nShownColumns = 0;
    float m_fZoom = 0.0f;
    bool m_bRightButton = false;

    // ---- painting
    // Rows are painted from pictures of their cells (QCommandGridPainter).
    // A change of the commands re-reads the rows' contents; a change of the
    // layout (columns, highlight, palette, icon size) is seen at the next
    // paint by comparing it with the last one.
    QCommandGridPainter::Layout currentGridLayout() const;
    void rebuildRowContent();

    QCommandGridPainter m_gridPainter;
    bool m_bContentStale = true;
    QVector<int> m_rowContent;                 // per row: its content id
    QVector<QVector<quint32>> m_contents;      // per content id: codes by column
    QHash<QVector<quint32>, int> m_contentIds;
    QVector<QCommandGridPainter::Row> m_shownRows;

    mutable bool m_bPointRowsStale = true;
    mutable QHash<int, QVector<bool>> m_pointRows;
};
