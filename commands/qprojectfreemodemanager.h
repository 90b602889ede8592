#pragma once
// Keeper of free-command mode for one project window: the mode flags of the
// open project and of the window's work copy, the backup of the free-command
// data taken when the mode starts, and the report dialog. The edits of free
// mode (command points, feeders, steps, strips) run through it with the
// free-mode command editor.
//
// Parent: the project window.

#include "qdatavellali.h"
#include "qdatavellknit.h"
#include "qfreefault.h"
#include "qprojectarchive.h"
#include "qprojectfreemode.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include "freemodechanges.h"

class QCommand;
class QCommandDevice;
class QCommandStepView;
class QCommandView;
class QDlgFreeCmdReport;
class QDockCommand;
class QOrvandoAut;
class QOrvandoDoc;
class QApplicationShell;
class QProjectHost;
class QProjectDoc;
class QProjectImage;
class QProjectView;

class QProjectFreeModeManager : public QObject
{
    Q_OBJECT

public:
    QProjectFreeModeManager(QObject *mainWindow, QProjectHost *window);
    ~QProjectFreeModeManager() override;

    // The views the manager drives; it takes the window's work copy and
    // the article-build dock's elaboration object at the same time.
    void setViews(QProjectView *view, QDockCommand *dock, QCommandView *commandView, QCommandStepView *stepView,
                  QProjectImage *image);

    // Free-command mode on the open project and on the work copy. Both
    // always return true. showReport: start afresh from the project's
    // commands and planes and offer the report; otherwise resume from the
    // committed free-mode data when there is any. quiet: resumed while a
    // project file is opened (the command dock is left as it is).
    bool startFreeMode(bool showReport, bool quiet);
    bool stopFreeMode();
    // Checks and confirms the free-command plane in the elaboration object;
    // false when the plane holds a fault it did not hold when the mode
    // started (one it held then is the project's, left as it came).
    bool okPlaneCommands();
    QFreeFaults faultsAtEntry() const { return m_freeFaultsAtEntry; }
    // Writes the work copy's free-mode data into the project's (commit).
    void commitFreeMode();
    // The commit of the command dock's OK in free mode: step, colour and
    // module associations with the rest of the free-mode data.
    void updateStepsAssociation();
    void applyStepsAssociation();
    // Drops the snapshot an import of a manual-commands file left. It also
    // goes when free mode starts or stops: it belongs to one session.
    void clearSnapshot();
    // The project was written: the undo of an import ends once what was
    // written holds the import (committed by an OK), not before.
    void projectWritten();

    // ---- the free-mode edits behind the project window's forwarders.
    // Each runs one free-mode command editor on the work copy and answers
    // its list of changes unchanged (empty: nothing changed).
    int execDlgAssociaMgl();
    bool showCommandsReport();
    bool editMemo();
    bool importFreeModeDoc();
    bool exportFreeModeDoc();
    bool restoreSnapshot();
    // Gives the project back what it was when free mode started: its
    // free-mode data, protected mode, Vell colour data and the files of its
    // archive folder. False when there is no backup or a file of the folder
    // could not be put back (the reason in lastRestoreError; the rest is
    // restored all the same).
    bool restoreFreeModeBackup();
    QString lastRestoreError() const { return m_strRestoreError; }
    void viewCommandPoint(int type, QPoint position);
    void viewCommandFeeder(int type, QPoint position);
    QCmdChangePointList insertCommandPoint(int type, QPoint position);
    QCmdChangePointList insertGuiFree(int type, QPoint position, QCmdChangePointList &removed);
    QList<QPoint> modifyCommandPoint(int type, QPoint position);
    QCmdChangePointList deleteCommandPoint(int type, QPoint position);
    QCmdChangePointList moveCommandPoint(int type, QPoint position, QCmdChangePointList &removed);
    QList<QPoint> modifyCommandFeeder(int type, QPoint position);
    QCmdChangePointList deleteCommandFeeder(int type, QPoint position);
    QCmdChangePointList moveCommandFeeder(int type, QPoint position, QCmdChangePointList &removed);
    QCmdChangeStepList insertCommandStep(int type, int step);
    QCmdChangeStepList editCommandStep(int type, int step);
    QCmdChangeStepList deleteCommandStep(int type, int step);
    QCmdChangeStepList insertCommandMotMgl(int step, int stepCount);
    QCmdChangeStepList editCommandMotMgl(int step, int stepCount);
    QCmdChangeStepList insertCommandStrip(int type, int step, int stepCount);
    QCmdChangeStepList editCommandStrip(int type, int step, int stepCount);
    QCmdChangeStepList deleteCommandStrip(int type, int step);
    QCmdChangeStepList editCommandAlim(int type, QCommand *commands, int step, int mode, int stepCount);

    bool isReportVisible() const;
    bool isReportOpen() const;
    bool canUndoImport() const { return m_bImportSnapshot; }

    // Read directly.
    bool m_bActive = false;      // between start and stop of free mode
    bool m_bLock = true;
    QDlgFreeCmdReport *m_pDlgReport = nullptr;

    // The free-command data of the project when free mode started.
    const QProjectFreeMode &backup() const { return m_freeModeBackup; }
    // The same, for a choice that must hold whichever data the project
    // ends with (SCS size control dropped at a Save As); null without one.
    QProjectFreeMode *backupData() { return m_bHasBackup ? &m_freeModeBackup : nullptr; }
    bool isMglRebuildPending() const { return m_bMglRebuildPending; }

public slots:
    void slotDlgFreeCmdReport(bool apply, bool second, bool third);

private:
    QProjectDoc *projectDoc() const;
    QProjectDoc *workProjectDoc() const;
    void initFreeModeData(bool reset);
    void copyMatrixPixel(bool toFreeMode);
    void completeFeederCommands();
    void removeUnusedGuideSetup();
    void placeReport();
    // Moved commands stay: deleting one is refused with the advisor.
    bool refuseMovedDelete(const QCommandDevice *command) const;

    QApplicationShell *m_pMainWindow = nullptr;
    QProjectHost *m_pWindow = nullptr;
    QProjectView *m_pView = nullptr;
    QDockCommand *m_pDockCommand = nullptr;
    QCommandView *m_pCommandView = nullptr;
    QCommandStepView *m_pStepView = nullptr;
    QProjectImage *m_pImage = nullptr;
    QOrvandoDoc *m_pWorkDoc = nullptr;
    QOrvandoAut *m_pAut = nullptr;
    // The project as free mode found it, what a No at leaving gives back.
    // Beside the free-mode data, what the commands offered in the mode
    // change in the project itself: its protected mode, the colour data of
    // its Vell planes ("Assegna colori") and its archive folder (the pattern
    // files of "Gestione PAT maglia", the modules an import brings).
    void takeBackup();
    QString restoreArchiveFolder() const;
    QProjectFreeMode m_freeModeBackup;
    bool m_bHasBackup = false;
    bool m_bBackupProtected = false;
    QDataVellKnit m_vellKnitBackup;
    QDataVellAli m_vellAliBackup;
    QProjectArchive m_archiveBackup;
    QString m_strArchiveBackupError; // why the folder could not be kept
    QString m_strRestoreError;
    bool m_bMglRebuildPending = false;
    // The keys of the plane check's faults when the mode started.
    QFreeFaults m_freeFaultsAtEntry;

    // ---- manual-commands files (qprojectfreemodemanagerfiles.cpp)
public:
    // (point or feeder type, (needle, line)) and (step or strip type, step).
    typedef QList<QPair<int, QPoint>> QImportPointList;
    typedef QList<QPair<int, int>> QImportStepList;

    // Why a loaded file cannot go into the project, empty when it can: made
    // for another configuration, or inconsistent inside.
    static QString checkFreeModeDoc(const class QFreeModeDoc &file, const QProjectDoc &project);
    void fillFreeModeDoc(class QFreeModeDoc *doc, int firstStep, int steps);
    static void shiftAllDeviceLines(int kind, QCommand *commands, const QProjectGuiSetup *setup, int offset);
    static void shiftDeviceLines(QCommandDevice *device, const QProjectGuiSetup *setup, int offset,
                                 bool markInserted);
    static void markImportedCommands(int kind, QCommand *commands, const QImportPointList &points,
                                     const QImportStepList &steps);
    bool reconcileGuideDevices(class QFreeModeDoc *doc, int first, int last, const QList<int> &lines, int offset);
    bool importFreeModeCommands(class QFreeModeDoc *doc, int firstStep, int steps, const QList<int> &feeds);
    void importStepsAssociation(class QFreeModeDoc *doc, int firstStep, int steps);
    // Imports a loaded file into steps firstStep.. (from 1) of the work
    // copy, taking the snapshot first; false, with nothing changed, when
    // the file does not fit or the user refuses.
    bool importLoadedDoc(class QFreeModeDoc *doc, int firstStep, int steps, const QList<int> &feeds);
    // The documents the file operations work on when no project window
    // gives them (a window-less import).
    void setFilesDocs(QOrvandoDoc *work, QProjectDoc *project);
    QString lastFilesError() const { return m_strFilesError; }

private:
    QProjectDoc *filesProject() const;
    void refuseFile(const QString &why, const QString &path);
    void refreshAfterImport(bool stepsChanged, bool stripsChanged);
    void forgetImport();
    void giveBackImportedCommands(QCommand &given);

    QProjectDoc *m_pFilesProject = nullptr;
    QString m_strFilesError;
    // The last import's snapshot, present from the import to its undo, the
    // next successful save or the end of the free-mode session: what the
    // import replaces (the work copy's stitch cells, start stitch cells,
    // information words and commands), and its step and module associations
    // and yarn-guide set-up before and after the import.
    bool m_bImportSnapshot = false;
    // The import is in the project's free-mode data (an OK since it), so a
    // save writes it.
    bool m_bImportCommitted = false;
    QVector<uchar> m_snapStitchCells;
    QVector<uchar> m_snapStartStitchCells;
    QVector<unsigned int> m_snapStitchInfo;
    QCommand m_snapCommands;
    // The moved, deleted and modified records: those of the lines the undo
    // gives back go back with them.
    QCommand m_snapMoved, m_snapDeleted, m_snapModified;
    QStepAssociations m_snapAssociations, m_importedAssociations;
    QProjectGuiSetup m_snapGuiSetup, m_importedGuiSetup;
    QImportPointList m_importRemovedPoints, m_importAddedPoints;
    QImportPointList m_importRemovedFeeders, m_importAddedFeeders;
    QImportStepList m_importRemovedSteps, m_importAddedSteps;
    QImportStepList m_importRemovedStrips, m_importAddedStrips;
    // The project lines the import cleared and filled, and its steps
    // (first and last; -1 when it left the steps and strips alone).
    QList<int> m_importLines;
    int m_importFirstStep = -1;
    int m_importLastStep = -1;

    // The modules the imports of the session brought, by the name each
    // takes in the archive folder: they reach the folder at the OK that
    // commits the import, never before (written at the import, a save or
    // a leave without the OK packed them into the project).
    QMap<QString, QModuleDocM> m_pendingModules;
    // The names the last import brought (what its undo takes back), and
    // those of an import undone after its OK, whose files the next OK
    // removes when nothing committed names them.
    QStringList m_importModules;
    QStringList m_undoneModules;
    bool writePendingModules();
    void dropUndoneModules();
    void forgetPendingModules();
    QString archiveFolderUnavailable() const;
};
