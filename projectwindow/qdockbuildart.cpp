/*
 * Leads the user through the steps that turn a project's cylinder colours into a finished article,
 * and keeps the progress as bits in the project status. A step handler usually opens a StepRun,
 * lets a dialog or the engine m_pAut change the project data, and commits on success; otherwise
 * the data are put back. setStep is where a step becomes status bits, enabled buttons and a
 * blinking button, and restoreSteps replays it for a project opened again. The colour rows report
 * their changes through slots, which send the workflow back to step 0. setProject must have bound
 * a document before steps can run; saving and closing are requested by signals.
 */
#include "qdockbuildart.h"

#include "qchildtitle.h"
#include "qprojectchildwindow.h"

#include "graphictools/qgraphictoolsshell.h"

#include "graphictools/qmapdockcolors.h"

#include "qdlgguiassoc.h"
#include "qdlgguimap.h"
#include "qdlgmaglia.h"
#include "qdlgmglscarico.h"
#include "qdlgprogressbarinfo.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmacsetting.h"
#include "qmacyarngroup.h"
#include "qmacyarns.h"
#include "qmoduledocc.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandohelp.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"
#include "qprojectscheme.h"
#include "qprojectskel.h"
#include "qwaitcursor.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {
// The style flips at each tick, so a full blink takes one second.
constexpr int kBuildArtBlinkMs = 500;
constexpr int kBuildArtColourOrder = 2;

QFrame *buildArtLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    line->setMinimumWidth(0);
    line->setMaximumWidth(500);
    return line;
}

QIcon buildArtIcon(const char *name)
{
    return QIcon(QStringLiteral(":/Orvando/Resources/") + QLatin1String(name));
}
} // namespace

// One step on the work copy: while it runs no other step starts; unless it
// is committed, the project data go back to what they were before it.
class QDockBuildArt::StepRun
{
public:
    // Does not start while another run is alive or when no project or engine is bound, so callers
    // must test started() before they use either pointer. The flag matters because dialogs run
    // their own event loop, in which another handler could be entered.
    explicit StepRun(QDockBuildArt *dock)
        : m_dock(dock)
    {
        if (dock->m_bStepRunning || !dock->m_pProjectDoc || !dock->m_pAut)
            return;
        dock->m_bStepRunning = true;
        m_backup.reset(new QProjectDoc(*dock->m_pProjectDoc));
        m_started = true;
    }
    ~StepRun()
    {
        if (!m_started)
            return;
        // The old data are assigned into the same object, so pointers to the project document held
        // elsewhere stay valid. Only this document is restored; the engine's private copy is not
        // part of the backup.
        if (!m_committed && m_dock->m_pProjectDoc)
            *m_dock->m_pProjectDoc = *m_backup;
        m_dock->m_bStepRunning = false;
    }
    bool started() const { return m_started; }
    void commit() { m_committed = true; }
    // Keeps the step's work and moves the workflow on past `step`.
    void complete(quint32 step)
    {
        // Without the commit the destructor would also undo the status that setStep writes into
        // the project.
        commit();
        m_dock->setStep(step, 0);
        m_dock->markModified();
    }
    // The stitch plane the view and yarn-guide steps read; on failure, the wait
    // cursor goes before the reason is shown.
    bool buildStitchPlane(QWaitCursor *wait = nullptr)
    {
        if (m_dock->m_pAut->buildMglPlane(!m_dock->m_pProjectDoc->hasProjectElaboraConfirmed()))
            return true;
        if (wait)
            wait->release();
        m_dock->reportEngineFailure();
        return false;
    }

private:
    QDockBuildArt *m_dock;
    std::unique_ptr<QProjectDoc> m_backup;
    bool m_started = false;
    bool m_committed = false;
};

QDockBuildArt::QDockBuildArt(QWidget *parent)
    : QDockWidget(parent)
    , m_pWindow(qobject_cast<QProjectChildWindow *>(parent))
{
    // With a parent of another type m_pWindow is null and so are the two pointers after it; code
    // that uses them tests for that.
    m_pMainWindow = m_pWindow ? m_pWindow->mainWindow() : nullptr;
    m_pMainWidget = m_pMainWindow ? m_pMainWindow->mainWindowWidget() : nullptr;
    setObjectName(QStringLiteral("QDockBuildArt"));
    setWindowTitle(tr("GENERAZIONE ARTICOLO"));
    buildForm();

    m_pHelp = new QOrvandoHelp();
    m_strHelpText = m_pHelp->getButHelpString(QStringLiteral("QDockBuildArt"));
    // When a help text takes the place of the usual one, the icon is squeezed to one pixel wide to
    // leave the room to the words.
    if (m_pHelp->m_bButHelpEnabled && !m_strHelpText.isEmpty()) {
        m_pButHelp->setText(m_strHelpText);
        m_pButHelp->setIconSize(QSize(1, 32));
        fitToText(m_pButHelp, QSize(80, 36));
    }
    // Not modal, so an elaboration can report into it while the handler that opened it goes on
    // running.
    m_pProgress = new QDlgProgressBarInfo(this, m_pWindow ? m_pWindow->mainWindowWidget() : nullptr);
    m_pProgress->setModal(false);

    connect(m_pButAssociaPat, &QPushButton::clicked, this, &QDockBuildArt::onButAssociaPatClicked);
    connect(m_pButScaricoMaglia, &QPushButton::clicked, this, &QDockBuildArt::onButScaricoMagliaClicked);
    connect(m_pButPianoMaglia, &QPushButton::clicked, this, &QDockBuildArt::onButPianoMagliaClicked);
    connect(m_pButMappaGuidafili, &QPushButton::clicked, this, &QDockBuildArt::onButMappaGuidafiliClicked);
    connect(m_pButAssociaGuidafili, &QPushButton::clicked, this, &QDockBuildArt::onButAssociaGuidafiliClicked);
    connect(m_pButElabora, &QPushButton::clicked, this, &QDockBuildArt::onButElaboraClicked);
    connect(m_pButLockElaDef, &QPushButton::clicked, this, &QDockBuildArt::onButLockElaDefClicked);
    connect(m_pButRielabora, &QPushButton::clicked, this, &QDockBuildArt::onButRielaboraClicked);
    connect(m_pButPianoComandi, &QPushButton::clicked, this, &QDockBuildArt::onButPianoComandiClicked);
    connect(m_pButSave, &QPushButton::clicked, this, &QDockBuildArt::onButSaveClicked);
    connect(m_pButExit, &QPushButton::clicked, this, &QDockBuildArt::onButExitClicked);
    connect(m_pButHelp, &QPushButton::clicked, this, &QDockBuildArt::onButHelpClicked);
    connect(m_pButStampa, &QPushButton::clicked, this, &QDockBuildArt::onButStampaClicked);
}

QDockBuildArt::~QDockBuildArt()
{
    // Puts the normal style back on the blinking buttons, so it has to run while the form still
    // exists; the base class deletes the form later.
    stopBlink();
    clearColourWidgets();
    m_pPrivateProject.reset();
    delete m_pProgress;
    delete m_pAut;
    delete m_pHelp;
}

// ---------------------------------------------------------------- form

QPushButton *QDockBuildArt::makeButton(const char *name, const QString &text, QSize size, const char *icon,
                                       QSize iconSize)
{
    // Made without a parent: once its row is part of the form's layout, Qt gives the button to the
    // form, which then owns it.
    QPushButton *b = QOrvExtIconButton::make(nullptr, QLatin1String(name), QLatin1String(icon), iconSize, text);
    fitToText(b, size);
    return b;
}

void QDockBuildArt::fitToText(QPushButton *button, QSize size)
{
    // The form's size is the least; a longer translation widens the button.
    size.setWidth(qMax(size.width(), QOrvExtModal::widthForContents(button)));
    // Equal least and greatest sizes fix the button. A form size of 80 by 36 with contents that
    // need 96 gives 96 by 36.
    button->setMinimumSize(size);
    button->setMaximumSize(size);
}

void QDockBuildArt::buildForm()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("dockWidgetContents"));
    auto *master = new QVBoxLayout(content);
    master->setObjectName(QStringLiteral("m_masterDockBuildArtLayout"));
    master->setSpacing(5);
    master->setContentsMargins(0, 0, 0, 0);

    auto *row1 = new QHBoxLayout();
    row1->setObjectName(QStringLiteral("horizontalLayout_1"));
    row1->setSpacing(5);
    row1->setContentsMargins(5, 0, 5, 0);
    m_pButPianoMaglia =
        makeButton("butPianoMaglia", tr("Piano\nMaglia"), QSize(100, 40), "butLenteMaglia.png", QSize(36, 36));
    m_pButMappaGuidafili = makeButton("butMappaGuidafili", tr("Mappa\nGuidafili"), QSize(90, 40), nullptr, QSize());
    auto *mapLabel = new QLabel(content);
    mapLabel->setObjectName(QStringLiteral("label"));
    mapLabel->setFixedSize(36, 36);
    mapLabel->setFrameShape(QFrame::Box);
    mapLabel->setPixmap(buildArtIcon("butMapGui.png").pixmap(34, 34));
    m_pButAssociaGuidafili =
        makeButton("butAssociaGuidafili", tr("Associa\nGuidafili"), QSize(90, 40), nullptr, QSize());
    m_pButPianoComandi =
        makeButton("butPianoComandi", tr("Piano\nComandi"), QSize(120, 40), "butPianoComandi.png", QSize(36, 36));
    row1->addWidget(m_pButPianoMaglia);
    row1->addStretch(1);
    row1->addWidget(m_pButMappaGuidafili);
    row1->addWidget(mapLabel);
    row1->addWidget(m_pButAssociaGuidafili);
    row1->addStretch(1);
    row1->addWidget(m_pButPianoComandi);
    master->addLayout(row1);
    master->addWidget(buildArtLine(content, "line_1"));

    auto *row2 = new QHBoxLayout();
    row2->setObjectName(QStringLiteral("horizontalLayout_2"));
    row2->setSpacing(4);
    row2->setContentsMargins(5, 0, 5, 0);
    m_pButAssociaPat =
        makeButton("butAssociaPat", tr("      Elabora\nAssociazione Pat"), QSize(150, 40), nullptr, QSize(16, 16));
    m_pButElabora = makeButton("butElabora", tr("Elabora\nArticolo"), QSize(120, 40), "butElabora.png", QSize(32, 32));
    QFont bold = m_pButElabora->font();
    bold.setWeight(QFont::Bold);
    m_pButElabora->setFont(bold);
    m_pButLockElaDef = makeButton("butLockElaDef", QString(), QSize(36, 36), "lockClosed.png", QSize(32, 32));
    // The checked state means that the lock is open, which is what enables Rielabora.
    m_pButLockElaDef->setCheckable(true);
    m_pButRielabora = makeButton("butRielabora", tr("Elabora Default\n      Articolo"), QSize(135, 40),
                                 "butRielabora.png", QSize(32, 32));
    row2->addWidget(m_pButAssociaPat);
    row2->addStretch(1);
    row2->addWidget(m_pButElabora);
    row2->addWidget(m_pButLockElaDef);
    row2->addWidget(m_pButRielabora);
    master->addLayout(row2);
    master->addWidget(buildArtLine(content, "line_2"));

    m_pButScaricoMaglia = makeButton("butScaricoMaglia", tr("Scarico maglia"), QSize(498, 30), nullptr, QSize());
    master->addWidget(m_pButScaricoMaglia);
    master->addWidget(buildArtLine(content, "line_3"));

    auto *row3 = new QHBoxLayout();
    row3->setObjectName(QStringLiteral("horizontalLayout_3"));
    row3->setSpacing(6);
    m_pLabColoriCilindro = new QLabel(tr("Colori del Piano Cilindro"), content);
    m_pLabColoriCilindro->setObjectName(QStringLiteral("labColoriCilindro"));
    const int colourTitle = m_pLabColoriCilindro->sizeHint().width();
    // The title is at least 160 wide and at most 180, unless the translation needs more: a hint of
    // 150 gives 160 to 180, a hint of 200 gives exactly 200.
    m_pLabColoriCilindro->setMinimumSize(qMax(160, colourTitle), 16);
    m_pLabColoriCilindro->setMaximumSize(qMax(180, colourTitle), 16);
    m_pLabCylIconWr = new QLabel(content);
    m_pLabCylIconWr->setObjectName(QStringLiteral("labCylIconWr"));
    m_pLabCylIconWr->setFixedSize(16, 16);
    m_pLabCylIconWr->setScaledContents(true);
    m_pLabCylIconWr->setAlignment(Qt::AlignCenter);
    m_pLabCylIconWr->setPixmap(buildArtIcon("Avviso.png").pixmap(16, 16));
    m_pLabCylTextWr = new QLabel(tr("Attenzione: Associazione colori-PAT incompleta!"), content);
    m_pLabCylTextWr->setObjectName(QStringLiteral("labCylTextWr"));
    m_pLabCylTextWr->setFixedSize(qMax(280, m_pLabCylTextWr->sizeHint().width()), 16);
    row3->addWidget(m_pLabColoriCilindro);
    row3->addStretch(1);
    row3->addWidget(m_pLabCylIconWr);
    row3->addWidget(m_pLabCylTextWr);
    master->addLayout(row3);

    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("scaCilindro"));
    // 400 high where the column has room (the dock fills it); a short
    // screen may take it down to a few colour rows, which scroll.
    scroll->setMinimumHeight(150);
    scroll->setFrameShape(QFrame::StyledPanel);
    scroll->setWidgetResizable(true);
    auto *scrollContents = new QWidget();
    scrollContents->setObjectName(QStringLiteral("wgtScrollCilContents"));
    auto *vboxMaster = new QVBoxLayout(scrollContents);
    vboxMaster->setObjectName(QStringLiteral("vboxMasterVBLCilindro"));
    vboxMaster->setSpacing(2);
    vboxMaster->setContentsMargins(0, 0, 0, 0);
    // The colour rows go into this inner layout. The stretch added after it takes the spare
    // height, so a few rows stay together at the top.
    m_pVboxColoriCilindro = new QVBoxLayout();
    m_pVboxColoriCilindro->setObjectName(QStringLiteral("vboxColoriCilindro"));
    m_pVboxColoriCilindro->setSpacing(6);
    m_pVboxColoriCilindro->setContentsMargins(2, 2, 2, 2);
    vboxMaster->addLayout(m_pVboxColoriCilindro);
    vboxMaster->addStretch(1);
    scroll->setWidget(scrollContents);
    // The only part of the column with a stretch factor, so it is the one that grows with the
    // dock.
    master->addWidget(scroll, 1);
    master->addWidget(buildArtLine(content, "line_4"));

    auto *row4 = new QHBoxLayout();
    row4->setObjectName(QStringLiteral("horizontalLayout_4"));
    row4->setSpacing(2);
    row4->setContentsMargins(2, -1, 3, 0);
    m_pButStampa = makeButton("butStampa", tr("Stampa"), QSize(90, 36), "ButPrinter.png", QSize(32, 32));
    m_pButHelp = makeButton("butHelp", tr("Help"), QSize(80, 36), "ButHelp.png", QSize(32, 32));
    m_pButSave = makeButton("butSave", tr("Salva  "), QSize(80, 36), "ButSave.png", QSize(32, 32));
    m_pButExit = makeButton("butExit", tr("Esci    "), QSize(80, 36), "ButExit.png", QSize(32, 32));
    row4->addStretch(1);
    row4->addWidget(m_pButStampa);
    row4->addWidget(m_pButHelp);
    row4->addWidget(m_pButSave);
    row4->addWidget(m_pButExit);
    master->addLayout(row4);

    setWidget(content);
    resize(504, 893);
}

// Finds a button by its object name, which is the string given to makeButton; null when no button
// has that name.
QPushButton *QDockBuildArt::button(const char *name) const
{
    return widget() ? widget()->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
}

// ---------------------------------------------------------------- binding

void QDockBuildArt::setProject(QOrvandoDoc *workDoc, QProjectImage *image, QOrvandoMachine *machine)
{
    // A null workDoc unbinds the dock: the engine is deleted, the colour rows and the blinking go,
    // and step handlers do nothing until the next binding.
    m_pWorkDoc = workDoc;
    m_pProjectDoc = workDoc ? workDoc->refProjectDoc() : nullptr;
    m_pMachine = machine;
    m_pImage = image;
    // The engine works on a private copy of the project data.
    m_pPrivateProject.reset(m_pProjectDoc ? new QProjectDoc(*m_pProjectDoc) : nullptr);
    if (m_pProjectDoc) {
        // The order matters: the skeleton is built from the scheme, so the scheme must be there
        // first.
        m_pProjectDoc->refScheme()->buildSchemeMgl();
        m_pProjectDoc->refSkel()->buildSkelMgl(m_pProjectDoc->refScheme());
        workDoc->buildMatrixDisMgl();
    }
    if (m_pAut) {
        disconnect(m_pAut, &QOrvandoAut::signalElaboraMsg, this, &QDockBuildArt::slotElaboraMsg);
        delete m_pAut;
        m_pAut = nullptr;
    }
    if (!workDoc) {
        clearColourWidgets();
        clearBlinkList();
        return;
    }
    // The engine gets a plain pointer to the private copy, which the dock goes on owning; that is
    // why both are made anew at each binding.
    m_pAut = new QOrvandoAut(workDoc, m_pPrivateProject.get());
    connect(m_pAut, &QOrvandoAut::signalElaboraMsg, this, &QDockBuildArt::slotElaboraMsg);
    if (m_pProjectDoc->hasProjectAssociaPatConfirmed())
        m_pAut->setupGuiDataBldToDef();
    // Bound only for its engine (free-command mode, the command plane of a
    // hidden dock), the workflow is left alone: its first step would clear
    // the progress of a project whose module files are missing, and the
    // free-mode save would keep that. Opening the article build shows the
    // dock first and so resets it.
    if (!isHidden())
        resetWorkflow();
    setWindowTitle(tr("Costruzione articolo : ") + m_pProjectDoc->refDocInfo()->getName());
}

void QDockBuildArt::refresh()
{
    resetWorkflow();
}

// True means that the caller may go on. Nothing is asked when there is no window or no change, and
// any answer but No counts as consent.
bool QDockBuildArt::confirmDiscard()
{
    if (!m_pWindow || !m_pWindow->isBuildArtModified())
        return true;
    return QOrvandoMessageBox::execModified() != QMessageBox::No;
}

QString QDockBuildArt::pathFileName() const
{
    return m_pProjectDoc ? m_pProjectDoc->getPathFileName() : QString();
}

// The flag itself belongs to the project window; the dock only keeps its Save button in line with
// it.
void QDockBuildArt::markModified()
{
    if (m_pWindow)
        m_pWindow->setBuildArtModified(true);
    m_pButSave->setEnabled(true);
}

bool QDockBuildArt::isLockAllowed() const
{
    // The null test comes first and guards the calls after it, so without a project the lock is
    // refused.
    return m_pProjectDoc && !m_pProjectDoc->scsIsModeControl() && !m_pProjectDoc->isProtectedMode()
        && !m_pProjectDoc->refDataEla()->hasElaboraRecoverCmdNewProject();
}

void QDockBuildArt::resetWorkflow()
{
    if (!m_pProjectDoc)
        return;
    // The rows must exist before restoreSteps, because setStep asks them whether every colour has
    // a module.
    buildColourList();
    m_pButLockElaDef->setCheckable(true);
    m_pButLockElaDef->setChecked(false);
    m_pButLockElaDef->setEnabled(isLockAllowed());
    m_pButLockElaDef->setIcon(buildArtIcon("lockClosed.png"));
    m_pButRielabora->setEnabled(m_pButLockElaDef->isChecked());
    m_pButSave->setEnabled(m_pWindow && m_pWindow->isBuildArtModified());
    // The style that ends a blink is copied from the Exit button, which is never in the blink
    // list. It has to be known before restoreSteps, since setStep already uses it.
    m_strNormalStyle = m_pButExit->styleSheet();
    restoreSteps();
}

QGraphicToolsShell *QDockBuildArt::mainWindow() const
{
    // Callers take null as "no main window", and a window without its main widget counts as none.
    return m_pMainWidget ? m_pMainWindow : nullptr;
}

// ---------------------------------------------------------------- colours

void QDockBuildArt::buildColourList()
{
    if (!m_pProjectDoc || !m_pMachine)
        return;
    const QMachineInfo *info = m_pProjectDoc->refMachineInfo();
    QMapDockColors *map = mainWindow() ? mainWindow()->mapDockColorsProject() : nullptr;
    // The map only decides whether the list is built; the colours of the rows come from the
    // machine setting.
    if (!map || !map->find(info->getMachineName(), info->nameCfgNoDescription()))
        return;
    clearColourWidgets();
    const bool editable = !m_pProjectDoc->modeScsCtrlOrProtected();
    const QMacSetting *setting = m_pMachine->refMacSetting();
    const QString archDir = m_pProjectDoc->getProjArchDir();
    for (int i : m_pProjectDoc->listProjectColors(kBuildArtColourOrder)) {
        auto *w = new ColourWidget(m_pWorkDoc, m_pMachine, this);
        w->setIndexColor(i);
        w->setRgb(setting ? setting->colorRgb(0, i) : 0);
        w->setCboAssColorEnabled(editable);
        // A colour without an association still gets its row, but one with no module document, and
        // that holds the workflow at its start.
        const QString module = m_pProjectDoc->refModuleAssociations()->moduleAssoc(i);
        w->setModuleName(module);
        if (!module.isEmpty()) {
            // The result is not needed here: a file that cannot be read leaves the row without a
            // module, which allColoursHaveModule notices later.
            w->associaModule(archDir + QLatin1Char('/') + module);
            w->updateModulePreview(false);
        }
        w->updateComboBox();
        addColourWidget(w);
    }
}

void QDockBuildArt::addColourWidget(ColourWidget *w)
{
    m_pVboxColoriCilindro->addWidget(w);
    m_colourWidgets.append(w);
    connect(w, &ColourWidget::signalWgtModuleAssOperation, this, &QDockBuildArt::slotWgtModuleAssOperation);
    connect(w, &ColourWidget::signalWgtModuleAssModified, this, &QDockBuildArt::slotWgtModuleAssModified);
    connect(w, &ColourWidget::signalWgtModuleAssCopied, this, &QDockBuildArt::slotWgtModuleAssCopied);
    connect(w, &ColourWidget::signalWgtModuleAllName, this, &QDockBuildArt::slotWgtModuleAllName);
    connect(w, &ColourWidget::signalWgtModuleAllProj, this, &QDockBuildArt::slotWgtModuleAllProj);
}

void QDockBuildArt::clearColourWidgets()
{
    // Each row is taken out of the layout, cut off from its signals and deleted at once, so this
    // must not run from a slot that one of the rows has called. slotWgtModuleAssOperation respects
    // that by moving the workflow without building the rows again.
    for (ColourWidget *w : std::as_const(m_colourWidgets)) {
        m_pVboxColoriCilindro->removeWidget(w);
        w->setParent(nullptr);
        w->disconnect();
        disconnect(w, nullptr, this, nullptr);
        delete w;
    }
    m_colourWidgets.clear();
}

// An empty list gives true, so a project without colour rows counts as complete.
bool QDockBuildArt::allColoursHaveModule() const
{
    for (const ColourWidget *w : m_colourWidgets)
        if (!w->refModuleDoc())
            return false;
    return true;
}

// ---------------------------------------------------------------- steps

namespace {
// These bits name buttons, not steps, although the numbers overlap: 0x10 is the Associa Guidafili
// button here, while 0x10 in the step column of the table is a status bit. BUpToGuiMap comes to
// 0xE and BUpToGuiAssoc to 0x1E.
enum BuildArtButtons : unsigned {
    BAssociaPat = 0x1, BScarico = 0x2, BPianoMaglia = 0x4, BMappa = 0x8, BAssociaGui = 0x10,
    BElabora = 0x20, BPianoComandi = 0x40,
    BUpToGuiMap = BScarico | BPianoMaglia | BMappa,
    BUpToGuiAssoc = BUpToGuiMap | BAssociaGui
};

// Per step: the bits it clears, the bits it sets, the buttons it enables,
// whether the lock may be offered, and the button that blinks.
struct BuildArtStepRow
{
    quint32 step;
    quint32 clear;
    quint32 set;
    unsigned enable;
    bool lock;
    unsigned blink;
};

// A step clears the bits of the steps that depend on it, so doing an early step again drops the
// later results. With status 0x1338, step 0x20 clears 0x1000, 0x200 and 0x100 and leaves 0x38. The
// rows are found by their step value, so their order in the table has no effect.
constexpr BuildArtStepRow kBuildArtSteps[] = {
    {0x8, 0x10 | 0x20 | 0x100 | 0x200 | 0x400 | 0x1000 | 0x100000, 0x8, 0, false, 0},
    {0x10, 0x20 | 0x100 | 0x200 | 0x400 | 0x1000 | 0x100000, 0x10, BScarico, false, BScarico},
    {0x20, 0x100 | 0x200 | 0x400 | 0x1000 | 0x100000, 0x20, BUpToGuiMap, false, BMappa},
    {0x100, 0x200 | 0x400 | 0x1000 | 0x100000, 0x100, BUpToGuiAssoc, false, BAssociaGui},
    {0x1000, 0x200 | 0x400 | 0x100000, 0x1000, BUpToGuiAssoc | BElabora, true, BElabora},
    {0x200, 0x400, 0x200, BUpToGuiAssoc | BPianoComandi, true, BPianoComandi},
    {0x400, 0x100000, 0x400, BUpToGuiAssoc | BPianoComandi, true, BPianoComandi},
    {0x100000, 0x400, 0x100000 | 0x200, BUpToGuiAssoc | BPianoComandi | BElabora, true, BPianoComandi},
};
} // namespace

// Works in three moves: everything is switched off, the new status and buttons are worked out from
// the step, and the status is written back. For step 0 `value` says what changed in the colour
// rows; for StepCommand it may carry StepScsModified. A step that is not in the table leaves the
// status as it was and the step buttons disabled.
void QDockBuildArt::setStep(quint32 step, quint32 value)
{
    clearBlinkList();
    const QList<QPushButton *> stepButtons = {m_pButAssociaPat, m_pButScaricoMaglia, m_pButPianoMaglia,
                                              m_pButMappaGuidafili, m_pButAssociaGuidafili, m_pButElabora,
                                              m_pButPianoComandi, m_pButRielabora, m_pButLockElaDef};
    for (QPushButton *b : stepButtons)
        b->setEnabled(false);
    // Each step closes the lock again, so Rielabora stays off until the user opens it anew.
    m_pButLockElaDef->setIcon(buildArtIcon("lockClosed.png"));
    m_pButLockElaDef->setChecked(false);

    const bool lockAllowed = isLockAllowed();
    const bool complete = allColoursHaveModule();
    const quint32 W = m_pProjectDoc ? m_pProjectDoc->getProjectStatus() : 0;
    quint32 status = W;
    const std::pair<unsigned, QPushButton *> byBit[] = {
        {BAssociaPat, m_pButAssociaPat}, {BScarico, m_pButScaricoMaglia}, {BPianoMaglia, m_pButPianoMaglia},
        {BMappa, m_pButMappaGuidafili}, {BAssociaGui, m_pButAssociaGuidafili}, {BElabora, m_pButElabora},
        {BPianoComandi, m_pButPianoComandi}};
    // Only switches on and never off; it counts on the loop above having disabled all the step
    // buttons.
    auto apply = [&](unsigned enable, unsigned blink) {
        for (const auto &b : byBit) {
            if (enable & b.first)
                b.second->setEnabled(true);
            if (blink & b.first)
                m_blinkList.append(b.second);
        }
    };

    if (step == 0) {
        if (complete) {
            // Values 1, 2 and 4 match the mask 0x7: the association itself changed, so the status
            // shrinks to StepStart alone. Values 0 and 8 miss the mask, and the progress made so
            // far is kept.
            status = (value & 0x7) ? quint32(StepStart) : (W | StepStart);
            apply(BAssociaPat, BAssociaPat);
        } else {
            // One colour without a module is enough to drop all progress and to leave the step
            // buttons disabled.
            status = 0;
        }
    } else {
        for (const BuildArtStepRow &row : kBuildArtSteps) {
            if (row.step != step)
                continue;
            // All bits outside the two masks pass through from the old status.
            status = (W & ~row.clear) | row.set;
            // slotCloseDockCommand passes this value after saving the commands. The bit is then
            // dropped, and as the blinking depends on it, the Piano Comandi button stays enabled
            // but no longer blinks.
            if (step == StepCommand && value == StepScsModified)
                status &= ~quint32(StepScsModified);
            unsigned blink = row.blink;
            if (step == StepCommand && !(status & StepScsModified))
                blink = 0;
            apply(row.enable, blink);
            if (row.lock && lockAllowed)
                m_pButLockElaDef->setEnabled(true);
            m_pButRielabora->setEnabled(row.lock && m_pButLockElaDef->isChecked());
            break;
        }
    }
    // Written into the project data, so inside a StepRun the new status lasts only if the run is
    // committed.
    if (m_pProjectDoc)
        m_pProjectDoc->setProjectStatus(status);
    m_pLabCylIconWr->setVisible(!complete);
    m_pLabCylTextWr->setVisible(!complete);
    // Started by the first step and then left running; later steps only change the list it works
    // on.
    if (m_nBlinkTimer < 0)
        m_nBlinkTimer = startTimer(kBuildArtBlinkMs);
}

void QDockBuildArt::restoreSteps()
{
    // Step 0 comes first because it checks the modules: if one is missing the status becomes 0,
    // and the loop below finds no bit to replay.
    setStep(0, 0);
    const quint32 W = m_pProjectDoc ? m_pProjectDoc->getProjectStatus() : 0;
    // W is a snapshot, so a bit that an early replay clears is set again by its own turn. With
    // 0x38, step 0x8 clears 0x10 and 0x20, and the next two steps restore them. The order follows
    // what the rows clear: 0x1000 has to precede 0x200, which it would wipe out. The last bit
    // replayed decides the buttons.
    for (quint32 bit : {0x8u, 0x10u, 0x20u, 0x100u, 0x1000u, 0x200u, 0x100000u, 0x400u})
        if (W & bit)
            setStep(bit, 0);
}

void QDockBuildArt::clearBlinkList()
{
    // The last tick may have left a button yellow, so the style is put back before the button is
    // forgotten.
    for (QPushButton *b : std::as_const(m_blinkList))
        b->setStyleSheet(m_strNormalStyle);
    m_blinkList.clear();
}

void QDockBuildArt::stopBlink()
{
    if (m_nBlinkTimer >= 0)
        killTimer(m_nBlinkTimer);
    // The negative value tells the next setStep to start a new timer.
    m_nBlinkTimer = -1;
    clearBlinkList();
}

QString QDockBuildArt::blinkStyleSheet()
{
    return QStringLiteral(
        "* { background-color: yellow; border:\t1px solid #8f8f91; border-radius:\t5px; padding: 5px; }");
}

void QDockBuildArt::timerEvent(QTimerEvent *event)
{
    // Timers of the base class arrive here too and must be passed on.
    if (event->timerId() != m_nBlinkTimer) {
        QDockWidget::timerEvent(event);
        return;
    }
    const QString style = m_bBlinkPhase ? blinkStyleSheet() : m_strNormalStyle;
    for (QPushButton *b : std::as_const(m_blinkList))
        b->setStyleSheet(style);
    m_bBlinkPhase = !m_bBlinkPhase;
}

// ---------------------------------------------------------------- step buttons

void QDockBuildArt::reportEngineFailure()
{
    const QString why = m_pAut ? m_pAut->lastError() : QString();
    // While the progress window is open, errors are shown there by slotElaboraMsg, so a box is
    // opened only when it is not visible. An engine without a reason gives no message.
    if (!why.isEmpty() && !m_pProgress->isVisible())
        QOrvandoMessageBox::ShowInfoMessage(why);
}

void QDockBuildArt::onButAssociaPatClicked()
{
    StepRun run(this);
    if (!run.started())
        return;
    QWaitCursor wait;
    if (!m_pAut->buildMglPlanePatInfo()) {
        wait.release();
        reportEngineFailure();
        return;
    }
    QStringList broken;
    // The list is filled by the check and shown only when it names a rule; a failure with an empty
    // list ends quietly. In either case nothing is committed, and the project data go back once
    // the handler ends.
    if (m_pAut->verifyModuleRules(broken)) {
        wait.release();
        run.complete(StepAssociaPat);
        // The association closes two steps in one click: complete() keeps the data and records the
        // first, and this call moves on to the next.
        setStep(StepAssociaPatNext, 0);
        markModified();
        return;
    }
    wait.release();
    if (!broken.isEmpty())
        QOrvandoMessageBox::execModuleRulesAdvisor(broken);
}

void QDockBuildArt::onButScaricoMagliaClicked()
{
    StepRun run(this);
    if (!run.started())
        return;
    QDlgMglScarico dialog(m_pWorkDoc, !m_pProjectDoc->hasProjectScaricoConfirmed());
    // Only the result 1 confirms. After any other result the run ends without a commit, which
    // undoes what was changed in the project data.
    if (dialog.exec() != 1)
        return;
    run.complete(StepScarico);
}

void QDockBuildArt::onButPianoMagliaClicked()
{
    StepRun run(this);
    if (!run.started() || !run.buildStitchPlane())
        return;
    // Only a view: the stitch plane built for it stays, nothing is marked.
    run.commit();
    const QVector<uchar> cells = m_pProjectDoc->refDataEla()->stitchData;
    QDlgMaglia dialog(m_pWorkDoc, QSize(m_pProjectDoc->getWidth(), m_pProjectDoc->projectElaLines()), cells);
    dialog.exec();
}

void QDockBuildArt::onButMappaGuidafiliClicked()
{
    StepRun run(this);
    if (!run.started())
        return;
    QWaitCursor wait;
    if (!run.buildStitchPlane(&wait))
        return;
    QDlgGuiMap dialog(m_pWorkDoc, m_pAut, !m_pProjectDoc->hasProjectGuiConfirmed());
    // The cursor stays on while the dialog is being built and goes before the user has to work in
    // it.
    wait.release();
    if (dialog.exec() == 0)
        return;
    // The yarn-guide plane is built after the dialog is accepted. If that fails, the dialog's
    // changes to the project data are dropped as well, because the run is not committed.
    if (!m_pAut->buildGuiPlane(true)) {
        reportEngineFailure();
        return;
    }
    run.complete(StepGuiMap);
}

void QDockBuildArt::onButAssociaGuidafiliClicked()
{
    StepRun run(this);
    if (!run.started() || !run.buildStitchPlane())
        return;
    // The setup is cleaned only while this step is unconfirmed, so opening it again later shows
    // the earlier choices. The cleaning must come before the dialog is created.
    const bool newSetup = !m_pProjectDoc->hasProjectAssociaAccConfirmed();
    if (newSetup)
        m_pAut->cleanGuiSetup();
    QDlgGuiAssoc dialog(m_pWorkDoc, newSetup, m_pProjectDoc->modeScsCtrlOrProtected());
    if (dialog.exec() == 0)
        return;
    run.complete(StepGuiAssoc);
}

void QDockBuildArt::prepareProgress(const QString &windowTitle, const QString &titleLabel)
{
    m_pProgress->resetAll();
    m_pProgress->setWindowTitle(windowTitle);
    m_pProgress->setTitleLabel(titleLabel);
    // A window that is already open is used again where it stands, so it does not jump back to the
    // centre.
    if (!m_pProgress->isVisible()) {
        m_pProgress->centerWindow();
        m_pProgress->show();
    }
}

// True lets the elaboration go on. It is refused, with a message, only when panels 1 and 2 of the
// feed both have a guide, and both guides are present in the project's setup and in the machine's
// yarn group. The first of these conditions that fails ends the check with true.
bool QDockBuildArt::checkYarnGuidePanels()
{
    QProjectDoc *P = m_pProjectDoc;
    const int feed = P->refScaricoDoc()->getCadScarico();
    const QCadGuiCfg *cfg = P->refGuiMap()->refScaricoCadGuiCfg(feed);
    if (!cfg || !cfg->hasGuiPanel(1) || !cfg->hasGuiPanel(2))
        return true;
    const int g1 = cfg->getGuiPanel(1);
    const int g2 = cfg->getGuiPanel(2);
    const QMacYarns *yarns = m_pMachine ? m_pMachine->refMacYarns() : nullptr;
    const QMacYarnGroup *group = yarns ? yarns->refYarnGroup(2) : nullptr;
    const QProjectGuiSetup *setup = P->refProjectGuiSetup();
    if (!setup->hasGuiPinza(feed, g1) || !group || !group->hasGuide(g1))
        return true;
    if (!setup->hasGuiPinza(feed, g2) || !group->hasGuide(g2))
        return true;
    QOrvandoMessageBox::execProjectElabAdvisor(4, QString(), QString());
    return false;
}

void QDockBuildArt::reportLostCommands()
{
    const QProjectDataEla *ela = m_pProjectDoc->refDataEla();
    if (!ela->lostCommands.isEmpty()) {
        QString text;
        const QMacCommand *catalogue = m_pMachine ? m_pMachine->refMacCommand() : nullptr;
        for (int number : ela->lostCommands) {
            // A command that the catalogue does not know, or a missing catalogue, shows the bare
            // number instead of a name.
            const QMacDeviceInfo *info = catalogue ? catalogue->refDeviceInfo(1, number) : nullptr;
            text += (info ? info->commandName() : QString::number(number)) + QLatin1Char('\n');
        }
        QOrvandoMessageBox::execModifyProjAdvisor(0, text, 0);
    }
    // Bit 1 stands for commands lost and bit 2 for commands set to default, whether in steps or
    // strips. A lost step together with a strip set to default gives 3, and both facts go into one
    // message.
    int flags = 0;
    if (ela->hasElaboraRecoverCmdStepLost() || ela->hasElaboraRecoverCmdStripLost())
        flags |= 1;
    if (ela->hasElaboraRecoverCmdStepToDefault() || ela->hasElaboraRecoverCmdStripToDefault())
        flags |= 2;
    if (flags)
        QOrvandoMessageBox::execModifyProjAdvisor(1, QString(), flags);
}

void QDockBuildArt::onButElaboraClicked()
{
    StepRun run(this);
    if (!run.started() || !checkYarnGuidePanels())
        return;
    const QString title = m_pProjectDoc->projectTitle();
    // The window has to be ready before the engine starts, since the engine reports into it
    // through slotElaboraMsg.
    prepareProgress(tr("Elaborazione Progetto : %1").arg(title), title);
    if (!m_pAut->buildMglPlane(true))
        return;
    // Both values are read before projectElaborate runs, so they describe the project as it went
    // in.
    const bool recover = m_pProjectDoc->refDataEla()->hasElaboraRecoverCmdNewProject();
    const bool first = m_pProjectDoc->isProjectFirstElabora();
    if (!m_pAut->projectElaborate(first))
        return;
    // From here on the result is kept, whatever the user does with the messages that follow. The
    // step itself is set after them, which is why complete() is not used.
    run.commit();
    if (!recover)
        reportLostCommands();
    setStep(StepElabora, 0);
    markModified();
}

void QDockBuildArt::onButLockElaDefClicked()
{
    // The click has already toggled the button, so this is the new state. The next setStep closes
    // the lock again.
    const bool open = m_pButLockElaDef->isChecked();
    m_pButLockElaDef->setIcon(buildArtIcon(open ? "lockOpen.png" : "lockClosed.png"));
    m_pButRielabora->setEnabled(open);
}

void QDockBuildArt::onButRielaboraClicked()
{
    StepRun run(this);
    if (!run.started() || !checkYarnGuidePanels())
        return;
    // Asked before the engine is called, so answering No costs nothing but the restored backup.
    if (QOrvandoMessageBox::execProjectElabAdvisor(1, QString(), QString()) == QMessageBox::No)
        return;
    QString name = m_pProjectDoc->refDocInfo()->getName();
    // The name loses its ending for the titles: "calza.orv" gives "calza" in the window title and
    // "CALZA" in the label.
    name.remove(QStringLiteral(".orv"));
    prepareProgress(tr("Rielaborazione Progetto : %1").arg(name), name.toUpper());
    if (!m_pAut->buildMglPlane(true))
        return;
    // Must come before the elaboration, which is run with a fixed true here, whereas
    // onButElaboraClicked passes what isProjectFirstElabora says.
    m_pProjectDoc->resetMovXcgSele();
    if (!m_pAut->projectElaborate(true))
        return;
    run.complete(StepElaboraDef);
}

void QDockBuildArt::onButPianoComandiClicked()
{
    // No StepRun is opened, because the work on the commands outlasts this handler: it ends in
    // slotCloseDockCommand. The flag is still tested, so that it cannot begin in the middle of
    // another step.
    if (m_bStepRunning || !m_pAut)
        return;
    if (!m_pAut->enterPlaneCommand()) {
        reportEngineFailure();
        return;
    }
    // Built before the signal, so that a directly connected view finds it ready.
    m_pAut->buildGuiPlaneSim();
    emit signalViewCommand(true, pathFileName());
}

// ---------------------------------------------------------------- command plane

void QDockBuildArt::slotApplyDockCommand()
{
    if (!m_pAut)
        return;
    // The commands are applied first, and the stitch plane and the movements are then worked out
    // from them. A failure of either checked call is reported and ends the slot, so
    // signalRefreshCommand is sent only after the whole sequence.
    if (!m_pAut->applyPlaneCommands()) {
        reportEngineFailure();
        return;
    }
    if (QGraphicToolsShell *main = mainWindow())
        main->updateActiveScene();
    if (!m_pAut->buildMglPlane(true)) {
        reportEngineFailure();
        return;
    }
    m_pAut->projectElaborateMovXcgSele();
    if (QGraphicToolsShell *main = mainWindow()) {
        QChildWindow *active = main->activeChild();
        auto *project = dynamic_cast<QProjectChildWindow *>(active);
        // Only a window that is showing the stitch plane is redrawn. The request goes through its
        // title strip, as a click would, but without touching the highlight.
        if (project && project->plane() == eProjViewPlaneStitch && project->titleStrip())
            project->titleStrip()->emitActionDrawView(eProjViewPlaneStitch);
    }
    emit signalRefreshCommand();
}

void QDockBuildArt::slotCloseDockCommand(bool ok)
{
    if (m_pAut) {
        if (ok) {
            if (m_pAut->savePlaneCommand()) {
                // Reached only when the save succeeds; cancelling leaves the step and the modified
                // mark unchanged.
                setStep(StepCommand, StepScsModified);
                markModified();
            } else {
                reportEngineFailure();
            }
        } else {
            m_pAut->closePlaneCommand();
        }
    }
    emit signalViewCommand(false, pathFileName());
}

// ---------------------------------------------------------------- bottom row

void QDockBuildArt::onButSaveClicked()
{
    QWaitCursor wait;
    // Directly connected slots have finished when this returns, so the wait cursor covers their
    // work.
    emit signalSaveBuildArt();
    if (m_pWindow)
        m_pWindow->setBuildArtModified(false);
    m_pButSave->setEnabled(false);
    wait.release();
    // Once the commands are confirmed, saving also ends the article build; before that the dock
    // stays open for the next step.
    if (m_pProjectDoc && m_pProjectDoc->hasProjectCommandConfirmed()) {
        clearBlinkList();
        emit signalCloseBuildArt(true);
    }
}

void QDockBuildArt::onButExitClicked()
{
    // The question comes only when there are changes, and No keeps the dock open.
    if (m_pWindow && m_pWindow->isBuildArtModified() && QOrvandoMessageBox::execModified() == QMessageBox::No)
        return;
    clearBlinkList();
    emit signalCloseBuildArt(false);
}

void QDockBuildArt::onButHelpClicked()
{
    m_pHelp->display(m_strHelpText);
}

void QDockBuildArt::onButStampaClicked()
{
}

// ---------------------------------------------------------------- colour widgets

void QDockBuildArt::slotWgtModuleAssOperation(qint32 nOperation)
{
    // Turns the row's operation code into the `value` of step 0. Codes 0, 1, 2 and 7 become 1, 2
    // and 4, which restart the workflow; code 6 becomes 8, which keeps the progress. Any other
    // code returns without marking a change.
    quint32 value = 0;
    switch (nOperation) {
    case 0: value = 1; break;
    case 1: value = 2; break;
    case 2:
    case 7: value = 4; break;
    case 6: value = 8; break;
    default: return;
    }
    setStep(0, value);
    markModified();
}

// Brings the other rows in line after one row has changed its module. Rows with the same path load
// the file again, so the change must already be on disk. The row that holds the changed document
// is skipped, as it is up to date.
void QDockBuildArt::slotWgtModuleAssModified(QModuleDocC *pModifiedModuleDoc)
{
    if (!pModifiedModuleDoc)
        return;
    const QString path = pModifiedModuleDoc->getPathFileName();
    for (int k = m_colourWidgets.size() - 1; k >= 0; --k) {
        ColourWidget *w = m_colourWidgets.at(k);
        QModuleDocC *doc = w->refModuleDoc();
        if (doc == pModifiedModuleDoc)
            continue;
        if (doc && doc->getPathFileName() == path)
            w->associaModule(path);
        w->updateModulePreview(false);
        w->setupUiGuiMap();
    }
}

void QDockBuildArt::slotWgtModuleAssCopied(QModuleDocC *pModuleDocCopy)
{
    for (int k = m_colourWidgets.size() - 1; k >= 0; --k)
        m_colourWidgets.at(k)->setCopyModule(true, pModuleDocCopy);
}

void QDockBuildArt::slotWgtModuleAllName(QString sPathModuleRef, QString sPathModuleNew)
{
    for (int k = m_colourWidgets.size() - 1; k >= 0; --k) {
        ColourWidget *w = m_colourWidgets.at(k);
        // The document is tested first, because a row may have no module.
        if (w->refModuleDoc() && w->refModuleDoc()->getPathFileName() == sPathModuleRef)
            w->replaceModuleGf(sPathModuleNew);
    }
}

void QDockBuildArt::slotWgtModuleAllProj(ColourWidget *pWgtModuleAssocRef, QString sPathModuleRef,
                                         QString sPathModuleNew)
{
    QMap<QString, int> others; // path -> first widget met that uses it
    // First pass: rows that use the old module take the new one, and each other path is noted
    // once, however many rows share it.
    for (int k = m_colourWidgets.size() - 1; k >= 0; --k) {
        ColourWidget *w = m_colourWidgets.at(k);
        if (!w->refModuleDoc())
            continue;
        const QString path = w->refModuleDoc()->getPathFileName();
        if (path == sPathModuleRef)
            w->replaceModuleGf(sPathModuleNew);
        else if (!others.contains(path))
            others.insert(path, k);
    }
    if (!pWgtModuleAssocRef)
        return;
    // Second pass: the row that asked handles each noted file once. With rows using a, b, b and c,
    // and a being replaced, this runs for b and for c.
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        pWgtModuleAssocRef->replaceInsideModuleGf(it.key());
}

// ---------------------------------------------------------------- progress

void QDockBuildArt::slotElaboraMsg(const int nElaboraStatId, const int nMaxStep, const int nStep, const int nIdxDesc,
                                   const QString &sDesc)
{
    // Status 1 opens a phase with its range, 2 advances it, 3 ends it and closes the window, and 4
    // adds an error. After an error the window stays open for reading, and the user is allowed to
    // close it.
    switch (nElaboraStatId) {
    case 1:
        m_pProgress->setRange(0, nMaxStep);
        m_pProgress->addDescription(nIdxDesc, false);
        m_pProgress->setStep(nStep);
        break;
    case 2:
        m_pProgress->addDescription(nIdxDesc, false);
        m_pProgress->setStep(nStep);
        break;
    case 3:
        m_pProgress->addDescription(nIdxDesc, true);
        m_pProgress->setStep(nStep);
        m_pProgress->forceClose();
        break;
    case 4:
        // A text sent with the message takes precedence; the index is used only when the text is
        // empty.
        if (!sDesc.isEmpty())
            m_pProgress->addError(sDesc);
        else
            m_pProgress->addError(nIdxDesc);
        m_pProgress->enableClose(true);
        break;
    default:
        m_pProgress->enableClose(true);
        break;
    }
}
