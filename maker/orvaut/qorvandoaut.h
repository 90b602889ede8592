#pragma once
// The elaboration of a project: from the drawing planes and the machine
// set-up to the elaborated lines, the stitch and yarn-guide planes, the plane
// information, the drum use and the automatic machine commands of every
// step; the free-mode builds; the preparation of a codification.
//
// The rules are written down once, at the top of qorvandoaut.cpp.
//
// Every build works on a copy of the project and swaps it in only when it
// succeeded (or, the free stitch plane's, changes the project only once it
// cannot fail): a set-up the elaboration cannot serve leaves the project as
// it was and says why through the progress signals (see orvautmessages.h).
#include "orvautglobal.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

#include "qautengine.h"

class QCommand;
class QCommandDevice;
class QOrvandoDoc;
class QOrvandoMachine;
class QProjectDoc;

class ORVAUT_EXPORT QOrvandoAut : public QObject
{
    Q_OBJECT

public:
    // One entry of a change list: ((command kind, type), position), command
    // kind 1 for a point, 6 for a feeder; position x = needle, y = line.
    typedef QPair<QPair<int, int>, QPoint> ChangeEntry;
    typedef QList<ChangeEntry> ChangeList;

    // doc: the document elaborated (not owned). source: the project as it was
    // before an edit the elaboration is to follow (size derivation, article
    // build); null when there is none. Not owned.
    explicit QOrvandoAut(QOrvandoDoc *doc, QProjectDoc *source = nullptr, QObject *parent = nullptr);
    ~QOrvandoAut() override;

    QOrvandoDoc *document() const { return m_pDoc; }
    QProjectDoc *sourceProject() const { return m_pSource; }
    // Why the last call failed (empty after a success).
    QString lastError() const { return m_lastError; }

    // ---- article build
    // Plane information from the colour-to-module association of the cylinder.
    bool buildMglPlanePatInfo();
    // Checks the module rules; false with one line per broken rule in list.
    bool verifyModuleRules(QStringList &list);
    // Stitch plane (and the elaborated size); rebuild = also when one exists.
    // withInfo false leaves the plane information to buildGuiPlane, called
    // next.
    bool buildMglPlane(bool rebuild, bool withInfo = true);
    // Yarn-guide movement plane from the stitch plane and the guide set-up.
    bool buildGuiPlane(bool rebuild);
    // Yarn-guide plane as the command plane shows it (simulation).
    bool buildGuiPlaneSim();
    // Drops the accessory associations of the yarn-guide set-up.
    void cleanGuiSetup();
    // The whole elaboration: planes and automatic commands of every step,
    // keeping every user command. firstElab: the project's first one (the
    // recovery flags start afresh).
    bool projectElaborate(bool firstElab);
    // Carries the movement-exchange selections over to the elaborated lines.
    bool projectElaborateMovXcgSele();
    // Command plane of the article build. enter keeps the commands as they
    // are so that close can give them back (the user left without
    // confirming); apply regenerates the automatic commands around the
    // user's; save checks the plane and confirms it. Each needs the project
    // elaborated for its drawing as it is now.
    bool enterPlaneCommand();
    bool applyPlaneCommands();
    bool savePlaneCommand();
    bool closePlaneCommand();
    bool isPlaneCommandOpen() const { return bool(m_pPlaneCmdBackup); }
    // Yarn-guide data of the article build back to the machine defaults.
    void setupGuiDataBldToDef();

    // ---- stitch plane views
    // Drum use per cell, the stitch plane's indexing; null before a build.
    QVector<uchar> *refPlaneDrumUse();
    // The stitch code that shows a drum-use value.
    int stitchPlaneDrumUseAt(int value) const;
    bool buildDrumPlaneUse();

    // ---- command plane
    // Whether a feeder of strip type `type` is at work on the step.
    bool hasAliAtWork(int type, int step) const;
    // Per feed (index 0 = feed 1): mask of the strip type's feeders at work
    // on the step, and of those leaving work at its end.
    QVector<int> refAliAtWork(int type, int step) const;
    QVector<int> refAliAtExit(int type, int step) const;

    // ---- free-command edits
    // Inserts the cam cmd (owned from now on) at (cmd->needle, line) with the
    // hook cams its number asks for; the change list names every cam placed.
    ChangeList elaborateCommandCammeUncini(int mode, int line, QCommandDevice *cmd);
    ChangeList elaborateCommandPointFree(int mode, int line, int type, QCommandDevice *cmd);
    // Needles (open, close) of the clamp's points for the guide at pos.
    QPair<int, int> getPointPinza(const QCommandDevice *guide, int clamp, const QPoint &pos) const;

    // ---- free mode
    // Stitch information words of free mode (into the project's free-mode
    // data, or into the vector given).
    bool buildMglPlaneInfoFreeMode();
    bool buildMglPlaneInfoFreeMode(QVector<unsigned int> &freePlaneInfo);
    // Free-mode stitch cells from the step and module associations, into the
    // free-mode data; shown as the stitch plane in free-command mode only.
    bool buildMglPlaneFreeMode();
    // Automatic commands of free mode brought in line with the edited ones.
    bool applyPlaneCommandsFreeMode();
    // Checks the free-mode command plane and confirms it. `faultsAtEntry`:
    // the faults the plane held when free mode started
    // (QAutEngine::freeCommandFaultList), which do not refuse it.
    bool okPlaneCommandsFreeMode();
    bool okPlaneCommandsFreeMode(const QFreeFaults &faultsAtEntry);

    // ---- size derivation: the derived project's commands rebuilt around the
    // user commands the derivation placed (new size, resize), or around the
    // shifted automatic commands (ranks inserted or deleted).
    bool projectElaborateOnCreateSize(QCommand *userCommands);
    bool projectElaborateOnResize(QCommand *userCommands);
    // `userPoints`: the user's points the derivation puts over the result
    // afterwards; their places are taken as the automatic ones are.
    bool projectElaborateOnInsDel(QCommand *autoCommands, const QCommand *userPoints = nullptr);
    // The same taking the commands given, which are not copied.
    bool projectElaborateOnCreateSize(QCommand &&userCommands);
    bool projectElaborateOnResize(QCommand &&userCommands);
    bool projectElaborateOnInsDel(QCommand &&autoCommands, const QCommand *userPoints = nullptr);
    bool updateCmdMotorOnInsDel();

    // ---- codification: makes sure the project is elaborated and its
    // elaborated data agree with the drawing; QOrvandoCod writes the program.
    bool projectCodify(uint flags);
    bool projectCodifyFree(uint flags);

signals:
    void signalElaboraMsg(const int kind, const int a, const int b, const int c, const QString &text);
    void signalCodifyMsg(const int type, const int a, const int b, const int code, const QString &text);
    void signalCodifyFreeMsg(const int type, const int a, const int b, const int code, const QString &text);

private:
    QProjectDoc *project() const;
    const QOrvandoMachine *machine() const;
    bool failElabora(int code, const QString &text);
    bool failCodify(bool free, int code, const QString &text);
    bool elaborateAroundUser(QCommand &&userCommands);
    void step(int step, int code);
    bool onCopy(const std::function<bool(QProjectDoc &, QAutEngine::Failure *)> &job);
    bool onCopyPlanes(const std::function<bool(QProjectDoc &, QAutEngine::Failure *)> &job);
    ChangeList insertLinkedCams(int mode, int line, int type, QCommandDevice *cmd, int count);
    bool prepareCodify(bool free);

    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pSource = nullptr;
    QString m_lastError;
    QVector<uchar> m_drumUse;
    // The commands as the command plane found them (open between enter and
    // save or close). Shared so that only its own file needs the type.
    struct PlaneCmdBackup;
    std::shared_ptr<PlaneCmdBackup> m_pPlaneCmdBackup;
    bool requireElaborated();
};
