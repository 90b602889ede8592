/*
 * Builds a dock of grouped drawing tools and reports the chosen one as a single number, the dock
 * id, through signal_toolId. Two static tables describe the tools and the main buttons; the
 * constructor turns them into maps keyed by group, which the other methods share. A click on a
 * main button, an arrow or a popup button, or a command from outside, ends in sendToolId() or
 * selectSubTool(), which record the id in m_nToolId and emit it. updateToolsState() must be called
 * again when the tool, plane or document changes, because it alone works out which tools are
 * enabled and whether the pen options show.
 */
#include "qdockgrhtools.h"

#include "core/qchildwindow.h"
#include "core/qdrawingtoolstate.h"
#include "core/qapplicationshell.h"
#include "core/qprojecthost.h"

#include "qgrhtoolsappsettings.h"
#include "qprojectdoc.h"
#include "qprojectscheme.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QMetaType>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kToolDockIcons = QStringLiteral(":/Orvando/Resources/");
const char kChosenStyle[] = "* { background-color: rgb(204, 228, 247); }";
const char kPlainStyle[] = "* { background-color: rgb(225, 225, 225); }";
const char kPolylineOn[] = "* { background-color: rgb(204,228, 247); }";
const char kPolylineOff[] = "* { background-color: rgb(225,225,225); }";

// One row per tool. The row's position in kDockTools is its dock id, so inserting or moving a row
// renumbers the ones after it, and the literal ids in updateToolsState() and toolActionMask() must
// follow. Row 7, for example, is the first of group 1 and so its sub-tool 0.
struct DockTool
{
    int group;
    const char *toolTip;
    const char *icon;
};

// Dock ids 0 to 26 in order; the index within a group is the sub-tool.
const DockTool kDockTools[] = {
    {0, QT_TRANSLATE_NOOP("QDockGrhTools", "Selezione Area Disegno"), "GesSelArea1.png"},
    {0, QT_TRANSLATE_NOOP("QDockGrhTools", "Selezione Area Rettangolare"), "GesSelArea2.png"},
    {0, QT_TRANSLATE_NOOP("QDockGrhTools", "Selezione Area Ellittica"), "GesSelArea3.png"},
    {0, QT_TRANSLATE_NOOP("QDockGrhTools", "Selezione Area Circolare"), "GesSelArea4.png"},
    {0, QT_TRANSLATE_NOOP("QDockGrhTools", "Selezione mano libera"), "GesSelArea5.png"},
    {0, QT_TRANSLATE_NOOP("QDockGrhTools", "Selezione area da colore"), "GesSelArea6.png"},
    {0, QT_TRANSLATE_NOOP("QDockGrhTools", "Selezione aree da colore"), "GesSelArea7.png"},
    {1, QT_TRANSLATE_NOOP("QDockGrhTools", "Penna"), "GesPenna1.png"},
    {1, QT_TRANSLATE_NOOP("QDockGrhTools", "Linea Retta"), "GesPenna2.png"},
    {1, QT_TRANSLATE_NOOP("QDockGrhTools", "Linea Curva"), "GesPenna3.png"},
    {2, QT_TRANSLATE_NOOP("QDockGrhTools", "Rettangolo"), "GesFigureGeo1.png"},
    {2, QT_TRANSLATE_NOOP("QDockGrhTools", "Ellisse"), "GesFigureGeo2.png"},
    {2, QT_TRANSLATE_NOOP("QDockGrhTools", "Cerchio"), "GesFigureGeo3.png"},
    {2, QT_TRANSLATE_NOOP("QDockGrhTools", "Rombo"), "GesFigureGeo4.png"},
    {3, QT_TRANSLATE_NOOP("QDockGrhTools", "Riempie colore"), "GesColori1.png"},
    {3, QT_TRANSLATE_NOOP("QDockGrhTools", "Riempie area selezionata"), "GesColori2.png"},
    {3, QT_TRANSLATE_NOOP("QDockGrhTools", "Cambio colori"), "GesColori3.png"},
    {3, QT_TRANSLATE_NOOP("QDockGrhTools", "Riempie con pattern utente"), "FillAreaColor.png"},
    {4, QT_TRANSLATE_NOOP("QDockGrhTools", "Testo"), "GesText.png"},
    {5, QT_TRANSLATE_NOOP("QDockGrhTools", "Modifica Ranghi"), "GesScalaRng.png"},
    {5, QT_TRANSLATE_NOOP("QDockGrhTools", "Modifica Dimensioni Disegno"), "GesScalaDis.png"},
    {6, QT_TRANSLATE_NOOP("QDockGrhTools", "Tutto"), "GesProfili1.png"},
    {6, QT_TRANSLATE_NOOP("QDockGrhTools", "Sopra"), "GesProfili2.png"},
    {6, QT_TRANSLATE_NOOP("QDockGrhTools", "Sotto"), "GesProfili3.png"},
    {6, QT_TRANSLATE_NOOP("QDockGrhTools", "Sinistra"), "GesProfili4.png"},
    {6, QT_TRANSLATE_NOOP("QDockGrhTools", "Destra"), "GesProfili5.png"},
};

// One main button with its optional arrow. A group of -1 marks a button that belongs to no tool
// group.
struct MainButton
{
    int group;
    const char *name;
    const char *arrowName; // null: no popup
    // Used by the one-column form only; the two-column form works from the row's position in the
    // table.
    int y;
    const char *icon;
    const char *toolTip;
};

// The order matters: placeForm() puts the first four rows in the left column and the rest in the
// right one.
const MainButton kMainButtons[] = {
    {0, "butSelection", "butSelectionExp", 0, "GesSelArea.png", QT_TRANSLATE_NOOP("QDockGrhTools", "Selezione Aree")},
    {1, "butPencil", "butPencilExp", 50, "GesPenna.png", QT_TRANSLATE_NOOP("QDockGrhTools", "Penna")},
    {2, "butForm", "butFormExp", 100, "GesFigureGeo.png", QT_TRANSLATE_NOOP("QDockGrhTools", "Forme Geometriche")},
    {3, "butColor", "butColorExp", 150, "GesColori.png", QT_TRANSLATE_NOOP("QDockGrhTools", "Colori")},
    {4, "butText", nullptr, 200, "GesText.png", QT_TRANSLATE_NOOP("QDockGrhTools", "Testo")},
    {5, "butResize", "butResizeExp", 250, "GesScalaRng.png", QT_TRANSLATE_NOOP("QDockGrhTools", "Modifica Ranghi")},
    {6, "butProfile", "butProfileExp", 300, "GesProfili.png", QT_TRANSLATE_NOOP("QDockGrhTools", "Profili")},
    {-1, "butPickColor", nullptr, 350, "GesSelColore.png", QT_TRANSLATE_NOOP("QDockGrhTools", "Contagocce")},
};

// The one-column form ends with the thickness combo; the two-column form
// puts the main buttons four to a column and the pen options under them.
constexpr int kOneColumnHeight = 452;
// The pen options start at 200 and the combo, 22 high, sits 30 below that: 200 + 30 + 22 = 252.
// The one-column height comes out the same way, 400 + 30 + 22 = 452.
constexpr int kTwoColumnsHeight = 252;
// The first column starts at 40 and its buttons are 48 wide, which leaves a gap of 4.
constexpr int kSecondColumnX = 92;
// Just below eight rows of 50 pixels; the two-column form has four rows, hence 200.
constexpr int kPenOptionsY = 400;
constexpr int kTwoColumnsPenY = 200;

} // namespace

// Builds everything in a fixed order: tool maps, main buttons, popups, pen options, then the first
// placement. The main window pointer is null when the parent is no QApplicationShell, so every use
// of it elsewhere has to be guarded.
QDockGrhTools::QDockGrhTools(QWidget *parent)
    : QDockWidget(parent)
    , m_pMainWindow(dynamic_cast<QApplicationShell *>(parent))
{
    setObjectName(QStringLiteral("QDockGrhTools"));
    // Every id the dock sends goes to the main window, which the dock knows
    // by this slot only.
    const QByteArray receiver = QMetaObject::normalizedSignature("slot_grhToolClicked(qint32)");
    // The slot is looked up first because a string-based connect to a missing slot fails only at
    // run time, with a warning. A parent without it is simply not connected.
    if (parent && parent->metaObject()->indexOfSlot(receiver.constData()) >= 0)
        connect(this, SIGNAL(signal_toolId(qint32)), parent, SLOT(slot_grhToolClicked(qint32)));
    resize(165, 530);
    setMinimumSize(91, 42);
    setMaximumHeight(kDockHeight);
    setWindowIcon(QIcon(kToolDockIcons + QStringLiteral("Orvando.PNG")));
    m_pWgtGrhTools = new QWidget(this);
    m_pWgtGrhTools->setObjectName(QStringLiteral("wgtGrhTools"));
    // The buttons sit at fixed places; the layout only asks the main window
    // for the whole height and lets a short screen give the two-column form.
    auto *sizing = new QVBoxLayout(m_pWgtGrhTools);
    sizing->setContentsMargins(0, 0, 0, 0);
    sizing->addSpacerItem(new QSpacerItem(0, kDockHeight, QSizePolicy::Minimum, QSizePolicy::Preferred));
    // The layout may shrink the spacer, and this limit stops it where the two-column form would no
    // longer fit.
    m_pWgtGrhTools->setMinimumHeight(kTwoColumnsHeight);
    setWidget(m_pWgtGrhTools);

    // Appending in table order keeps the three lists of a group parallel, with the sub-tool as
    // common index. Group 2 ends up with the ids 10, 11, 12 and 13.
    for (int id = 0; id < int(std::size(kDockTools)); ++id) {
        GroupTools &tools = m_mapTools[kDockTools[id].group];
        tools.icons << kToolDockIcons + QLatin1String(kDockTools[id].icon);
        tools.toolTips << tr(kDockTools[id].toolTip);
        tools.ids << id;
    }
    // -1 means that nothing is chosen yet, so the first click on the selection button opens its
    // popup. The other groups start with sub-tool 0 and send its id at once.
    for (int group : {eGroupSelection, eGroupPen, eGroupShapes, eGroupColours, eGroupResize, eGroupProfiles})
        m_mapSubTool[group] = group == eGroupSelection ? -1 : 0;

    m_groupTools.setExclusive(true);
    for (const MainButton &m : kMainButtons) {
        auto *button = new QToolButton(m_pWgtGrhTools);
        button->setObjectName(QLatin1String(m.name));
        button->setFixedSize(48, 48);
        button->setIcon(QIcon(kToolDockIcons + QLatin1String(m.icon)));
        button->setIconSize(m.group == eGroupSelection ? QSize(48, 48) : QSize(32, 32));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setAcceptDrops(false);
        button->setToolTip(tr(m.toolTip));
        m_groupTools.addButton(button);
        if (m.group == eGroupText) {
            m_pButText = button;
            connect(button, &QToolButton::clicked, this, &QDockGrhTools::slotClickedButText);
        } else if (m.group < 0) {
            m_pButPickColor = button;
            connect(button, &QToolButton::clicked, this, &QDockGrhTools::slotClickedButPickColor);
        } else {
            const int group = m.group;
            m_mapGroupButton[group] = button;
            connect(button, &QToolButton::clicked, this, [this, group] { slotClickedMain(group); });
        }
        if (m.arrowName) {
            auto *arrow = new QToolButton(m_pWgtGrhTools);
            arrow->setObjectName(QLatin1String(m.arrowName));
            arrow->setFixedSize(12, 12);
            arrow->setIcon(QIcon(kToolDockIcons + QStringLiteral("IcoTriangolino.png")));
            arrow->setIconSize(QSize(12, 12));
            arrow->setCheckable(true);
            arrow->setAutoExclusive(true);
            // The arrow lies over the lower right 12 by 12 pixels of its main button and must be
            // above it to receive the clicks.
            arrow->raise();
            const int group = m.group;
            m_mapArrowButton[group] = arrow;
            connect(arrow, &QToolButton::clicked, this, [this, group] { slotClickedArrow(group); });
        }
    }
    // From the start the main buttons of groups with a chosen sub-tool show it.
    for (int group : {1, 2, 3, 5, 6}) {
        // Group 0 is left out because it has no chosen sub-tool yet. Group 4 must stay out: its
        // button is kept in m_pButText, so the map would give a null pointer here.
        m_mapGroupButton[group]->setIcon(QIcon(m_mapTools[group].icons.first()));
    }

    // Popup bars of sub-tools.
    for (int group : {0, 1, 2, 3, 5, 6}) {
        // The popup is a window of its own, parented to the main window if there is one. The dock
        // still has to delete it, which the destructor does.
        auto *popup = new QDialog(m_pMainWindow ? m_pMainWindow->mainWindowWidget() : static_cast<QWidget *>(this));
        popup->setObjectName(QStringLiteral("popupGroup%1").arg(group));
        auto *layout = new QHBoxLayout(popup);
        layout->setContentsMargins(2, 0, 2, 0);
        QVector<QPushButton *> &buttons = m_mapPopupButtons[group];
        const GroupTools &tools = m_mapTools[group];
        for (int i = 0; i < tools.icons.size(); ++i) {
            auto *button = new QPushButton(popup);
            button->setIcon(QIcon(tools.icons.at(i)));
            button->setIconSize(QSize(32, 32));
            button->setToolTip(tools.toolTips.at(i));
            button->setObjectName(QStringLiteral("popupTool%1").arg(tools.ids.at(i)));
            connect(button, &QPushButton::clicked, this, [this, group] { slotPressedPopup(group); });
            layout->addWidget(button);
            // The position in this list is the sub-tool number that slotPressedPopup() gets back
            // with indexOf().
            buttons.append(button);
        }
        m_mapPopup[group] = popup;
    }
    // Reachable only from a command.
    m_mapPopupButtons[eGroupSelection].at(6)->hide();

    // Pen options.
    m_pButThickness = new QToolButton(m_pWgtGrhTools);
    m_pButThickness->setObjectName(QStringLiteral("butThickness"));
    m_pButThickness->resize(64, 32);
    m_pButThickness->setIcon(QIcon(kToolDockIcons + QStringLiteral("GesPenna4.png")));
    m_pButThickness->setIconSize(QSize(64, 32));
    m_pCmbThickness = new QComboBox(m_pWgtGrhTools);
    m_pCmbThickness->setObjectName(QStringLiteral("cmbThickness"));
    m_pCmbThickness->resize(62, 22);
    // Item i holds the thickness i + 1: index 0 is 1 and index 98 is 99.
    for (int i = 1; i <= 99; ++i)
        m_pCmbThickness->addItem(QString::number(i));
    m_pCmbThickness->setCurrentIndex(0);
    // These buttons are checkable but in no exclusive group, so the click slots below keep their
    // checked states consistent themselves.
    auto penButton = [this](const char *name, const char *icon, const QString &tip) {
        auto *button = new QToolButton(m_pWgtGrhTools);
        button->setObjectName(QLatin1String(name));
        button->resize(32, 32);
        button->setIcon(QIcon(kToolDockIcons + QLatin1String(icon)));
        button->setIconSize(QSize(17, 17));
        button->setCheckable(true);
        button->setToolTip(tip);
        return button;
    };
    m_pButPenRound = penButton("butPenRound", "PenRound.png", tr("Tondo"));
    m_pButPenSquare = penButton("butPenSquare", "PenSquare.png", tr("Quadrato"));
    m_pButPenPolyline = penButton("butPenPolyline", "PenPolyLine.png", tr("Polilinea"));
    // Needs all main buttons, arrows and pen options to exist, since it moves each of them.
    placeForm(false);
    m_pButPenRound->setChecked(true);
    m_pButPenRound->setStyleSheet(QLatin1String(kChosenStyle));
    // The pen options stay hidden until updateToolsState() finds a tool that uses them.
    for (QWidget *w : {static_cast<QWidget *>(m_pButThickness), static_cast<QWidget *>(m_pCmbThickness),
                       static_cast<QWidget *>(m_pButPenRound), static_cast<QWidget *>(m_pButPenSquare),
                       static_cast<QWidget *>(m_pButPenPolyline)})
        w->hide();
    // Connected after the combo is filled, so neither addItem() nor setCurrentIndex() above
    // changes the tool settings during construction.
    connect(m_pCmbThickness, &QComboBox::currentIndexChanged, this, &QDockGrhTools::slotChangedComboSpessore);
    connect(m_pButThickness, &QToolButton::clicked, this, &QDockGrhTools::slotClickedButSpessore);
    connect(m_pButPenRound, &QToolButton::clicked, this, &QDockGrhTools::slotClickedButPenRound);
    connect(m_pButPenSquare, &QToolButton::clicked, this, &QDockGrhTools::slotClickedButPenSquare);
    connect(m_pButPenPolyline, &QToolButton::clicked, this, &QDockGrhTools::slotClickedButPenPolyline);
}

// The main window may already have deleted a popup while destroying its children. The QPointer is
// then null and the delete does nothing, so no popup is deleted twice.
QDockGrhTools::~QDockGrhTools()
{
    // The popups are children of the main window: they go with the dock.
    for (const QPointer<QDialog> &popup : std::as_const(m_mapPopup))
        delete popup.data();
}

// Moves the buttons, arrows and pen options to the places of one form and records which form is
// shown, so that resizeEvent() can tell when a change is due.
void QDockGrhTools::placeForm(bool twoColumns)
{
    m_bTwoColumns = twoColumns;
    for (int i = 0; i < int(std::size(kMainButtons)); ++i) {
        const MainButton &m = kMainButtons[i];
        // The row with index 5 goes to (92, 50) in two columns, as 5 % 4 is 1, and to (40, 250) in
        // one column.
        const QPoint at = twoColumns ? QPoint(i < 4 ? 40 : kSecondColumnX, (i % 4) * 50) : QPoint(40, m.y);
        // The text and pick colour buttons are not in m_mapGroupButton, so they are fetched from
        // their own pointers.
        QToolButton *button = m.group == eGroupText ? m_pButText
                              : m.group < 0         ? m_pButPickColor
                                                    : m_mapGroupButton.value(m.group);
        button->move(at);
        if (QToolButton *arrow = m_mapArrowButton.value(m.group); arrow && m.arrowName)
            arrow->move(at + QPoint(36, 36));
    }
    const int penY = twoColumns ? kTwoColumnsPenY : kPenOptionsY;
    m_pButThickness->move(4, penY);
    m_pCmbThickness->move(5, penY + 30);
    m_pButPenRound->move(68, penY);
    m_pButPenSquare->move(99, penY);
    m_pButPenPolyline->move(130, penY);
}

// Chooses the form by the height of the inner widget, not of the dock, whose title and frame also
// take room. The buttons are moved only when the form really changes. With a dock 280 high and an
// inner widget of 258, the maximum becomes 252 + 22 = 274.
void QDockGrhTools::resizeEvent(QResizeEvent *event)
{
    QDockWidget::resizeEvent(event);
    const bool twoColumns = m_pWgtGrhTools->height() < kOneColumnHeight;
    if (twoColumns != m_bTwoColumns)
        placeForm(twoColumns);
    // What the two-column form leaves goes to the docks under it.
    if (twoColumns)
        setMaximumHeight(kTwoColumnsHeight + height() - m_pWgtGrhTools->height());
}

// Lifts the limit that resizeEvent() sets in the two-column form. While that limit holds, the
// inner widget cannot grow to the height at which one column comes back.
void QDockGrhTools::allowFullHeight()
{
    setMaximumHeight(kDockHeight);
}

void QDockGrhTools::registerMetaTypes()
{
    qRegisterMetaType<QDockGrhTools::AreaOperation>("QDockGrhTools::AreaOperation");
}

// Gives null for an unknown group or a sub-tool out of range, so callers must test the result.
QPushButton *QDockGrhTools::popupButton(int group, int subTool) const
{
    const QVector<QPushButton *> buttons = m_mapPopupButtons.value(group);
    return subTool >= 0 && subTool < buttons.size() ? buttons.at(subTool) : nullptr;
}

// The id is stored before the signal goes out, so a receiver that calls back into the dock, for
// instance updateToolsState(), already works with the new tool.
void QDockGrhTools::sendToolId(int id)
{
    m_nToolId = id;
    emit signal_toolId(id);
}

void QDockGrhTools::hideOpenPopup()
{
    if (QDialog *popup = m_mapPopup.value(m_nOpenPopup); popup && popup->isVisible())
        popup->hide();
}

// With a sub-tool chosen, a click sends that tool's id again: group 2 with sub-tool 1 sends 11.
// Without one it opens the popup and sends no id.
void QDockGrhTools::slotClickedMain(int group)
{
    QToolButton *button = m_mapGroupButton.value(group);
    if (m_mapSubTool.value(group, -1) < 0) {
        // No sub-tool chosen yet: the button only opens the popup.
        button->setChecked(false);
        if (m_nOpenPopup == group)
            return;
        hideOpenPopup();
        m_nOpenPopup = group;
        showToolPopup(group, button, m_mapPopupButtons.value(group).size());
        return;
    }
    button->setChecked(true);
    hideOpenPopup();
    sendToolId(m_mapTools[group].ids.at(m_mapSubTool.value(group)));
}

// Opens the group's popup even when a sub-tool is already chosen, which is how another one is
// picked. The group's main button, not the small arrow, serves as the anchor for the position.
void QDockGrhTools::slotClickedArrow(int group)
{
    // This has to come before showToolPopup(), which sets ToolsId_None; afterwards the pen would
    // no longer be found as the current tool. A missing child, or one that is no QProjectHost, is
    // skipped.
    if (m_pMainWindow && m_pMainWindow->toolState()->currentTool() == ToolsId_Pen)
        if (auto *child = qobject_cast<QProjectHost *>(m_pMainWindow->activeChild()))
            child->confirmPen();
    hideOpenPopup();
    m_nOpenPopup = group;
    showToolPopup(group, m_mapGroupButton.value(group), m_mapPopupButtons.value(group).size());
}

// Places the popup beside the anchor button, with a width for count buttons of 50 pixels each, and
// shows it without blocking. The choice itself arrives later through slotPressedPopup().
void QDockGrhTools::showToolPopup(int group, QToolButton *anchor, int count)
{
    // The previous tool is given up even if the popup is left without a
    // choice; setting no tool already shows it here (once).
    if (m_pMainWindow)
        m_pMainWindow->toolState()->setCurrentTool(ToolsId_None);
    QDialog *popup = m_mapPopup.value(group);
    if (!popup || !anchor)
        return;
    // setWindowFlags() hides a widget that is visible, so it has to come before show().
    popup->setWindowFlags((popup->windowFlags()
                           & ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint))
                          | Qt::FramelessWindowHint);
    int x = this->x() + anchor->x();
    QWidget *main = m_pMainWindow ? m_pMainWindow->mainWindowWidget() : nullptr;
    if (main && this->x() > main->x() + main->width() / 2)
        x = x - 19 - 50 * count;
    else
        x = x + anchor->width() + 4;
    int y = anchor->y() + m_pWgtGrhTools->y() + this->y();
    // A docked dock gives its position relative to the main window, while the popup, as a window,
    // needs screen coordinates. A floating dock already has those, so nothing is added.
    if (main && !isFloating()) {
        x += main->x();
        y += main->y();
    }
    popup->setGeometry(x, y, 50 * count + 15, 32);
    popup->setModal(false);
    popup->show();
}

// Finds the pressed button through sender(), so it works only when run by the clicked signal of a
// popup button. Otherwise the index is -1 and nothing is chosen.
void QDockGrhTools::slotPressedPopup(int group)
{
    const int index = m_mapPopupButtons.value(group).indexOf(qobject_cast<QPushButton *>(sender()));
    if (index >= 0)
        selectSubTool(group, index);
}

// Common end of a popup choice and of selectDockTool(): it remembers the sub-tool, makes the main
// button show it, closes the popup and emits the id. Group 3 with sub-tool 2 emits 16. An index
// out of range changes nothing.
void QDockGrhTools::selectSubTool(int group, int subTool)
{
    const GroupTools &tools = m_mapTools[group];
    if (subTool < 0 || subTool >= tools.ids.size())
        return;
    m_mapSubTool[group] = subTool;
    // The shape of a protected or inverted area is the selection group's.
    if (group == eGroupSelection && m_pMainWindow)
        m_pMainWindow->toolState()->setSelectionSubTool(subTool);
    // The text group has an entry in m_mapTools but none in m_mapGroupButton, so the pointer is
    // null for it and this step is skipped.
    if (QToolButton *button = m_mapGroupButton.value(group)) {
        button->setChecked(true);
        button->setIcon(QIcon(tools.icons.at(subTool)));
        button->setToolTip(tools.toolTips.at(subTool));
    }
    m_nToolId = tools.ids.at(subTool);
    // The popup is closed and m_nToolId set before the signal, so receivers find the dock in its
    // final state.
    hideOpenPopup();
    emit signal_toolId(m_nToolId);
}

void QDockGrhTools::slotClickedButText()
{
    hideOpenPopup();
    sendToolId(QDrawingToolState::kDockText);
}

void QDockGrhTools::slotClickedButPickColor()
{
    hideOpenPopup();
    sendToolId(QDrawingToolState::kDockPickColor);
}

// Leaves no main button checked. Qt refuses to uncheck the checked button of an exclusive group,
// so the exclusive settings are lifted for the one call and put back afterwards. Without that,
// setChecked(false) would have no effect.
void QDockGrhTools::uncheckTools()
{
    QAbstractButton *checked = m_groupTools.checkedButton();
    if (!checked)
        return;
    m_groupTools.setExclusive(false);
    checked->setAutoExclusive(false);
    checked->setChecked(false);
    checked->setAutoExclusive(true);
    m_groupTools.setExclusive(true);
}

// Takes an engine tool number, not a dock id, and brings the dock in line with it. The special
// cases come first; other tools are translated by dockIdOfTool() and looked up. The result is
// false when no dock tool matches.
bool QDockGrhTools::selectToolByCommand(int engineTool)
{
    switch (engineTool) {
    // The engine tools without a dock tool.
    case ToolsId_None: case ToolsId_Point: case ToolsId_Reserved21: case ToolsId_SelectRows:
    case ToolsId_Reserved25: case ToolsId_FillLine: {
        // Read before the signal goes out, because a receiver may change the checked button. If
        // colour picking was on, the dock goes on to the rectangular selection instead of showing
        // no tool.
        const bool picking = m_pButPickColor->isChecked();
        sendToolId(kNoTool);
        if (picking)
            selectDockTool(QDrawingToolState::dockIdOfTool(ToolsId_SelectRect));
        else
            uncheckTools();
        return true;
    }
    case ToolsId_PickColor:
        sendToolId(QDrawingToolState::kDockPickColor);
        return true;
    case ToolsId_Text:
        // setChecked() does not emit clicked(), so slotClickedButText() does not run and the id
        // has to be sent here.
        m_pButText->setChecked(true);
        sendToolId(QDrawingToolState::kDockText);
        return true;
    case ToolsId_ModifyRanks:
        // The group button keeps the sub-tool it shows.
        m_mapGroupButton.value(eGroupResize)->setChecked(true);
        sendToolId(QDrawingToolState::kDockModifyRanks);
        return true;
    case ToolsId_ModifyDocSize:
        // When the tool is already current, nothing is emitted a second time, but the command
        // still counts as handled.
        if (m_nToolId != QDrawingToolState::kDockDrawingSize)
            selectDockTool(QDrawingToolState::kDockDrawingSize);
        return true;
    case ToolsId_Reserved27:
        sendToolId(QDrawingToolState::kDockNoChange);
        return true;
    default:
        break;
    }
    return selectDockTool(QDrawingToolState::dockIdOfTool(engineTool));
}

// Searches the groups for the one that holds the id: 12 is found in group 2 as sub-tool 2. A
// negative id never enters the loop and gives false.
bool QDockGrhTools::selectDockTool(int dockId)
{
    for (auto it = m_mapTools.cbegin(); dockId >= 0 && it != m_mapTools.cend(); ++it)
        if (const int subTool = it->ids.indexOf(dockId); subTool >= 0) {
            selectSubTool(it.key(), subTool);
            return true;
        }
    return false;
}

// A group and sub-tool without a popup button are ignored.
void QDockGrhTools::setSubToolEnabled(int group, int subTool, bool on)
{
    if (QPushButton *button = popupButton(group, subTool))
        button->setEnabled(on);
}

// A sub-tool without a button counts as disabled.
bool QDockGrhTools::isSubToolEnabled(int group, int subTool) const
{
    QPushButton *button = popupButton(group, subTool);
    return button && button->isEnabled();
}

namespace {

bool schemeSplitsDrawing(QProjectDoc *doc)
{
    // A scheme whose items do not make one block of the whole drawing ties
    // its clusters to the drawing's lines: the drawing keeps its size.
    if (!doc)
        return false;
    QProjectScheme *scheme = doc->refScheme();
    const QList<QProjectScheme::Range> items = scheme->listItems(QProjectScheme::SchemeDraw);
    if (items.isEmpty())
        return false;
    // One block has to start at cluster 1, so several items or another start already mean that the
    // drawing is split.
    if (items.size() > 1 || items.first().first != 1)
        return true;
    // With a height of 400 and 4 lines per cluster, an item from 1 to 100 covers the whole drawing
    // and gives false, while one from 1 to 99 gives true. Testing for 0 first avoids a division by
    // zero and counts as split.
    const unsigned lpc = unsigned(scheme->linesPerCluster);
    return lpc == 0 || unsigned(items.first().second) != unsigned(doc->getHeight()) / lpc;
}

} // namespace

// Recomputes every enabled state from the arguments, the active document and image, and the tool
// state. The main split is on the control points state: a value other than 0 switches most groups
// off. It also reads m_nToolId, so it has to run after a tool change for the pen options to be
// right.
void QDockGrhTools::updateToolsState(bool projectActive, bool ranksAllowed, bool restricted, int plane)
{
    // D means that the plane is a drawing plane, A that a project is active as well. Sub-tools
    // mostly follow D, whole groups mostly A.
    const bool D = isDrawingPlane(plane);
    const bool A = projectActive && D;
    QProjectDoc *doc = m_pMainWindow ? m_pMainWindow->activeProjectDoc() : nullptr;
    QProjectImage *image = m_pMainWindow ? m_pMainWindow->activeProjectImage() : nullptr;
    // The tests run from left to right, so the engine is asked only with an image present and a
    // toolsDoc() of 0 or more.
    const bool pattern = doc && image && image->toolsDoc() >= 0
                         && plane >= eProjViewPlaneCyl && plane <= eProjViewPlaneVellMap
                         && ToolsWORKINGAREA_HasSavedUserPattern(image->toolsDoc());
    const bool docProtected = m_pMainWindow && m_pMainWindow->isActiveDocProtected();
    const int selection = QDrawingToolState::controlPointsState(image);
    // Switches a main button together with its arrow, so that a disabled group cannot be reached
    // through its popup.
    auto enable = [this](int group, bool on) {
        if (QToolButton *b = m_mapGroupButton.value(group))
            b->setEnabled(on);
        if (QToolButton *b = m_mapArrowButton.value(group))
            b->setEnabled(on);
    };
    auto colourGroup = [&](bool groupOn, bool sub0) {
        enable(eGroupColours, groupOn);
        setSubToolEnabled(eGroupColours, 0, sub0);
        // In restricted mode this sub-tool needs a control points state of 0; outside it, the
        // drawing plane alone is enough.
        setSubToolEnabled(eGroupColours, 1, D && (selection == 0 || !restricted));
        setSubToolEnabled(eGroupColours, 2, D);
        setSubToolEnabled(eGroupColours, 3, D && pattern && !docProtected && (selection == 0 || !restricted));
        // The user pattern shown on the group button: the button follows it.
        QToolButton *colour = m_mapGroupButton.value(eGroupColours);
        // The tooltip tells which sub-tool the button shows, as selectSubTool() copies it there.
        // The test must come after the sub-tools have been set above, because it reads the new
        // state of sub-tool 3.
        if (colour->toolTip() == m_mapTools[eGroupColours].toolTips.at(3) && !isSubToolEnabled(eGroupColours, 3))
            colour->setEnabled(false);
    };
    if (selection != 0) {
        for (int group : {eGroupSelection, eGroupPen, eGroupShapes})
            enable(group, false);
        m_pButText->setEnabled(false);
        m_mapGroupButton.value(eGroupResize)->setEnabled(false);
        // An active protect area is the one case in which colours, pick colour and profiles stay
        // usable here.
        if (!(m_pMainWindow && m_pMainWindow->toolState()->isProtectAreaActive())) {
            enable(eGroupColours, false);
            enable(eGroupProfiles, false);
            m_pButPickColor->setEnabled(false);
        } else {
            colourGroup(A, D);
            m_pButPickColor->setEnabled(A);
            enable(eGroupProfiles, A);
        }
    } else {
        enable(eGroupSelection, A);
        enable(eGroupShapes, A);
        enable(eGroupPen, A);
        for (int i = 0; i < 4; ++i)
            setSubToolEnabled(eGroupShapes, i, D);
        for (int i = 0; i < 3; ++i)
            setSubToolEnabled(eGroupPen, i, D);
        // The colour group follows the project alone: outside the drawing planes its sub-tool 0
        // stays enabled, while the other three need D.
        colourGroup(projectActive, true);
        m_pButText->setEnabled(A);
        // Any shift amount other than 0 rules out both resize tools, whatever the other conditions
        // say.
        if (image && image->sfasaAmount() != 0) {
            enable(eGroupResize, false);
            setSubToolEnabled(eGroupResize, 0, false);
            setSubToolEnabled(eGroupResize, 1, false);
        } else {
            enable(eGroupResize, A && ranksAllowed);
            setSubToolEnabled(eGroupResize, 0, D);
            // Changing the drawing size needs all four conditions. The scheme is looked at last,
            // only when the cheaper tests have passed, and a null document does not block the
            // tool.
            const bool size = D && !(doc && doc->isProtectedMode()) && !restricted && !schemeSplitsDrawing(doc);
            setSubToolEnabled(eGroupResize, 1, size);
            // The drawing-size tool shown on the group button goes with it.
            QToolButton *resize = m_mapGroupButton.value(eGroupResize);
            if (!size && resize->toolTip() == m_mapTools[eGroupResize].toolTips.at(1))
                resize->setEnabled(false);
        }
        m_pButPickColor->setEnabled(A);
        enable(eGroupProfiles, A);
    }
    // By position in kDockTools, 7 to 13 are the pens and shapes and 21 to 25 the profiles; these
    // are the tools for which the pen options are shown.
    const bool pen = D && ((m_nToolId >= 7 && m_nToolId <= 13) || (m_nToolId >= 21 && m_nToolId <= 25));
    for (QWidget *w : {static_cast<QWidget *>(m_pButThickness), static_cast<QWidget *>(m_pCmbThickness),
                       static_cast<QWidget *>(m_pButPenRound), static_cast<QWidget *>(m_pButPenSquare),
                       static_cast<QWidget *>(m_pButPenPolyline)})
        w->setVisible(pen);
}

// Maps a dock id, not an engine tool, to a bit mask. Planes that are no drawing planes give 0, and
// so do ids without a case, such as the resize tools 19 and 20.
quint32 QDockGrhTools::toolActionMask(int toolId, int plane)
{
    if (!isDrawingPlane(plane))
        return 0;
    switch (toolId) {
    case 0: case 1: return 0x1F8FFFF;
    case 2: return 0x1F8FE1F;
    case 3: case 4: case 5: return 0x1F0FE1C;
    case 6: case 7: case 8: case 9: case 18: return 0x1800;
    case 10: case 11: case 13: return 0xF1803;
    case 12: return 0xF1800;
    case 14: case 15: case 16: case 17: case 21: case 22: case 23: case 24: case 25: return 0xF800;
    case 26: return 0xE000;
    default: return 0;
    }
}

// Passes the tool parameters to the engine and gives the focus back to the view. It has to be
// called after the setting was changed, or the engine would be given the old values.
void QDockGrhTools::afterPenOption()
{
    if (!m_pMainWindow)
        return;
    ToolsInitParameters(m_pMainWindow->toolState()->grhToolsAppSettings()->toolParam(), 0, 0, 0);
    if (QChildWindow *child = m_pMainWindow->activeChild()) {
        child->restoreScroll(-1);
        child->focusView();
    }
}

void QDockGrhTools::slotChangedComboSpessore(int index)
{
    // The index is -1 when the combo has no current item, and there is then no number to read.
    if (index < 0 || !m_pMainWindow)
        return;
    m_pMainWindow->toolState()->grhToolsAppSettings()->setTP_thickness(m_pCmbThickness->currentText().toInt());
    afterPenOption();
}

void QDockGrhTools::slotClickedButSpessore()
{
    // Goes back to thickness 1 through the combo's own signal. If index 0 is already current, no
    // signal comes and nothing happens.
    m_pCmbThickness->setCurrentIndex(0);
}

// Both buttons are set by hand because they are in no exclusive group. A click on the button
// already chosen has just unchecked it, so it must be checked again here.
void QDockGrhTools::slotClickedButPenRound()
{
    if (m_pMainWindow)
        m_pMainWindow->toolState()->grhToolsAppSettings()->setTP_penEnd(0);
    m_pButPenSquare->setChecked(false);
    m_pButPenSquare->setStyleSheet(QLatin1String(kPlainStyle));
    m_pButPenRound->setChecked(true);
    m_pButPenRound->setStyleSheet(QLatin1String(kChosenStyle));
    afterPenOption();
}

void QDockGrhTools::slotClickedButPenSquare()
{
    if (m_pMainWindow)
        m_pMainWindow->toolState()->grhToolsAppSettings()->setTP_penEnd(1);
    m_pButPenRound->setChecked(false);
    m_pButPenRound->setStyleSheet(QLatin1String(kPlainStyle));
    m_pButPenSquare->setChecked(true);
    m_pButPenSquare->setStyleSheet(QLatin1String(kChosenStyle));
    afterPenOption();
}

void QDockGrhTools::slotClickedButPenPolyline()
{
    // The click has already toggled the button, so the negation gives its state before the click.
    // That value counts only without a main window; otherwise the stored setting is inverted and
    // the button is made to follow it.
    bool on = !m_pButPenPolyline->isChecked();
    if (m_pMainWindow) {
        QGrhToolsAppSettings *settings = m_pMainWindow->toolState()->grhToolsAppSettings();
        on = !settings->IsEnableDrawPolyLine();
        settings->setTP_enableDrawPolyLine(on);
    }
    m_pButPenPolyline->setChecked(on);
    m_pButPenPolyline->setStyleSheet(QLatin1String(on ? kPolylineOn : kPolylineOff));
    afterPenOption();
}

// The popup is a separate window and would stay on the screen after the dock has gone, so it is
// hidden too.
void QDockGrhTools::hideEvent(QHideEvent *event)
{
    hideOpenPopup();
    QDockWidget::hideEvent(event);
}
