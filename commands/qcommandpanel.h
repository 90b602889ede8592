#pragma once
// A header row of the command plane: the device icons in line with the
// grid's columns, with two navigation buttons in its first cell. Position 0
// stands above the grid (go to top, page up), position 1 below it (page
// down, go to bottom). A left click on a device highlights its column.

#include <QTableWidget>

class QOrvandoDoc;
class QProjectDoc;
class QPushButton;

class QCommandPanel : public QTableWidget
{
    Q_OBJECT

public:
    QCommandPanel(QWidget *parent, int position);
    ~QCommandPanel() override;

    // Builds the header strip for the document; the project window passes 33.
    bool init(QOrvandoDoc *doc, int columnWidth);
    // The device cells of that many columns (column 0 holds the buttons).
    bool buildColumns(int count);
    void setColumnVisible(bool show, int device);
    // Moves the highlighted label to a device (from 0); the previous one is
    // the project data's highlighted column.
    void moveHighlight(int device);

    int position() const { return m_nPosition; }
    int shownCount() const { return m_nShownCount; }
    QPushButton *upperButton() const { return m_pbOver; }
    QPushButton *lowerButton() const { return m_pbUnder; }
    // The help key of a device column (panel column, from 1); "Free" is
    // appended in free-command mode.
    QString helpKey(int column) const;
    // Help menu of a device column (panel column, from 1).
    void showHelpMenu(int column);

signals:
    void signalHighlightColumn(const bool on, const int column);
    void signal_updateCommandBookmark();
    void signal_goTop();
    void signal_goBottom();
    void signal_pageUp();
    void signal_pageDown();

public slots:
    void slot_cellClicked(int row, int column);
    void slot_pbOverClicked();
    void slot_pbUnderClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void paintLabelNormal(int column);
    void paintLabelHighlighted(int column);
    void paintLabel(int column, bool highlighted);
    void fixWidth();

    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    int m_nColumnWidth = 0;
    int m_nShownCount = 0;
    bool m_bRightButton = false;
    int m_nPosition = 0;
    QPushButton *m_pbOver = nullptr;
    QPushButton *m_pbUnder = nullptr;
};
