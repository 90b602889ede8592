// The drawing view's command marks: which devices have a command at each
// position of the drawing, the selection of a command point with the mouse
// and the arrow keys, the command tooltips and the module information.

#include "qprojectview.h"

#include "core/qprojecthost.h"

#include "graphictools/qgraphictoolsshell.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmacyarns.h"
#include "qmatrixpixel.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qwgtcmdpointinfo.h"
#include "qwgtmoduleinfo.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// The text of a value in a set of the device's combo boxes; empty when the
// value has no entry.
QString comboText(const QMacDeviceInfo *device, int set, int value)
{
    // The value's index in one list picks the text from the other, so the two lists of a set must
    // run in parallel. A value past the end of a shorter text list gives an empty string.
    const int i = device->getComboDataValues(set).indexOf(value);
    const QStringList strings = device->getComboDataStrings(set);
    return i >= 0 && i < strings.size() ? strings.at(i) : QString();
}

} // namespace

// ---------------------------------------------------------------- helpers

QMacDeviceInfo *QProjectView::deviceInfo(int kind, int type) const
{
    // Each link may be missing, so a view without a document, machine or catalogue yields a null
    // device, and callers have to test the result.
    QOrvandoMachine *machine = m_pOrvandoDoc ? m_pOrvandoDoc->refMachine() : nullptr;
    QMacCommand *catalogue = machine ? machine->refMacCommand() : nullptr;
    return catalogue ? catalogue->refDeviceInfo(kind, type) : nullptr;
}

// At least 1, also without a project, because the callers use the result as the divisor of a
// line's remainder.
int QProjectView::commandFeeds() const
{
    return m_pProjectDoc ? qMax(1, m_pProjectDoc->projectFeeds()) : 1;
}

// Takes needle in x and line in y, and gives column and row. Both axes are mirrored, since cells
// count from the top left while needles grow to the left and lines grow upwards. With a width of
// 100, needle 0 falls in column 99 and needle 99 in column 0. Applying the formula twice gives
// back the start, which commandOfCell() relies on. Without a project the result is (-1, -1).
QPoint QProjectView::cellOfCommand(QPoint position) const
{
    if (!m_pProjectDoc)
        return QPoint(-1, -1);
    return QPoint(m_pProjectDoc->getWidth() - position.x() - 1, m_pProjectDoc->heightShowPlane() - position.y() - 1);
}

QPoint QProjectView::commandOfCell(QPoint cell) const
{
    // The same mirror both ways.
    return cellOfCommand(cell);
}

// ---------------------------------------------------------------- the mark table

void QProjectView::addCommandMark(QPoint position, QMacDeviceInfo *device)
{
    // The key puts the line before the needle, so the map is sorted line by line, as flatMarks()
    // needs. Nothing checks for duplicates: a device added twice at a position has two entries
    // there.
    m_mapCommandPoints[MarkKey(position.y(), position.x())].append(device);
    // Each change of the table has to raise the revision, or flatMarks() would go on returning the
    // old arrays.
    ++m_nMarksRevision;
}

// Takes away one entry of the device and returns false, with the revision unchanged, when the
// position or the device is not in the table.
bool QProjectView::removeCommandMark(QPoint position, QMacDeviceInfo *device)
{
    auto it = m_mapCommandPoints.find(MarkKey(position.y(), position.x()));
    if (it == m_mapCommandPoints.end())
        return false;
    const int i = it->indexOf(device);
    if (i < 0)
        return false;
    it->removeAt(i);
    // No key may stay behind with an empty list: selectCommandPoint() takes the first device of a
    // list it finds, and the tooltip takes the key alone as proof of a mark.
    if (it->isEmpty())
        m_mapCommandPoints.erase(it);
    ++m_nMarksRevision;
    return true;
}

void QProjectView::clearCommandMarks()
{
    m_mapCommandPoints.clear();
    ++m_nMarksRevision;
}

// Gives the mark table as flat arrays, rebuilt only when the revision has moved since the last
// call. The reference is to a member that a later rebuild overwrites, so it should not be held
// across changes of the marks.
const QProjectView::FlatMarks &QProjectView::flatMarks()
{
    FlatMarks &f = m_flatMarks;
    if (f.revision == m_nMarksRevision)
        return f;
    // Stored before the early return below, so that an empty table counts as built too. In that
    // case lineStart stays empty, without even its closing entry.
    f.revision = m_nMarksRevision;
    f.marks.clear();
    f.devices.clear();
    f.lineStart.clear();
    f.firstLine = 0;
    if (m_mapCommandPoints.isEmpty())
        return f;
    f.marks.reserve(m_mapCommandPoints.size());
    f.firstLine = m_mapCommandPoints.firstKey().first;
    // The keys are sorted, so the first and the last one give the range of lines, gaps included.
    const int lines = m_mapCommandPoints.lastKey().first - f.firstLine + 1;
    f.lineStart.reserve(lines + 1);
    for (auto it = m_mapCommandPoints.constBegin(); it != m_mapCommandPoints.constEnd(); ++it) {
        const int line = it.key().first - f.firstLine;
        while (f.lineStart.size() <= line)
            f.lineStart.append(int(f.marks.size()));
        // A mark holds its needle, the index of its first device and the number of devices. It
        // must be added before the devices, while the size of that array is still the start index.
        f.marks.append({it.key().second, int(f.devices.size()), int(it.value().size())});
        for (const QMacDeviceInfo *d : it.value())
            f.devices.append(d);
    }
    // The closing entry lets the marks of line i be read as lineStart[i] up to, but not including,
    // lineStart[i + 1], for the last line as well.
    f.lineStart.append(int(f.marks.size()));
    return f;
}

// Applies a change to the mark table. A negative kind means that each entry brings its own kind;
// otherwise the given kind holds for the whole list and the one in the entries is ignored.
bool QProjectView::followChangeMarks(int kind, const QCmdChangePointList &removed, const QCmdChangePointList &added)
{
    auto deviceOf = [&](const QCmdChangePoint &entry) {
        return deviceInfo(kind < 0 ? entry.first.first : kind, entry.first.second);
    };
    // Removals come first, so a mark named in both lists is present at the end. Entries whose
    // device is unknown are passed over.
    for (const QCmdChangePoint &entry : removed)
        if (QMacDeviceInfo *device = deviceOf(entry))
            removeCommandMark(entry.second, device);
    for (const QCmdChangePoint &entry : added)
        if (QMacDeviceInfo *device = deviceOf(entry))
            addCommandMark(entry.second, device);
    // Tells whether there was anything in the lists, not whether the table changed.
    return !removed.isEmpty() || !added.isEmpty();
}

void QProjectView::updateCommandPointMarks(const QCmdChangePointList &added, const QCmdChangePointList &removed)
{
    // The two lists change places in this call. They have the same type, so the compiler would not
    // notice a mix-up.
    if (followChangeMarks(1, removed, added)) {
        emit signal_updateCommandPoint();
        refreshScene();
    }
}

void QProjectView::updateFeederMarks(const QCmdChangePointList &added, const QCmdChangePointList &removed)
{
    if (followChangeMarks(6, removed, added)) {
        emit signal_updateCommandPoint();
        refreshScene();
    }
}

// Rebuilds the mark table from the project and drops the selection. Without a catalogue or a
// project the table is left empty, and the result is still true.
bool QProjectView::collectCommandLists()
{
    m_nSelCmdType = -1;
    clearCommandMarks();
    QOrvandoMachine *machine = m_pOrvandoDoc ? m_pOrvandoDoc->refMachine() : nullptr;
    QMacCommand *catalogue = machine ? machine->refMacCommand() : nullptr;
    if (!catalogue || !m_pProjectDoc)
        return true;
    const QCommand *commands = m_pProjectDoc->refCommands();
    // A device is shown, as a column and on the drawing, when the project
    // uses it; the dock's buttons change that until the next rebuild.
    const QList<int> points = commands->listCommandPointsId();
    const QList<int> strips = commands->listCommandStripsId();
    const QList<int> steps = commands->listCommandStepsId();
    for (int i = 0; i < catalogue->countDeviceInfo(); ++i) {
        QMacDeviceInfo *d = catalogue->refDeviceInfo(i);
        // A device without a pixmap gets no marks in this loop, and its shown flags keep their
        // former values.
        if (!d || d->pixmapCount() == 0)
            continue;
        bool present;
        switch (d->kind()) {
        case QMacDeviceInfo::eKindPoint: present = points.contains(d->type()); break;
        case QMacDeviceInfo::eKindStrip: present = strips.contains(d->type()); break;
        case QMacDeviceInfo::eKindStep: present = steps.contains(d->type()); break;
        // This continue belongs to the for loop: devices of other kinds, feeders among them, leave
        // here with their flags untouched.
        default: continue;
        }
        d->m_bColumnShown = present;
        d->m_bDrawShown = present;
        // Strips and steps only need the flags set above; the marks of this loop are for points.
        if (d->kind() != QMacDeviceInfo::eKindPoint)
            continue;
        // The command lists give line first and needle second, while a mark position has the
        // needle in x and the line in y, hence the swap.
        for (const QCommand::LineNeedle &place : commands->listCommandPoint(d->type()))
            addCommandMark(QPoint(place.second, place.first), d);
    }
    // Feeders come in a second pass, so at a position shared with points their devices stand after
    // the point devices, and the tooltip names them in that order.
    for (const QPair<int, int> &kt : catalogue->listDeviceInfo(QMacDeviceInfo::eKindFeeder)) {
        QMacDeviceInfo *d = catalogue->refDeviceInfo(kt.first, kt.second);
        if (!d)
            continue;
        for (const QCommand::LineNeedle &place : commands->listCommandFeeder(kt.second))
            addCommandMark(QPoint(place.second, place.first), d);
    }
    return true;
}

// ---------------------------------------------------------------- selection

void QProjectView::setSelectionHighlights(bool shift)
{
    // Without shift the value -1 takes the highlights away. The selected row and column must be
    // set before the call.
    if (!m_pModes)
        return;
    m_pModes->toggleHighlightRow(shift ? m_nSelCmdRow : -1);
    m_pModes->toggleHighlightColumn(shift ? m_nSelCmdColumn : -1);
}

void QProjectView::scrollToSelectedPoint()
{
    // Column times zoom is the left edge of the cell in pixels; half the view's width less brings
    // it to the middle. Column 200 at zoom 8 in a view 600 wide gives 1600 - 300 = 1300. The
    // scroll bar limits the value near the edges.
    horizontalScrollBar()->setValue(m_nSelCmdColumn * m_nZoom - width() / 2);
    verticalScrollBar()->setValue(m_nSelCmdRow * m_nZoom - height() / 2);
    // The value is read back from the bar, so the receiver gets the position after limiting, not
    // the one asked for.
    emit signal_scrollBarVertCommandView(verticalScrollBar()->value(), verticalScrollBar()->maximum());
}

// Selects the point under the mouse, or clears the selection when there is none. A press on the
// point already selected clears it as well, and a further press selects it again, because the
// remembered type is then -1.
bool QProjectView::selectCommandPoint(QMouseEvent *event)
{
    if (!m_pProjectDoc || !m_pOrvandoDoc)
        return false;
    // Kept before the reset, as the comparison further down needs the old type to recognise a
    // second press on the same point.
    const int previous = m_nSelCmdType;
    m_nSelCmdType = -1;
    const QPoint pos = event->position().toPoint();
    const int z = qMax(1, m_nZoom);
    // Scroll offset plus mouse position is the pixel in the whole drawing, and dividing by the
    // zoom gives the cell: (100 + 37) / 8 is column 17. The lower limit of 1 avoids a division by
    // zero.
    const int column = (horizontalScrollBar()->value() + pos.x()) / z;
    const int row = (verticalScrollBar()->value() + pos.y()) / z;
    const int needle = m_pProjectDoc->getWidth() - column - 1;
    const int line = m_pProjectDoc->heightShowPlane() - row - 1;
    const QCommand *commands = m_pProjectDoc->refCommands();
    auto it = m_mapCommandPoints.constFind(MarkKey(line, needle));
    // While there is a current command device no point is selected, and the press runs on to the
    // clearing code at the end.
    if (!currentCommandDevice() && it != m_mapCommandPoints.constEnd()) {
        // With several devices at one position there is no single one to choose, so none is
        // selected and the result is still true.
        if (it->size() > 1)
            return true;
        QMacDeviceInfo *d = it->first();
        QCommandDevice *c = commands->refCommandPoint(d->type(), needle, line);
        if (c && (d->type() != previous || needle != m_nSelCmdNeedle || line != m_nSelCmdLine)) {
            m_nSelCmdType = d->type();
            m_nSelCmdNeedle = needle;
            m_nSelCmdLine = line;
            m_nSelCmdFeed = line % commandFeeds();
            m_nSelCmdValue = c->number;
            m_nSelCmdColumn = m_pProjectDoc->getWidth() - needle - 1;
            m_nSelCmdRow = m_pProjectDoc->heightShowPlane() - line - 1;
            const Qt::KeyboardModifiers mods = event->modifiers();
            setSelectionHighlights(mods.testFlag(Qt::ShiftModifier));
            refreshScene();
            if (!(mods & (Qt::ControlModifier | Qt::AltModifier))) {
                if (m_pCmdPointInfo)
                    m_pCmdPointInfo->hide();
                return true;
            }
            delete m_pCmdPointInfo;
            m_pCmdPointInfo = new QWgtCmdPointInfo(this);
            QOrvandoMachine *machine = m_pOrvandoDoc->refMachine();
            // Control wins when Alt is held too. The point text needs the number of feeds, the
            // link text the number of needles.
            const bool filled = mods.testFlag(Qt::ControlModifier)
                                    ? m_pCmdPointInfo->updateCmdPoint(commands, machine, m_nSelCmdType, line, needle,
                                                                      commandFeeds())
                                    : m_pCmdPointInfo->updateCmdLink(commands, machine, m_nSelCmdType, line, needle,
                                                                     m_pProjectDoc->projectNeedles());
            // With nothing to tell, the window stays hidden, but the point remains selected.
            if (!filled) {
                m_pCmdPointInfo->hide();
                return true;
            }
            m_pCmdPointInfo->show();
            // When the window lies over the pressed position, the view scrolls to bring the point
            // towards its middle.
            if (m_pCmdPointInfo->geometry().contains(pos))
                scrollToSelectedPoint();
            return true;
        }
    }
    if (m_pCmdPointInfo)
        m_pCmdPointInfo->hide();
    if (m_pModes) {
        m_pModes->toggleHighlightRow(-1);
        m_pModes->toggleHighlightColumn(-1);
    }
    refreshScene();
    return false;
}

bool QProjectView::highlightModuleAt(QMouseEvent *event)
{
    if (!m_pProjectDoc)
        return false;
    const QPoint pos = event->position().toPoint();
    const int z = qMax(1, m_nZoom);
    const int column = (horizontalScrollBar()->value() + pos.x()) / z;
    const int row = (verticalScrollBar()->value() + pos.y()) / z;
    // The matrix begins this many rows below the top of the drawing: with 10 such lines, row 25 of
    // the view is row 15 of the matrix.
    const int s = m_pProjectDoc->getScaricoLines();
    // The column is checked as well as the row: the pixel matrix is read
    // only inside the drawing.
    if (row < s || row - s >= m_pProjectDoc->getHeight() || column < 0 || column >= m_pProjectDoc->getWidth())
        return false;
    QMatrixPixel *matrix = m_pProjectDoc->refMatrixPixel();
    // The matrix is checked by its own size too, since the index below must fit the matrix and not
    // just the project's dimensions.
    if (!matrix || row - s >= matrix->rows() || column >= matrix->columns())
        return false;
    const uchar index = matrix->pixelPaletteIndex(row - s, column, isDrawingPlane(m_nPlane) ? m_nPlane : 0);
    if (m_pModuleInfo && m_pModuleInfo->isVisible())
        m_pModuleInfo->highlightModule(index);
    return true;
}

// Moves the selection through the points of the selected type. Left and Up go forward in the list,
// Right and Down go back; Left and Right also keep to points with the remembered number. False
// means that the key was not used here.
bool QProjectView::navigateCommandPoints(QKeyEvent *event)
{
    const int key = event->key();
    if (m_nSelCmdType == -1 || !m_pProjectDoc
        || (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down))
        return false;
    const QCommand *commands = m_pProjectDoc->refCommands();
    const QList<QCommand::LineNeedle> list = commands->listCommandPoint(m_nSelCmdType);
    // The selected point may no longer be in the project; there is then no place to start from.
    int g = list.indexOf(QCommand::LineNeedle(m_nSelCmdLine, m_nSelCmdNeedle));
    if (g < 0)
        return false;
    const int n = list.size();
    const bool forward = key == Qt::Key_Left || key == Qt::Key_Up;
    const bool sameNumber = key == Qt::Key_Left || key == Qt::Key_Right;
    const int feeds = commandFeeds();
    // At most one full round, wrapping at both ends. With 3 points and a start at index 2, forward
    // visits 0, 1 and 2, so when no other point matches, the search can end on the starting point
    // itself.
    for (int i = 0; i < n; ++i) {
        g = forward ? (g + 1 < n ? g + 1 : 0) : (g > 0 ? g - 1 : n - 1);
        const QCommand::LineNeedle candidate = list.at(g);
        if (candidate.first % feeds != m_nSelCmdFeed)
            continue;
        if (sameNumber) {
            const QCommandDevice *c = commands->refCommandPoint(m_nSelCmdType, candidate.second, candidate.first);
            if (!c || c->number != m_nSelCmdValue)
                continue;
        }
        // Line, needle, column and row must all be set before the calls below, which read the row
        // and column from the members.
        m_nSelCmdLine = candidate.first;
        m_nSelCmdNeedle = candidate.second;
        m_nSelCmdColumn = m_pProjectDoc->getWidth() - m_nSelCmdNeedle - 1;
        m_nSelCmdRow = m_pProjectDoc->heightShowPlane() - m_nSelCmdLine - 1;
        scrollToSelectedPoint();
        setSelectionHighlights(event->modifiers().testFlag(Qt::ShiftModifier));
        if (m_pCmdPointInfo && m_pCmdPointInfo->isVisible() && m_pOrvandoDoc)
            m_pCmdPointInfo->updateCmdPoint(commands, m_pOrvandoDoc->refMachine(), m_nSelCmdType, m_nSelCmdLine,
                                            m_nSelCmdNeedle, feeds);
        refreshScene();
        break;
    }
    return true;
}

// ---------------------------------------------------------------- tooltips

bool QProjectView::commandCellAtPointer(QPoint *cell) const
{
    // On success x holds the needle and y the line, already mirrored, not the column and row. On
    // failure the output is left as it was.
    if (!m_pProjectDoc)
        return false;
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos()) - QPoint(1, 1);
    const int z = qMax(1, m_nZoom);
    const int x = horizontalScrollBar()->value() + p.x();
    const int y = verticalScrollBar()->value() + p.y();
    // Left of or above the drawing counts as far outside.
    if (x < 0 || y < 0)
        return false;
    // Both values are known not to be negative here. Integer division rounds towards zero, so -5 /
    // 8 would otherwise pass for column 0.
    const int column = x / z, row = y / z;
    const int width = m_pProjectDoc->getWidth();
    const int lines = m_pProjectDoc->projectElaLines();
    if (column > width || row > lines)
        return false;
    *cell = QPoint(width - column - 1, lines - row - 1);
    return true;
}

void QProjectView::updateCommandToolTip()
{
    QPoint cell;
    // Outside the drawing the former tooltip is kept; inside it, a position without a mark sets an
    // empty text and so removes the tooltip.
    if (!commandCellAtPointer(&cell))
        return;
    const int line = cell.y(), needle = cell.x();
    QString text;
    // Lines and needles count from 0 inside the program and from 1 in the text.
    if (m_mapCommandPoints.contains(MarkKey(line, needle)))
        text = commandMarkText(line, needle) + tr("\nRango:%1 - Ago:%2").arg(line + 1).arg(needle + 1);
    setToolTip(text);
}

// Builds one line of text for each device at the position, in the order of the mark table; a
// position without marks gives an empty string.
QString QProjectView::commandMarkText(int line, int needle) const
{
    QString text;
    if (!m_pProjectDoc)
        return text;
    const QCommand *commands = m_pProjectDoc->refCommands();
    QOrvandoMachine *machine = m_pOrvandoDoc ? m_pOrvandoDoc->refMachine() : nullptr;
    for (const QMacDeviceInfo *d : m_mapCommandPoints.value(MarkKey(line, needle))) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += d->commandName();
        if (d->kind() == QMacDeviceInfo::eKindPoint) {
            // A mark whose command is gone shows its name only.
            const QCommandDevice *c = commands->refCommandPoint(d->type(), needle, line);
            if (!c)
                continue;
            // The kind of point and then the device type decide which fields of the command are
            // shown. Combinations without a branch of their own add nothing to the name.
            switch (c->pointKind) {
            case 1:
                if (d->type() == 3) {
                    text += tr(" %1 - Gdf %2 - %3")
                                .arg(comboText(d, 0, c->number))
                                .arg(c->linkedGuide)
                                .arg(comboText(d, 1, c->side));
                } else {
                    // Here set 0 explains the side, while type 3 above uses set 0 for the number
                    // and set 1 for the side.
                    text += QStringLiteral(": %1").arg(comboText(d, 0, c->side));
                    if (d->type() == 16)
                        text += tr(" VellMap: %1").arg(c->number);
                }
                break;
            case 2:
                if (d->type() == 2) {
                    const QString pos = machine && machine->refMacYarns()
                                            ? machine->refMacYarns()->getStringYarnPos(c->value)
                                            : QString();
                    text += QStringLiteral(": %1 %2").arg(c->number).arg(pos);
                } else if (d->type() == 1) {
                    text += QStringLiteral(": %1 %2").arg(comboText(d, 0, c->number), comboText(d, 1, c->value));
                }
                break;
            case 3:
                if (d->type() == 0) {
                    // The first test that holds gives the wording, and the value follows in each
                    // case, for example " + Offset Colore: 12", or just ": 12" when none holds.
                    if (c->isQuotaRelSbi())
                        text += tr(" + Offset Colore");
                    else if (c->isQuotaRelGuiMov())
                        text += tr(" + Offset movimento GDF");
                    else if (c->isQuotaAbsCarMglUnc() || c->isQuotaAbsCarUnc() || c->isQuotaAbsScaUnc())
                        text += tr(": Quota Uncini");
                    text += QStringLiteral(": %1").arg(c->secondValue);
                }
                break;
            default:
                break;
            }
        } else if (d->kind() == QMacDeviceInfo::eKindFeeder) {
            const QCommandDevice *c = commands->refCommandFeeder(d->type(), needle, line);
            if (c)
                text += tr(" %1 - Gf:%2 - Relax: %3").arg(c->number).arg(c->getOption(20)).arg(c->secondValue);
        }
    }
    return text;
}

void QProjectView::updateVellToolTip()
{
    QPoint cell;
    if (!commandCellAtPointer(&cell))
        return;
    const int n = cell.x(), l = cell.y();
    const int f = qMax(1, countCadLav());
    // The project needs no test of its own: commandCellAtPointer() has already failed without one.
    const QCommand *commands = m_pProjectDoc->refCommands();
    QString text;
    // Each source plane has its own query. A plane not listed, or a place without a command,
    // leaves the text empty and clears the tooltip.
    switch (m_nVellSourcePlane) {
    case eProjViewPlaneVellKnit:
        if (const QCommandDevice *c = commands->refCommandVellKnit(0, n, l))
            text = tr("VellKnit- Quota: %1%2 - Cad:%3")
                       .arg(c->value3 > 0 ? QStringLiteral("+") : QString())
                       .arg(qAbs(c->value3))
                       .arg(l % f + 1);
        break;
    case eProjViewPlaneVellMap:
        if (const QCommandDevice *c = commands->refCommandVellAli(5, n, l))
            text = tr("VellMap n:%1 - Grammatura:%2 - Cad:%3").arg(c->value0).arg(c->value3).arg(l % f + 1);
        break;
    case eProjViewPlaneVellShape:
        if (const QCommandDevice *c = commands->refCommandVellAli(8, n, l))
            text = tr("VellShape n:%1 - Grammatura:%2 - Cad: %3").arg(c->value0).arg(c->value3).arg(l % f + 1);
        break;
    default:
        break;
    }
    setToolTip(text);
}

// ---------------------------------------------------------------- module information

void QProjectView::showModuleInfo(bool on)
{
    if (!on) {
        // The window is only hidden, not deleted, which is why highlightModuleAt() tests for
        // visibility besides the pointer.
        if (m_pModuleInfo)
            m_pModuleInfo->hide();
        return;
    }
    // Each showing builds a new window, so nothing of the previous one's state is carried over.
    delete m_pModuleInfo;
    // Over the main window; a view without one gets a window of its own.
    m_pModuleInfo = new QWgtModuleInfo(m_pMainWindow ? m_pMainWindow->mainWindowWidget() : nullptr);
    // Changing the window flags hides a widget in Qt, so this has to come before show().
    if (!m_pMainWindow)
        m_pModuleInfo->setWindowFlags(Qt::Tool);
    m_pModuleInfo->move(viewport()->width() + 40, 100);
    m_pModuleInfo->showInfo(m_pOrvandoDoc);
    m_pModuleInfo->show();
}

bool QProjectView::isModuleInfoVisible() const
{
    return m_pModuleInfo && m_pModuleInfo->isVisible();
}
