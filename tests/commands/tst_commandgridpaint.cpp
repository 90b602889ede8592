// The command grid's painting: what it shows is what painting every
// visible cell through the delegate shows, at every zoom and place, and a
// change of the commands, the zoom, the columns, the highlight, the selected
// step or the palette shows at the next paint with nothing stale left: also
// when the change came while the grid showed another zoom or place (the
// grid keeps what it painted there), and on the screen, where a scroll
// moves what is painted and paints only the rows it uncovers.

#include "support/commandplane.h"
#include "support/demomachine.h"

#include "commands/qcommanditemdelegate.h"

#include "qcommand.h"
#include "qmacparameter.h"
#include "commands/qcommandview.h"
#include "qmaccommand.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The plain way: the base, every visible cell through the delegate, then
// the grid lines over them.
QImage paintedCellByCell(QCommandView *grid)
{
    // Same size and pixel format as painted() uses, so the two images compare with a plain ==,
    // which would fail on a format difference alone.
    QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const QRect area = image.rect();
    p.fillRect(area, grid->palette().base());
    const int rows = grid->rowCount();
    // rowAt() answers -1 where no row lies. Rows that end above the viewport's bottom edge
    // therefore give a negative last row, and the loop then has to run to the final row of the
    // table.
    int firstRow = grid->rowAt(area.top());
    int lastRow = grid->rowAt(area.bottom());
    if (firstRow < 0)
        firstRow = 0;
    if (lastRow < 0)
        lastRow = rows - 1;
    QStyleOptionViewItem option;
    // Takes state, font and palette from the grid itself, so the reference follows a palette
    // change too; the rectangle alone is set per cell below.
    option.initFrom(grid);
    QVector<QLine> lines;
    // The vertical lines span the shown rows and stop where these end, so base below a short table
    // stays free of lines.
    const int top = grid->rowViewportPosition(firstRow);
    const int bottom = grid->rowViewportPosition(lastRow) + grid->rowHeight(lastRow);
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const int x = grid->columnViewportPosition(c);
        const int w = grid->columnWidth(c);
        if (x + w <= area.left() || x > area.right())
            continue;
        for (int r = firstRow; r <= lastRow; ++r) {
            // One pixel less each way: the cell's last pixel column and last pixel row belong to
            // the grid lines. A cell 20 wide at x 40 is painted on 40..58, and its line stands at
            // 59.
            option.rect = QRect(x, grid->rowViewportPosition(r), w - 1, grid->rowHeight(r) - 1);
            grid->delegate()->paint(&p, option, grid->model()->index(r, c));
        }
        lines.append(QLine(x + w - 1, top, x + w - 1, bottom - 1));
    }
    if (grid->showGrid()) {
        const int last = grid->columnCount() - 1;
        const int right = grid->columnViewportPosition(last) + grid->columnWidth(last);
        for (int r = firstRow; r <= lastRow; ++r) {
            const int y = grid->rowViewportPosition(r) + grid->rowHeight(r) - 1;
            lines.append(QLine(area.left(), y, right - 1, y));
        }
        // The style gives the line colour as an int that holds an RGB value, hence the cast before
        // it becomes a colour. Lines come after all cells, so a delegate that painted too far
        // would be covered here as well.
        p.setPen(QColor(static_cast<QRgb>(grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid))));
        p.drawLines(lines);
    }
    return image;
}

// Lets the grid take its new size and scroll bars first.
void settle()
{
    // Posted events, such as layout requests, are delivered first; the event loop then handles
    // what these led to. Scroll ranges and row positions read before this may still be those of
    // the old size.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage painted(QCommandView *grid)
{
    QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined memory, so without the fill a pixel left unpainted could differ
    // from run to run.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // render() runs the viewport's own painting into the image, off the screen. It needs no
    // earlier update(), so a test sees what the next paint would give even where no notice was
    // sent.
    grid->viewport()->render(&p);
    return image;
}

} // namespace

// Each test row works on its own machine, document and grid, built by init() and dropped by
// cleanup(). Tests may thus edit commands, swap columns or set the highlight without putting them
// back. The reference image comes from paintedCellByCell(), the grid's own from painted().
class TstCommandGridPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void paintsAsCellByCell_data();
    void paintsAsCellByCell();
    void changesShowAtOnce_data();
    void changesShowAtOnce();
    void highlightShowsOverPictures_data();
    void highlightShowsOverPictures();
    void scrollsOnScreen_data();
    void scrollsOnScreen();
    void scrolledPaintEqualsFresh_data();
    void scrolledPaintEqualsFresh();

private:
    QCommand *commands() const { return m_doc->refProjectDoc()->refCommands(); }
    QMacCommand *catalogue() const { return m_machine->refMacCommand(); }
    // Looked up at each call instead of being kept, because some rows swap devices in the
    // catalogue.
    int columnOf(int kind, int type) const { return catalogue()->indexOfDeviceInfo(kind, type); }
    // The first step the grid shows for which `wanted` holds, -1 for none.
    int shownStep(const std::function<bool(int)> &wanted) const;
    // Commands of many shapes on the steps 0..steps-1: step commands of
    // several values and origins, motor and feeder strips, idle feeders and
    // points, so that rows differ and repeat.
    void fill(int steps);

    // Declared in order of dependence: the document is built on the machine and the grid is set up
    // on the document, both through raw pointers. Members are destroyed in reverse order, so the
    // grid goes first.
    std::unique_ptr<QOrvandoMachine> m_machine;
    std::unique_ptr<QOrvandoDoc> m_doc;
    std::unique_ptr<QCommandView> m_pGrid;
    // Lines per step, read from the machine in init(). Step s starts at line s * m_nFeeds, and
    // points are placed by line while the other commands are placed by step.
    int m_nFeeds = 1;
};

// Qt Test runs this once before the first init(); if it fails, none of the tests run.
void TstCommandGridPaint::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

// Runs before each data row, not just once per test function. The order matters: machine,
// document, feed count, commands, then the grid, which so finds the commands in place and needs no
// notice about them.
void TstCommandGridPaint::init()
{
    m_machine = std::make_unique<QOrvandoMachine>();
    QVERIFY2(m_machine->loadMachine(), qPrintable(m_machine->lastError()));
    m_doc = std::make_unique<QOrvandoDoc>(m_machine.get());
    // The directory is removed when init() returns, so a test that wants to save or reload must
    // choose a path of its own.
    QTemporaryDir dir;
    QVERIFY(m_doc->createProjectDoc(dir.filePath(QStringLiteral("paint.orv")), 480, m_machine.get()));
    m_nFeeds = m_machine->refMacParameter()->countCadLav();
    // Turns lines into steps: with 2 lines per step, a plane 480 lines high would be filled on
    // steps 0..239.
    fill(m_doc->refProjectDoc()->heightShowPlane() / m_nFeeds);
    m_pGrid = std::make_unique<QCommandView>();
    QVERIFY(m_pGrid->init(m_doc.get(), nullptr, 33));
    // Every device's column shown, so each change lands on one.
    for (int c = 0; c < m_pGrid->columnCount(); ++c)
        if (m_pGrid->isColumnHidden(c))
            m_pGrid->slotShowColumnView(true, c);
    m_pGrid->resize(1400, 500);
    m_pGrid->slot_changedZoom(8);
    // Sets the minimum and maximum height together, so a later resize() cannot change the height;
    // a test that needs another one calls setFixedHeight() again.
    m_pGrid->setFixedHeight(500);
    m_pGrid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pGrid.get()));
}

// Qt Test calls this after failed rows as well. The grid is dropped before the document and the
// document before the machine, since each was given a raw pointer to the next.
void TstCommandGridPaint::cleanup()
{
    m_pGrid.reset();
    m_doc.reset();
    m_machine.reset();
}

// Rows run opposite to steps: the bottom row is step 0, so with 100 rows, row 97 is step 2. The
// search goes from the top row down and returns the highest matching step. The last row tested may
// be cut off by the viewport's edge.
int TstCommandGridPaint::shownStep(const std::function<bool(int)> &wanted) const
{
    const int first = qMax(0, m_pGrid->rowAt(0));
    const int last = m_pGrid->rowAt(m_pGrid->viewport()->height() - 1);
    for (int row = first; row <= (last < 0 ? m_pGrid->rowCount() - 1 : last); ++row)
        if (wanted(m_pGrid->rowCount() - 1 - row))
            return m_pGrid->rowCount() - 1 - row;
    return -1;
}

// Everything is derived from the step number, so each run gets the same plane. The different
// divisors keep the kinds of command from appearing and vanishing together. The tests search for
// steps by these patterns, so a change here can leave them without a step to work on.
void TstCommandGridPaint::fill(int steps)
{
    QCommand *set = commands();
    for (int step = 0; step < steps; ++step) {
        const int line = step * m_nFeeds;
        // Steps 1, 4, 7 and so on stay without points; the "point added" row relies on that to
        // find an empty step.
        if (step % 3 != 1)
            for (int type : {0, 1, 2, 5, 16})
                set->addCommandPoint(type, (line * 7 + type) % 100, line + step % m_nFeeds);
        // Motor strips stand on even steps, with flag 0 on multiples of four and 1 on the other
        // even ones.
        if (step % 2 == 0)
            set->addCommandStrip(step)->userFlag = step % 4 == 0 ? 0 : 1;
        // In each run of five steps, the first three have a feeder at work, the fourth an idle one
        // and the fifth none.
        if (step % 5 != 4) {
            QCommandAlim *feeder = set->addCommandStrip(1, step);
            feeder->addAlim(0, 1, 1, 2, 0);
            if (step % 5 != 3) // else nothing at work: an idle feeder
                feeder->setStatusWork(0, 1);
            feeder->userFlag = step % 3;
        }
        for (int type = 0; type <= 8; ++type) {
            // Bit (type % 4) of the step decides: set means no command. Step 5 is binary 101, so
            // types 0, 2, 4, 6 and 8 are left out and 1, 3, 5 and 7 added. Types 0 and 4 thus
            // stand on even steps, which leaves odd ones free for the insertion rows.
            if ((step >> (type % 4)) & 1)
                continue;
            QCommandDevice *cmd = set->addCommandStep(type, step);
            // Cycles of 3, 4 and 2 steps give neighbouring rows different contents, yet the
            // combinations come back further on. A grid that reuses painted cells meets both equal
            // and unequal ones.
            cmd->valueSelector = 1 + step % 3;
            cmd->value = step % 4;
            cmd->secondValue = step % 2;
            cmd->userFlag = (step + type) % 3;
        }
    }
}

// The rows mix zoom, place and marks instead of trying all combinations; the last one has
// highlight, selection and a hidden column together.
void TstCommandGridPaint::paintsAsCellByCell_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("scroll"); // share of the scroll range, in percent
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hiddenColumn");

    QTest::newRow("zoom 1, top") << 1 << 0 << false << false << false;
    QTest::newRow("zoom 1, middle, highlight and selection") << 1 << 50 << true << true << false;
    QTest::newRow("zoom 8, bottom") << 8 << 100 << false << false << false;
    QTest::newRow("zoom 8, a third, hidden column, highlight") << 8 << 33 << true << false << true;
    QTest::newRow("zoom 12, icons, selection") << 12 << 40 << false << true << false;
    QTest::newRow("zoom 20, icons, all of it") << 20 << 70 << true << true << true;
}

void TstCommandGridPaint::paintsAsCellByCell()
{
    QFETCH(int, zoom);
    QFETCH(int, scroll);
    QFETCH(bool, highlight);
    QFETCH(bool, selected);
    QFETCH(bool, hiddenColumn);

    QProjectDoc *project = m_doc->refProjectDoc();
    m_pGrid->slot_changedZoom(zoom);
    if (hiddenColumn)
        m_pGrid->slotShowColumnView(false, columnOf(3, 2));
    QScrollBar *bar = m_pGrid->verticalScrollBar();
    // Read after the zoom, because the range depends on how many rows fit. The division rounds
    // down: 33 percent of a maximum of 50 gives 16.
    bar->setValue(bar->maximum() * scroll / 100);
    const int firstShown = qMax(0, m_pGrid->rowAt(0));
    if (highlight) {
        // A highlight takes two steps: the project holds the column, and updateViews() tells the
        // grid about it.
        project->highlightColumn = columnOf(3, 3);
        m_pGrid->updateViews(project->highlightColumn);
    }
    if (selected)
        m_pGrid->slot_selectStep(firstShown + 2);

    // The first paint and a repaint of the same place.
    settle();
    // One reference serves both comparisons. The second paint may draw on what the first one kept,
    // so a fault in the reuse would show there even when the first paint is right.
    const QImage expected = paintedCellByCell(m_pGrid.get());
    QCOMPARE(painted(m_pGrid.get()), expected);
    QCOMPARE(painted(m_pGrid.get()), expected);
}

// Each row carries its change as a function that changesShowAtOnce() calls between two paints. The
// lambdas are written inside a member function, so they can reach the private members. A QVERIFY
// in one of them leaves that lambda alone; the caller has to check for the failure.
void TstCommandGridPaint::changesShowAtOnce_data()
{
    using Change = std::function<void(TstCommandGridPaint *, QCommandView *)>;
    QTest::addColumn<int>("zoom");
    QTest::addColumn<Change>("change");

    // Every change goes through the notice the rest of the program gives;
    // each is made on a step the grid shows.
    QTest::newRow("step command inserted") << 8 << Change([](TstCommandGridPaint *t, QCommandView *) {
        const int step = t->shownStep([t](int s) { return !t->commands()->refCommandStep(0, s); });
        QVERIFY(step >= 0);
        t->commands()->addCommandStep(0, step)->userFlag = 1;
        t->m_pGrid->updateStepCommands(true);
    });
    QTest::newRow("step command's origin, icons") << 12 << Change([](TstCommandGridPaint *t, QCommandView *) {
        const int step = t->shownStep([t](int s) { return t->commands()->refCommandStep(4, s); });
        QVERIFY(step >= 0);
        QCommandDevice *cmd = t->commands()->refCommandStep(4, step);
        // Cycles 0, 1, 2, 0, so the new origin differs from the old one wherever it starts.
        cmd->userFlag = (cmd->userFlag + 1) % 3;
        t->m_pGrid->updateStepCommands(true);
    });
    QTest::newRow("step command deleted, icons") << 12 << Change([](TstCommandGridPaint *t, QCommandView *) {
        const int step = t->shownStep([t](int s) { return t->commands()->refCommandStep(0, s); });
        QVERIFY(step >= 0);
        t->commands()->clearCommandStep(0, step);
        t->m_pGrid->updateStepCommands(true);
    });
    QTest::newRow("motor strip removed") << 1 << Change([](TstCommandGridPaint *t, QCommandView *) {
        const int step = t->shownStep([t](int s) { return t->commands()->refCommandStrip(s); });
        QVERIFY(step >= 0);
        t->commands()->clearCommandStrip(0, step);
        t->m_pGrid->updateStripCommands(true);
    });
    QTest::newRow("feeder goes idle, icons") << 12 << Change([](TstCommandGridPaint *t, QCommandView *) {
        const int step = t->shownStep([t](int s) {
            // A step may have no feeder, or an idle one; neither could go idle, so both are passed
            // over.
            const QCommandAlim *feeder = t->commands()->refCommandStrip(1, s);
            return feeder && feeder->hasAlimAtWork();
        });
        QVERIFY(step >= 0);
        // Same arguments as the setStatusWork() call in fill(), so it reaches the feeder entry
        // that was put to work there.
        t->commands()->refCommandStrip(1, step)->setStatusRelax(0, 1);
        t->m_pGrid->updateStripCommands(true);
    });
    QTest::newRow("point added") << 8 << Change([](TstCommandGridPaint *t, QCommandView *) {
        const int step = t->shownStep([](int s) { return s % 3 == 1; }); // a step without points
        QVERIFY(step >= 0);
        int type = -1;
        // Takes the type of the first device of kind 1 in the catalogue's present order, so the
        // point lands in a column the grid has.
        for (int c = 0; c < t->m_pGrid->columnCount() && type < 0; ++c)
            if (t->catalogue()->refDeviceInfo(c)->kind() == 1)
                type = t->catalogue()->refDeviceInfo(c)->type();
        QVERIFY(type >= 0);
        // Points go by line: the step times the lines per step is the step's first line.
        t->commands()->addCommandPoint(type, 10, step * t->m_nFeeds);
        t->m_pGrid->slot_updateCommandPoint();
    });
    QTest::newRow("zoom 8 to 9") << 8 << Change([](TstCommandGridPaint *, QCommandView *grid) {
        grid->slot_changedZoom(9);
    });
    QTest::newRow("zoom 11 to 12: icons") << 11 << Change([](TstCommandGridPaint *, QCommandView *grid) {
        grid->slot_changedZoom(12);
    });
    QTest::newRow("column hidden") << 8 << Change([](TstCommandGridPaint *t, QCommandView *grid) {
        grid->slotShowColumnView(false, t->columnOf(3, 1));
    });
    QTest::newRow("columns swapped") << 8 << Change([](TstCommandGridPaint *t, QCommandView *grid) {
        QVERIFY(t->catalogue()->swapDeviceInfo(t->columnOf(3, 3), t->columnOf(3, 4)));
        grid->updateViewport();
    });
    // Nothing tells the grid here. The swap must show because painting itself goes by the
    // catalogue's present order, so pictures kept by column number alone would fail this row.
    QTest::newRow("columns swapped, no notice") << 8 << Change([](TstCommandGridPaint *t, QCommandView *) {
        QVERIFY(t->catalogue()->swapDeviceInfo(t->columnOf(3, 3), t->columnOf(3, 4)));
    });
    QTest::newRow("column highlighted") << 1 << Change([](TstCommandGridPaint *t, QCommandView *grid) {
        QProjectDoc *project = t->m_doc->refProjectDoc();
        project->highlightColumn = t->columnOf(2, 1);
        grid->updateViews(project->highlightColumn);
    });
    QTest::newRow("step selected") << 8 << Change([](TstCommandGridPaint *, QCommandView *grid) {
        grid->slot_selectStep(qMax(0, grid->rowAt(100)));
    });
    QTest::newRow("selection cleared") << 8 << Change([](TstCommandGridPaint *, QCommandView *grid) {
        grid->clearStepSelection();
    });
    // Changes made while the grid shows another zoom or place, then back.
    QTest::newRow("edited at another zoom") << 8 << Change([](TstCommandGridPaint *t, QCommandView *grid) {
        // The step is chosen before the zoom changes, while it is shown at zoom 8. The grid then
        // paints at zoom 9 both before and after the edit, and on the way back the cells kept from
        // zoom 8 must not return with the deleted command.
        const int step = t->shownStep([t](int s) { return t->commands()->refCommandStep(4, s); });
        QVERIFY(step >= 0);
        grid->slot_changedZoom(9);
        settle();
        painted(grid);
        t->commands()->clearCommandStep(4, step);
        grid->updateStepCommands(true);
        settle();
        painted(grid);
        grid->slot_changedZoom(8);
    });
    QTest::newRow("edited at another place") << 1 << Change([](TstCommandGridPaint *t, QCommandView *grid) {
        const int step = t->shownStep([t](int s) { return !t->commands()->refCommandStep(0, s); });
        QVERIFY(step >= 0);
        QScrollBar *bar = grid->verticalScrollBar();
        const int back = bar->value();
        // Goes to the end of the range that lies farther away. From the middle, where the test
        // starts, that is the maximum: with a maximum of 61 the bar stands at 30, which is not
        // above 30.
        bar->setValue(back > bar->maximum() / 2 ? 0 : bar->maximum());
        painted(grid);
        t->commands()->addCommandStep(0, step)->userFlag = 2;
        grid->updateStepCommands(true);
        painted(grid);
        bar->setValue(back);
    });
    QTest::newRow("selected at another zoom") << 8 << Change([](TstCommandGridPaint *, QCommandView *grid) {
        grid->slot_changedZoom(9);
        settle();
        painted(grid);
        grid->slot_changedZoom(8);
        settle();
        // The selection comes after the return to zoom 8, when pictures of that zoom without a
        // selection have already been painted.
        grid->slot_selectStep(qMax(0, grid->rowAt(100)));
    });
    QTest::newRow("palette") << 1 << Change([](TstCommandGridPaint *, QCommandView *grid) {
        QPalette palette = grid->palette();
        // Three clearly different colours, so old base, window or line colour left anywhere would
        // stand out. The reference reads the palette when it is called and so follows.
        palette.setColor(QPalette::Base, QColor(10, 20, 200));
        palette.setColor(QPalette::Window, QColor(200, 20, 10));
        palette.setColor(QPalette::Mid, QColor(20, 200, 10));
        grid->setPalette(palette);
    });
}

void TstCommandGridPaint::changesShowAtOnce()
{
    using Change = std::function<void(TstCommandGridPaint *, QCommandView *)>;
    QFETCH(int, zoom);
    QFETCH(Change, change);

    // A grid narrower than the columns leaves base below and beside them.
    if (QByteArray(QTest::currentDataTag()) == "palette")
        m_pGrid->setFixedHeight(m_pGrid->rowCount() * m_nFeeds * zoom + 60);
    // For the palette row, the height set above is that of all rows at this zoom (rows times lines
    // per step times zoom) plus 60 pixels. With 240 rows, 2 lines and zoom 1 that makes 540.
    m_pGrid->slot_changedZoom(zoom);
    settle();
    QScrollBar *bar = m_pGrid->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    if (QByteArray(QTest::currentDataTag()) == "selection cleared")
        m_pGrid->slot_selectStep(qMax(0, m_pGrid->rowAt(100)));
    // The "selection cleared" row has been given a selection by now, as there would otherwise be
    // nothing to clear. Painting here also lets the grid keep pictures of the old state, which the
    // change must then make void.
    const QImage before = painted(m_pGrid.get());
    QCOMPARE(before, paintedCellByCell(m_pGrid.get()));

    // The change may stop early at a QVERIFY of its own, so the test asks for a failure before it
    // goes on to compare.
    change(this, m_pGrid.get());
    if (QTest::currentTestFailed())
        return;
    settle();
    const QImage after = painted(m_pGrid.get());
    // Without this, a change that had no visible effect would pass, since the old picture would
    // still equal the reference.
    QVERIFY2(after != before, "the change shows nothing on the grid");
    QCOMPARE(after, paintedCellByCell(m_pGrid.get()));
}

void TstCommandGridPaint::highlightShowsOverPictures_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("colour pictures") << 1;
    QTest::newRow("device icons") << 12;
}

// A highlighted column shows on every pixel of its cells, also where a
// command's picture covers the cell.
void TstCommandGridPaint::highlightShowsOverPictures()
{
    // Compares one cell before and after, pixel by pixel. Comparing with the delegate would not do
    // here, because a delegate that hides the highlight under a picture would agree with itself.
    QFETCH(int, zoom);
    m_pGrid->slot_changedZoom(zoom);
    settle();
    const int column = columnOf(3, 3);
    const int step = shownStep([this](int s) { return commands()->refCommandStep(3, s) != nullptr; });
    QVERIFY(step >= 0);
    const int row = m_pGrid->rowCount() - 1 - step;
    // Leaves out the right and bottom grid lines, which are not part of the cell and may keep
    // their colour.
    const QRect cell(m_pGrid->columnViewportPosition(column), m_pGrid->rowViewportPosition(row),
                     m_pGrid->columnWidth(column) - 1, m_pGrid->rowHeight(row) - 1);
    // The step found may be on a row that is cut off, and the column may lie beyond the right
    // edge. copy() fills what lies outside an image with blank pixels, which would count as
    // unchanged.
    QVERIFY(m_pGrid->viewport()->rect().contains(cell));
    const QImage before = painted(m_pGrid.get()).copy(cell);

    m_doc->refProjectDoc()->highlightColumn = column;
    m_pGrid->updateViews(column);
    settle();
    const QImage after = painted(m_pGrid.get()).copy(cell);
    int unchanged = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (after.pixel(x, y) == before.pixel(x, y))
                ++unchanged;
    // A count rather than a plain yes or no, so a failure tells how much of the cell the highlight
    // missed.
    QCOMPARE(unchanged, 0);
}

// On the screen a scroll moves the rows already painted and paints the rows
// it uncovers: what the window then shows is what painting every cell shows.
void TstCommandGridPaint::scrollsOnScreen_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("rows"); // scrolled by, down (less than 0: up)

    QTest::newRow("zoom 2, one row down") << 2 << 1;
    QTest::newRow("zoom 2, three rows up") << 2 << -3;
    QTest::newRow("zoom 8, one row up") << 8 << -1;
    QTest::newRow("zoom 8, two rows down") << 8 << 2;
    QTest::newRow("zoom 8, far away") << 8 << 40;
}

void TstCommandGridPaint::scrollsOnScreen()
{
    QFETCH(int, zoom);
    QFETCH(int, rows);
    m_pGrid->slot_changedZoom(zoom);
    QScrollBar *bar = m_pGrid->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    // Gives the starting picture: repaint() draws the whole grid at once, then the window is
    // grabbed. The grab holds the headers and scroll bars too, so the viewport's part is cut out
    // and converted to the reference's format.
    auto onScreen = [this]() {
        m_pGrid->repaint();
        settle();
        const QImage window = m_pGrid->screen()->grabWindow(m_pGrid->winId()).toImage();
        const QRect viewport(m_pGrid->viewport()->mapTo(m_pGrid.get(), QPoint(0, 0)), m_pGrid->viewport()->size());
        return window.copy(viewport).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage before = onScreen();
    if (before.isNull() || before.size() != m_pGrid->viewport()->size())
        QFAIL("the platform gives no picture of the window");
    QCOMPARE(before, paintedCellByCell(m_pGrid.get()));
    // Through the event loop, as a scroll reaches the screen.
    bar->setValue(bar->value() + rows);
    settle();
    // Grabbed without calling onScreen() again: its repaint() would draw every row anew and hide
    // rows that the scroll had moved or uncovered wrongly.
    const QImage window = m_pGrid->screen()->grabWindow(m_pGrid->winId()).toImage();
    const QRect viewport(m_pGrid->viewport()->mapTo(m_pGrid.get(), QPoint(0, 0)), m_pGrid->viewport()->size());
    const QImage after = window.copy(viewport).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(after != before);
    QCOMPARE(after, paintedCellByCell(m_pGrid.get()));
}

// A grid that painted one place and then scrolled reuses what it painted
// there (cells, and lines repeated within a cell): what it shows after the
// scroll is what a grid that never painted before shows at that place.
void TstCommandGridPaint::scrolledPaintEqualsFresh_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("rows"); // scrolled by, down (less than 0: up)
    QTest::addColumn<bool>("marked"); // a highlighted column and a selected step where it lands

    QTest::newRow("zoom 2, one row down") << 2 << 1 << false;
    QTest::newRow("zoom 2, far up, marked") << 2 << -25 << true;
    QTest::newRow("zoom 8, half a viewport down") << 8 << 4 << false;
    QTest::newRow("zoom 8, far away, marked") << 8 << 40 << true;
    QTest::newRow("zoom 12, icons, one row up") << 12 << -1 << false;
    QTest::newRow("zoom 20, icons, far away, marked") << 20 << 25 << true;
}

void TstCommandGridPaint::scrolledPaintEqualsFresh()
{
    QFETCH(int, zoom);
    QFETCH(int, rows);
    QFETCH(bool, marked);

    m_pGrid->slot_changedZoom(zoom);
    QScrollBar *bar = m_pGrid->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    settle();
    // Painted for its effect as well as for the comparison: it fills what the grid keeps with the
    // rows of the old place.
    const QImage before = painted(m_pGrid.get());
    bar->setValue(bar->value() + rows);
    // Marks are set after the scroll, so cells painted without them at the old place may still be
    // at hand when the new place is painted.
    if (marked) {
        QProjectDoc *project = m_doc->refProjectDoc();
        project->highlightColumn = columnOf(3, 3);
        m_pGrid->updateViews(project->highlightColumn);
        m_pGrid->slot_selectStep(qMax(0, m_pGrid->rowAt(0)) + 1);
    }
    settle();
    const QImage after = painted(m_pGrid.get());
    QVERIFY(after != before);

    // A second view on the same document, with nothing kept from earlier paints. Neither highlight
    // nor selection is set on it, so in the marked rows both have to reach it through the shared
    // document.
    QCommandView fresh;
    QVERIFY(fresh.init(m_doc.get(), nullptr, 33));
    // init() chooses by itself which columns to show, so the visibility is matched to the first
    // grid column by column.
    for (int c = 0; c < fresh.columnCount(); ++c)
        if (fresh.isColumnHidden(c) != m_pGrid->isColumnHidden(c))
            fresh.slotShowColumnView(!m_pGrid->isColumnHidden(c), c);
    fresh.resize(m_pGrid->size());
    fresh.slot_changedZoom(zoom);
    fresh.setFixedHeight(m_pGrid->height());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    // Set once the window is exposed and laid out; a value given while the range is still too
    // small would be clamped to it.
    fresh.verticalScrollBar()->setValue(bar->value());
    settle();
    // Size and top row are checked first, so that a difference between the pictures means a
    // difference in painting and not in layout.
    QCOMPARE(fresh.viewport()->size(), m_pGrid->viewport()->size());
    QCOMPARE(fresh.rowAt(0), m_pGrid->rowAt(0));
    QCOMPARE(after, painted(&fresh));
    // The fresh grid shares the painting code with the first one, so a fault common to both would
    // pass the line above; the cell by cell reference catches it.
    QCOMPARE(after, paintedCellByCell(m_pGrid.get()));
}

// Supplies main() with an application object, which widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstCommandGridPaint)
#include "tst_commandgridpaint.moc"
