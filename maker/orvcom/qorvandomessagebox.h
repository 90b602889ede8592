#pragma once
// The maker's advisors: numbered message boxes whose texts live here, in
// Italian through tr(). Callers pass an advisor case and arguments and test
// the QMessageBox::StandardButton they get back (Yes 0x4000, No 0x10000,
// Abort 0x40000, Ignore 0x100000, Apply 0x2000000, Ok 0x400, Close 0x200000).
//
// Tests answer advisors through one static hook: when it is set, every
// advisor (and every maker dialog that asks answerByHook) hands it the
// request and returns its answer without showing anything. With no hook, a
// process in QStandardPaths test mode, or one without a screen anybody
// looks at (no QApplication, or the offscreen or minimal platform), gets the
// default button and nothing is shown either, so no modal box can block a
// test.

#include "orvcomwidgetsglobal.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct ORVCOMWIDGETS_EXPORT QOrvandoAdvisorRequest
{
    QString advisor;   // the call: "execScsAdvisor", "execWarningClose", a dialog's class name...
    int caseNo = -1;   // advisor case, -1 when the call has none
    QStringList texts; // the text arguments as passed
    int number = 0;    // the int argument, 0 when the call has none
    QString title;     // what the box would show
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
};

class ORVCOMWIDGETS_EXPORT QOrvandoMessageBox
{
    Q_DECLARE_TR_FUNCTIONS(QOrvandoMessageBox)

public:
    // Kinds of execIllegalNameAdvisor.
    enum enIllegalNameAdvisor {
        eNameTooLong = 1,        // number = the maximum length
        eNameInvalidChars = 2,   // text = the invalid characters
        eNameInvalidChar = 3,    // text = the invalid characters (one box per offending one)
        eNameIllegalLanguage = 4,
        eNameNoExtension = 5,
        eNameControlChars = 6    // control, text-direction or line-end characters
    };
    // Cases of execMachineFilesAdvisor.
    enum enMachineFilesAdvisor {
        eMachineNotLoaded = 5,
        eMachineFilesNotVerified = 6
    };
    // Cases of execApplAdvisor.
    enum enApplAdvisor { eApplEnvironmentTooOld = 0 };
    // Cases of execFreeCmdModeAdvisor.
    enum enFreeCmdModeAdvisor {
        eFreeCmdLocked = 0,             // unlock? Ignore keeps them locked
        eFreeCmdStampsDiffer = 1,       // the command planes differ; Ignore aborts
        eFreeCmdModified = 2,           // Yes saves, No drops the changes, Ignore refuses
        eFreeCmdOkPending = 3,          // the dock's changes wait for OK; No stays
        eFreeCmdApplyEnabled = 4,       // the dock's changes wait for Apply; No stays
        eFreeCmdOkEnabled = 5,          // the dock's OK is enabled; No stays
        eFreeCmdReportOpen = 6,         // refused while the report is open
        eFreeCmdRealign = 7,            // the command plane changed: realign? No aborts
        eFreeCmdReportBlocks = 8,       // the operation is refused while the report is open
        eFreeCmdMovedNotDeletable = 10, // a command moved in free mode cannot be deleted
        eFreeCmdRealignScsSize = 11,    // realigning in SCS size control; No aborts
        eFreeCmdImportQuestion = 12,    // text1, text2: what the import found; No aborts
        eFreeCmdIndexInUse = 13,        // text1 the index in use, text2 the imported one
        eFreeCmdModuleRenamed = 14,     // text1 the module, text2 its new name
        eFreeCmdFileRefused = 15,       // text1 why, text2 the file
        eFreeCmdFileNotSaved = 16,      // text1 why, text2 the file
        eFreeCmdPlaceTaken = 17         // a move refused: text1 the needle, text2 the rank taken
    };
    // Cases of execScsAdvisor.
    enum enScsAdvisor {
        eScsNoZone = 1,            // enable without a zone? Yes goes on
        eScsDisableWithZones = 2,  // disable with zones? Yes removes them
        eScsControlOnLoad = 4,     // information: the project is in size control
        eScsSizeChanged = 6,       // leaving size control: No refuses (undoes)
        eScsKeepControl = 7,       // Save As in size control: No goes back to acquisition
        eScsControlledEdit = 10,   // an edit in size control: Yes goes on and stops asking
        eScsDrawingSize = 11,      // the drawing-size dialog: Apply or Abort
        eScsZonesWithoutFeeder = 12 // text: the zones without a controlling feeder
    };
    // Cases of execCreateSizeAdvisor.
    enum enCreateSizeAdvisor {
        eCreateSizeDone = 0,
        eCreateDimensionsDone = 1,
        eCreateSizePixelMatrix = 2,
        eCreateSizeEngineResize = 3,
        eCreateSizeAllStepsFlagged = 5,
        eCreateSizeScsControl = 6,
        eCreateSizeBuildFailed = 7,
        eCreateDimensionsBuildFailed = 8,
        eCreateSizeScsZones = 10,
        eCreateSizeMotorStrips = 11,
        eCreateSizeDeviceStrips = 12, // text: the device
        eCreateSizeSteps = 13
    };
    // Cases of execProjectElabAdvisor.
    enum enProjectElabAdvisor { eElabDefaults = 1, eElabClampConflict = 4 };
    // Cases of execModifyProjAdvisor.
    enum enModifyProjAdvisor {
        eModifyLostCommands = 0, // text: the lost commands, one per line
        eModifyStripsFlags = 1   // flags: 1 some lost, 2 some reset to their defaults
    };
    // Cases of execCommandPlaneAdvisor.
    enum enCommandPlaneAdvisor {
        eCmdPlaneStitchMotor = 1,       // the step admits no stitch motor
        eCmdPlaneFeederIdle = 2,        // text: the feeder not at work on the step
        eCmdPlanePlateauStep = 3,       // text: the step
        eCmdPlanePlateauMachine = 4,
        eCmdPlaneCamsOverlap = 5,       // text: the step
        eCmdPlanePlatoMotStep = 6,      // text: the step
        eCmdPlanePlatoMotMachine = 7,
        eCmdPlaneStopAfterFirst = 8
    };
    // Cases of execProjectSchemeAdvisor.
    enum enProjectSchemeAdvisor { eSchemeTooShort = 0, eSchemeTooClose = 1, eSchemeOverlap = 3 };
    // Cases of execProjectSkelAdvisor.
    enum enProjectSkelAdvisor {
        eSkelTooShort = 0,
        eSkelClearance = 1,
        eSkelNoExtend = 2,
        eSkelNoShrink = 3,
        eSkelFreeAbove = 4,
        eSkelLowestStart = 5
    };
    // Cases of execProjectDocAdvisor.
    enum enProjectDocAdvisor { eProjectDocRootMissing = 2 };

    using AdvisorHook = std::function<int(const QOrvandoAdvisorRequest &)>;

    explicit QOrvandoMessageBox(QWidget *parent = nullptr);
    explicit QOrvandoMessageBox(const QString &text, QWidget *parent = nullptr);
    ~QOrvandoMessageBox();

    void setText(const QString &text);
    QString text() const;

    // ---- warnings built on the text given at construction
    QMessageBox::StandardButton execWarningClose(); // Close
    QMessageBox::StandardButton execWarningOk();    // Ok
    QMessageBox::StandardButton execWarning();      // Yes / No, default No

    // ---- plain messages
    static void ShowInfoMessage(const QString &text, QWidget *parent = nullptr);
    static void ShowErrorMessage(const QString &className, const QString &function, const QString &text,
                                 QWidget *parent = nullptr);
    // Stream errors: class, object version expected, version read, function, text.
    static void ShowErrorMessage(const QString &className, int versionExpected, int versionRead,
                                 const QString &function, const QString &text, QWidget *parent = nullptr);

    // ---- numbered advisors
    static QMessageBox::StandardButton execApplAdvisor(int caseNo, const QString &text, int number);
    static QMessageBox::StandardButton execMachineFilesAdvisor(int caseNo, const QString &text1 = QString(),
                                                               const QString &text2 = QString(),
                                                               const QString &text3 = QString());
    static QMessageBox::StandardButton execFreeCmdModeAdvisor(int caseNo, const QString &text1, const QString &text2);
    static QMessageBox::StandardButton execScsAdvisor(int caseNo, const QString &text);
    static QMessageBox::StandardButton execIllegalNameAdvisor(int kind, const QString &text, int number);
    static QMessageBox::StandardButton execCreateSizeAdvisor(int caseNo, const QString &text, int number);
    static QMessageBox::StandardButton execModified();
    static QMessageBox::StandardButton execModuleRulesAdvisor(const QStringList &brokenRules);
    static QMessageBox::StandardButton execProjectElabAdvisor(int caseNo, const QString &text1, const QString &text2);
    static QMessageBox::StandardButton execModifyProjAdvisor(int caseNo, const QString &text, int flags);
    static QMessageBox::StandardButton execCommandPlaneAdvisor(int caseNo, const QString &text);
    static QMessageBox::StandardButton execProjectSchemeAdvisor(int caseNo, const QString &text);
    static QMessageBox::StandardButton execProjectSkelAdvisor(int caseNo, const QString &text);
    static QMessageBox::StandardButton execProjectDocAdvisor(int caseNo, const QString &text, int number);

    // ---- test hook
    static void setTestHook(AdvisorHook hook); // an empty function removes it
    static bool hasTestHook();
    // For the maker's modal dialogs: true when the request was answered
    // without showing anything (hook set, or test mode), with the answer.
    static bool answerByHook(const QOrvandoAdvisorRequest &request, int *answer);

private:
    static QMessageBox::StandardButton run(QOrvandoAdvisorRequest request, QWidget *parent);
    // A warning built on the text given at construction.
    QMessageBox::StandardButton warning(const QString &advisor, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton);

    QString m_text;
    QWidget *m_parent = nullptr;
};
