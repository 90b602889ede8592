/*
 * Shows a document's commands as a grid with one row per step and one column per device, and lets
 * the user insert, change or delete them from a right-click menu. init binds the document and must
 * succeed before there is anything to draw. For painting, cellContent turns commands into codes,
 * equal rows share one cached code list, and the grid painter draws from those lists;
 * commandsChanged marks the caches stale. A right press leads from slot_cellPressed to a menu,
 * then to an edit or delete call carrying mode bits. Free mode hands those edits to the parent
 * window, while normal mode writes to the command set directly. Successful edits end in
 * updateStepCommands, which repaints and tells the listeners.
 */
#include "qcommandview.h"

#include "commandviewscroll.h"
#include "qcommanditemdelegate.h"
#include "qprojectfreemodemanager.h"
#include "core/qchildwindow.h"
#include "core/qfreecmdreportguard.h"
#include "core/qfreemodeedits.h"
#include "core/qprojectmodes.h"

#include "qcommand.h"
#include "qdlgcmdali.h"
#include "qdlgcmddevicestep.h"
#include "qdlgcmddevicevel.h"
#include "qdlgcmdmotmgl.h"
#include "qdlgcmdmotmglfree.h"
#include "qdlgmodrangegui.h"
#include "qmaccommand.h"
#include "qmacparameter.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectstepinfo.h"

#if __has_include("qorvandoaut.h")
#include "qorvandoaut.h"
// Without this macro the three helpers below compile to their fallbacks and do not dereference the
// elaboration pointer, so a forward declaration of its class is enough there.
#define ORVANDO_HAS_AUT 1
#endif

#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QScrollBar>
#include <QWheelEvent>

#include <memory>

namespace {

// The low four bits say what is done and are used one at a time. kModeFree is added on top to
// choose the free-mode route, so an insert there is 0x1000 | 0x2 = 0x1002.
constexpr int kModeView = 0x1;
constexpr int kModeInsert = 0x2;
constexpr int kModeModify = 0x4;
constexpr int kModeDelete = 0x8;
constexpr int kModeFree = 0x1000;

// One hook shared by all the views. As a static inside a function it is built on first use, so it
// does not depend on the initialisation order of other files.
QCommandView::MenuHook &commandMenuHook()
{
    static QCommandView::MenuHook hook;
    return hook;
}

// Strip types that hold a feeder command. Type 0 is the motor strip with its own class and
// overloads, so callers test it separately; editStripCommand ignores a type that is neither.
bool isFeederStrip(int type)
{
    return type == 1 || type == 5 || type == 6 || type == 8 || type == 9;
}

// What the elaboration knows of a feeder type at a step. Without an
// elaboration object nothing is known, and nothing is refused for it.
bool aliAtWork(QOrvandoAut *aut, int type, int step)
{
#ifdef ORVANDO_HAS_AUT
    if (aut)
        return aut->hasAliAtWork(type, step);
#else
    Q_UNUSED(aut) Q_UNUSED(type) Q_UNUSED(step)
#endif
    return true;
}

// An empty list means that nothing is known, either because there is no elaboration object or
// because its header was not there at build time.
QVector<int> aliFeedsAtWork(QOrvandoAut *aut, int type, int step)
{
#ifdef ORVANDO_HAS_AUT
    if (aut)
        return aut->refAliAtWork(type, step);
#else
    Q_UNUSED(aut) Q_UNUSED(type) Q_UNUSED(step)
#endif
    return {};
}

QVector<int> aliFeedsAtExit(QOrvandoAut *aut, int type, int step)
{
#ifdef ORVANDO_HAS_AUT
    if (aut)
        return aut->refAliAtExit(type, step);
#else
    Q_UNUSED(aut) Q_UNUSED(type) Q_UNUSED(step)
#endif
    return {};
}

} // namespace

// The parent serves in up to three roles, each found by its own cast. A role the parent lacks
// stays null; without the window or the edits interface, free-mode edits quietly do nothing.
QCommandView::QCommandView(QWidget *parent)
    : QTableWidget(parent)
    , m_pChildWindow(qobject_cast<QChildWindow *>(parent))
    , m_pModes(dynamic_cast<QProjectModes *>(parent))
    , m_pFreeModeEdits(dynamic_cast<QFreeModeEdits *>(parent))
{
    horizontalHeader()->hide();
    verticalHeader()->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Qt's own selection is off because the selected step lives in the project document as
    // selectedStepRow, which paintEvent reads.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    // paintEvent covers every pixel it is asked for.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QTableWidget::cellPressed, this, &QCommandView::slot_cellPressed);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &QCommandView::slot_selectStep);
}

QCommandView::~QCommandView() = default;

// Replaces the hook for all views at once. An empty hook brings the real popup menu back.
void QCommandView::setMenuHook(MenuHook hook)
{
    commandMenuHook() = std::move(hook);
}

// Null until init has succeeded, so callers test the result before using it.
QCommand *QCommandView::commands() const
{
    return m_pProjectDoc ? m_pProjectDoc->refCommands() : nullptr;
}

bool QCommandView::isFreeMode() const
{
    return m_pProjectDoc && m_pProjectDoc->isFreeCmdMode();
}

// Pixel height of one step, cut to a whole number: 4 feeds at zoom 12 give 48. It is 0 while
// either the feeds or the zoom is still unset.
int QCommandView::stepRowHeight() const
{
    return int(float(m_nFeeds) * m_fZoom);
}

// Binds the view to a document and builds rows and columns. The checks come first, so a false
// return leaves the earlier document, delegate and columns as they were. Row heights and the
// widget's width are not set here; they come from updateLayout, which slot_changedZoom also calls.
bool QCommandView::init(QOrvandoDoc *doc, QOrvandoAut *aut, int columnWidth)
{
    QProjectDoc *project = doc ? doc->refProjectDoc() : nullptr;
    if (!project || !doc->refMachine() || !doc->refMachine()->refMacCommand())
        return false;
    QMacCommand *catalogue = doc->refMachine()->refMacCommand();
    const int feeds = doc->refMachine()->refMacParameter() ? doc->refMachine()->refMacParameter()->countCadLav() : 1;
    // The division drops a remainder: a plane height of 402 with 4 feeds gives 100 rows.
    const int rows = project->heightShowPlane() / feeds;
    if (rows <= 0)
        return false;
    const int columns = catalogue->getEnumCmdStripCount() + 29;
    // Every column needs its device before anything changes.
    for (int k = 0; k < columns; ++k)
        if (!catalogue->refDeviceInfo(k))
            return false;

    m_pDoc = doc;
    m_pProjectDoc = project;
    m_pAut = aut;
    m_pMacCommand = catalogue;
    m_nFeeds = feeds;

    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setRowCount(rows);
    setColumnCount(columns);

    // The previous delegate goes: only the newest is ever used.
    QCommandItemDelegate *old = m_pDelegate;
    // The new delegate is installed before the old one is deleted, so the view does not point to a
    // dead object in between. The grid painter keeps its own pointer, which paintEvent renews
    // before drawing.
    m_pDelegate = new QCommandItemDelegate(this, project, catalogue);
    m_pDelegate->setCellWidth(columnWidth);
    // A zoom of 0 means none has been received yet. The delegate then starts from 12, while
    // m_fZoom stays 0 so that updateLayout still knows to wait.
    m_pDelegate->setZoom(m_fZoom == 0.0f ? 12.0f : m_fZoom);
    // Uses m_nFeeds, so the new document's feeds must already be stored at this point.
    m_pDelegate->setCellHeight(stepRowHeight());
    setItemDelegate(m_pDelegate);
    delete old;

    // Counted afresh on each init, since updateLayout derives the widget's width from it. A column
    // is shown when its device is present and also switched on.
    m_nShownColumns = 0;
    for (int k = 0; k < columns; ++k) {
        setColumnWidth(k, columnWidth);
        QMacDeviceInfo *device = catalogue->refDeviceInfo(k);
        const bool shown = device->m_bPresent && device->m_bColumnShown;
        setColumnHidden(k, !shown);
        if (shown)
            ++m_nShownColumns;
    }
    m_nColumnWidth = columnWidth;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(40);
    QStringList labels;
    labels.reserve(rows);
    // Steps run upwards while rows run downwards: with 100 rows, row 0 is labelled 100 and the
    // last row 1. The labels count from 1, the steps in the command set from 0.
    for (int r = 0; r < rows; ++r)
        labels << QString::number(rows - r);
    setVerticalHeaderLabels(labels);
    commandsChanged();
    return true;
}

// Fits row heights, widget width and scroll range to the zoom and the shown columns. It does
// nothing until both a zoom and a document have arrived, so init and the first zoom may come in
// either order.
void QCommandView::updateLayout()
{
    if (m_fZoom == 0.0f || m_nFeeds == 0)
        return;
    const int h = stepRowHeight();
    if (m_pDelegate)
        m_pDelegate->setCellHeight(h);
    verticalHeader()->setDefaultSectionSize(qMax(1, h));
    verticalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, h);
    // With a header 40 wide and 5 shown columns of 20, this is 39 + 100 + 3 = 142. The scroll
    // bar's width is added only when the rows are taller than the widget.
    int width = (verticalHeader()->width() - 1) + m_nColumnWidth * m_nShownColumns + 3;
    if (height() < h * rowCount())
        width += verticalScrollBar()->sizeHint().width();
    setFixedWidth(width);
    // The range is counted in rows, rounded up so that a partly hidden last row can still be
    // reached. With h = 12, 100 rows and a height of 600: (1212 - 600 - 1) / 12 = 50, as 50 rows
    // fit and 50 remain. The test on h also guards the division.
    if (h > 0)
        verticalScrollBar()->setMaximum(qMax(0, (h * (rowCount() + 1) - height() - 1) / h));
    // The mover needs the count of shown columns to decide whether it shows.
    if (isVisible())
        emit signal_updateMoveColumns(width, m_nShownColumns);
    viewport()->update();
}

void QCommandView::updateDrawView()
{
    emit signal_updateDrawView();
}

void QCommandView::updateViewport()
{
    commandsChanged();
}

// The argument is ignored: the drawing view is asked to redraw and the whole grid is refreshed
// whatever its value.
void QCommandView::updateViews(int)
{
    emit signal_updateDrawView();
    commandsChanged();
}

// Common end of the edits: passing true drops the cached contents and announces the change, false
// does nothing. updateStripCommands comes through here too, so listeners need one signal for both
// kinds.
void QCommandView::updateStepCommands(bool changed)
{
    if (!changed)
        return;
    commandsChanged();
    emit signalCommandsModified();
}

void QCommandView::updateStripCommands(bool changed)
{
    updateStepCommands(changed);
}

// Only marks the caches and asks for a repaint; the contents are rebuilt in the next paintEvent.
// Several changes in a row therefore cost one rebuild. Call it after a change to the command set,
// or the grid keeps showing the old cells.
void QCommandView::commandsChanged()
{
    m_bPointRowsStale = true;
    m_bContentStale = true;
    viewport()->update();
}

// Collects what the grid painter needs to know apart from the rows. Hidden columns are left out,
// but each entry keeps its logical index, because position in the list and column number differ
// once a column is hidden. m_pMacCommand must be set when there are columns; paintEvent checks
// that first.
QCommandGridPainter::Layout QCommandView::currentGridLayout() const
{
    QCommandGridPainter::Layout layout;
    layout.width = viewport()->width();
    layout.height = viewport()->height();
    layout.highlight = m_pProjectDoc ? m_pProjectDoc->highlightColumn : -1;
    layout.smallIcons = m_pDelegate && m_pDelegate->zoom() < QOrvandoCom::m_nCmdIconMinZoomFactor;
    layout.grid = showGrid();
    layout.base = palette().base();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    layout.gridColour = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
    const int columns = columnCount();
    // Taken from the last logical column, shown or hidden; a hidden one adds a width of 0.
    if (columns > 0)
        layout.right = columnViewportPosition(columns - 1) + columnWidth(columns - 1);
    layout.columns.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        if (isColumnHidden(c))
            continue;
        layout.columns.append({columnViewportPosition(c), columnWidth(c), m_pMacCommand->refDeviceInfo(c), c});
    }
    return layout;
}

// Gives each row the index of its code list, with equal rows sharing one entry. Three rows holding
// A, B, A leave two lists in m_contents and 0, 1, 0 in m_rowContent.
void QCommandView::rebuildRowContent()
{
    m_bContentStale = false;
    const int rows = rowCount();
    const int columns = columnCount();
    // Contents no row shows any more are forgotten once they pile up.
    if (m_contents.size() > 2 * rows + 64) {
        // Both containers must be cleared together, as the ids are indexes into m_contents. With
        // 100 rows this happens above 264 lists. Dropping them is harmless to m_rowContent because
        // the loop below assigns it anew for every row.
        m_contents.clear();
        m_contentIds.clear();
    }
    m_rowContent.resize(rows);
    QVector<quint32> codes(columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            codes[c] = cellContent(c, r);
        auto it = m_contentIds.constFind(codes);
        if (it == m_contentIds.constEnd()) {
            // The id is the list's size before the append, which is the index the new entry is
            // about to take. Swapping the two statements would make each id one too high.
            it = m_contentIds.insert(codes, m_contents.size());
            m_contents.append(codes);
        }
        m_rowContent[r] = it.value();
    }
}

// Refreshes whatever is stale, then paints the rows that touch the asked area. The order matters:
// layout first, since a moved device makes contents stale, then contents, and only then the
// pointers into them.
void QCommandView::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect();
    QPainter painter(viewport());
    const int rows = rowCount();
    if (rows == 0 || !m_pDelegate || !m_pMacCommand || !m_pProjectDoc || viewport()->width() <= 0) {
        // The viewport is marked opaque, so Qt does not clear it beforehand. Without this fill an
        // empty grid would show leftover pixels.
        painter.fillRect(area, palette().base());
        return;
    }
    m_gridPainter.setDelegate(m_pDelegate);
    QCommandGridPainter::Layout layout = currentGridLayout();
    // This is a reference into the painter, not a copy, so the comparison has to be finished
    // before setLayout replaces what it refers to.
    const QCommandGridPainter::Layout &previous = m_gridPainter.layout();
    if (!(layout == previous)) {
        // Another device in a column changes what its cells hold.
        bool devicesMoved = layout.columns.size() != previous.columns.size();
        // Only the device and the logical index count here. A new width or scroll position changes
        // the layout but leaves the cell codes valid, so scrolling does not force a rebuild.
        for (int k = 0; !devicesMoved && k < layout.columns.size(); ++k)
            devicesMoved = layout.columns.at(k).device != previous.columns.at(k).device
                           || layout.columns.at(k).logical != previous.columns.at(k).logical;
        if (devicesMoved)
            m_bContentStale = true;
        m_gridPainter.setLayout(layout);
    }
    if (m_bContentStale || m_bPointRowsStale || m_rowContent.size() != rows)
        rebuildRowContent();

    // rowAt gives -1 where there is no row, for example below the last one. The two corrections
    // then widen the range to the first or last row, and the loop drops the rows outside the area.
    int firstRow = rowAt(area.top());
    int lastRow = rowAt(area.bottom());
    if (firstRow < 0)
        firstRow = 0;
    if (lastRow < 0)
        lastRow = rows - 1;
    // No step selected is stored as -1, which no row in the loop can equal.
    const int selected = m_pProjectDoc->selectedStepRow;
    m_shownRows.clear();
    for (int r = firstRow; r <= lastRow; ++r) {
        QCommandGridPainter::Row row;
        row.top = rowViewportPosition(r);
        row.height = QTableWidget::rowHeight(r);
        if (row.top > area.bottom())
            break;
        // Skips rows of no height and rows that end above the area.
        if (row.height <= 0 || row.top + row.height <= area.top())
            continue;
        // A pointer into m_contents, good until the next rebuild, which may move or clear the
        // lists. That is why m_shownRows is filled anew in each paint, after the rebuild.
        row.content = &m_contents.at(m_rowContent.at(r));
        row.selected = r == selected;
        m_shownRows.append(row);
    }
    m_gridPainter.paint(&painter, area, m_shownRows);
}

void QCommandView::clearStepSelection()
{
    if (m_pProjectDoc)
        m_pProjectDoc->selectedStepRow = -1;
    clearSelection();
    viewport()->update();
}

// ---------------------------------------------------------------- what the delegate asks

void QCommandView::rebuildPointRows() const
{
    // Turns the point commands into one row of marks per type, so that asking about a cell is a
    // lookup instead of a search through all points.
    m_pointRows.clear();
    // Cleared before the early return, so a view without commands does not try again on each
    // question; the empty map answers no until commandsChanged marks it stale.
    m_bPointRowsStale = false;
    const QCommand *set = commands();
    if (!set || !m_pDelegate)
        return;
    const int rows = rowCount();
    const int feeds = m_pDelegate->pointFeeds();
    for (int type : set->listCommandPointsId()) {
        QVector<bool> &marks = m_pointRows[type];
        marks.fill(false, rows);
        for (const QCommand::LineNeedle &place : set->listCommandPoint(type)) {
            // place.first counts feeds from the bottom, so it is divided down to a step and turned
            // over. With 100 rows and 4 feeds, feeds 8 to 11 all give step 2 and so row 99 - 2 =
            // 97. Points outside the grid are skipped by the test below.
            const int row = rows - 1 - place.first / feeds;
            if (row >= 0 && row < rows)
                marks[row] = true;
        }
    }
}

// Rebuilds the marks on the first question after a change. An unknown type or a row outside the
// marks counts as no point.
bool QCommandView::hasPointInRow(int type, int row) const
{
    if (m_bPointRowsStale)
        rebuildPointRows();
    auto it = m_pointRows.constFind(type);
    return it != m_pointRows.constEnd() && row >= 0 && row < it->size() && it->at(row);
}

// Type 0 has to go through the overload that takes only a step, since motor commands are kept
// apart from the feeder strips.
bool QCommandView::stripCommandExists(int type, int step) const
{
    const QCommand *set = commands();
    if (!set)
        return false;
    return type == 0 ? set->refCommandStrip(step) != nullptr : set->refCommandStrip(type, step) != nullptr;
}

bool QCommandView::hasStripCommand(int type, int step) const
{
    return stripCommandExists(type, step);
}

bool QCommandView::hasStepCommand(int type, int step) const
{
    const QCommand *set = commands();
    return set && set->refCommandStep(type, step);
}

// Packs what a cell shows into one number, with 0 for an empty cell. Rows are compared by these
// codes to share their contents, so whatever changes a cell's look must show up in its code, or
// two different rows would be drawn alike.
quint32 QCommandView::cellContent(int column, int row) const
{
    const QMacDeviceInfo *device = m_pMacCommand ? m_pMacCommand->refDeviceInfo(column) : nullptr;
    const QCommand *set = commands();
    if (!device || !set)
        return 0;
    const int type = device->type();
    const int step = stepOfRow(row);
    switch (device->kind()) {
    case 1:
        return hasPointInRow(type, row) ? QCommandItemDelegate::defaultCode() : 0;
    case 2:
        if (type == 0) {
            const QCommandMotMgl *motor = set->refCommandStrip(step);
            return motor ? QCommandItemDelegate::iconCode(motor->userFlag, -1) : 0;
        }
        if (isFeederStrip(type)) {
            const QCommandAlim *feeder = set->refCommandStrip(type, step);
            if (!feeder)
                return 0;
            // A feeder command that is present but has no feeder at work gets its own code, so it
            // can be told from both an empty cell and a working one.
            if (feeder->isAlimAllRelax() || !feeder->hasAlimAtWork())
                return QCommandItemDelegate::idleCode();
            return QCommandItemDelegate::iconCode(feeder->userFlag, -1);
        }
        return stripCommandExists(type, step) ? QCommandItemDelegate::defaultCode() : 0;
    case 3: {
        const QCommandDevice *cmd = set->refCommandStep(type, step);
        if (!cmd)
            return 0;
        // The selector says which of the two values the icon reflects; other selectors give -1.
        // With selector 2 and a second value of 3 the state is 3. Type 6 overrides this just
        // below: it knows only 0 and 1, so the same command would give 1.
        int state = cmd->valueSelector == 1 ? cmd->value : (cmd->valueSelector == 2 ? cmd->secondValue : -1);
        if (type == 6)
            state = cmd->secondValue != 0 ? 1 : 0;
        return QCommandItemDelegate::iconCode(cmd->userFlag, state);
    }
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- slots

void QCommandView::slot_vrValueChanged(int)
{
}

// The new zoom is stored and passed to the delegate before updateLayout runs, because the row
// height is worked out from it.
void QCommandView::slot_changedZoom(const qint32 zoom)
{
    const float previous = m_fZoom;
    m_fZoom = float(zoom);
    if (m_pDelegate)
        m_pDelegate->setZoom(m_fZoom);
    const int level = QOrvandoCom::m_nCmdIconMinZoomLevel;
    const int factor = QOrvandoCom::m_nCmdIconMinZoomFactor;
    // Catches a single step over the icon threshold in either direction. Larger jumps do not
    // match, but updateLayout repaints the viewport anyway once zoom and feeds are known.
    const bool crosses = (zoom == level && previous == float(factor - 1))
                         || (zoom == level - 1 && previous == float(factor));
    if (m_nFeeds != 0 && crosses && isVisible())
        viewport()->update();
    updateLayout();
}

void QCommandView::slot_horizontalScroll(const bool on)
{
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void QCommandView::slotShowColumnView(const bool show, const int column)
{
    if (column < 0 || column >= columnCount() || !commands() || !m_pMacCommand)
        return;
    QMacDeviceInfo *device = m_pMacCommand->refDeviceInfo(column);
    if (!device)
        return;
    // The choice is kept in the device itself, so a later init with the same machine finds
    // m_bColumnShown as it was left.
    device->m_bColumnShown = show;
    device->m_bDrawShown = show;
    // The count moves only when the column really changes state. Showing a shown column twice
    // would otherwise make the widget one column too wide.
    if (show && isColumnHidden(column)) {
        setColumnHidden(column, false);
        ++m_nShownColumns;
    } else if (!show && !isColumnHidden(column)) {
        setColumnHidden(column, true);
        --m_nShownColumns;
    }
    updateLayout();
}

// Selects the clicked step, or clears the selection when it was selected already: with 5 selected,
// a click on 5 gives -1 and a click on 7 gives 7.
void QCommandView::slot_selectStep(int row)
{
    if (!m_pProjectDoc)
        return;
    // Read before clearStepSelection, which resets the stored row to -1 and would make the
    // comparison below fail.
    const int selected = m_pProjectDoc->selectedStepRow;
    if (selected != -1)
        clearStepSelection();
    if (row == selected) {
        m_pProjectDoc->selectedStepRow = -1;
    } else {
        viewport()->update();
        m_pProjectDoc->selectedStepRow = row;
    }
    emit signal_updateDrawView();
}

void QCommandView::slot_wheelVertScroll(int delta)
{
    commandviewscroll::wheel(verticalScrollBar(), delta);
}

// Opens a menu for a right press only. Qt's signal does not carry the button, so this relies on
// the flag that mousePressEvent sets.
void QCommandView::slot_cellPressed(int row, int column)
{
    if (!m_bRightButton || !m_pMacCommand || !m_pMacCommand->refDeviceInfo(column))
        return;
    if (isFreeMode())
        showFreeModeCommandMenu(row, column);
    else
        showCommandMenu(row, column);
}

void QCommandView::slot_updateCommandPoint()
{
    commandsChanged();
    emit signalCommandsModified();
}

void QCommandView::slot_scrollBarVert(const qint32 value, const qint32 maximum)
{
    commandviewscroll::follow(verticalScrollBar(), m_nFeeds, m_fZoom, value, maximum);
}

void QCommandView::slot_goTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void QCommandView::slot_goBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void QCommandView::slot_pageUp()
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() - verticalScrollBar()->pageStep());
}

void QCommandView::slot_pageDown()
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + verticalScrollBar()->pageStep());
}

void QCommandView::mousePressEvent(QMouseEvent *event)
{
    // Must be set before the base class is called, because that call emits cellPressed and so runs
    // slot_cellPressed.
    m_bRightButton = event->button() == Qt::RightButton;
    QTableWidget::mousePressEvent(event);
}

void QCommandView::mouseReleaseEvent(QMouseEvent *event)
{
    m_bRightButton = false;
    QTableWidget::mouseReleaseEvent(event);
}

void QCommandView::wheelEvent(QWheelEvent *event)
{
    // The grid does not scroll by itself: the drawing view leads.
    emit signal_wheelEvent(event);
}

// ---------------------------------------------------------------- menus

int QCommandView::runMenu(const QList<QPair<QString, int>> &entries)
{
    // A hook takes the place of the popup: it receives the entries' numbers in menu order and its
    // return value counts as the user's choice.
    if (commandMenuHook()) {
        QList<int> data;
        for (const auto &e : entries)
            data << e.second;
        return commandMenuHook()(data);
    }
    QMenu menu(this);
    for (const auto &e : entries)
        menu.addAction(e.first)->setData(e.second);
    QAction *chosen = menu.exec(QCursor::pos());
    // Closing the menu without a choice counts as cancel.
    return chosen ? chosen->data().toInt() : eMenuCancel;
}

// Menu for normal mode. It decides from the device's kind, 1 for points, 2 for strips and 3 for
// steps, and from whether a command is already there, what may be offered; when nothing may, it
// returns without a menu.
void QCommandView::showCommandMenu(int row, int column)
{
    QMacDeviceInfo *device = m_pMacCommand ? m_pMacCommand->refDeviceInfo(column) : nullptr;
    QCommand *set = commands();
    if (!device || !set)
        return;
    const int kind = device->kind();
    const int type = device->type();
    if (kind < 1 || kind > 3)
        return;
    const int step = stepOfRow(row);
    // Stays false for kind 1, whose cells lead only to the range dialog below.
    const bool exists = kind == 2 ? stripCommandExists(type, step) : (kind == 3 && set->refCommandStep(type, step));

    if (m_pProjectDoc->modeScsCtrlOrProtected() && !device->m_bEditProtected) {
        // Protected: the command may be looked at, never changed.
        if (exists && kind == 2)
            editStripCommand(type, row, kModeView);
        else if (exists && kind == 3)
            editStepCommand(type, row, kModeView);
        return;
    }

    QList<QPair<QString, int>> entries{{tr("Annulla"), eMenuCancel}};
    if (kind == 1) {
        QMacDeviceInfo *highlighted = m_pProjectDoc->highlightColumn >= 0
                                          ? m_pMacCommand->refDeviceInfo(m_pProjectDoc->highlightColumn)
                                          : nullptr;
        // The highlighted column may be of any kind: its type picks the range.
        if (!(type == 2 && highlighted && highlighted->type() == 2))
            return;
        entries.append({tr("Modifica Range"), eMenuModRange});
        if (runMenu(entries) == eMenuModRange)
            execModRangeGui(eMenuModRange);
        return;
    }
    if (exists) {
        int origin = 0;
        if (kind == 2 && type == 0) {
            const QCommandMotMgl *motor = set->refCommandStrip(step);
            if (motor->flags & QCommandMotMgl::FlagNoMenuOutsideFree)
                return;
            // The origin decides about deletion: a command with a userFlag of 0 was not put in by
            // the user, so it can be changed but gets no delete entry.
            origin = motor->userFlag;
        } else if (kind == 2) {
            origin = set->refCommandStrip(type, step)->userFlag;
        } else {
            origin = set->refCommandStep(type, step)->userFlag;
        }
        entries.append({tr("Modifica"), eMenuModify});
        if (origin != 0)
            entries.append({tr("Elimina"), eMenuDelete});
    } else {
        if (kind == 3 && type == 7)
            return;
        if (kind == 2 && type == 0 && m_pProjectDoc->refStepInfo()->hasStepOption(step, 1)) {
            QOrvandoMessageBox::execCommandPlaneAdvisor(QOrvandoMessageBox::eCmdPlaneStitchMotor, QString());
            return;
        }
        // A feeder command can be inserted only where that feeder works at this step. Without
        // elaboration data aliAtWork answers true, so the insert is then allowed.
        if (kind == 2 && isFeederStrip(type) && !aliAtWork(m_pAut, type, step)) {
            QMacDeviceInfo *feeder = m_pMacCommand->refDeviceInfo(2, type);
            QOrvandoMessageBox::execCommandPlaneAdvisor(QOrvandoMessageBox::eCmdPlaneFeederIdle,
                                                        feeder ? feeder->nameDevice() : QString());
            return;
        }
        // Both checks show their own message when they refuse, so there is nothing more to tell
        // the user here.
        if (!canInsertStepCommand(kind, type, step) || !canInsertStopCommand(kind, type, step))
            return;
        entries.append({tr("Inserisci"), eMenuInsert});
    }
    // A cancel needs no test: the two functions below act on insert, modify and delete and ignore
    // other values.
    const int choice = runMenu(entries);
    if (kind == 2)
        execStripMenuChoice(type, row, choice);
    else
        execStepMenuChoice(type, row, choice);
}

// Menu for free mode. Point columns have none, and the refusals here are silent, unlike those of
// the normal menu. While the report guard holds the project window, no menu opens at all.
void QCommandView::showFreeModeCommandMenu(int row, int column)
{
    if (QFreeCmdReportGuard::holds(m_pModes))
        return;
    QMacDeviceInfo *device = m_pMacCommand ? m_pMacCommand->refDeviceInfo(column) : nullptr;
    QCommand *set = commands();
    if (!device || !set)
        return;
    const int kind = device->kind();
    const int type = device->type();
    if (kind != 2 && kind != 3)
        return;
    const int step = stepOfRow(row);
    const bool exists = kind == 2 ? stripCommandExists(type, step) : set->refCommandStep(type, step) != nullptr;

    const bool restricted = m_pProjectDoc->refFreeMode()->scsIsModeControl() || m_pProjectDoc->isProtectedMode();
    if (restricted && !device->m_bEditProtectedFree) {
        if (!exists)
            return;
        // Only shown: the dialogs get view mode, and nothing is stored.
        if (kind == 2 && type == 0) {
            // The dialog works on a copy on the stack, so whatever it does to the values is gone
            // when the menu closes.
            QCommandMotMgl copy(*set->refCommandStrip(step));
            QDlgCmdMotMglFree dlg(m_pDoc, &copy, step, kModeView, true, this);
            dlg.exec();
        } else if (kind == 2) {
            if (m_pChildWindow && m_pFreeModeEdits)
                m_pFreeModeEdits->editCommandAlimFreeMode(type, set, step, kModeView, rowCount());
        } else if (type == 0) {
            QCommandDevice copy(*set->refCommandStep(0, step));
            QDlgCmdDeviceVel dlg(m_pDoc, &copy, step, kModeView, this);
            dlg.exec();
        } else {
            // Passed without kModeFree on purpose of the route: the call takes the normal path,
            // whose view mode returns before storing. For type 1 it returns without a dialog.
            editStepCommand(type, row, kModeView);
        }
        return;
    }

    QList<QPair<QString, int>> entries{{tr("Annulla"), eMenuCancel}};
    if (exists) {
        entries.append({tr("Modifica"), eMenuModify});
        bool deletable = !(kind == 3 && type == 7);
        // For the motor strip the command's own flags decide, so either of these two flags takes
        // the delete entry away while modify stays.
        if (kind == 2 && type == 0)
            deletable = !(set->refCommandStrip(step)->flags
                          & (QCommandMotMgl::FlagNoDeleteFree1 | QCommandMotMgl::FlagReference));
        if (deletable)
            entries.append({tr("Elimina"), eMenuDelete});
    } else {
        if (kind == 3 && type == 7)
            return;
        if (kind == 2 && type == 0 && m_pProjectDoc->refStepInfo()->hasStepOption(step, 1))
            return;
        entries.append({tr("Inserisci"), eMenuInsert});
    }
    const int choice = runMenu(entries);
    if (kind == 2)
        execStripMenuChoice(type, row, choice);
    else
        execStepMenuChoice(type, row, choice);
}

void QCommandView::execStepMenuChoice(int type, int row, int choice)
{
    const int base = isFreeMode() ? kModeFree : 0;
    if (choice == eMenuInsert)
        editStepCommand(type, row, base | kModeInsert);
    else if (choice == eMenuModify)
        editStepCommand(type, row, base | kModeModify);
    else if (choice == eMenuDelete)
        deleteStepCommand(type, row, base | kModeDelete);
}

void QCommandView::execStripMenuChoice(int type, int row, int choice)
{
    const int base = isFreeMode() ? kModeFree : 0;
    if (choice == eMenuInsert)
        editStripCommand(type, row, base | kModeInsert);
    else if (choice == eMenuModify)
        editStripCommand(type, row, base | kModeModify);
    else if (choice == eMenuDelete)
        deleteStripCommand(type, row, base | kModeDelete);
}

// Concerns only types 2 and 6 of the step commands; the rest pass untested. Those two are refused
// at step 0 and at steps whose attribute forbids them, with a message that differs by type.
bool QCommandView::canInsertStepCommand(int kind, int type, int step) const
{
    if (kind != 3 || (type != 2 && type != 6))
        return true;
    if (step == 0 || (m_pProjectDoc->refStepInfo()->getStepAttrib(step) & QProjectStepInfo::AttribNoStepCommand)) {
        QOrvandoMessageBox::execCommandPlaneAdvisor(type == 2 ? QOrvandoMessageBox::eCmdPlanePlateauMachine
                                                                   : QOrvandoMessageBox::eCmdPlanePlatoMotMachine,
                                                     QString());
        return false;
    }
    return true;
}

// A type 8 command must lie beyond the first one in the list. If that is at step 40, step 40 and
// lower are refused and 41 is accepted; with an empty list any step will do. The caller must have
// made sure that commands() is not null.
bool QCommandView::canInsertStopCommand(int kind, int type, int step) const
{
    if (kind != 3 || type != 8)
        return true;
    const QList<int> stops = commands()->listCommandStep(8);
    if (!stops.isEmpty() && step <= stops.first()) {
        QOrvandoMessageBox::execCommandPlaneAdvisor(QOrvandoMessageBox::eCmdPlaneStopAfterFirst, QString());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- edits

void QCommandView::editStepCommand(int type, int row, int mode)
{
    QCommand *set = commands();
    if (!set)
        return;
    const int step = stepOfRow(row);
    // In free mode the parent's interface makes the change and returns the list of changed steps.
    // An empty list means nothing happened, so no modification is announced.
    if (mode & kModeFree) {
        if (!m_pChildWindow || !m_pFreeModeEdits)
            return;
        QCmdChangeStepList changes;
        if (mode & kModeInsert)
            changes = m_pFreeModeEdits->insertCommandStepFreeMode(type, step);
        else if (mode & kModeModify)
            changes = m_pFreeModeEdits->editCommandStepFreeMode(type, step);
        if (!changes.isEmpty())
            updateStepCommands(true);
        return;
    }
    const bool viewOnly = (mode & ~kModeFree) == kModeView;
    if (type == 1) {
        // The stop needs no values: inserted at once, never from a view (a
        // stop opened only to be seen is not replaced by a new one).
        if (viewOnly)
            return;
        set->clearCommandStep(1, step);
        auto *device = new QCommandDevice();
        device->cmdKind = QCommandDevice::KindStep;
        device->type = device->deviceType = 1;
        // The user's mark, as every command put in here has: the elaboration
        // keeps only the user's commands and renews its own, so a stop
        // without it would be gone after the next elaboration.
        device->userFlag = 1;
        set->insertCommandStep(1, step, device);
        updateStepCommands(true);
        return;
    }
    if (type < 0 || type > 8)
        return;
    // The dialog edits a copy, so a cancel leaves the command set untouched. Without a current
    // command it starts from a default one.
    auto device = std::make_unique<QCommandDevice>();
    if (const QCommandDevice *current = set->refCommandStep(type, step))
        *device = *current;
    int accepted = 0;
    if (type == 0) {
        QDlgCmdDeviceVel dlg(m_pDoc, device.get(), step, mode, this);
        accepted = dlg.exec();
    } else {
        QDlgCmdDeviceStep dlg(m_pDoc, device.get(), type, step, mode, this);
        accepted = dlg.exec();
    }
    if (!accepted || viewOnly)
        return;
    set->clearCommandStep(type, step);
    // release gives the object up to the command set. Until then the unique_ptr deletes it on each
    // early return.
    set->insertCommandStep(type, step, device.release());
    updateStepCommands(true);
}

void QCommandView::deleteStepCommand(int type, int row, int mode)
{
    QCommand *set = commands();
    if (!set)
        return;
    const int step = stepOfRow(row);
    if (mode & kModeFree) {
        if (m_pChildWindow && m_pFreeModeEdits && !m_pFreeModeEdits->deleteCommandStepFreeMode(type, step).isEmpty())
            updateStepCommands(true);
        return;
    }
    // Normal mode does not look whether a command was there: the change is announced either way.
    // Free mode announces it only when steps were changed.
    set->clearCommandStep(type, step);
    updateStepCommands(true);
}

void QCommandView::editStripCommand(int type, int row, int mode)
{
    QCommand *set = commands();
    if (!set || !(type == 0 || isFeederStrip(type)))
        return;
    const int step = stepOfRow(row);
    if (mode & kModeFree) {
        if (!m_pChildWindow || !m_pFreeModeEdits)
            return;
        QCmdChangeStepList changes;
        if (mode & kModeInsert)
            changes = m_pFreeModeEdits->insertCommandStripFreeMode(type, step, rowCount());
        else if (mode & kModeModify)
            changes = m_pFreeModeEdits->editCommandStripFreeMode(type, step, rowCount());
        if (!changes.isEmpty())
            updateStripCommands(true);
        return;
    }
    const bool protectedMode = m_pProjectDoc->modeScsCtrlOrProtected();
    if (type == 0) {
        auto command = std::make_unique<QCommandMotMgl>();
        // An existing command is edited as it is. A new one starts from the nearest earlier motor
        // command, if there is one, so the user need not enter the same values again.
        if (const QCommandMotMgl *current = set->refCommandStrip(step)) {
            *command = *current;
        } else if (const QCommandMotMgl *previous = set->refPrevCommandMotMgl(step)) {
            *command = *previous;
            // The copied values may come from a command of the elaboration, so the user's mark has
            // to be set for the new one.
            command->userFlag = 1;
        }
        if (execDlgCmdMotMgl(command.get(), step, mode, protectedMode)) {
            set->clearCommandStrip(0, step);
            set->insertCommandStrip(step, command.release());
            updateStripCommands(true);
        }
        return;
    }
    // The feeder dialog stores its own results, possibly at several steps, so only the
    // announcement is left to do here.
    if (execDlgCmdAli(type, set, step, mode, protectedMode))
        updateStripCommands(true);
}

// Runs the dialog on the caller's command and returns true only if the result is to be stored. The
// command remains the caller's in both cases.
bool QCommandView::execDlgCmdMotMgl(QCommandMotMgl *command, int step, int mode, bool protectedMode)
{
    int accepted = 0;
    bool viewOnly = true;
    if (mode & kModeFree) {
        QDlgCmdMotMglFree dlg(m_pDoc, command, step, mode, protectedMode, this);
        accepted = dlg.exec();
        viewOnly = dlg.isViewOnly();
    } else {
        QDlgCmdMotMgl dlg(m_pDoc, command, step, mode, protectedMode, this);
        accepted = dlg.exec();
        viewOnly = dlg.isViewOnly();
    }
    // Shown only: nothing to store. A protected project's strip is stored
    // when the machine lets the device be edited when protected, as the
    // menu offered it.
    return accepted && !viewOnly;
}

// Gives the dialog the feeder commands of the whole strip, not just the chosen step. The four
// lists run in parallel, so one index means the same step in each. With commands at steps 3 and 9
// and an insert at 5, steps is 3, 5, 9 and selected is 1.
bool QCommandView::execDlgCmdAli(int type, QCommand *commands, int step, int mode, bool protectedMode)
{
    QList<int> steps;
    QList<QCommandAlim *> copies;
    QList<QVector<int>> atWork;
    QList<QVector<int>> atExit;
    int selected = -1;
    for (int i = 0; i < rowCount(); ++i) {
        const QCommandAlim *current = commands->refCommandStrip(type, i);
        if (i == step) {
            auto *copy = new QCommandAlim();
            if (current) {
                *copy = *current;
            } else if (const QCommandAlim *previous = commands->refPrevCommandAlim(type, step)) {
                *copy = *previous;
                copy->userFlag = 1;
            }
            // Taken before the append, so it is the index the copy is about to get.
            selected = copies.size();
            steps << i;
            copies << copy;
        } else if (current) {
            steps << i;
            copies << new QCommandAlim(*current);
        } else {
            // Steps without a command add to none of the lists, which keeps them equally long.
            continue;
        }
        atWork << aliFeedsAtWork(m_pAut, type, i);
        atExit << aliFeedsAtExit(m_pAut, type, i);
    }
    QDlgCmdAli dlg(m_pDoc, type, selected, steps, copies, atWork, atExit, mode, protectedMode, this);
    const bool store = dlg.exec() && !dlg.isViewOnly();
    // The copies belong to this function until they are stored, so a cancel or a mere look has to
    // delete them here.
    if (!store) {
        qDeleteAll(copies);
        return false;
    }
    // All copies go back, as the dialog had all of them in hand. Each old command is cleared
    // before its copy is inserted, and from then on the pointer is left to the command set.
    for (int i = 0; i < steps.size(); ++i) {
        commands->clearCommandStrip(type, steps.at(i));
        commands->insertCommandStrip(type, steps.at(i), copies.at(i));
    }
    return true;
}

void QCommandView::deleteStripCommand(int type, int row, int mode)
{
    QCommand *set = commands();
    if (!set)
        return;
    const int step = stepOfRow(row);
    // Same split as in deleteStepCommand: the parent's interface decides in free mode, and the
    // announcement depends on whether it changed a step.
    if (mode & kModeFree) {
        if (m_pChildWindow && m_pFreeModeEdits && !m_pFreeModeEdits->deleteCommandStripFreeMode(type, step).isEmpty())
            updateStripCommands(true);
        return;
    }
    set->clearCommandStrip(type, step);
    updateStripCommands(true);
}

// The dialog works on the document itself, so after an accepted run the caches are dropped and the
// change is announced; a cancel does neither.
void QCommandView::execModRangeGui(int choice)
{
    if (choice != eMenuModRange)
        return;
    QDlgModRangeGui dlg(m_pDoc, this);
    if (dlg.exec()) {
        commandsChanged();
        emit signalCommandsModified();
    }
}
