#pragma once
// The derivation of a project at a new size (new diameter and needles) or
// with new dimensions (resize, ranks inserted or deleted), from the project
// window's size-source copy. Owned by the project window while it runs.
//
// Modes: 0 new size, 1 resize, 2 insert ranks, 3 delete ranks.
//
// The project window drives it: setup, setSizeParams, setResizeParams,
// resizeImage (modes 0 and 1), buildPlanes, run. Each step that fails shows
// its advisor and answers false; the window then puts its document back
// from the size-source copy. Nothing here writes a file.

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

#include "qrankshift.h"

class QCommand;
class QCommandDevice;
class QDlgProgressBarInfo;
class QOrvandoAut;
class QOrvandoDoc;
class QProjectHost;
class QProjectDoc;
class QProjectFreeMode;
class QProjectImage;
class QProjectScs;
class QSkelView;

class QProjectCreateSize : public QObject
{
    Q_OBJECT

public:
    enum eMode { eNewSize = 0, eResize = 1, eInsertRanks = 2, eDeleteRanks = 3 };

    explicit QProjectCreateSize(QObject *parent = nullptr);
    ~QProjectCreateSize() override;

    // Binds the window's document, project data and image and takes copies
    // of the size-source project's SCS and free-mode data. skel: the
    // window's skeleton column, whose lines the repaired rows follow.
    void setup(QProjectHost *window, QSkelView *skel);
    void setSizeParams(const QString &name, int oldDiameter, int oldNeedles, int oldRanks, int newDiameter,
                       int newRanks);
    // The mode decides how the source's commands are taken: a new size or a
    // resize copies them; inserted or deleted ranks take the window's own
    // set when the run shifts it.
    void setResizeParams(int mode, int position, int count1, int count2);
    // Pixel matrix, planes, side columns and cylinder plane at the new size.
    bool resizeImage();
    // Scheme, skeleton, SCS, stitch and yarn-guide planes of the live project.
    bool buildPlanes();
    // True when the derivation was carried out; false leaves the project to
    // be put back by the window.
    bool run();
    // The fields of the user's points that the run named no more, their
    // place found nowhere at the new size: one line each, for the closing
    // message.
    const QStringList &clearedNames() const { return m_clearedNames; }

    // ---- the rules, for the window and the tests
    // Ranks adapted to a new needle count: R x N' / N to the nearest
    // multiple of the working feeds, an exact half going down. N = 0 or
    // F < 1: R unchanged.
    static int adaptedRanks(int ranks, int oldNeedles, int newNeedles, int feeds);
    // Nearest-line scaling of a column of line values, as Qt scales a
    // picture with its fast transformation.
    static QVector<int> scaleLines(const QVector<int> &column, int newLines);
    // The old line each of newLines lines takes, and a column scaled by them
    // (the same for every column of a size: made once).
    static QVector<int> scaledLineSources(int oldLines, int newLines);
    static QVector<int> scaleLines(const QVector<int> &column, const QVector<int> &sources);
    // The line index a step of `feeds` lines wins: the most frequent value,
    // a tie going to the later command (the greater index).
    static int stepWinner(const QVector<int> &column, int first, int feeds);
    // Repairs, per column, the steps of the cylinder plane whose lines the
    // skeleton remapped (flagged where scaled and remapped differ): a flagged
    // line takes the colour of the step's last unflagged line when the step
    // starts unflagged, else of its first unflagged line. False when a step
    // has every line flagged. Rows are top first, row r belongs to entry
    // height - 1 - r of the two vectors.
    static bool repairCylinderPlane(uchar *pixels, int width, int height, int stride, int feeds,
                                    const QVector<uchar> &scaled, const QVector<uchar> &remapped);
    // The same repair as whole rows: the chosen line is the same in every
    // column, so each flagged row becomes a copy of one row of its step.
    // Pairs (flagged row, row copied), top first; false as above.
    static bool repairRows(int height, int feeds, const QVector<uchar> &scaled, const QVector<uchar> &remapped,
                           QVector<QPair<int, int>> *copies);
    // The needle nearest to `needle` with no point (feeder: no feeder
    // command) of the kind on the line, as an offset (the lower one first at
    // equal distance); 0 when none.
    static int nearestFreeNeedle(const QCommand &commands, int kind, int needle, int line, int needles,
                                 bool feeder = false);

public slots:
    void slotElaboraMsg(const int kind, const int a, const int b, const int c, const QString &text);

private:
    // new size and resize
    bool remapForSize();
    void markUserPointKinds();
    void remapLineIndexCommands();
    void copyOuterCommands();
    bool checkMotorStrips();
    bool checkDeviceStrips();
    bool checkSteps();
    bool checkZoneCount();
    bool checkZoneMgls();
    void remapAbsorptions();
    void updateSpeedValues();
    void mergeNewSizeCommands();
    // The user points placed at the new needles name, in every field that
    // names a place, the command named where it now stands. movedTo: each
    // placed point's new place (needle, line) by its type and old place
    // (line, needle).
    typedef QHash<QPair<int, QPair<int, int>>, QPoint> PointMoves;
    void followNamedPlaces(const PointMoves &movedTo);
    void applyDiameterThreshold();
    // ranks inserted or deleted
    bool insertDeleteLines();
    void shiftPoints(QCommand &target, int flag);
    void shiftFeeders(QCommand &target, int flag);
    void shiftSteps(QCommand &target, int flag);
    bool checkDeletedStrips();
    bool checkDeletedZones();
    void shiftStrips();
    void shiftZoneRanges();
    // both
    void mergePoints();
    void mergeStepsAndSocks();
    void carryFreeMode(int lineFeeds);
    bool failAdvisor(int caseNo, const QString &text = QString());
    int loadingSteps() const;
    int userPointLine(int line) const;
    void takeSourceCommands();

    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QProjectHost *m_pWindow = nullptr;
    QPointer<QSkelView> m_pSkelView;
    QProjectImage *m_pImage = nullptr;
    std::unique_ptr<QOrvandoAut> m_pAut;
    QProjectDoc *m_pSource = nullptr; // the window's snapshot, when it has one
    std::unique_ptr<QCommand> m_pSourceCommands;
    std::unique_ptr<QCommand> m_pNewCommands;
    std::unique_ptr<QCommand> m_pAutoCommands;
    std::unique_ptr<QProjectScs> m_pSourceScs;
    std::unique_ptr<QProjectFreeMode> m_pSourceFreeMode;
    QDlgProgressBarInfo *m_pProgress = nullptr;
    int m_nFeeds = 1;
    QString m_strName;
    int m_nOldDiameter = 0;
    int m_nOldNeedles = 0;
    int m_nOldRanks = 0;
    int m_nNewDiameter = 0;
    int m_nNewNeedles = 0;
    int m_nNewRanks = 0;

public:
    // Read by the project window to choose the final notice.
    int m_nMode = 0;

private:
    int m_nPosition = 0;
    int m_nCount1 = 0;
    int m_nCount2 = 0;
    std::array<bool, 20> m_userPointKinds{};
    QStringList m_clearedNames;
    QRankShift m_shift;
};
