#pragma once
// The coordinates dialog: where the red and the blue measuring crosses of
// the drawing view stand in the machine's terms (feed, step, rank, needle,
// degree) and the distance from the red to the blue one. Needles count from
// the right edge (needle 1 is the last column), ranks from the bottom.
// Shown without being modal; one object lives with the main window.

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

class QLabel;
class QOrvandoHelp;
class QPushButton;

class QDlgGrhOptCoordinate : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgGrhOptCoordinate(QWidget *parent = nullptr);
    ~QDlgGrhOptCoordinate() override;

    // Width of the drawing in needles and height of the current plane in ranks.
    void setDocSize(int width, int height);
    // The size it counts with: the last one given.
    QSize docSize() const { return QSize(m_nWidth, m_nHeight); }
    // The project's feeds; until they are known cross moves are ignored.
    // commandMode is not used: the degree row is shown in every case.
    void setProjectFeeds(int feeds, bool commandMode);

    // A cross on the cell (column, row) counted from the top left.
    void updateRedCross(const QPoint &cell);
    void updateBlueCross(const QPoint &cell);

    bool isRedCrossActive() const;
    bool isBlueCrossActive() const;
    // x the needle, y the rank shown for the cross.
    QPoint redCrossPoint() const;
    QPoint blueCrossPoint() const;

    // The value shown in a cell: row 0 blue, 1 red, 2 distance; column 0
    // feed, 1 step, 2 rank, 3 needle, 4 degree (null where there is none).
    QLabel *valueLabel(int row, int column) const;

signals:
    void signalCoordinateAttive(bool active);
    void signalShowCoordinateRed(bool show, bool reset);
    void signalShowCoordinateBlu(bool show, bool reset);
    // After the exit's three signals, by its button or its window frame:
    // the measuring ends whole (crosses, texts, the window measured).
    void signalMeasuringEnded();

public slots:
    void onClickedButExit();
    void onClickedButRed();
    void onClickedButBlu();
    void onClickedButAzzera();
    void onClickedButHide();
    void onClickedButHelp();

    // Closed by its window frame (or any other reject): the measuring ends
    // as with its exit button.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum { eBlue = 0, eRed = 1, eDelta = 2 };
    enum { eFeed = 0, eStep = 1, eRank = 2, eNeedle = 3, eDegree = 4, eColumns = 5 };

    void setupUi();
    void updateCross(int row, const QPoint &cell);
    void updateDistance();
    static int labelInt(const QLabel *label);

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFeeds = 0;
    bool m_bShowDegrees = false;
    int m_nRedNeedle = 0, m_nRedRank = 0;
    int m_nBlueNeedle = 0, m_nBlueRank = 0;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;

    QPushButton *m_pButBlu = nullptr;
    QPushButton *m_pButRed = nullptr;
    QLabel *m_pLbIcoTriangolo = nullptr;
    QLabel *m_pTitles[eColumns] = {};
    QLabel *m_pValues[3][eColumns] = {};
    QPushButton *m_pButHide = nullptr;
    QPushButton *m_pButAzzera = nullptr;
    QPushButton *m_pButHelp = nullptr;
    QPushButton *m_pButExit = nullptr;
};
