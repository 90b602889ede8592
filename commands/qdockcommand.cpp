/*
 * Builds the dock where the operator shows or hides command columns, sets the sock and oil
 * commands, filters commands, and applies and confirms the outcome. setupDock binds it to a
 * document: it rebuilds the button grids and then gives the devices of the machine's catalogue
 * their buttons. A press changes the state kept on the button and goes out as signalShowCommand,
 * while sock and oil changes also call for an Apply. Apply and OK are two stages of one sequence,
 * held in two flags, two timers and the enabled state of buttons that exist twice, in the form and
 * in the collapsed bar, so both sets have to change together.
 */
#include "qdockcommand.h"

#include "core/orvandostyles.h"
#include "core/qapplicationshell.h"
#include "qorvandomdiarea.h"

#include "qcommand.h"
#include "qdlgcmddeviceoil.h"
#include "qdlgwatchselect.h"
#include "qmaccommand.h"
#include "qmachineinfo.h"
#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandohelp.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"
#include "qprojectguisetup.h"
#include "qprojectsetup.h"
#include "qprojectstepinfo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const char *const kApplyBlinkStyle =
    "QPushButton {background-color : yellow; border : 1px solid #8f8f91; border-radius: 5px; padding: 5px;}";
const char *const kApplyBlinkStyleTool =
    "QToolButton {background-color : yellow; border : 1px solid #8f8f91; border-radius: 5px; padding: 5px;}";
const char *const kOkIcon = ":/Orvando/Resources/ButOk.png";
const char *const kOkIconV = ":/Orvando/Resources/ButOkV.png";
const char *const kOkIconYellow = ":/Orvando/Resources/ButOkYellow.png";
const char *const kOkIconVYellow = ":/Orvando/Resources/ButOkVYellow.png";
const char *const kFilterIcon = ":/Orvando/Resources/FiltroCmd.png";
const char *const kFilterIconActive = ":/Orvando/Resources/FiltroCmd_act.png";
// Dynamic property that holds a grid button's eButtonState. The press slots and storeSockStates
// read the state back from here, so a style sheet set without it would leave look and state apart.
const char *const kStateProperty = "orvandoDeviceState";

// The form's places: the dock is 200 wide, its form 196; Apply, OK and Exit
// stand under the filter row, at y 855 of the form where the dock is tall
// enough.
constexpr int kDockWidth = 200;
constexpr int kFormWidth = 196;
constexpr int kFilterRowY = 810;
// Doubles as the fixed height of the form: the filter row starts at 810 and is 36 high, so it ends
// at 846 and leaves 9 free above this edge.
constexpr int kActionRowY = 855;
constexpr int kActionRowHeight = 40;
// The least of the form a short dock shows above the action row.
constexpr int kMinFormView = 60;

// Tells whether the project has a guide set up for a strip device of the given type. The result
// means something only together with known: a type outside the listed ones returns true with known
// false, so a caller must test known before it treats the answer as a finding. The project must
// not be null.
bool guideSetUpFor(QProjectDoc *project, int type, bool *known)
{
    QProjectGuiSetup *setup = project->refProjectGuiSetup();
    *known = true;
    switch (type) {
    case 1:
        return setup->hasGuiVScs();
    case 5:
        return setup->hasGuiVMap();
    case 6:
        return setup->hasGuiUltr();
    case 8:
        return setup->hasGuiVShp();
    case 9:
        return setup->hasGuiElan();
    default:
        *known = false;
        return true;
    }
}

} // namespace

QDockCommand::QDockCommand(QWidget *mainWindow)
    : QDockWidget(mainWindow)
    , m_pMainWindow(dynamic_cast<QApplicationShell *>(mainWindow))
{
    // The order matters: setupUi creates the form's buttons and buildTitleBars those of the
    // collapsed bar, and the lines below use both. The style read from OK here is the one that
    // setApplyLook and the blink stops put back later.
    setupUi();
    m_pHelp = new QOrvandoHelp();
    buildTitleBars();
    m_strNormalStyle = m_pbOk->styleSheet();
    // Each tick flips the look, so a button is yellow for one second and normal for the next, a
    // cycle of two seconds.
    m_timerApply.setInterval(1000);
    m_timerOk.setInterval(1000);
    connect(m_pbApplica, &QPushButton::clicked, this, &QDockCommand::onButApplicaClicked);
    connect(&m_timerApply, &QTimer::timeout, this, &QDockCommand::onTimeOutBlinkApply);
    connect(&m_timerOk, &QTimer::timeout, this, &QDockCommand::onTimeOutBlinkOk);
    m_pbOk->setIcon(QIcon(QString::fromLatin1(kOkIcon)));
    connect(m_tbApply, &QToolButton::clicked, this, &QDockCommand::onButApplicaClicked);
    connect(m_tbOk, &QToolButton::clicked, this, &QDockCommand::on_butOk_clicked);
    connect(m_tbExit, &QToolButton::clicked, this, &QDockCommand::on_butExit_clicked);
    setApplyEnabled(false);
    setOkEnabled(false);
}

QDockCommand::~QDockCommand()
{
    // The cell maps hold every grid button once, whereas the maps by id only point to the same
    // buttons, so deleting through the cells frees each one a single time. A deleted child leaves
    // its Qt parent, which therefore does not delete it again.
    for (QMap<Cell, QPushButton *> *cells : {&m_pointCells, &m_stepCells, &m_oilCells, &m_sockCells})
        qDeleteAll(*cells);
    delete m_pHelp;
}

QString QDockCommand::exitWarningText()
{
    return tr("Attenzione:\nIl piano comandi o le modifiche fatte non sono state applicate al progetto e confermate "
              "con OK, continuando verranno perse.\nSei sicuro di voler uscire ?");
}

// Tells whether a document still has something to apply: its command plane was not confirmed, or
// its scs data was modified. Without a document or project, and in free-command mode, the answer
// is false. It uses no dock state, so it can be asked before a dock is set up.
bool QDockCommand::applyPendingFor(const QOrvandoDoc *doc)
{
    const QProjectDoc *project = doc ? doc->refProjectDoc() : nullptr;
    if (!project || project->isFreeCmdMode())
        return false;
    return !project->hasProjectCommandConfirmed() || project->hasProjectScsModified();
}

QString QDockCommand::styleOf(eButtonState state)
{
    switch (state) {
    case ePointShown: return glbStyleButtonBlue;
    case ePointHidden: return glbStyleButtonWhite;
    case eStripShown: return glbStyleButtonGreen;
    case eStripHidden: return glbStyleButtonLightGray;
    case eSockOn: return glbStyleSockOn;
    case eSockOff: return glbStyleSockOff;
    case eOil: return glbStyleButtonGrayLeft;
    default: return QString();
    }
}

// The one place where state and look are written together; grid buttons should change through it
// so that buttonState agrees with what is on the screen.
void QDockCommand::setButtonState(QPushButton *button, eButtonState state)
{
    button->setProperty(kStateProperty, int(state));
    button->setStyleSheet(styleOf(state));
}

QDockCommand::eButtonState QDockCommand::buttonState(const QPushButton *button)
{
    return button ? eButtonState(button->property(kStateProperty).toInt()) : eStateNone;
}

// ---------------------------------------------------------------- form

void QDockCommand::setupUi()
{
    setObjectName(QStringLiteral("QDockCommandClass"));
    setWindowTitle(tr("Comandi"));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    resize(kDockWidth, 920);
    setMinimumSize(kDockWidth, 42);
    setMaximumWidth(kDockWidth);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget"));
    // The grids, the filter and the help button scroll where the dock is
    // shorter than the form; Apply, OK and Exit stay whole under them.
    m_pForm = new QWidget();
    m_pForm->setObjectName(QStringLiteral("formContents"));
    QWidget *form = m_pForm;

    auto label = [form](const char *name, const QString &text, int y) {
        auto *l = new QLabel(text, form);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(0, y, kFormWidth, 16);
    };
    // Makes a scroll area at a fixed place and hands its grid layout back through the last
    // argument. The inner widget needs its layout before it goes into the area, because
    // setWidgetResizable lets the area size it from that layout.
    auto area = [form](const char *name, const char *contentsName, const char *gridName, int y, int h,
                       QGridLayout **grid) {
        auto *a = new QScrollArea(form);
        a->setObjectName(QString::fromLatin1(name));
        a->setGeometry(0, y, 180, h);
        a->setWidgetResizable(true);
        auto *inner = new QWidget();
        inner->setObjectName(QString::fromLatin1(contentsName));
        *grid = new QGridLayout(inner);
        (*grid)->setObjectName(QString::fromLatin1(gridName));
        (*grid)->setSpacing(5);
        (*grid)->setContentsMargins(5, 0, 5, 0);
        a->setWidget(inner);
    };
    label("labPoint", tr("Comandi da disegno"), 0);
    area("scrollAreaPoint", "scrollAreaWidgetContentsPoint", "gridPoint", 20, 300, &m_gridPoint);
    label("labStep", tr("Comandi da step"), 325);
    area("scrollAreaStep", "scrollAreaWidgetContentsStep", "gridStep", 350, 225, &m_gridStep);
    label("labSock", tr("Comandi articolo"), 585);
    area("scrollAreaSock", "scrollAreaWidgetContentsSock", "gridSock", 605, 48, &m_gridSock);
    area("scrollAreaCheck", "scrollAreaWidgetContentsCheck", "gridCheck", 655, 140, &m_gridCheck);

    const QSize icon32(32, 32);
    m_pbFiltro = QOrvExtIconButton::place(form, QStringLiteral("butFiltro"), QRect(0, kFilterRowY, 120, 36),
                                          QString::fromLatin1(kFilterIcon), icon32, tr("Filtro\nComandi"));
    m_pbHelp = QOrvExtIconButton::place(form, QStringLiteral("butHelp"), QRect(124, kFilterRowY, 72, 36),
                                        QStringLiteral("ButHelp.png"), icon32);
    // The size is fixed because placeParts compares this height with the room in the dock to
    // decide whether the form has to scroll.
    m_pForm->setFixedSize(kFormWidth, kActionRowY);

    m_pFormScroll = new QScrollArea(content);
    m_pFormScroll->setObjectName(QStringLiteral("scrollAreaForm"));
    m_pFormScroll->setFrameShape(QFrame::NoFrame);
    m_pFormScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pFormScroll->setWidget(m_pForm);

    // The action row is a sibling of the scroll area and not a part of the form, which is what
    // keeps it in view while the form scrolls. Its buttons fill the width of 196: 0 to 90, 90 to
    // 158 and 160 to 196.
    m_pActionRow = new QWidget(content);
    m_pActionRow->setObjectName(QStringLiteral("actionRow"));
    m_pActionRow->setFixedSize(kFormWidth, kActionRowHeight);
    m_pbApplica = QOrvExtIconButton::place(m_pActionRow, QStringLiteral("butApplica"), QRect(0, 0, 90, 36),
                                           QStringLiteral("ButCheckOk.png"), icon32, tr("Applica"));
    m_pbOk = QOrvExtIconButton::place(m_pActionRow, QStringLiteral("butOk"), QRect(90, 0, 68, 36),
                                      QString::fromLatin1(kOkIcon), QSize(64, 32));
    m_pbExit = QOrvExtIconButton::place(m_pActionRow, QStringLiteral("butExit"), QRect(160, 0, 36, 36),
                                        QStringLiteral("ButExit.png"), icon32);
    connect(m_pbFiltro, &QPushButton::clicked, this, &QDockCommand::on_butFiltro_clicked);
    connect(m_pbHelp, &QPushButton::clicked, this, &QDockCommand::on_butHelp_clicked);
    connect(m_pbOk, &QPushButton::clicked, this, &QDockCommand::on_butOk_clicked);
    connect(m_pbExit, &QPushButton::clicked, this, &QDockCommand::on_butExit_clicked);
    // The content has to be the dock's widget before setHelpText runs, since that method and
    // placeParts reach it through widget().
    setWidget(content);
    setHelpText(tr("Help  "));
}

// Breaks a text into lines by trial: each word is put on the button together with the lines so far
// and the button is measured, so font and icon count too. A line takes its first word whatever its
// width, so a word is never split. The button is left with the last text tried, and the caller
// must set the returned one.
QString QDockCommand::wrappedToWidth(QPushButton *button, const QString &text, int width)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString done;
    QString line;
    for (const QString &word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        button->setText(done + longer);
        if (line.isEmpty() || QOrvExtModal::widthForContents(button) <= width) {
            line = longer;
            continue;
        }
        done += line + QLatin1Char('\n');
        line = word;
    }
    return done + line;
}

void QDockCommand::setHelpText(const QString &text)
{
    m_pbHelp->setText(text);
    // The filter button is measured first because the help button starts 4 to its right. With the
    // least widths, 120 and 72, help starts at 124 and ends at 196, which just fits the form; a
    // filter button of 130 would need 206 and sends help to its own row.
    const int filterWidth = qMax(120, QOrvExtModal::widthForContents(m_pbFiltro));
    m_pbFiltro->resize(filterWidth, m_pbFiltro->height());
    const int helpX = filterWidth + 4;
    const int helpWidth = qMax(72, QOrvExtModal::widthForContents(m_pbHelp));
    if (helpX + helpWidth <= kFormWidth) {
        // Help moves between two parents, the scrolling form and the dock's content. Qt hides a
        // widget whose parent changes, hence the show() after both branches.
        m_pbHelp->setParent(m_pForm);
        m_pbHelp->setGeometry(helpX, kFilterRowY, helpWidth, 36);
        m_nHelpRowHeight = 0;
    } else {
        // A help text longer than the place beside the filter gets a row of
        // its own under Apply, OK and Exit, on as many lines as it needs.
        m_pbHelp->setParent(widget());
        m_pbHelp->setText(wrappedToWidth(m_pbHelp, text, kFormWidth));
        m_pbHelp->resize(kFormWidth, qMax(36, m_pbHelp->sizeHint().height()));
        // The 4 is the gap under the help button. placeParts takes this height off the room for
        // the form, and zero means that help stands beside the filter.
        m_nHelpRowHeight = m_pbHelp->height() + 4;
    }
    m_pbHelp->show();
    // The minimum keeps room for the least view of the form, the action row and a help row if
    // there is one: 60 + 40 = 100 without the help row.
    widget()->setMinimumSize(kFormWidth, kMinFormView + kActionRowHeight + m_nHelpRowHeight);
    placeParts();
}

void QDockCommand::placeParts()
{
    // Resize events can come while the dock is still being built, so there may be no content or
    // form to place yet.
    QWidget *content = widget();
    if (!content || !m_pForm)
        return;
    const int formHeight = m_pForm->height();
    // The form gets what the action and help rows leave, between 60 and its own height. Without a
    // help row, a content height of 700 gives 660, so the form scrolls and the buttons stand at y
    // 660; a height of 920 gives 880, cut to 855, and nothing scrolls.
    const int shown = qBound(kMinFormView, content->height() - kActionRowHeight - m_nHelpRowHeight, formHeight);
    const bool scrolls = shown < formHeight;
    // A scrolling form keeps its full width beside the scroll bar.
    if (!(features() & QDockWidget::DockWidgetVerticalTitleBar)) {
        const int width = kDockWidth + (scrolls ? m_pFormScroll->verticalScrollBar()->sizeHint().width() : 0);
        // Setting the width can cause another resize event, which comes back here; the comparison
        // ends that round once the width is right. In the collapsed state this block is skipped,
        // or the dock would spring back from its narrow width.
        if (maximumWidth() != width)
            setFixedWidth(width);
    }
    m_pFormScroll->setGeometry(0, 0, content->width(), shown);
    m_pActionRow->move(0, shown);
    if (m_nHelpRowHeight)
        m_pbHelp->move(0, shown + kActionRowHeight);
}

void QDockCommand::resizeEvent(QResizeEvent *event)
{
    QDockWidget::resizeEvent(event);
    placeParts();
}

void QDockCommand::buildTitleBars()
{
    // Both bars are built once as children of the dock, and onButHideClicked swaps them. The
    // buttons of the collapsed bar are connected in the constructor to the same slots as those of
    // the form.
    m_pTitleBar = new QWidget(this);
    auto *row = new QHBoxLayout(m_pTitleBar);
    row->setContentsMargins(2, 0, 0, 0);
    auto *title = new QLabel(tr("Comandi Macchina"), m_pTitleBar);
    title->setFixedSize(350, 16);
    row->addWidget(title);
    auto *collapse = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/CollapseToRight.png")), QString(),
                                     m_pTitleBar);
    collapse->setObjectName(QStringLiteral("butCollapse"));
    collapse->setFixedSize(24, 24);
    row->addWidget(collapse);
    setTitleBarWidget(m_pTitleBar);
    connect(collapse, &QPushButton::clicked, this, &QDockCommand::onButHideClicked);

    m_pCollapsedBar = new QWidget(this);
    auto *column = new QVBoxLayout(m_pCollapsedBar);
    column->setContentsMargins(0, 0, 0, 0);
    auto *expand = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ExpandToLeft.png")), QString(),
                                   m_pCollapsedBar);
    expand->setObjectName(QStringLiteral("butExpand"));
    expand->setFixedSize(24, 24);
    column->addWidget(expand);
    // The collapsed bar is the dock's whole height, and its minimum becomes
    // the main window's: fixed heights summing past a laptop's screen take a
    // maximized window out of its state for good and put Apply, OK and Exit
    // under the screen's edge. So the letters are at most 300 high, and the
    // room above the buttons is 350 where the screen has it and shrinks
    // where it does not.
    auto *letters = new QLabel(tr("C\no\nm\na\nn\nd\ni\n \nM\na\nc\nc\nh\ni\nn\na"), m_pCollapsedBar);
    letters->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    letters->setFixedWidth(16);
    letters->setMaximumHeight(300);
    column->addWidget(letters);
    column->addSpacerItem(new QSpacerItem(0, 350, QSizePolicy::Minimum, QSizePolicy::Preferred));
    m_tbApply = new QToolButton(m_pCollapsedBar);
    m_tbApply->setObjectName(QStringLiteral("tbApplica"));
    m_tbApply->setFixedSize(24, 150);
    m_tbApply->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_tbApply->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/ButCheckOk.png")));
    m_tbApply->setIconSize(QSize(24, 24));
    m_tbApply->setText(tr("A\np\np\nl\ni\nc\na"));
    column->addWidget(m_tbApply);
    m_tbOk = new QToolButton(m_pCollapsedBar);
    m_tbOk->setObjectName(QStringLiteral("tbOk"));
    m_tbOk->setFixedSize(24, 48);
    m_tbOk->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_tbOk->setIcon(QIcon(QString::fromLatin1(kOkIconV)));
    m_tbOk->setIconSize(QSize(24, 48));
    column->addWidget(m_tbOk);
    m_tbExit = new QToolButton(m_pCollapsedBar);
    m_tbExit->setObjectName(QStringLiteral("tbExit"));
    m_tbExit->setFixedSize(24, 24);
    m_tbExit->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_tbExit->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")));
    m_tbExit->setIconSize(QSize(24, 24));
    column->addWidget(m_tbExit);
    column->addStretch(1);
    m_pCollapsedBar->hide();
    connect(expand, &QPushButton::clicked, this, &QDockCommand::onButHideClicked);
}

void QDockCommand::onButHideClicked()
{
    // The vertical title bar feature serves as the collapsed flag, which placeParts reads as well.
    // It must be cleared before placeParts is called below, or the width for a scrolling form
    // would not be worked out again.
    if (features() & QDockWidget::DockWidgetVerticalTitleBar) {
        setFeatures(features() & ~QDockWidget::DockWidgetVerticalTitleBar);
        m_pCollapsedBar->hide();
        setTitleBarWidget(m_pTitleBar);
        m_pTitleBar->show();
        setFixedWidth(kDockWidth);
        placeParts();
    } else {
        setFeatures(features() | QDockWidget::DockWidgetVerticalTitleBar);
        m_pTitleBar->hide();
        setTitleBarWidget(m_pCollapsedBar);
        m_pCollapsedBar->show();
        setFixedWidth(24);
    }
}

// ---------------------------------------------------------------- set-up

bool QDockCommand::isFreeMode() const
{
    return m_pProjectDoc && m_pProjectDoc->isFreeCmdMode();
}

QPushButton *QDockCommand::addGridButton(QGridLayout *grid, QMap<Cell, QPushButton *> &cells, int row, int column,
                                         int width)
{
    // The button starts disabled and without a state, so a cell to which no device is assigned
    // stays inert. A button already held for the same cell is deleted before the map entry is
    // replaced, otherwise it would stay in the layout with no owner in the map.
    auto *b = new QPushButton();
    b->setFixedSize(width, 37);
    b->setIconSize(QSize(32, 32));
    b->setEnabled(false);
    grid->addWidget(b, row, column);
    grid->setColumnStretch(column, 0);
    delete cells.value(Cell(row, column));
    cells.insert(Cell(row, column), b);
    return b;
}

void QDockCommand::rebuildGrids()
{
    // Note the pairing: gridSock holds the single wide oil button, while the sock buttons stand in
    // gridCheck.
    const QList<QPair<QGridLayout *, QMap<Cell, QPushButton *> *>> grids{
        {m_gridPoint, &m_pointCells}, {m_gridStep, &m_stepCells}, {m_gridSock, &m_oilCells},
        {m_gridCheck, &m_sockCells}};
    for (const auto &g : grids) {
        for (QPushButton *b : *g.second) {
            g.first->removeWidget(b);
            delete b;
        }
        g.second->clear();
    }
    // These maps point to the buttons just deleted, so they must be emptied before anything looks
    // a button up by id.
    for (QMap<int, QPushButton *> *byId : {&m_pointById, &m_stripById, &m_stepById, &m_oilById, &m_sockById})
        byId->clear();
    // Every grid has three columns: 21 cells for points, 15 shared by strip and step devices, and
    // 9 for socks. A device whose dock row or column lies outside its grid finds no button.
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 7; ++r)
            addGridButton(m_gridPoint, m_pointCells, r, c, 50);
        for (int r = 0; r < 5; ++r)
            addGridButton(m_gridStep, m_stepCells, r, c, 50);
        for (int r = 0; r < 3; ++r)
            addGridButton(m_gridCheck, m_sockCells, r, c, 50);
    }
    addGridButton(m_gridSock, m_oilCells, 0, 0, 160);
}

bool QDockCommand::assignDeviceButton(QMacDeviceInfo *device)
{
    // Gives a device the button at its dock position, along with state, tooltip, icon and slot,
    // all chosen by its kind. False means there is no device or its kind has no grid; a position
    // without a cell still returns true but leaves the device without a button.
    if (!device)
        return false;
    QMap<Cell, QPushButton *> *cells = nullptr;
    QMap<int, QPushButton *> *byId = nullptr;
    eButtonState state = eStateNone;
    void (QDockCommand::*slot)() = nullptr;
    const bool shown = device->m_bColumnShown;
    switch (device->kind()) {
    case 1:
        cells = &m_pointCells;
        byId = &m_pointById;
        state = shown ? ePointShown : ePointHidden;
        slot = &QDockCommand::onPressedButPoint;
        break;
    case 2:
        cells = &m_stepCells;
        byId = &m_stripById;
        state = shown ? eStripShown : eStripHidden;
        slot = &QDockCommand::onPressedButStrip;
        break;
    case 3:
        cells = &m_stepCells;
        byId = &m_stepById;
        state = shown ? eStripShown : eStripHidden;
        slot = &QDockCommand::onPressedButStep;
        break;
    case 4:
        if (device->type() == 0) {
            cells = &m_oilCells;
            byId = &m_oilById;
            state = eOil;
            slot = &QDockCommand::onPressedButSockOil;
        } else {
            cells = &m_sockCells;
            byId = &m_sockById;
            // Sock buttons start as off; setSockStyles gives them their real state once setupDock
            // has assigned the devices.
            state = eSockOff;
            slot = &QDockCommand::onPressedButSock;
        }
        break;
    default:
        return false;
    }
    QPushButton *button = cells->value(Cell(device->m_nDockRow, device->m_nDockColumn));
    if (!button)
        return true;
    setButtonState(button, state);
    button->setToolTip(device->commandName());
    button->setIcon(device->pixmapDefault());
    if (state == eOil)
        button->setText(device->commandName());
    button->setEnabled(true);
    byId->insert(device->id(), button);
    // Strip and step devices share one grid, so a cell may be assigned more than once; the unique
    // connection keeps one press from running the same slot twice.
    connect(button, &QPushButton::pressed, this, slot, Qt::UniqueConnection);
    return true;
}

void QDockCommand::setupDock(QOrvandoDoc *doc, bool applyPending)
{
    m_pDoc = doc;
    // The project is set first because isFreeMode, which picks the help text just below, reads it.
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    m_strHelpText = m_pHelp->getButHelpString(isFreeMode() ? QStringLiteral("QDockCommandFree")
                                                           : QStringLiteral("QDockCommand"));
    if (m_pHelp->m_bButHelpEnabled && !m_strHelpText.isEmpty()) {
        // An icon only 1 wide leaves the button's width to the help text, which setHelpText then
        // measures.
        m_pbHelp->setIconSize(QSize(1, 32));
        setHelpText(m_strHelpText);
    }
    rebuildGrids();
    QMacCommand *catalogue = doc && doc->refMachine() ? doc->refMachine()->refMacCommand() : nullptr;
    if (m_pProjectDoc && catalogue) {
        const QOrvandoMachine *machine = doc->refMachine();
        for (int i = 0; i < catalogue->countDeviceInfo(); ++i) {
            QMacDeviceInfo *device = catalogue->refDeviceInfo(i);
            if (!device || !device->m_bPresent)
                continue;
            if (device->kind() == 2) {
                bool known = false;
                const bool setUp = guideSetUpFor(m_pProjectDoc, device->type(), &known);
                // For the guide types the column follows the guide set-up and availability follows
                // the feeder set-up, two separate questions: a feeder without a guide still gets
                // its button, but in the hidden state. Strip devices of other types are shown and
                // available.
                if (known) {
                    device->m_bColumnShown = setUp;
                    device->m_bAvailable = m_pProjectDoc->refProjectSetup()->hasAlimSetup(device->type());
                } else {
                    device->m_bColumnShown = true;
                    device->m_bAvailable = true;
                }
                if (!device->m_bAvailable)
                    continue;
            } else if (device->kind() == 3 && (device->type() == 2 || device->type() == 6)) {
                device->m_bColumnShown = m_pProjectDoc->refCommands()->hasCommandStepUser(device->type());
                const int diameter = m_pProjectDoc->refMachineInfo()->getDiameter();
                // Step types 2 and 6 exclude each other by machine diameter. With a threshold of
                // 10, a diameter of 9 offers type 2, while 10 itself already offers type 6. The
                // one left out gets no button, and the signal has its column hidden, since no
                // button could do that afterwards.
                const bool below = diameter < machine->m_nDiameterThreshold;
                device->m_bAvailable = device->type() == 2 ? below : !below;
                if (!device->m_bAvailable) {
                    emit signalShowCommand(false, device->id());
                    continue;
                }
            }
            assignDeviceButton(device);
        }
        setSockStyles();
    }
    // Only the flag is stored here. The Apply buttons and the blink follow it when updateButtons
    // is called, so that call has to come after the set-up.
    m_bApplyPending = applyPending;
    const bool exitOn = !isFreeMode();
    m_pbExit->setEnabled(exitOn);
    m_tbExit->setEnabled(exitOn);
}

// Looks through the five maps in turn and returns the first match, or null for a device without a
// button, such as one that is absent or not available.
QPushButton *QDockCommand::deviceButton(int id) const
{
    for (const QMap<int, QPushButton *> *byId : {&m_pointById, &m_stripById, &m_stepById, &m_oilById, &m_sockById})
        if (QPushButton *b = byId->value(id))
            return b;
    return nullptr;
}

// ---------------------------------------------------------------- socks

void QDockCommand::setSockStyles()
{
    // Copies the stored sock commands to the button states; storeSockStates goes the other way. It
    // does not mark anything as pending, because the buttons then show what the project already
    // holds.
    if (!m_pProjectDoc || !m_pDoc || !m_pDoc->refMachine())
        return;
    QMacCommand *catalogue = m_pDoc->refMachine()->refMacCommand();
    for (int type = 1; type <= 3; ++type) {
        const QCommandDevice *sock = m_pProjectDoc->refCommands()->refCommandSock(type);
        const QMacDeviceInfo *device = catalogue ? catalogue->refDeviceInfo(4, type) : nullptr;
        if (!sock || !device)
            continue;
        if (QPushButton *b = m_sockCells.value(Cell(device->m_nDockRow, device->m_nDockColumn)))
            setButtonState(b, sock->side == 1 ? eSockOn : eSockOff);
    }
}

void QDockCommand::storeSockStates()
{
    // Until Apply the buttons alone hold the sock choices, and this writes them to the project as
    // side 1 for on and 0 for off. A type without a stored command or a button is passed over.
    // Type 0, the oil command, is not covered, as its dialog stores it directly.
    if (!m_pProjectDoc || !m_pDoc || !m_pDoc->refMachine())
        return;
    QMacCommand *catalogue = m_pDoc->refMachine()->refMacCommand();
    for (int type = 1; type <= 3; ++type) {
        QCommandDevice *sock = m_pProjectDoc->refCommands()->refCommandSock(type);
        const QMacDeviceInfo *device = catalogue ? catalogue->refDeviceInfo(4, type) : nullptr;
        QPushButton *b = device ? m_sockCells.value(Cell(device->m_nDockRow, device->m_nDockColumn)) : nullptr;
        if (!sock || !b)
            continue;
        sock->side = buttonState(b) == eSockOn ? 1 : 0;
    }
}

void QDockCommand::applySockStates(const QList<QPair<int, int>> &states)
{
    QMacCommand *catalogue = m_pDoc && m_pDoc->refMachine() ? m_pDoc->refMachine()->refMacCommand() : nullptr;
    for (const auto &s : states) {
        // Takes pairs of sock type and side. Type 0 is the oil command and has no on or off
        // button, so it is skipped; any side other than 1 shows as off.
        if (s.first == 0 || !catalogue)
            continue;
        const QMacDeviceInfo *device = catalogue->refDeviceInfo(4, s.first);
        if (QPushButton *b = device ? m_sockCells.value(Cell(device->m_nDockRow, device->m_nDockColumn)) : nullptr)
            setButtonState(b, s.second == 1 ? eSockOn : eSockOff);
    }
    // The states reach only the buttons here, so an Apply is needed to store them. An empty list
    // changes nothing and leaves the pending state as it was.
    if (!states.isEmpty())
        setApplyPending();
}

// ---------------------------------------------------------------- grid buttons

int QDockCommand::pressedId(const QMap<int, QPushButton *> &byId) const
{
    // Finds the id through sender(), so it works only within a slot started by a button's signal.
    // Called in any other way it returns -1, for which the slots find no button and do nothing.
    auto *button = qobject_cast<QPushButton *>(sender());
    for (auto it = byId.constBegin(); it != byId.constEnd(); ++it)
        if (it.value() == button)
            return it.key();
    return -1;
}

void QDockCommand::onPressedButPoint()
{
    const int id = pressedId(m_pointById);
    QPushButton *b = m_pointById.value(id);
    if (!b)
        return;
    // The new state is set before the signal goes out, so a receiver that asks the dock sees the
    // state it is being told about. Showing or hiding a column is no change to the project and
    // leaves Apply alone.
    if (buttonState(b) == ePointShown) {
        setButtonState(b, ePointHidden);
        emit signalShowCommand(false, id);
    } else if (buttonState(b) == ePointHidden) {
        setButtonState(b, ePointShown);
        emit signalShowCommand(true, id);
    }
}

void QDockCommand::onPressedButStep()
{
    const int id = pressedId(m_stepById);
    QPushButton *b = m_stepById.value(id);
    if (!b)
        return;
    if (buttonState(b) == eStripShown) {
        setButtonState(b, eStripHidden);
        emit signalShowCommand(false, id);
    } else if (buttonState(b) == eStripHidden) {
        setButtonState(b, eStripShown);
        emit signalShowCommand(true, id);
    }
}

void QDockCommand::onPressedButStrip()
{
    const int id = pressedId(m_stripById);
    QPushButton *b = m_stripById.value(id);
    if (!b)
        return;
    // Hiding is allowed at any time; only showing a strip column has a condition, checked below.
    if (buttonState(b) == eStripShown) {
        setButtonState(b, eStripHidden);
        emit signalShowCommand(false, id);
        return;
    }
    if (buttonState(b) != eStripHidden)
        return;
    if (!isFreeMode() && m_pProjectDoc && m_pDoc && m_pDoc->refMachine()) {
        const QMacDeviceInfo *device = m_pDoc->refMachine()->refMacCommand()->refDeviceInfoById(id);
        bool known = false;
        // The guide check has to run first in this condition because it fills known. A type it
        // does not know passes, and so does every strip device in free-command mode; a known type
        // without a guide gets the message and its column stays hidden.
        if (device && !guideSetUpFor(m_pProjectDoc, device->type(), &known) && known) {
            QMessageBox::information(this, QStringLiteral("Orvando"),
                                     tr("Nessun guidafilo associato all'alimentatore selezionato !"),
                                     QMessageBox::Ok);
            return;
        }
    }
    setButtonState(b, eStripShown);
    emit signalShowCommand(true, id);
}

void QDockCommand::onPressedButSock()
{
    const int id = pressedId(m_sockById);
    QPushButton *b = m_sockById.value(id);
    if (!b || !m_pProjectDoc || !m_pDoc || !m_pDoc->refMachine())
        return;
    const QMacDeviceInfo *device = m_pDoc->refMachine()->refMacCommand()->refDeviceInfoById(id);
    if (!device)
        return;
    // In free mode under scs mode control, only devices marked with m_bControl may be switched; a
    // press on another one changes nothing.
    if (isFreeMode() && m_pProjectDoc->scsIsModeControl() && !device->m_bControl)
        return;
    if (buttonState(b) == eSockOn) {
        setButtonState(b, eSockOff);
        emit signalShowCommand(false, id);
    } else {
        setButtonState(b, eSockOn);
        emit signalShowCommand(true, id);
    }
    // The flag records at once in which mode the sock was last switched, 2 for free mode and 0
    // otherwise. The side itself waits for storeSockStates at Apply.
    if (QCommandDevice *sock = m_pProjectDoc->refCommands()->refCommandSock(device->type()))
        sock->userFlag = isFreeMode() ? 2 : 0;
    setApplyPending();
}

void QDockCommand::onPressedButSockOil()
{
    const int id = pressedId(m_oilById);
    QPushButton *b = m_oilById.value(id);
    if (!b || buttonState(b) != eOil || !m_pProjectDoc)
        return;
    QCommand *commands = m_pProjectDoc->refCommands();
    auto oil = std::make_unique<QCommandDevice>();
    // The copy starts from the stored oil command, or from a newly made device if there is none
    // yet.
    if (const QCommandDevice *current = commands->refCommandSock(0))
        *oil = *current;
    auto dlg = std::make_unique<QDlgCmdDeviceOil>(m_pDoc, oil.get(), isFreeMode() ? 0x1001 : 1, this);
    // The dialog edits a copy: Cancel (or a view) leaves the stored command alone.
    if (dlg->exec() && !dlg->isViewOnly()) {
        // release() gives up the copy together with the duty to delete it, so it must not be used
        // or freed here afterwards. On the other path the unique pointer discards it.
        commands->insertCommandSock(0, oil.release());
        setApplyPending();
    }
}

// ---------------------------------------------------------------- pending state

void QDockCommand::setApplyEnabled(bool on)
{
    m_pbApplica->setEnabled(on);
    m_tbApply->setEnabled(on);
}

void QDockCommand::setOkEnabled(bool on)
{
    m_pbOk->setEnabled(on);
    m_tbOk->setEnabled(on);
}

void QDockCommand::setApplyLook(bool yellow)
{
    m_pbApplica->setStyleSheet(yellow ? QString::fromLatin1(kApplyBlinkStyle) : m_strNormalStyle);
    m_tbApply->setStyleSheet(yellow ? QString::fromLatin1(kApplyBlinkStyleTool) : m_strNormalStyle);
}

void QDockCommand::setOkLook(bool yellow)
{
    m_pbOk->setIcon(QIcon(QString::fromLatin1(yellow ? kOkIconYellow : kOkIcon)));
    m_tbOk->setIcon(QIcon(QString::fromLatin1(yellow ? kOkIconVYellow : kOkIconV)));
}

void QDockCommand::stopApplyBlink()
{
    // Resets the look as well as the timer, since the timer may stop while the button is yellow.
    // The enabled state is left to the caller.
    m_timerApply.stop();
    m_bApplyPhase = false;
    setApplyLook(false);
}

void QDockCommand::stopOkBlink()
{
    m_timerOk.stop();
    m_bOkPhase = false;
    setOkLook(false);
    m_pbOk->setStyleSheet(m_strNormalStyle);
}

void QDockCommand::updateButtons()
{
    // Brings buttons and timers into line with the two flags, after setupDock or after hideDock
    // has stopped the blinking. A timer that already runs is left alone, so repeated calls do not
    // delay the next change of colour. It also shows the dock.
    setApplyEnabled(m_bApplyPending);
    setOkEnabled(m_bOkPending);
    if (m_bApplyPending) {
        if (!m_timerApply.isActive()) {
            m_bApplyPhase = true;
            m_timerApply.start();
        }
    } else {
        m_timerApply.stop();
        setApplyLook(false);
    }
    if (m_bOkPending) {
        if (!m_timerOk.isActive()) {
            m_bOkPhase = true;
            m_timerOk.start();
        }
    } else {
        m_timerOk.stop();
        setOkLook(false);
        m_pbOk->setStyleSheet(m_strNormalStyle);
    }
    show();
}

void QDockCommand::setApplyPending()
{
    // A new change takes the dock back to the first stage: a pending OK is withdrawn, because what
    // it would confirm no longer matches what is on the screen.
    setOkEnabled(false);
    m_timerOk.stop();
    setOkLook(false);
    setApplyEnabled(true);
    if (!m_timerApply.isActive()) {
        // The phase tells what the next tick does: true turns the button yellow. Blinking
        // therefore begins with one second of the normal look.
        m_bApplyPhase = true;
        m_timerApply.start();
    }
    m_bApplyPending = true;
    m_bOkPending = false;
}

void QDockCommand::setOkPending()
{
    m_bOkPending = true;
    setApplyEnabled(false);
    setOkEnabled(true);
    m_timerApply.stop();
    setApplyLook(false);
    if (!m_timerOk.isActive()) {
        m_bOkPhase = true;
        m_timerOk.start();
    }
    m_bApplyPending = false;
}

void QDockCommand::resetPending()
{
    // Ends both stages without emitting anything. The enabled state of the buttons is not touched,
    // so isApplyEnabled and isOkEnabled, which read the buttons and not the flags, keep their
    // answers until updateButtons or another call changes it.
    m_bApplyPending = false;
    stopApplyBlink();
    m_bOkPending = false;
    stopOkBlink();
}

bool QDockCommand::isApplyEnabled() const
{
    return m_pbApplica->isEnabled() || m_tbApply->isEnabled();
}

bool QDockCommand::isOkEnabled() const
{
    return m_pbOk->isEnabled() || m_tbOk->isEnabled();
}

bool QDockCommand::isOkPending() const
{
    return isOkEnabled() && m_bOkPending;
}

void QDockCommand::hideDock()
{
    // The timers stop while the dock is hidden, but the pending flags stay, so updateButtons can
    // take up the blinking again.
    m_timerApply.stop();
    m_timerOk.stop();
    hide();
}

void QDockCommand::onTimeOutBlinkApply()
{
    if (m_bApplyPhase) {
        m_bApplyPhase = false;
        setApplyLook(true);
    } else {
        m_bApplyPhase = true;
        setApplyLook(false);
    }
}

void QDockCommand::onTimeOutBlinkOk()
{
    if (m_bOkPhase) {
        m_bOkPhase = false;
        setOkLook(true);
    } else {
        m_bOkPhase = true;
        setOkLook(false);
    }
}

// ---------------------------------------------------------------- checks before Apply

QVector<bool> QDockCommand::camVector(int number, int steps, bool *any) const
{
    QVector<bool> vector(qMax(0, steps), false);
    *any = false;
    const QCommand *commands = m_pProjectDoc->refCommands();
    const int linesPerStep = qMax(1, m_pProjectDoc->refMachineInfo()->getFeeds());
    int lastKept = -1;
    for (const QCommand::LineNeedle &place : commands->listCommandPoint(1)) {
        const QCommandDevice *cam = commands->refCommandPoint(1, place.second, place.first);
        // Commands of another number, with a value other than 1 or 2, or repeating the last value
        // kept do not switch anything and are passed over.
        if (!cam || cam->number != number || (cam->value != 1 && cam->value != 2) || cam->value == lastKept)
            continue;
        lastKept = cam->value;
        *any = true;
        const bool on = cam->value == 2;
        const int step = place.first / linesPerStep;
        if (step >= steps || vector.at(step) == on)
            continue;
        for (int s = on ? step : step + 1; s < steps; ++s)
            vector[s] = on;
    }
    return vector;
}

bool QDockCommand::checkStepCommands()
{
    // Refuses Apply when step command 2 or 6 is active where it may not be, and names the first
    // such step. The test is made only if the project has cam 7 commands as well; with no project
    // there is nothing to refuse.
    if (!m_pProjectDoc)
        return true;
    const QCommand *commands = m_pProjectDoc->refCommands();
    const int N = m_pProjectDoc->projectElaSteps();
    bool anyCam = false;
    const QVector<bool> cams = camVector(7, N, &anyCam);
    const bool free = isFreeMode();
    for (const int command : {2, 6}) {
        const QList<int> steps = commands->listCommandStep(command);
        if (steps.isEmpty() || !anyCam)
            continue;
        QVector<bool> vector(qMax(0, N), false);
        // Each command fills its state from its step to the end and the next one overwrites the
        // rest, which relies on the steps coming in ascending order. With 6 steps, command 2 set
        // to 1 at step 2 and to 0 at step 4 is on for steps 2 and 3.
        for (int s : steps) {
            const QCommandDevice *cmd = commands->refCommandStep(command, s);
            // The two commands read their values differently: command 2 is on only for value 1,
            // command 6 for any value but 0.
            const bool on = cmd && (command == 2 ? cmd->value == 1 : cmd->value != 0);
            for (int i = qMax(0, s); i < N; ++i)
                vector[i] = on;
        }
        for (int i = 0; i < N; ++i) {
            bool fails = false;
            // In free mode the conflict is with cam 7 being on in the same step. Otherwise the
            // step decides: the command may not be active in step 0 or in a step whose attributes
            // carry AttribNoStepCommand.
            if (free)
                fails = vector.at(i) && cams.at(i);
            else
                fails = vector.at(i) && (i == 0 || (m_pProjectDoc->refStepInfo()->getStepAttrib(i) &
                                                    QProjectStepInfo::AttribNoStepCommand));
            if (fails) {
                QOrvandoMessageBox::execCommandPlaneAdvisor(
                    command == 2 ? QOrvandoMessageBox::eCmdPlanePlateauStep : QOrvandoMessageBox::eCmdPlanePlatoMotStep,
                    QString::number(i + 1));
                return false;
            }
        }
    }
    return true;
}

bool QDockCommand::checkCamCommands()
{
    // In free mode cams 7 and 9 must not be on in the same step. Because camVector counts the step
    // of the switch-off as on, one cam may start only in the step after the other's switch-off.
    // Step numbers in the message count from 1, the loop's from 0.
    if (!isFreeMode() || !m_pProjectDoc)
        return true;
    const int N = m_pProjectDoc->projectElaSteps();
    bool any7 = false, any9 = false;
    const QVector<bool> v7 = camVector(7, N, &any7);
    const QVector<bool> v9 = camVector(9, N, &any9);
    if (!any7 || !any9)
        return true;
    for (int i = 0; i < N; ++i)
        if (v7.at(i) && v9.at(i)) {
            QOrvandoMessageBox::execCommandPlaneAdvisor(QOrvandoMessageBox::eCmdPlaneCamsOverlap,
                                                        QString::number(i + 1));
            return false;
        }
    return true;
}

// ---------------------------------------------------------------- Apply, OK, Exit

void QDockCommand::onButApplicaClicked()
{
    // Both checks come before any change, so a refusal leaves Apply enabled and pending for
    // another try.
    if (!checkStepCommands() || !checkCamCommands())
        return;
    if (m_pMainWindow && m_pMainWindow->mdiArea())
        if (QMdiSubWindow *active = m_pMainWindow->mdiArea()->activeSubWindow())
            active->setFocus(Qt::OtherFocusReason);
    // The dock moves on to the OK stage before the signal goes out. A receiver that calls
    // setApplyPending or setOkPending during the signal then has the last word, which it would
    // lose if these lines followed the emit. The OK blink is not started here; setOkPending or
    // updateButtons does that.
    setApplyEnabled(false);
    setOkEnabled(true);
    m_bOkPending = true;
    m_timerApply.stop();
    setApplyLook(false);
    m_bApplyPending = false;
    // The sock choices must be in the project before the signal, so that whoever handles it finds
    // them there.
    storeSockStates();
    if (isFreeMode())
        emit signalApplyDockCommandFreeMode();
    else
        emit signalApplyDockCommand();
}

namespace {
// Emptying the filter selection also lifts the filter from the devices, so
// no command stays hidden without the filter button saying so.
void clearDeviceFilters(QOrvandoDoc *doc)
{
    QMacCommand *catalogue = doc && doc->refMachine() ? doc->refMachine()->refMacCommand() : nullptr;
    if (!catalogue)
        return;
    for (int i = 0; i < catalogue->countDeviceInfo(); ++i)
        if (QMacDeviceInfo *device = catalogue->refDeviceInfo(i)) {
            // The flag and the list of active values go together: on_butFiltro_clicked sets the
            // one on all devices and fills the other only for the chosen ones.
            device->m_bFilter = false;
            device->clrFilterActive();
        }
}
} // namespace

void QDockCommand::on_butOk_clicked()
{
    // Confirms what was applied. The filter is lifted in both modes, then free mode asks for a
    // save and keeps the dock's session going, while the other mode asks for the dock to be
    // closed, with true for confirmed.
    m_bOkPending = false;
    stopOkBlink();
    m_pbFiltro->setIcon(QIcon(QString::fromLatin1(kFilterIcon)));
    m_listFilter.clear();
    clearDeviceFilters(m_pDoc);
    if (isFreeMode()) {
        setOkEnabled(false);
        emit signalSaveDockCommandFreeMode();
    } else {
        emit signalCloseDockCommand(true);
    }
}

void QDockCommand::on_butExit_clicked()
{
    // Asks only while an Apply or OK is open, and No returns with nothing changed. The false in
    // the closing signal tells receivers that the work was left without confirmation.
    if (isApplyEnabled() || isOkEnabled()) {
        QOrvandoMessageBox box(exitWarningText());
        if (box.execWarning() == QMessageBox::No)
            return;
        m_timerApply.stop();
        setApplyLook(false);
    }
    m_pbFiltro->setIcon(QIcon(QString::fromLatin1(kFilterIcon)));
    m_listFilter.clear();
    clearDeviceFilters(m_pDoc);
    emit signalCloseDockCommand(false);
}

bool QDockCommand::canClose()
{
    // Asks about open work before the window closes and returns false only if the answer is No.
    // With nothing open the answer stays NoButton, which lets the close go on. In free mode the
    // message depends on the stage reached, Apply being asked about first.
    int answer = QMessageBox::NoButton;
    if (isFreeMode()) {
        if (isApplyEnabled())
            answer = QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdApplyEnabled,
                                                                QString(), QString());
        else if (isOkEnabled() && isOkPending())
            answer = QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdOkPending,
                                                                QString(), QString());
        else if (isOkEnabled())
            answer = QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdOkEnabled,
                                                                QString(), QString());
    } else if (isApplyEnabled() || isOkEnabled()) {
        QOrvandoMessageBox box(exitWarningText());
        answer = box.execWarning();
    }
    if (answer == QMessageBox::No)
        return false;
    // In free mode the close signal reaches the article build, whose hide
    // would take the command plane, this dock and the command mode off the
    // window before its close is decided: a close refused afterwards (its
    // save cancelled or failing) left free mode without them. The window's
    // own close takes this dock down.
    if (!isFreeMode())
        emit signalCloseDockCommand(false);
    return true;
}

// ---------------------------------------------------------------- filter and help

void QDockCommand::on_butFiltro_clicked()
{
    if (!m_pProjectDoc || !m_pDoc || !m_pDoc->refMachine())
        return;
    QMacCommand *catalogue = m_pDoc->refMachine()->refMacCommand();
    // The old filters come off before the dialog opens, so it works on a clean state; the choice
    // itself survives in m_listFilter and is offered again.
    clearDeviceFilters(m_pDoc);
    const int feeds = m_pDoc->refMachine()->refMacParameter() ? m_pDoc->refMachine()->refMacParameter()->countCadLav()
                                                              : 1;
    struct Entry
    {
        QMacDeviceInfo *device;
        uint value;
    };
    QStringList names;
    QList<QIcon> icons;
    QList<Entry> entries;
    const QCommand *commands = m_pProjectDoc->refCommands();
    for (int d = 0; d <= 19; ++d) {
        QMacDeviceInfo *device = catalogue->refDeviceInfo(1, d);
        if (!device || !device->m_bPresent)
            continue;
        for (const QCommand::LineNeedle &place : commands->listCommandPoint(d)) {
            const QCommandDevice *cmd = commands->refCommandPoint(d, place.second, place.first);
            if (!cmd)
                continue;
            const int feed = place.first % feeds;
            const QString suffix = tr(" - Caduta %1").arg(feed + 1);
            QString name = device->commandName() + suffix;
            if (cmd->pointKind == 1 && d == 3)
                name = tr("Pinza %1").arg(cmd->number) + suffix;
            else if (cmd->pointKind == 2 && d == 2)
                name = tr("Guidafilo %1").arg(cmd->number) + suffix;
            else if (cmd->pointKind == 2 && d == 1 && cmd->number == 1)
                name = tr("Camma Trattenuto") + suffix;
            else if (cmd->pointKind == 2 && d == 1 && cmd->number == 2)
                name = tr("Camma Scaricato") + suffix;
            else if (cmd->pointKind == 3 && d == 0)
                name = tr("Motore Maglia") + suffix;
            // The list offers each name once, from the first command that yields it. Names, icons
            // and entries grow together, so the index of a name is also the index of its entry.
            if (names.contains(name))
                continue;
            names << name;
            icons << QIcon(device->pixmapDefault());
            // Packs command number and feed into one value, the number above the low 16 bits:
            // number 3 on feed 1 gives 3 * 65536 + 1 = 196609.
            entries.append({device, uint(cmd->number) * 65536u + uint(feed)});
        }
    }
    // Names chosen earlier whose commands are gone are dropped. This matters below, where each
    // chosen name is looked up in names and a missing one would give the index -1.
    QStringList kept;
    for (const QString &n : m_listFilter)
        if (names.contains(n))
            kept << n;
    m_listFilter = kept;
    QDlgWatchSelect dlg(this);
    dlg.setWatchCmd(tr("Filtro Comandi"), names, icons, m_listFilter,
                    isFreeMode() ? QStringLiteral("QDlgFiltroCmdFree") : QStringLiteral("QDlgFiltroCmd"));
    if (dlg.exec() && !m_listFilter.isEmpty()) {
        m_pbFiltro->setIcon(QIcon(QString::fromLatin1(kFilterIconActive)));
        // The filter flag goes on every device, also those without a chosen command, and only then
        // are the chosen values added to their devices.
        for (int i = 0; i < catalogue->countDeviceInfo(); ++i)
            if (QMacDeviceInfo *device = catalogue->refDeviceInfo(i))
                device->m_bFilter = true;
        for (const QString &n : m_listFilter) {
            const Entry &e = entries.at(names.indexOf(n));
            e.device->addFilterActive(e.value);
        }
    }
    if (m_listFilter.isEmpty())
        m_pbFiltro->setIcon(QIcon(QString::fromLatin1(kFilterIcon)));
    else if (!dlg.result())
        // Cancel: the filters were lifted above, so the button says so too.
        m_pbFiltro->setIcon(QIcon(QString::fromLatin1(kFilterIcon)));
}

void QDockCommand::on_butHelp_clicked()
{
    // Shows the text that setupDock fetched for the current mode.
    m_pHelp->display(m_strHelpText);
}
