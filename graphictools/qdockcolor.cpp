/*
 * Lays out the colour cells of one palette plane in a grid and turns clicks on them into the
 * drawing and background colours. addButton() lists and connects a cell without placing it, so
 * relayout() has to follow to sort the list and fill the grid. A cell's selection signal leads to
 * choose(), which updates the label, the colour map, the cells' style flags and the tool settings,
 * and then hands over to afterChoice(). The cells are borrowed from their colour map, so
 * clearColors() and the destructor unparent them and delete none.
 */
#include "qdockcolor.h"

#include "qdockcolorbutton.h"
#include "qdockcolorbuttoneater.h"
#include "qdockcolorlabel.h"
#include "qmapdockcolor.h"

#include "core/qchildwindow.h"
#include "core/qdrawingtoolstate.h"
#include "qgraphictoolsshell.h"
#include "core/qorvandomdiarea.h"
#include "core/qprojecthost.h"

#include "qgrhtoolsappsettings.h"
#include "qmachineinfo.h"
#include "qmacsetting.h"
#include "qorvandomachine.h"
#include "qorvandopicture.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Builds the widgets first, then the size menu, then the connections. A parent that is no
// QGraphicToolsShell leaves m_pMainWindow and m_pToolSettings null, and later methods test for
// that.
QDockColor::QDockColor(QWidget *parent, ColorBarType type)
    : QDockWidget(parent)
    , m_type(type)
    , m_pMainWindow(dynamic_cast<QGraphicToolsShell *>(parent))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDockColorClass"));
    resize(238, 515);
    setMinimumSize(100, 38);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWindowTitle(tr("Barra colori"));

    auto *content = new QWidget(this);
    auto *master = new QVBoxLayout(content);
    master->setObjectName(QStringLiteral("m_MasterVLayout"));
    master->setSpacing(0);
    master->setContentsMargins(0, 0, 0, 0);
    auto *vLayout = new QVBoxLayout;
    vLayout->setSpacing(1);
    vLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLabel = new QDockColorLabel(content);
    m_pLabel->setObjectName(QStringLiteral("m_lblForBckColor"));
    m_pLabel->setFixedHeight(60);
    m_pLabel->setMinimumWidth(200);
    m_pLabel->setFrameShape(QFrame::StyledPanel);
    m_pLabel->setFrameShadow(QFrame::Plain);
    m_pLabel->setAlignment(Qt::AlignCenter);
    vLayout->addWidget(m_pLabel);
    auto *hLayout = new QHBoxLayout;
    hLayout->setSpacing(5);
    hLayout->setContentsMargins(2, 0, 2, 0);
    m_pBtnOptions = new QToolButton(content);
    m_pBtnOptions->setObjectName(QStringLiteral("m_btnOptions"));
    m_pBtnOptions->setText(tr("Opzioni"));
    m_pBtnOptions->setMinimumSize(64, 36);
    m_pBtnOptions->setMaximumHeight(36);
    m_pBtnOptions->setPopupMode(QToolButton::InstantPopup);
    m_pBtnOptions->setEnabled(false);
    m_pBtnTavolozza = new QPushButton(content);
    m_pBtnTavolozza->setObjectName(QStringLiteral("m_btnTavolozza"));
    m_pBtnTavolozza->setCheckable(true);
    m_pBtnTavolozza->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/tavolozza.png")));
    m_pBtnTavolozza->setIconSize(QSize(32, 32));
    m_pBtnTavolozza->setMinimumSize(64, 36);
    m_pBtnTavolozza->setMaximumHeight(36);
    m_pBtnTavolozza->setAutoFillBackground(true);
    hLayout->addWidget(m_pBtnOptions);
    hLayout->addWidget(m_pBtnTavolozza);
    vLayout->addLayout(hLayout);
    master->addLayout(vLayout);

    m_pScrollArea = new QScrollArea(content);
    m_pScrollArea->setObjectName(QStringLiteral("m_scrollAreaColors"));
    m_pScrollArea->setFrameShape(QFrame::StyledPanel);
    m_pScrollArea->setFrameShadow(QFrame::Plain);
    m_pScrollArea->setWidgetResizable(true);
    m_pGridHost = new QWidget;
    m_pGridHost->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *masterGrid = new QGridLayout(m_pGridHost);
    masterGrid->setObjectName(QStringLiteral("m_MasterGridColorLayout"));
    masterGrid->setSpacing(0);
    masterGrid->setContentsMargins(0, 0, 0, 0);
    m_pColorLayout = new QGridLayout;
    m_pColorLayout->setObjectName(QStringLiteral("m_ColorLayout"));
    m_pColorLayout->setSpacing(0);
    m_pColorLayout->setContentsMargins(0, 0, 0, 0);
    masterGrid->addLayout(m_pColorLayout, 0, 0);
    // The two expanding spacers take up the spare height and width, so the cells stay packed in
    // the top left corner.
    masterGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    masterGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    m_pScrollArea->setWidget(m_pGridHost);
    master->addWidget(m_pScrollArea);
    setWidget(content);

    if (m_pMainWindow)
        m_pToolSettings = m_pMainWindow->toolState()->grhToolsAppSettings();

    m_pOptionsGroup = new QActionGroup(this);
    m_pOptionsGroup->setExclusive(true);
    auto makeAction = [this](const QString &text, const QString &tip, bool checked) {
        auto *action = new QAction(text, this);
        action->setStatusTip(tip);
        action->setCheckable(true);
        action->setChecked(checked);
        m_pOptionsGroup->addAction(action);
        return action;
    };
    // The status tips keep the texts users know, though the sizes differ.
    m_pActStandard = makeAction(tr("Standard"), tr("Zoom colori a 24x"), true);
    m_pActX2 = makeAction(tr("X2"), tr("Zoom colori a 32x"), false);
    m_pActX4 = makeAction(tr("X4"), tr("Zoom colori a 48x"), false);
    auto *menu = new QMenu(m_pBtnOptions);
    menu->addActions(m_pOptionsGroup->actions());
    m_pBtnOptions->setMenu(menu);

    m_pEater = new QDockColorButtonEater(m_pGridHost, parent);
    // The cells aren't checkable, so the group enforces no choice and serves as the list that
    // several loops walk.
    m_buttonGroup.setExclusive(false);

    connect(m_pLabel, &QDockColorLabel::signal_highlightColor, this, &QDockColor::slot_highlightColor);
    connect(m_pLabel, &QDockColorLabel::signal_showOnlyColorUsed, this, &QDockColor::slot_showOnlyColorUsed);
    connect(this, &QDockWidget::visibilityChanged, this, &QDockColor::slot_visibilityChanged);
    // setChecked() doesn't emit clicked, so clearColors() can reset the button without touching
    // the cells' flags.
    connect(m_pBtnTavolozza, &QPushButton::clicked, this, &QDockColor::onClickedButTavolozza);
    connect(m_pOptionsGroup, &QActionGroup::triggered, this, &QDockColor::slot_optionsTriggered);
}

QDockColor::~QDockColor()
{
    // The cells belong to their colour map: hand them back unparented.
    // The cell list may hold cells their map has deleted already (the map
    // can go first when the main window closes): only the live children.
    const QList<QDockColorButton *> live = m_pGridHost->findChildren<QDockColorButton *>(Qt::FindDirectChildrenOnly);
    for (QDockColorButton *button : live)
        button->setParent(nullptr);
}

// Maps a bar type to the plane number that the tool calls and settings take. Callers compare the
// result with kNoPlane before they use it.
int QDockColor::planeOfType(int type)
{
    switch (type) {
    case eColorBarCylinder: return eProjViewPlaneCyl;
    case eColorBarVellKnit: return eProjViewPlaneVellKnit;
    case eColorBarVellMap: return eProjViewPlaneVellMap;
    case eColorBarVellShape: return eProjViewPlaneVellShape;
    case eColorBarVellSim: return eProjViewPlaneVellSim;
    case eColorBarYarnGuide: return eProjViewPlaneFinger;
    case eColorBarStitch: return eProjViewPlaneStitch;
    default: return kNoPlane;
    }
}

// True guarantees a main window, a child and a document, but not an image: callers test
// activeProjectImage() for null themselves.
bool QDockColor::hasActiveProject() const
{
    return m_pMainWindow && m_pMainWindow->activeChild() && m_pMainWindow->activeProjectDoc();
}

QString QDockColor::cellPicturePath(const QDockColorButton *button) const
{
    QString cfg;
    if (QProjectDoc *doc = m_pMainWindow ? m_pMainWindow->activeProjectDoc() : nullptr)
        cfg = doc->refMachineInfo()->nameCfgNoDescription();
    // The three-argument arg() fills the places in one pass, so a percent sign within a name isn't
    // taken for a place marker.
    return QStringLiteral("%1/%2/%3").arg(QOrvandoRegistry::machinePath(), cfg, button->imagePalette());
}

// Takes a cell into the bar; its grid position and, through the layout, its parent m_pGridHost
// come later from relayout(). A null cell is ignored.
void QDockColor::addButton(QDockColorButton *button)
{
    if (!button)
        return;
    button->setFixedSize(m_nButtonSize, m_nButtonSize);
    button->setIconSize(QSize(m_nButtonSize, m_nButtonSize));
    // Selection is shown through the style flags, not a checked state, which lets one cell be the
    // left and the right choice at once.
    button->setCheckable(false);
    button->installEventFilter(m_pEater);
    button->setAutoExclusive(true);
    button->setAutoRaise(true);
    connect(button, &QDockColorButton::signal_leftMouseSelection, this, &QDockColor::slot_leftMouseSelection,
            Qt::UniqueConnection);
    connect(button, &QDockColorButton::signal_rightMouseSelection, this, &QDockColor::slot_rightMouseSelection,
            Qt::UniqueConnection);
    connect(button, &QDockColorButton::signal_toggleStyle, this, &QDockColor::slot_toggleStyle,
            Qt::UniqueConnection);
    m_buttonGroup.addButton(button);
    m_vecButtons.append(button);
}

// Takes the cells out of the grid, sorts the list by order() and puts them back row by row. It
// also reports positions to the tools document, so a change of cell size or width has to end here.
void QDockColor::relayout()
{
    m_nColumn = 0;
    m_nRow = 0;
    for (QDockColorButton *button : std::as_const(m_vecButtons))
        m_pColorLayout->removeWidget(button);
    // The sorted list also matters to syncWithActiveChild(), which picks the first used colour in
    // this order.
    std::sort(m_vecButtons.begin(), m_vecButtons.end(), QDockColorButton::lessThan);
    const bool active = hasActiveProject();
    for (QDockColorButton *button : std::as_const(m_vecButtons)) {
        button->setIconSize(QSize(m_nButtonSize, m_nButtonSize));
        // A scroll area 238 wide gives (238 - 2) / 32 = 7 columns, so the eighth cell starts row
        // 1. Cells of 48 pixels give 4 columns, those of 64 give 3.
        const int columns = (m_pScrollArea->width() - 2) / m_nButtonSize;
        button->setRow(m_nRow);
        button->setColumn(m_nColumn);
        m_pColorLayout->addWidget(button, m_nRow, m_nColumn);
        // In an area narrower than a cell columns is 0 and this test fails at once, so the cells
        // stack up in column 0.
        if (m_nColumn < columns - 1) {
            ++m_nColumn;
        } else {
            m_nColumn = 0;
            ++m_nRow;
        }
        if (!active)
            break;
        // Types 0 to 3 are passed on as plane numbers as they stand. The row and column must be
        // set by now, because updateButtonPosition() reads them from the cell.
        if (m_type <= eColorBarVellShape)
            updateButtonPosition(button, m_type);
        else if (m_type == eColorBarStitch)
            button->setIcon(m_nButtonSize == 48 ? QIcon(QOrvandoPicture::pixmap(cellPicturePath(button))) : QIcon());
        button->show();
    }
}

void QDockColor::relayoutAndEnable()
{
    relayout();
    m_pBtnOptions->setEnabled(true);
}

// The field has to change before relayout(), which derives the column count from it. pixels must
// not be 0, as relayout() divides by it.
void QDockColor::setButtonSize(int pixels)
{
    m_nButtonSize = pixels;
    for (QAbstractButton *button : m_buttonGroup.buttons())
        button->setFixedSize(pixels, pixels);
    relayout();
}

// Sends a cell's order, grid place and size to the tools document, followed by a colour bar update
// for the plane. Nothing is sent when the project, cell or image is missing or toolsDoc() is
// negative.
void QDockColor::updateButtonPosition(QDockColorButton *button, int plane)
{
    QProjectImage *image = hasActiveProject() ? m_pMainWindow->activeProjectImage() : nullptr;
    if (!button || !image || image->toolsDoc() < 0)
        return;
    ToolsUpdateColorPosition(image->toolsDoc(), plane, button->indexColor(), button->order(), button->row(),
                             button->column(), m_nButtonSize);
    ToolsUpdateColorBar(image->toolsDoc(), plane);
}

// Sets the drawing colour without a click: label and tool settings follow, while the colour map
// and the cells' selection flags stay as they are, unlike in choose().
void QDockColor::setLeftColor(QRgb rgb, quint8 index)
{
    if (!hasActiveProject())
        return;
    m_pLabel->setLeftColor(QColor::fromRgb(rgb));
    m_pLabel->setLeftIndex(index);
    const int plane = planeOfType(m_type);
    if (m_pToolSettings && plane != kNoPlane) {
        m_pToolSettings->setTP_frgndColorIndex(index, plane);
        QProjectImage *image = m_pMainWindow->activeProjectImage();
        // Called only once the new index is set; a missing image passes 0 for both hash codes.
        ToolsInitParameters(m_pToolSettings->toolParam(), image ? image->hashCodeMachine() : 0,
                            image ? image->hashCodeMachineConfig() : 0, 1);
    }
}

// Does the same for the background colour, and adds the plane's default background when the
// machine settings can be reached.
void QDockColor::setRightColor(QRgb rgb, quint8 index)
{
    if (!hasActiveProject())
        return;
    m_pLabel->setRightColor(QColor::fromRgb(rgb));
    m_pLabel->setRightIndex(index);
    const int plane = planeOfType(m_type);
    if (m_pToolSettings && plane != kNoPlane) {
        m_pToolSettings->setTP_bkgndColorIndex(index, plane);
        if (QOrvandoMachine *machine = m_pMainWindow->activeOrvandoMachine())
            if (QMacSetting *settings = machine->refMacSetting())
                m_pToolSettings->setTP_bkgndDefaultColorIndex(settings->getPlaneColorDefault(plane), plane);
        QProjectImage *image = m_pMainWindow->activeProjectImage();
        ToolsInitParameters(m_pToolSettings->toolParam(), image ? image->hashCodeMachine() : 0,
                            image ? image->hashCodeMachineConfig() : 0, 1);
    }
}

// Moves a selection frame between colours. With oldIndex 3 and newIndex 7, cells of index 3 lose
// the bit and those of index 7 gain it.
void QDockColor::moveStyleFlag(quint8 oldIndex, quint8 newIndex, quint32 bit)
{
    for (QDockColorButton *button : std::as_const(m_vecButtons)) {
        if (button->indexColor() == oldIndex) {
            button->clearStyleFlag(bit);
            button->update();
        }
        // Not an else branch: when both indexes are equal the bit is cleared and set again, so
        // choosing the same colour twice keeps its frame.
        if (button->indexColor() == newIndex) {
            button->setStyleFlag(bit);
            button->update();
        }
    }
}

// Empties the bar and resets the label. Each cell in m_vecButtons must still exist at this point,
// since the loop dereferences it.
void QDockColor::clearColors()
{
    m_pLabel->setLeftColor(Qt::transparent);
    m_pLabel->setRightColor(Qt::transparent);
    m_pLabel->setLeftIndex(0);
    m_pLabel->setRightIndex(0);
    m_pBtnTavolozza->setChecked(false);
    for (int i = m_vecButtons.size() - 1; i >= 0; --i) {
        QDockColorButton *button = m_vecButtons.at(i);
        m_pColorLayout->removeWidget(button);
        // A widget without a parent is a window of its own, so the cell is hidden before it is
        // unparented.
        button->hide();
        button->removeEventFilter(m_pEater);
        disconnect(button, nullptr, this, nullptr);
        button->setParent(nullptr);
    }
    // buttons() returns a copy, which lets the loop remove members from the group.
    for (QAbstractButton *button : m_buttonGroup.buttons())
        m_buttonGroup.removeButton(button);
    m_vecButtons.clear();
    m_strMachineName.clear();
    m_strMachineCfgName.clear();
    m_pBtnOptions->setEnabled(false);
}

// The common path of both mouse buttons. Cells with index 255 can't be chosen, and in protected
// mode a cell needs the eUsed flag that slot_showOnlyColorUsed() sets from the histogram.
void QDockColor::choose(QDockColorButton *button, bool left)
{
    if (!button || button->indexColor() == 255 || !hasActiveProject())
        return;
    if (m_bProtectedMode && !(button->styleFlags() & QDockColorButton::eUsed))
        return;
    // relayout() gives stitch cells their picture only at 48 pixels, and the label follows the
    // same rule.
    const bool picture = m_type == eColorBarStitch && m_nButtonSize == 48;
    if (left) {
        if (picture)
            m_pLabel->setLeftImage(cellPicturePath(button));
        else
            m_pLabel->clearLeftImage();
        m_pLabel->setLeftColor(QColor::fromRgb(button->rgb()));
        m_pLabel->setLeftIndex(button->indexColor());
    } else {
        if (picture)
            m_pLabel->setRightImage(cellPicturePath(button));
        else
            m_pLabel->clearRightImage();
        m_pLabel->setRightColor(QColor::fromRgb(button->rgb()));
        m_pLabel->setRightIndex(button->indexColor());
    }
    const int plane = planeOfType(m_type);
    if (m_pMainWindow) {
        if (QMapDockColor *map = m_pMainWindow->mapDockColorsProject()->find(m_strMachineName, m_strMachineCfgName)) {
            // Read before the map is overwritten below; moveStyleFlag() needs the old index to
            // find the cell that loses its frame.
            const quint8 previous = left ? map->leftIndex(m_type) : map->rightIndex(m_type);
            if (left) {
                map->setLeftRgb(m_type, button->rgb());
                map->setLeftIndex(m_type, button->indexColor());
            } else {
                map->setRightRgb(m_type, button->rgb());
                map->setRightIndex(m_type, button->indexColor());
            }
            moveStyleFlag(previous, button->indexColor(),
                          left ? QDockColorButton::eLeftSelected : QDockColorButton::eRightSelected);
        }
    }
    const bool switching = m_pMainWindow && m_pMainWindow->toolState()->currentTool() == ToolsId_SwitchColor;
    if (m_pToolSettings && plane != kNoPlane) {
        if (left)
            m_pToolSettings->setTP_frgndColorIndex(button->indexColor(), plane);
        else
            m_pToolSettings->setTP_bkgndColorIndex(button->indexColor(), plane);
    }
    // While the switch colour tool is active a left click also announces the cell, after the new
    // drawing index is set and before the parameters are initialised.
    if (left && switching)
        emit signal_switchColor(button, m_type);
    if (m_pToolSettings) {
        QProjectImage *image = m_pMainWindow->activeProjectImage();
        ToolsInitParameters(m_pToolSettings->toolParam(), image ? image->hashCodeMachine() : 0,
                            image ? image->hashCodeMachineConfig() : 0, 1);
    }
    afterChoice(!switching);
    // Remembers the choice in the project window, where syncWithActiveChild() finds it again. Only
    // types 0 to 3 are kept there.
    if (m_type <= eColorBarVellShape)
        if (auto *child = qobject_cast<QProjectHost *>(m_pMainWindow->activeChild()))
            (left ? child->m_ucColorLeft : child->m_ucColorRight)[m_type] = button->indexColor();
}

void QDockColor::afterChoice(bool giveFocus)
{
    QChildWindow *child = m_pMainWindow ? m_pMainWindow->activeChild() : nullptr;
    if (!child)
        return;
    child->restoreScroll(-1);
    if (giveFocus)
        child->focusView();
}

void QDockColor::slot_leftMouseSelection(QDockColorButton *button)
{
    choose(button, true);
}

void QDockColor::slot_rightMouseSelection(QDockColorButton *button)
{
    choose(button, false);
}

// Without auto-raise a tool button draws its raised frame all the time, which marks the cells of
// the given index. clear puts auto-raise back on every cell, whatever its index.
void QDockColor::slot_highlightColor(quint8 index, bool clear)
{
    for (QAbstractButton *b : m_buttonGroup.buttons())
        if (auto *button = qobject_cast<QDockColorButton *>(b))
            button->setAutoRaise(clear || button->indexColor() != index);
}

void QDockColor::slot_optionsTriggered(QAction *action)
{
    if (!action)
        return;
    if (action == m_pActStandard)
        setButtonSize(32);
    else if (action == m_pActX2)
        setButtonSize(48);
    else if (action == m_pActX4)
        setButtonSize(64);
    // Has to follow the size change, since the label's pictures depend on m_nButtonSize.
    updateLabelImages();
}

// Answers a cell's toggleStyleFlag(). The bar's machine and configuration names decide which open
// projects are told, so both have to be set beforehand.
void QDockColor::slot_toggleStyle(quint32 added, quint32 removed, quint8 index)
{
    if (!m_pMainWindow)
        return;
    afterChoice(true);
    const int plane = planeOfType(m_type);
    if (plane == kNoPlane || !m_pMainWindow->mdiArea())
        return;
    // Every open project of this machine configuration shares the cells, so
    // each of them learns the new flags.
    for (QMdiSubWindow *sub : m_pMainWindow->mdiArea()->subWindowList()) {
        auto *child = qobject_cast<QProjectHost *>(sub);
        if (!child || !child->projectDoc() || !child->projectImage() || child->projectImage()->toolsDoc() < 0)
            continue;
        const QMachineInfo *info = child->projectDoc()->refMachineInfo();
        if (info->getMachineName() != m_strMachineName || info->nameCfgNoDescription() != m_strMachineCfgName)
            continue;
        // The bits to remove come before the bits to add, the reverse of the signal's order.
        ToolsUpdateColorStyle(child->projectImage()->toolsDoc(), plane, index, removed, added);
    }
}

// showAll drops both filter flags. Otherwise each cell gets eOnlyUsed, and also eUsed if its
// colour occurs in the plane's histogram; paintEvent() leaves the others as bare outlines.
void QDockColor::slot_showOnlyColorUsed(bool showAll)
{
    if (showAll) {
        for (QAbstractButton *b : m_buttonGroup.buttons())
            if (auto *button = qobject_cast<QDockColorButton *>(b)) {
                button->clearStyleFlag(QDockColorButton::eOnlyUsed | QDockColorButton::eUsed);
                button->update();
            }
        return;
    }
    QProjectImage *image = hasActiveProject() ? m_pMainWindow->activeProjectImage() : nullptr;
    const int plane = planeOfType(m_type);
    const quint32 *histogram = image && plane != kNoPlane ? image->getHistogram(plane) : nullptr;
    // With no image, plane or histogram the flags stay as they were.
    if (!histogram)
        return;
    for (QAbstractButton *b : m_buttonGroup.buttons())
        if (auto *button = qobject_cast<QDockColorButton *>(b)) {
            button->setStyleFlag(QDockColorButton::eOnlyUsed);
            // The colour index is the position in the histogram: a count of 12 at index 5 marks
            // the cells of colour 5 as used, a count of 0 unmarks them.
            if (histogram[button->indexColor()] != 0)
                button->setStyleFlag(QDockColorButton::eUsed);
            else
                button->clearStyleFlag(QDockColorButton::eUsed);
            button->update();
        }
}

void QDockColor::onClickedButTavolozza()
{
    if (m_bProtectedMode)
        return;
    // The button has already changed its state when clicked arrives. Checked means filtering,
    // hence the negation into showAll.
    slot_showOnlyColorUsed(!m_pBtnTavolozza->isChecked());
}

// Switching on also refreshes the eUsed flags that choose() tests, and switching off clears them.
void QDockColor::setProtectedMode(bool on)
{
    m_bProtectedMode = on;
    slot_showOnlyColorUsed(!on);
}

void QDockColor::setFloodColor(const QColor &colour)
{
    m_pLabel->setFloodColor(colour);
}

// Sends the whole flag word and the description of each cell to a tools document, where
// slot_toggleStyle() sends just a difference. A negative doc is ignored.
void QDockColor::pushStylesToTools(int doc, int plane)
{
    if (doc < 0)
        return;
    for (QAbstractButton *b : m_buttonGroup.buttons())
        if (auto *button = qobject_cast<QDockColorButton *>(b)) {
            ToolsUpdateColorStyle(doc, plane, button->indexColor(), 0, button->styleFlags());
            // The local copy keeps the UTF-16 buffer alive during the call; the length counts
            // 16-bit units, not characters.
            const QString text = button->description();
            ToolsUpdateColorDescription(doc, plane, button->indexColor(),
                                        reinterpret_cast<const ushort *>(text.utf16()), int(text.size()));
        }
    ToolsUpdateColorBar(doc, plane);
}

// Finds the cells by the label's current indexes, so the pictures return when the size goes back
// to 48. For other sizes or bar types both pictures are cleared.
void QDockColor::updateLabelImages()
{
    if (m_type == eColorBarStitch && m_nButtonSize == 48) {
        if (!hasActiveProject())
            return;
        QDockColorButton *left = nullptr, *right = nullptr;
        for (QDockColorButton *button : std::as_const(m_vecButtons)) {
            if (button->indexColor() == m_pLabel->leftIndex())
                left = button;
            if (button->indexColor() == m_pLabel->rightIndex())
                right = button;
        }
        if (left)
            m_pLabel->setLeftImage(cellPicturePath(left));
        if (right)
            m_pLabel->setRightImage(cellPicturePath(right));
    } else {
        m_pLabel->clearLeftImage();
        m_pLabel->clearRightImage();
    }
    m_pLabel->update();
}

// One common bit is enough: flags 0x22 match mask 0x3 through 0x2. Cells with index 255 don't
// count, and a mask of 0 gives false.
bool QDockColor::hasButtonWithFlags(quint32 mask) const
{
    for (QAbstractButton *b : m_buttonGroup.buttons())
        if (auto *button = qobject_cast<QDockColorButton *>(b))
            if (button->indexColor() != 255 && (button->styleFlags() & mask))
                return true;
    return false;
}

void QDockColor::syncWithActiveChild()
{
    // Restores the colours this project chose last. (Restoring is not made
    // to depend on whatever list widget the project window happens to hold.)
    if (!hasActiveProject() || m_type > eColorBarVellShape)
        return;
    auto *child = qobject_cast<QProjectHost *>(m_pMainWindow->activeChild());
    if (!child)
        return;
    // None chosen yet: the first used colour other than the background's 0,
    // or 1 when there is none.
    auto fallback = [this](quint8 index) -> quint8 {
        // A stored 0 counts as no choice. With a stored 0 and the used cells 0, 4 and 9 in that
        // order, the result is 4.
        if (index != 0)
            return index;
        for (QDockColorButton *button : std::as_const(m_vecButtons))
            if ((button->styleFlags() & QDockColorButton::eUsed) && button->indexColor() != 0)
                return button->indexColor();
        return 1;
    };
    const quint8 left = fallback(child->m_ucColorLeft[m_type]);
    const quint8 right = fallback(child->m_ucColorRight[m_type]);
    for (QDockColorButton *button : std::as_const(m_vecButtons)) {
        // A label already at the index is left alone. Otherwise the normal click path runs,
        // including its protected mode test, and stores the colour with the project window.
        if (button->indexColor() == left && m_pLabel->leftIndex() != left)
            slot_leftMouseSelection(button);
        if (button->indexColor() == right && m_pLabel->rightIndex() != right)
            slot_rightMouseSelection(button);
    }
}

void QDockColor::slot_visibilityChanged(bool visible)
{
    if (visible)
        relayout();
}

// The column count depends on the width, so each resize distributes the cells anew.
void QDockColor::resizeEvent(QResizeEvent *event)
{
    relayout();
    QDockWidget::resizeEvent(event);
}
