// The scheme and skeleton columns beside the drawing, in a project window as
// the user has it: what they paint at several zooms and scrolls (bands,
// colours, cluster lines, numbers, icons, the highlighted range), how often
// a scroll repaints them, the tooltips, the presses that select a range of
// clusters, the machine's rules for a new item with their advisors, the
// edits from the item menus and dialogs, the columns following a resize of
// the drawing with undo and redo, and a save and reopen.

#include "sidecolumntest.h"

#include "support/fifowriter.h"
#include "support/keptfile.h"

#include "qcommand.h"
#include "qcommandmotmgl.h"
#include "qdlgschemeselection.h"
#include "qdlgscszone.h"
#include "qdlgskelselection.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"
#include "tools.h"

#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>

using sctest::Fixture;

namespace {
constexpr int kRows = 400;
constexpr int kLpc = 8;
constexpr int kClusters = kRows / kLpc;

enum Column { Scheme, Skel, Scs };
// Where a picture of the machine folder shows.
enum Place { InColumn, InTooltip, InItemDialog };

struct Band
{
    int first;
    int last;
    QColor color;
    bool edge = true; // the cluster above has another colour
};
} // namespace

Q_DECLARE_METATYPE(Column)
Q_DECLARE_METATYPE(Place)

class TstSideColumnViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void paintsBands_data();
    void paintsBands();
    void numbersAndIcons();
    void stepRuler();
    void oneScrollOnePaint();
    void keptPaintEqualsFresh_data();
    void keptPaintEqualsFresh();
    void tooltips();
    void picturesThatAreNoFiles_data();
    void picturesThatAreNoFiles();

    void presses_data();
    void presses();
    void schemeRangeChecks_data();
    void schemeRangeChecks();
    void skelRangeChecks_data();
    void skelRangeChecks();

    void itemDialogsEndByTheirButtons_data();
    void itemDialogsEndByTheirButtons();
    void schemeEdits();
    void skelEdits();
    void skelHookOffset();

    void resizeInsertAndUndo();
    void stretchFollowsAndUndo();
    void stretchedSchemeItems_data();
    void stretchedSchemeItems();
    void temporaryResizeLeavesColumns();
    void saveAndReopen();

private:
    QGraphicsView *column(Column c) const;
    void layOut();
    QList<Band> bandsOf(Column c) const;
    QImage freshColumn(Column c) const;
    QImage shownPicture(Column c, Place place);

    Fixture *m_f = nullptr;
    sctest::Advisors m_advisors;
    sctest::Menus m_menus;
    QTemporaryDir m_dir;
};

void TstSideColumnViews::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void TstSideColumnViews::init()
{
    m_advisors.install();
    m_menus.install();
    m_f = new Fixture;
}

void TstSideColumnViews::cleanup()
{
    delete m_f;
    m_f = nullptr;
    QOrvandoMessageBox::setTestHook({});
    QSideColumnFrame::setMenuHook({});
    QDlgSchemeSelection::setTestHook({});
    QDlgSkelSelection::setTestHook({});
}

QGraphicsView *TstSideColumnViews::column(Column c) const
{
    switch (c) {
    case Scheme:
        return m_f->window->schemeView();
    case Skel:
        return m_f->window->skelView();
    default:
        return m_f->window->scsView();
    }
}

// A new project of 400 rows, its scheme, skeleton and zones laid out as the
// columns' edits lay them.
void TstSideColumnViews::layOut()
{
    m_f->openNew(kRows);
    QProjectDoc *p = m_f->project();
    QCOMPARE(p->refScheme()->linesPerCluster, kLpc);
    QVERIFY(p->refScheme()->addItem(10, 14, 2, false));
    QVERIFY(p->refSkel()->addItem(1, 2, QProjectSkel::SkelHook));
    QVERIFY(p->refSkel()->addItem(20, 23, QProjectSkel::SkelSecond));
    QVERIFY(p->refSkel()->addItem(30, 33, 2));
    const QList<QVector<int>> feeds = {{1, 3}, {2}, {}};
    const int clusters[] = {5, 12, 40};
    for (int i = 0; i < 3; ++i) {
        auto *zone = new QProjectScsZone;
        zone->setFeedsEnabled(feeds.at(i));
        zone->name = QStringLiteral("Z%1").arg(i + 1);
        QVERIFY(p->refScs()->insertZone(clusters[i], zone));
    }
    p->refScs()->flags |= QProjectScs::ScsEnabled | QProjectScs::ScsAcquisition;
    m_f->window->refreshViews();
    m_f->window->updateSideViews();
    m_f->window->showScsIfEnabled();
    QVERIFY(m_f->window->schemeView()->isVisible());
    QVERIFY(m_f->window->scsView()->isVisible());
}

QList<Band> TstSideColumnViews::bandsOf(Column c) const
{
    const QMacArticle *article = m_f->article();
    const QColor white(Qt::white);
    switch (c) {
    case Scheme: {
        const QColor fallback = QColor::fromRgba(article->refArticleSchemeItem(m_f->project()->refScheme()->defaultItemId)->rgb);
        return {{10, 14, QColor::fromRgba(article->refArticleSchemeItem(2)->rgb)},
                {20, 26, fallback, false},
                {2, 6, fallback, false}};
    }
    case Skel:
        // Items take their article item's two colours in turn.
        return {{1, 2, QColor::fromRgba(article->refArticleSkelItem(3)->rgb1)},
                {20, 23, QColor::fromRgba(article->refArticleSkelItem(4)->rgb2)},
                {30, 33, QColor::fromRgba(article->refArticleSkelItem(2)->rgb1)},
                {10, 14, white, false}};
    default: {
        const QVector<QRgb> colors = m_f->scsColors();
        return {{5, 5, QColor::fromRgba(colors.at(0))},
                {12, 12, QColor::fromRgba(colors.at(1))},
                {40, 40, QColor::fromRgba(colors.last())},
                {20, 22, white, false}};
    }
    }
}

// ---------------------------------------------------------------- painting

void TstSideColumnViews::paintsBands_data()
{
    QTest::addColumn<Column>("col");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("scroll");

    for (int z : {1, 5, 8}) {
        const int scroll = z == 1 ? 0 : (z == 5 ? 600 : 2000);
        QTest::addRow("scheme, zoom %d", z) << Scheme << z << scroll;
        QTest::addRow("skeleton, zoom %d", z) << Skel << z << (z == 8 ? 1000 : scroll);
        QTest::addRow("zones, zoom %d", z) << Scs << z << scroll;
    }
}

void TstSideColumnViews::paintsBands()
{
    QFETCH(Column, col);
    QFETCH(int, zoom);
    QFETCH(int, scroll);
    layOut();
    m_f->zoom(zoom);
    m_f->scroll(scroll);
    QGraphicsView *view = column(col);
    const QImage shot = Fixture::grab(view);
    QCOMPARE(shot.width(), col == Scheme ? 56 : 32);
    // Right of the numbers and icons.
    const int x = col == Scheme ? 52 : 28;
    const int step = kLpc * zoom;
    int checked = 0;
    for (const Band &band : bandsOf(col)) {
        const int top = (kClusters - band.last) * step - scroll;
        const int bottom = (kClusters - band.first + 1) * step - scroll; // first row below
        // Every cluster of the band, away from the cluster lines.
        QList<int> rows;
        for (int y = top + step / 2; y < bottom; y += step)
            rows << y;
        rows << top + 1 << bottom - 1;
        for (int y : rows) {
            if (y < 0 || y >= shot.height())
                continue;
            QCOMPARE(shot.pixelColor(x, y), band.color);
            ++checked;
        }
        if (band.edge && top - 1 >= 0 && top - 1 < shot.height())
            QVERIFY2(shot.pixelColor(x, top - 1) != band.color, "the band reaches above its clusters");
    }
    QVERIFY(checked >= 2);
    // A cluster line closes every cluster, across the column's item part.
    const int line = ((scroll + step - 1) / step) * step - scroll;
    QCOMPARE(shot.pixelColor(x, line), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(col == Scheme ? 24 : 0, line), QColor(Qt::black));
}

void TstSideColumnViews::numbersAndIcons()
{
    layOut();
    QSchemeView *scheme = m_f->window->schemeView();
    const QImage icon(QSideColumnFrame::resourceFolder() + m_f->article()->refArticleSchemeItem(2)->icon);
    QVERIFY(!icon.isNull());
    auto darkIn = [](const QImage &image, QRect r) {
        for (int y = qMax(0, r.top()); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 60)
                    return true;
        return false;
    };
    struct Case
    {
        int zoom;
        bool numbers;
        bool icons;
    };
    for (const Case &c : {Case{1, false, false}, Case{2, true, false}, Case{4, true, false}, Case{5, true, true},
                          Case{8, true, true}}) {
        m_f->zoom(c.zoom);
        // The icon of item 2 in its top cluster (14), brought into view.
        const int iconTop = ((kClusters - 14) * kLpc + kLpc - 1) * c.zoom - icon.height();
        m_f->scroll(qBound(0, iconTop - 100, m_f->view()->verticalScrollBar()->maximum()));
        const int scroll = m_f->view()->verticalScrollBar()->value();
        const QImage shot = Fixture::grab(scheme);
        QCOMPARE(shot.pixelColor(24 + 12, iconTop - scroll + 12) == icon.pixelColor(12, 12), c.icons);
        // Above the first cluster line of the view, the number of the
        // cluster it closes (zoom above 1).
        const int step = kLpc * c.zoom;
        int line = ((scroll + 12 + step - 1) / step) * step - scroll;
        const int above = qMin(step - 1, 10);
        QCOMPARE(darkIn(shot, QRect(25, line - above, 14, above - 1)), c.numbers);
    }
}

void TstSideColumnViews::stepRuler()
{
    layOut();
    m_f->zoom(2);
    m_f->scroll(0);
    const QImage shot = Fixture::grab(m_f->window->schemeView());
    const QProjectScheme *scheme = m_f->project()->refScheme();
    // Steps of the default organisation are 8 lines, inside the item 4:
    // the ruler's lines stand where each step ends, from the top.
    const int feedsItem = scheme->feedsItem;
    QVERIFY(feedsItem != scheme->feedsNoItem);
    QList<int> ends;
    int y = 0;
    const int itemTop = (kClusters - 14) * kLpc;
    const int itemBottom = (kClusters - 10 + 1) * kLpc;
    for (int line = 0; line < kRows;) {
        const int h = (line >= itemTop && line < itemBottom) ? feedsItem : scheme->feedsNoItem;
        line += h;
        y += h * 2;
        ends << y;
    }
    QCOMPARE(scheme->steps(1), ends.size());
    for (int end : ends)
        if (end < shot.height())
            QCOMPARE(shot.pixelColor(22, end), QColor(Qt::black));
    // Between two ends of the narrow steps no line.
    const int inside = itemTop * 2 + feedsItem;
    QVERIFY(shot.pixelColor(22, inside + 2) != QColor(Qt::black));
}

void TstSideColumnViews::oneScrollOnePaint()
{
    layOut();
    m_f->zoom(4);
    m_f->scroll(0);
    struct Counter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    };
    // The project window's blink timer (the outline of the selection tool)
    // refreshes the whole shared scene at each tick, and with it a corner of
    // each column: held off while the scrolls are counted, else a tick that
    // falls due while a loaded machine paints slowly counts as the scroll's.
    struct BlinkHold : QObject
    {
        const QChildWindow *window = nullptr;
        bool eventFilter(QObject *, QEvent *e) override
        {
            return e->type() == QEvent::Timer
                   && static_cast<QTimerEvent *>(e)->timerId() == window->blinkTimerId();
        }
    } blinkHold;
    blinkHold.window = m_f->window;
    m_f->window->installEventFilter(&blinkHold);
    // Whatever the set-up left to paint (a tick's refresh among it) is
    // painted first.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QList<Counter *> counters;
    for (Column c : {Scheme, Skel, Scs}) {
        auto *counter = new Counter;
        counter->setParent(column(c));
        column(c)->viewport()->installEventFilter(counter);
        counters << counter;
    }
    m_f->view()->verticalScrollBar()->setValue(40);
    for (Counter *counter : counters)
        QTRY_VERIFY(counter->paints >= 1);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (Counter *counter : counters)
        QCOMPARE(counter->paints, 1);
    // Scrolling back paints from the pictures kept: no tile painted again.
    const int tiles = m_f->window->skelView()->frame().picture().renderedTiles();
    m_f->view()->verticalScrollBar()->setValue(0);
    for (Counter *counter : counters)
        QTRY_VERIFY(counter->paints >= 2);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (Counter *counter : counters)
        QCOMPARE(counter->paints, 2);
    QCOMPARE(m_f->window->skelView()->frame().picture().renderedTiles(), tiles);
    for (Counter *counter : counters)
        counter->parent()->removeEventFilter(counter);
    m_f->window->removeEventFilter(&blinkHold);
}

enum Change { ZoomChange, ScrollChange, ItemEdit, ScrollAndUnannouncedEdit, HighlightChange };
Q_DECLARE_METATYPE(Change)

// The column as a new one paints it, with nothing kept: a column of the
// same kind on the same window and models, at the live column's zoom,
// scroll and size.
// What the screen shows of a column (the part inside its window): the
// window's backing store, read without painting again.
static QImage onScreen(QGraphicsView *column)
{
    QWidget *port = column->viewport();
    const QRect in = QRect(port->mapTo(port->window(), QPoint(0, 0)), port->size()) & port->window()->rect();
    return port->screen()
        ->grabWindow(port->window()->winId(), in.x(), in.y(), in.width(), in.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage TstSideColumnViews::freshColumn(Column c) const
{
    QProjectChildWindow *w = m_f->window;
    QProjectDoc *p = m_f->project();
    std::unique_ptr<QGraphicsView> view;
    switch (c) {
    case Scheme: {
        auto *v = new QSchemeView(&m_f->scene, w, 24, 32);
        v->loadSchemeResources(p->refScheme(), w->schemeView()->drawingSize());
        v->slotDrawViewChangedZoom(qint32(w->schemeView()->zoom()));
        v->slotDrawViewVScrollValueChanged(w->schemeView()->vScroll());
        view.reset(v);
        break;
    }
    case Skel: {
        auto *v = new QSkelView(&m_f->scene, w);
        v->loadSkelResources(p->refSkel(), w->skelView()->drawingSize());
        v->slotDrawViewChangedZoom(qint32(w->skelView()->zoom()));
        v->slotDrawViewVScrollValueChanged(w->skelView()->vScroll());
        view.reset(v);
        break;
    }
    default: {
        auto *v = new QScsView(&m_f->scene, w);
        v->loadScsResources(p->refScs(), w->scsView()->drawingSize());
        v->slotDrawViewChangedZoom(qint32(w->scsView()->zoom()));
        v->slotDrawViewVScrollValueChanged(w->scsView()->vScroll());
        view.reset(v);
        break;
    }
    }
    view->setFixedSize(column(c)->size());
    return Fixture::grab(view.get());
}

void TstSideColumnViews::keptPaintEqualsFresh_data()
{
    QTest::addColumn<Column>("col");
    QTest::addColumn<Change>("change");
    const struct
    {
        Column col;
        const char *name;
    } columns[] = {{Scheme, "scheme"}, {Skel, "skeleton"}, {Scs, "zones"}};
    for (const auto &c : columns) {
        QTest::addRow("%s, zoom change", c.name) << c.col << ZoomChange;
        QTest::addRow("%s, scroll", c.name) << c.col << ScrollChange;
        QTest::addRow("%s, item edited", c.name) << c.col << ItemEdit;
        QTest::addRow("%s, scroll and an edit nobody announced", c.name) << c.col << ScrollAndUnannouncedEdit;
        if (c.col != Scs)
            QTest::addRow("%s, highlighted range", c.name) << c.col << HighlightChange;
    }
}

// What a column paints from its kept pictures and laid-out numbers after a
// change is what a new column paints.
void TstSideColumnViews::keptPaintEqualsFresh()
{
    QFETCH(Column, col);
    QFETCH(Change, change);
    layOut();
    QProjectDoc *p = m_f->project();
    // A zone in view whose feeds the edit takes away.
    auto *shown = new QProjectScsZone;
    shown->setFeedsEnabled({2});
    QVERIFY(p->refScs()->insertZone(30, shown));
    m_f->zoom(8);
    m_f->scroll(1000);
    QGraphicsView *live = column(col);
    // Laid out and painted once.
    QCoreApplication::processEvents();
    const QImage before = Fixture::grab(live);
    QCoreApplication::processEvents();
    QCOMPARE(before, freshColumn(col));
    auto edit = [&]() {
        // In view at this scroll: rows 1000 on are lines 125 on, clusters
        // 35 down (8 lines a cluster, counted from the bottom of 50).
        if (col == Scheme) {
            // Another item, other steps: the ruler changes too.
            QVERIFY(p->refScheme()->addItem(28, 32, 3, false));
        } else if (col == Skel) {
            QVERIFY(p->refSkel()->addItem(26, 28, 2));
        } else {
            // The zone keeps its range, loses its feeds: another colour.
            QProjectScsZone *zone = p->refScs()->refZone(QProjectScs::ScsDraw, 30);
            QVERIFY(zone);
            zone->setFeedsEnabled({});
        }
    };
    switch (change) {
    case ZoomChange:
        m_f->zoom(5);
        break;
    case ScrollChange:
        m_f->scroll(1400);
        break;
    case ItemEdit:
        edit();
        break;
    case ScrollAndUnannouncedEdit:
        // The model changed behind the column's back and a scroll within
        // the pictures kept, before anything is painted: the scroll's paint
        // finds the change.
        m_f->scroll(1200);
        edit();
        break;
    case HighlightChange: {
        // A press on cluster 26, in view and free in both columns: its lines
        // highlighted.
        const QSideColumnFrame &frame =
            col == Scheme ? m_f->window->schemeView()->frame() : m_f->window->skelView()->frame();
        Fixture::press(live, Qt::LeftButton, {}, sctest::clusterRow(frame, 26, kClusters, kLpc));
        QCOMPARE(col == Scheme ? m_f->window->schemeHighlight() : m_f->window->skelHighlight(), qMakePair(192, 199));
        break;
    }
    }
    if (QTest::currentTestFailed())
        return;
    if (change != ScrollAndUnannouncedEdit) {
        const QImage after = Fixture::grab(live);
        QVERIFY2(after != before, "the change shows");
        QCOMPARE(after, freshColumn(col));
    }
    if (change == ItemEdit)
        return;
    // And on the screen once the program is idle, painted as the window
    // paints (a scroll's update), not by a grab.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // (the part of the column inside the window)
    const QImage screen = onScreen(live);
    QVERIFY(screen.width() > 8 && screen.height() > 100);
    QCOMPARE(screen, freshColumn(col).convertToFormat(QImage::Format_RGB32).copy(screen.rect()));
}

void TstSideColumnViews::tooltips()
{
    layOut();
    m_f->zoom(1);
    m_f->scroll(0);
    QSchemeView *scheme = m_f->window->schemeView();
    QSkelView *skel = m_f->window->skelView();
    const QMacArticle *article = m_f->article();
    auto row = [](QGraphicsView *v, const QSideColumnFrame &frame, int cluster) {
        Q_UNUSED(v);
        return sctest::clusterRow(frame, cluster, kClusters, kLpc);
    };

    // The scheme item's own picture and name, its lines, clusters and steps.
    QString text = Fixture::hover(scheme, row(scheme, scheme->frame(), 12), scheme->frame().toolTip());
    QVERIFY2(text.contains(QStringLiteral("<b>") + article->refArticleSchemeItem(2)->name + QStringLiteral("</b>")),
             qPrintable(text));
    // The picture itself, not its file's name (which the label would open
    // on each hover); that it shows is seen in picturesThatAreNoFiles.
    QVERIFY(text.contains(QStringLiteral("<img src = 'data:image/png;base64,")));
    QVERIFY(!text.contains(QSideColumnFrame::resourceFolder()));
    QVERIFY(text.contains(QStringLiteral("72-111")));
    QVERIFY(text.contains(QStringLiteral("10-14")));
    // Outside any item: the default organisation.
    const int fallback = m_f->project()->refScheme()->defaultItemId;
    text = Fixture::hover(scheme, row(scheme, scheme->frame(), 30), scheme->frame().toolTip());
    QVERIFY(text.contains(article->refArticleSchemeItem(fallback)->name));

    // The hook item with its options; the second kind in short; none else.
    QProjectSkelItem *hook = m_f->project()->refSkel()->refItem(1, 1, 2);
    hook->flags = QProjectSkelItem::FlagYarnHook | QProjectSkelItem::FlagDoubleLoad;
    hook->hook = 3;
    hook->hookPos = 1;
    skel->viewport()->update();
    text = Fixture::hover(skel, row(skel, skel->frame(), 1), skel->frame().toolTip());
    QVERIFY(text.contains(article->refArticleSkelItem(3)->name));
    QVERIFY(text.contains(QStringLiteral("1-2")));
    QVERIFY2(text.contains(QStringLiteral("<b>3 ")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Doppio carico uncini")));
    text = Fixture::hover(skel, row(skel, skel->frame(), 21), skel->frame().toolTip());
    QVERIFY(text.contains(QStringLiteral("20-23")));
    QVERIFY(!text.contains(QStringLiteral("uncini")));
    QVERIFY(Fixture::hover(skel, row(skel, skel->frame(), 31), skel->frame().toolTip()).isEmpty());
    QVERIFY(Fixture::hover(skel, row(skel, skel->frame(), 10), skel->frame().toolTip()).isEmpty());

    // A press hides it (a menu or dialog may follow).
    Fixture::hover(skel, row(skel, skel->frame(), 1), skel->frame().toolTip());
    QVERIFY(skel->frame().toolTip()->isVisible());
    Fixture::press(skel, Qt::LeftButton, {}, row(skel, skel->frame(), 10));
    QVERIFY(!skel->frame().toolTip()->isVisible());

    // Leaving the column hides it at once.
    Fixture::hover(skel, row(skel, skel->frame(), 1), skel->frame().toolTip());
    QVERIFY(skel->frame().toolTip()->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(skel->viewport(), &leave);
    QApplication::sendEvent(skel, &leave);
    QVERIFY(!skel->frame().toolTip()->isVisible());

    // Machine texts are shown as text.
    QVERIFY(QSideColumnFrame::toolTipHead(QStringLiteral("/m/a'b<c>.png"))
                .contains(QStringLiteral("/m/a&#39;b&lt;c&gt;.png")));
}

// The picture a column shows at a place, in a project laid out afresh (the
// columns read their pictures when a project window loads them).
QImage TstSideColumnViews::shownPicture(Column c, Place place)
{
    delete m_f;
    m_f = new Fixture;
    layOut();
    QGraphicsView *view = column(c);
    const QSideColumnFrame &frame = c == Scheme ? m_f->window->schemeView()->frame()
                                    : c == Skel ? m_f->window->skelView()->frame()
                                                : m_f->window->scsView()->frame();
    // A cluster of the item laid out: scheme item 2, the hook item, a zone.
    const int cluster = c == Scheme ? 12 : c == Skel ? 1 : 5;
    switch (place) {
    case InColumn: {
        m_f->zoom(8);
        const int top = (kClusters - cluster - 1) * kLpc * 8;
        m_f->scroll(qBound(0, top, m_f->view()->verticalScrollBar()->maximum()));
        return Fixture::grab(view);
    }
    case InTooltip:
        m_f->zoom(1);
        m_f->scroll(0);
        if (Fixture::hover(view, sctest::clusterRow(frame, cluster, kClusters, kLpc), frame.toolTip()).isEmpty())
            return QImage();
        return frame.toolTip()->grab().toImage();
    case InItemDialog: {
        QOrvandoMachine *machine = m_f->window->orvandoMachine();
        std::unique_ptr<QDialog> dialog;
        if (c == Scheme)
            dialog = std::make_unique<QDlgSchemeSelection>(machine->refMacParameter(), true);
        else
            dialog = std::make_unique<QDlgSkelSelection>(machine);
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("m_lstItems"));
        const int id = c == Scheme ? 2 : 3;
        for (int i = 0; list && i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toInt() == id)
                list->setCurrentRow(i);
        if (!list || !list->currentItem())
            return QImage();
        list->scrollToItem(list->currentItem());
        return list->viewport()->grab(list->visualItemRect(list->currentItem())).toImage();
    }
    }
    return QImage();
}

void TstSideColumnViews::picturesThatAreNoFiles_data()
{
    QTest::addColumn<Column>("col");
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("file");

    QTest::newRow("scheme icon") << Scheme << InColumn << "scheme_2.png";
    QTest::newRow("scheme tooltip") << Scheme << InTooltip << "scheme_2_big.png";
    QTest::newRow("scheme item dialog") << Scheme << InItemDialog << "scheme_2.png";
    QTest::newRow("skeleton icon") << Skel << InColumn << "skel_3.png";
    QTest::newRow("skeleton tooltip") << Skel << InTooltip << "skel_3_big.png";
    QTest::newRow("skeleton item dialog") << Skel << InItemDialog << "skel_3.png";
    QTest::newRow("zone icon") << Scs << InColumn << "scs.png";
    QTest::newRow("zone tooltip") << Scs << InTooltip << "scs_big.png";
}

// A picture of the machine folder that is a FIFO is never waited on (its
// open would wait for a writer for good): it shows as a missing picture.
void TstSideColumnViews::picturesThatAreNoFiles()
{
    QFETCH(Column, col);
    QFETCH(Place, place);
    QFETCH(QString, file);
    const QString path = QSideColumnFrame::resourceFolder() + file;
    const testsupport::KeptFile kept(path);
    QVERIFY2(kept.ok(), qPrintable(path));

    const QImage ordinary = shownPicture(col, place);
    QVERIFY(QFile::remove(path));
    const QImage missing = shownPicture(col, place);
    QVERIFY(!ordinary.isNull() && !missing.isNull());
    QVERIFY2(ordinary != missing, "the picture does not show");

    testsupport::FifoWriter fifo(path);
    QVERIFY2(fifo.ok(), qPrintable(fifo.why()));
    const QImage shown = shownPicture(col, place);
    QVERIFY2(!fifo.hadTo(), "the FIFO was opened to wait for a writer");
    QCOMPARE(shown, missing);
}

// ---------------------------------------------------------------- presses

namespace {
struct Press
{
    Qt::MouseButton button;
    int modifiers;
    int cluster; // 0: below the drawing
};
} // namespace
Q_DECLARE_METATYPE(QList<Press>)

void TstSideColumnViews::presses_data()
{
    QTest::addColumn<Column>("col");
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("menus");
    QTest::addColumn<int>("advisor");

    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const auto L = Qt::LeftButton;
    const auto R = Qt::RightButton;
    QTest::newRow("a free cluster") << Skel << QList<Press>{{L, 0, 40}} << 40 << 40 << 0 << -1;
    QTest::newRow("shift stretches up") << Skel << QList<Press>{{L, 0, 40}, {L, shift, 43}} << 40 << 43 << 0 << -1;
    QTest::newRow("shift stretches down") << Skel << QList<Press>{{L, 0, 40}, {L, shift, 37}} << 37 << 40 << 0 << -1;
    QTest::newRow("ctrl grows by one") << Skel << QList<Press>{{L, 0, 40}, {L, ctrl, 41}, {L, ctrl, 42}} << 40 << 42
                                       << 0 << -1;
    QTest::newRow("ctrl far starts anew") << Skel << QList<Press>{{L, 0, 40}, {L, ctrl, 45}} << 45 << 45 << 0 << -1;
    QTest::newRow("a plain press drops it") << Skel << QList<Press>{{L, 0, 40}, {L, 0, 44}} << -1 << -1 << 0 << -1;
    QTest::newRow("on an item: its menu") << Skel << QList<Press>{{L, 0, 21}} << -1 << -1 << 1 << -1;
    QTest::newRow("on another kind: nothing") << Skel << QList<Press>{{L, 0, 31}} << -1 << -1 << 0 << -1;
    QTest::newRow("too close to an item") << Skel << QList<Press>{{L, 0, 25}} << -1 << -1 << 0 << 1;
    QTest::newRow("right on the hook: its menu") << Skel << QList<Press>{{R, 0, 1}} << -1 << -1 << 1 << -1;
    QTest::newRow("below the drawing: ignored") << Skel << QList<Press>{{L, 0, 40}, {L, 0, 0}} << 40 << 40 << 0
                                                << -1;
    QTest::newRow("scheme: below the drawing is cluster 1") << Scheme << QList<Press>{{L, 0, 0}} << 1 << 1 << 0
                                                            << -1;
    QTest::newRow("scheme: shift") << Scheme << QList<Press>{{L, 0, 30}, {L, shift, 33}} << 30 << 33 << 0 << -1;
    QTest::newRow("scheme: on an item") << Scheme << QList<Press>{{L, 0, 12}} << -1 << -1 << 1 << -1;
}

void TstSideColumnViews::presses()
{
    QFETCH(Column, col);
    QFETCH(QList<Press>, presses);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, menus);
    QFETCH(int, advisor);
    layOut();
    m_f->zoom(1);
    m_f->scroll(0);
    QGraphicsView *view = column(col);
    QVERIFY(view->viewport()->height() > kRows + 4);
    const QSideColumnFrame &frame =
        col == Scheme ? m_f->window->schemeView()->frame() : m_f->window->skelView()->frame();
    for (const Press &p : presses) {
        const int y = p.cluster ? sctest::clusterRow(frame, p.cluster, kClusters, kLpc) : kRows + 2;
        Fixture::press(view, p.button, Qt::KeyboardModifiers(p.modifiers), y);
    }
    const QPair<int, int> expected =
        low < 0 ? qMakePair(-1, -1) : qMakePair((kClusters - high) * kLpc, (kClusters - low + 1) * kLpc - 1);
    QCOMPARE(col == Scheme ? m_f->window->schemeHighlight() : m_f->window->skelHighlight(), expected);
    QCOMPARE(m_menus.offered.size(), menus);
    const QList<sctest::Advisors::Call> calls = m_advisors.of(col == Scheme ? QStringLiteral("execProjectSchemeAdvisor")
                                                                            : QStringLiteral("execProjectSkelAdvisor"));
    QCOMPARE(calls.isEmpty() ? -1 : calls.first().caseNo, advisor);
    // Seen in the column: the highlight colour over the selected lines
    // (the step ruler of the scheme, a free part of the skeleton).
    if (low >= 0) {
        const QImage shot = Fixture::grab(view);
        const QColor colour = col == Scheme ? QOrvandoCom::m_colorHighLightScheme : QOrvandoCom::m_colorHighLightSkel;
        QCOMPARE(shot.pixelColor(col == Scheme ? 10 : 28, expected.first + 3), colour);
    }
}

// ---------------------------------------------------------------- the machine's rules

void TstSideColumnViews::schemeRangeChecks_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("advisor");
    QTest::addColumn<QString>("text");

    // The item lies over 10..14; at least 2 clusters long, 1 apart.
    QTest::newRow("one cluster short") << 30 << 30 << 0 << QStringLiteral("2");
    QTest::newRow("overlaps the item's start") << 8 << 10 << 3 << QString();
    QTest::newRow("overlaps the item's end") << 14 << 16 << 3 << QString();
    QTest::newRow("contains the item") << 8 << 16 << 3 << QString();
    QTest::newRow("inside the item") << 11 << 12 << 3 << QString();
    QTest::newRow("ends right below it") << 8 << 9 << 1 << QStringLiteral("1");
    QTest::newRow("starts right above it") << 15 << 16 << 1 << QStringLiteral("1");
    QTest::newRow("a cluster below it") << 7 << 8 << -1 << QString();
    QTest::newRow("a cluster above it") << 16 << 17 << -1 << QString();
    QTest::newRow("far away") << 30 << 34 << -1 << QString();
}

void TstSideColumnViews::schemeRangeChecks()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, advisor);
    QFETCH(QString, text);
    layOut();
    QCOMPARE(m_f->setting()->m_nSchemeMinItemLen, 2);
    QCOMPARE(m_f->setting()->m_nSchemeMinDistance, 1);
    QCOMPARE(m_f->window->schemeView()->checkItemRange(low, high), advisor < 0);
    const auto calls = m_advisors.of(QStringLiteral("execProjectSchemeAdvisor"));
    QCOMPARE(calls.size(), advisor < 0 ? 0 : 1);
    if (advisor >= 0) {
        QCOMPARE(calls.first().caseNo, advisor);
        QCOMPARE(calls.first().text, text);
    }
}

void TstSideColumnViews::skelRangeChecks_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("advisor");
    QTest::addColumn<QString>("text");

    // Items: the hook over 1..2, item 4 over 20..23, item 2 over 30..33;
    // 50 clusters; length 2, clearance 2, 2 free above.
    QTest::newRow("too short") << 40 << 40 << 1 << 0 << QStringLiteral("2");
    QTest::newRow("right above the hook: no clearance") << 3 << 5 << 1 << -1 << QString();
    QTest::newRow("right above item 4: clearance") << 24 << 26 << 1 << 1 << QStringLiteral("2");
    QTest::newRow("one free cluster above item 4") << 25 << 27 << 1 << 1 << QStringLiteral("2");
    QTest::newRow("two free clusters above item 4") << 26 << 27 << 1 << -1 << QString();
    QTest::newRow("item 2 within the clearance above") << 26 << 28 << 1 << 1 << QStringLiteral("2");
    QTest::newRow("reaches the top") << 48 << 50 << 1 << -1 << QString();
    QTest::newRow("one free cluster up to the top") << 47 << 49 << 1 << 4 << QStringLiteral("2");
    QTest::newRow("starts at cluster 1") << 1 << 3 << 4 << -1 << QString();
    QTest::newRow("starts at the lowest start") << 4 << 6 << 4 << 5 << QStringLiteral("4");
    QTest::newRow("starts above the lowest start") << 5 << 7 << 4 << -1 << QString();
}

void TstSideColumnViews::skelRangeChecks()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, lowest);
    QFETCH(int, advisor);
    QFETCH(QString, text);
    layOut();
    QMacSetting *setting = m_f->setting();
    QCOMPARE(setting->m_nSkelMinItemLen, 2);
    QCOMPARE(setting->m_nSkelClearance, 2);
    QCOMPARE(setting->m_nSkelMinFreeAbove, 2);
    // Another machine's lowest start.
    setting->m_nSkelLowestStart = lowest;
    if (low == 1)
        m_f->project()->refSkel()->removeItem(qMakePair(1, 2));
    QSkelView *skel = m_f->window->skelView();
    QCOMPARE(skel->checkItemRange(low, high, skel->clusterCount()), advisor < 0);
    const auto calls = m_advisors.of(QStringLiteral("execProjectSkelAdvisor"));
    QCOMPARE(calls.size(), advisor < 0 ? 0 : 1);
    if (advisor >= 0) {
        QCOMPARE(calls.first().caseNo, advisor);
        QCOMPARE(calls.first().text, text);
    }
}

// ---------------------------------------------------------------- edits

void TstSideColumnViews::itemDialogsEndByTheirButtons_data()
{
    QTest::addColumn<Column>("column");
    QTest::newRow("scheme item") << Scheme;
    QTest::newRow("skeleton item") << Skel;
    QTest::newRow("SCS zone") << Scs;
}

void TstSideColumnViews::itemDialogsEndByTheirButtons()
{
    QFETCH(Column, column);
    m_f->openNew(kRows);
    QOrvandoMachine *machine = m_f->window->orvandoMachine();
    QProjectScsZone zone(nullptr);
    std::unique_ptr<QDialog> dialog;
    QList<int> articleItems;
    switch (column) {
    case Scheme:
        dialog = std::make_unique<QDlgSchemeSelection>(machine->refMacParameter(), true);
        articleItems = m_f->article()->listArticleSchemeItems();
        break;
    case Skel:
        dialog = std::make_unique<QDlgSkelSelection>(machine);
        articleItems = m_f->article()->listArticleSkelItems();
        break;
    case Scs:
        dialog = std::make_unique<QDlgScsZone>(&zone, false, false);
        break;
    }
    articleItems.removeAll(0);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // The keys that would end a dialog do not end these.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(dialog.get(), Qt::Key(key));
        QVERIFY(dialog->isVisible());
    }
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("m_lstItems"));
    if (column == Scs) {
        QVERIFY(!list);
        return;
    }
    // The article's items, the first chosen; a double click on another
    // row ends the dialog with that row's id.
    QVERIFY(list);
    QVERIFY(articleItems.size() >= 2);
    QCOMPARE(list->count(), articleItems.size());
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), articleItems.first());
    QVERIFY(!list->item(0)->icon().isNull());
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), articleItems.at(1));
}

void TstSideColumnViews::schemeEdits()
{
    layOut();
    m_f->zoom(1);
    m_f->scroll(0);
    m_f->window->setModified(false, 0);
    QSchemeView *scheme = m_f->window->schemeView();
    QProjectScheme *model = m_f->project()->refScheme();
    const QSideColumnFrame &frame = scheme->frame();
    auto pressAt = [&](Qt::MouseButton b, int mods, int cluster) {
        Fixture::press(scheme, b, Qt::KeyboardModifiers(mods), sctest::clusterRow(frame, cluster, kClusters, kLpc));
    };

    // A new item over 30..33 with Shift, then the right button.
    int offered = 0;
    QDlgSchemeSelection::setTestHook([&](QDlgSchemeSelection &d) {
        offered = d.offeredItems().size();
        if (d.offeredItems().contains(0))
            return 0;
        d.selectItem(5);
        d.setOptionChecked(true);
        return int(QDialog::Accepted);
    });
    pressAt(Qt::LeftButton, 0, 30);
    pressAt(Qt::LeftButton, Qt::ShiftModifier, 33);
    pressAt(Qt::RightButton, 0, 31);
    QCOMPARE(model->listItems(1), (QList<QPair<int, int>>{{10, 14}, {30, 33}}));
    QCOMPARE(model->refItem(1, qMakePair(30, 33))->id, 5);
    QVERIFY(model->refItem(1, qMakePair(30, 33))->option);
    QCOMPARE(offered, m_f->article()->listArticleSchemeItems().size() - 1);
    QVERIFY(m_f->window->modificationKinds() & QProjectChildWindow::eModScheme);
    QCOMPARE(m_f->window->schemeHighlight(), qMakePair(-1, -1));
    QCOMPARE(Fixture::grab(scheme).pixelColor(52, sctest::clusterRow(frame, 31, kClusters, kLpc)),
             QColor::fromRgba(m_f->article()->refArticleSchemeItem(5)->rgb));

    // A cancelled dialog keeps the range selected for another try.
    QDlgSchemeSelection::setTestHook([](QDlgSchemeSelection &) { return 0; });
    pressAt(Qt::LeftButton, 0, 40);
    pressAt(Qt::LeftButton, Qt::ShiftModifier, 42);
    pressAt(Qt::RightButton, 0, 41);
    QCOMPARE(model->listItems(1).size(), 2);
    QCOMPARE(m_f->window->schemeHighlight(), qMakePair(-1, -1));

    // "Modifica": another article item, same clusters.
    m_f->window->setModified(false, 0);
    QDlgSchemeSelection::setTestHook([](QDlgSchemeSelection &d) {
        if (d.isNew() || d.selectedItem() != 5)
            return 0;
        d.selectItem(6);
        return int(QDialog::Accepted);
    });
    m_menus.answer = 1;
    pressAt(Qt::RightButton, 0, 32);
    QCOMPARE(m_menus.lastData(), (QList<int>{0, 1, 6}));
    QCOMPARE(model->refItem(1, qMakePair(30, 33))->id, 6);
    QVERIFY(m_f->window->modificationKinds() & QProjectChildWindow::eModScheme);

    // "Modifica" choosing the organisation without item removes it.
    QDlgSchemeSelection::setTestHook([](QDlgSchemeSelection &d) {
        d.selectItem(QDlgSchemeSelection::kNoItemId);
        return int(QDialog::Accepted);
    });
    pressAt(Qt::RightButton, 0, 32);
    QCOMPARE(model->listItems(1), (QList<QPair<int, int>>{{10, 14}}));

    // "Elimina" removes the last item and the side views follow: the
    // rulers of variable feeds go.
    QVERIFY(m_f->window->ruler(QProjectChildWindow::eRulerFeedOuterLeft)->isVisibleTo(m_f->window));
    m_menus.answer = 6;
    pressAt(Qt::RightButton, 0, 11);
    QVERIFY(model->listItems(1).isEmpty());
    QVERIFY(!m_f->window->ruler(QProjectChildWindow::eRulerFeedOuterLeft)->isVisibleTo(m_f->window));

    // A protected project is not edited, and the user learns why.
    m_f->project()->setProtectedMode(true);
    m_menus.offered.clear();
    m_advisors.calls.clear();
    pressAt(Qt::LeftButton, 0, 20);
    QCOMPARE(m_f->window->schemeHighlight(), qMakePair(-1, -1));
    QVERIFY(m_advisors.calls.isEmpty());
    pressAt(Qt::RightButton, 0, 20);
    QVERIFY(m_menus.offered.isEmpty());
    QCOMPARE(m_advisors.of(QStringLiteral("execWarningClose")).size(), 1);
}

void TstSideColumnViews::skelEdits()
{
    layOut();
    m_f->zoom(1);
    m_f->scroll(0);
    QSkelView *skel = m_f->window->skelView();
    QProjectSkel *model = m_f->project()->refSkel();
    const QSideColumnFrame &frame = skel->frame();
    auto pressAt = [&](Qt::MouseButton b, int mods, int cluster) {
        Fixture::press(skel, b, Qt::KeyboardModifiers(mods), sctest::clusterRow(frame, cluster, kClusters, kLpc));
    };

    // A hook item over 40..44 with its options.
    QDlgSkelSelection::setTestHook([](QDlgSkelSelection &d) {
        d.selectItem(3);
        d.setYarnHook(true, 2, 3);
        d.setCamHookPartial(true, 4);
        d.setDoubleHook(false);
        return int(QDialog::Accepted);
    });
    pressAt(Qt::LeftButton, 0, 40);
    pressAt(Qt::LeftButton, Qt::ShiftModifier, 44);
    pressAt(Qt::RightButton, 0, 42);
    const QProjectSkelItem *item = model->refItem(1, 40, 44);
    QVERIFY(item);
    QCOMPARE(item->id, 3);
    QCOMPARE(item->flags, QProjectSkelItem::FlagYarnHook | QProjectSkelItem::FlagPartialReturn);
    QCOMPARE(item->hook, 2);
    QCOMPARE(item->hookPos, 3);
    QCOMPARE(item->delay, 4);
    QVERIFY(m_f->window->modificationKinds() & QProjectChildWindow::eModSkel);
    // The colour of the fourth item in the list: its second colour.
    QCOMPARE(Fixture::grab(skel).pixelColor(28, sctest::clusterRow(frame, 42, kClusters, kLpc)),
             QColor::fromRgba(m_f->article()->refArticleSkelItem(3)->rgb2));

    // A cancelled dialog adds nothing and says so.
    QDlgSkelSelection::setTestHook([](QDlgSkelSelection &) { return 0; });
    QVERIFY(!skel->insertItem());

    // The item menu: extend and shrink within the rules, every field kept.
    auto menu = [&](int choice, int cluster) {
        m_advisors.calls.clear();
        m_menus.answer = choice;
        pressAt(Qt::RightButton, 0, cluster);
    };
    auto refused = [&]() {
        const auto calls = m_advisors.of(QStringLiteral("execProjectSkelAdvisor"));
        return calls.isEmpty() ? -1 : calls.first().caseNo;
    };
    // Up to the drawing's last cluster, nothing lies above.
    for (int last = 45; last <= 50; ++last) {
        menu(QSkelView::eMenuEndUp, 42);
        QVERIFY(model->refItem(1, 40, last));
        QCOMPARE(refused(), -1);
    }
    QCOMPARE(model->refItem(1, 40, 50)->delay, 4);
    menu(QSkelView::eMenuEndUp, 42);
    QVERIFY(model->refItem(1, 40, 50));
    QCOMPARE(refused(), 2);
    // Down while two free clusters stay above item 2 (30..33).
    for (int first = 39; first >= 36; --first) {
        menu(QSkelView::eMenuStartDown, 42);
        QVERIFY(model->refItem(1, first, 50));
        QCOMPARE(refused(), -1);
    }
    menu(QSkelView::eMenuStartDown, 42);
    QVERIFY(model->refItem(1, 36, 50));
    QCOMPARE(refused(), 2);
    // Shrunk to the shortest it may be, then no more.
    for (int last = 49; last >= 37; --last) {
        menu(QSkelView::eMenuEndDown, 36);
        QVERIFY(model->refItem(1, 36, last));
        QCOMPARE(refused(), -1);
    }
    menu(QSkelView::eMenuStartUp, 36);
    QVERIFY(model->refItem(1, 36, 37));
    QCOMPARE(refused(), 3);
    QCOMPARE(model->refItem(1, 36, 37)->hook, 2);
    QCOMPARE(model->refItem(1, 36, 37)->flags, QProjectSkelItem::FlagYarnHook | QProjectSkelItem::FlagPartialReturn);

    // "Modifica" to another kind; "Elimina".
    QDlgSkelSelection::setTestHook([](QDlgSkelSelection &d) {
        if (d.selectedItem() != 3)
            return 0;
        d.selectItem(4);
        return int(QDialog::Accepted);
    });
    menu(QSkelView::eMenuEdit, 37);
    QCOMPARE(model->refItem(1, 36, 37)->id, 4);
    menu(QSkelView::eMenuDelete, 36);
    QVERIFY(!model->refItem(1, 36, 37));
    QCOMPARE(model->listItems(1).size(), 3);
}

void TstSideColumnViews::skelHookOffset()
{
    // The sample project: its skeleton starts with a welt hook and its
    // commands hold the stitch motor.
    m_f->openDemo(m_dir.path());
    QProjectSkel *model = m_f->project()->refSkel();
    QVERIFY(model->isStartWeltHook(1));
    QCommandMotMgl *motor = m_f->project()->refCommands()->refCommandMotMglCar();
    QVERIFY(motor);
    const int index = m_f->setting()->m_nSkelHookOffset - 1;
    motor->setOffsetCarCyl(index, 17);
    QSkelView *skel = m_f->window->skelView();
    const QList<QPair<int, int>> items = model->listItems(1);
    QVERIFY(items.size() >= 2);

    // Deleting another item leaves the offset the welt hook set.
    QVERIFY(skel->deleteItem(items.at(1).first));
    QCOMPARE(motor->getOffsetCarCyl(index), 17);
    // Deleting the welt hook resets it.
    QVERIFY(skel->deleteItem(items.at(0).first));
    QCOMPARE(motor->getOffsetCarCyl(index), 0);

    // A new hook while none opens the skeleton sets the machine's value.
    int minimum = 0, maximum = 0, value = 0, step = 0;
    QVERIFY(m_f->window->orvandoMachine()->refMacCommand()->refDeviceInfo(2, 0)->getSliderData(0, minimum, maximum,
                                                                                                  value, step));
    QDlgSkelSelection::setTestHook([](QDlgSkelSelection &d) {
        d.selectItem(3);
        return int(QDialog::Accepted);
    });
    m_f->zoom(1);
    m_f->scroll(0);
    const int count = skel->clusterCount();
    Fixture::press(skel, Qt::LeftButton, {}, sctest::clusterRow(skel->frame(), 1, count, model->linesPerCluster));
    Fixture::press(skel, Qt::LeftButton, Qt::ShiftModifier,
                   sctest::clusterRow(skel->frame(), 3, count, model->linesPerCluster));
    Fixture::press(skel, Qt::RightButton, {}, sctest::clusterRow(skel->frame(), 2, count, model->linesPerCluster));
    QVERIFY(model->isStartWeltHook(1));
    QCOMPARE(motor->getOffsetCarCyl(index), value);
}

// ---------------------------------------------------------------- resize, undo and redo

void TstSideColumnViews::resizeInsertAndUndo()
{
    layOut();
    QProjectDoc *p = m_f->project();
    const QProjectScheme scheme = *p->refScheme();
    const QProjectSkel skel = *p->refSkel();
    const QProjectScs scs = *p->refScs();
    const int width = p->getWidth();

    // Ranks inserted above and below a rank, as the modify-ranks tool asks:
    // two resizes, one step of the drawing's undo.
    const int t = 200; // the rank clicked, from the top: in cluster 25
    m_f->main->slot_changeDocSize(width, kRows + 16, t, 16, TOOLS_RESIZE_INSERT_BLANK, false, false, false, false);
    m_f->main->slot_changeDocSize(width, kRows + 24, t + 17, 8, TOOLS_RESIZE_INSERT_BLANK, false, false, true, false);
    QCOMPARE(p->getHeight(), kRows + 24);
    QCOMPARE(m_f->window->skelView()->clusterCount(), kClusters + 3);
    QCOMPARE(p->refSkel()->lines(1), kRows + 24);
    QCOMPARE(p->refScheme()->lines(1), kRows + 24);
    QCOMPARE(p->refScs()->lines(1), kRows + 24);
    // Items above the insertion moved up by the inserted clusters.
    QCOMPARE(p->refSkel()->listItems(1), (QList<QPair<int, int>>{{1, 2}, {20, 23}, {33, 36}}));
    QCOMPARE(p->refScs()->listZoneItems(1), (QList<QPair<int, int>>{{5, 5}, {12, 12}, {43, 43}}));
    QCOMPARE(p->refScheme()->listItems(1), (QList<QPair<int, int>>{{10, 14}}));
    QCOMPARE(m_f->window->skelView()->history().undoCount(), 1);

    m_f->main->undo();
    QCOMPARE(p->getHeight(), kRows);
    QVERIFY(*p->refScheme() == scheme);
    QVERIFY(*p->refSkel() == skel);
    QVERIFY(*p->refScs() == scs);
    QCOMPARE(m_f->window->skelView()->clusterCount(), kClusters);
    QCOMPARE(m_f->window->schemeView()->referenceLines(), kRows);

    m_f->main->redo();
    QCOMPARE(p->getHeight(), kRows + 24);
    QVERIFY(p->refSkel()->refItem(1, 33, 36));
    QCOMPARE(m_f->window->scsView()->clusterCount(), kClusters + 3);

    // Deleting ranks: the clusters go, the items above come down.
    m_f->main->undo();
    m_f->main->slot_changeDocSize(width, kRows - 16, t, 16, TOOLS_RESIZE_DELETE, false, false, true, false);
    QCOMPARE(p->refSkel()->lines(1), kRows - 16);
    QCOMPARE(p->refSkel()->listItems(1), (QList<QPair<int, int>>{{1, 2}, {20, 23}, {28, 31}}));
    QCOMPARE(p->refScs()->listZoneItems(1), (QList<QPair<int, int>>{{5, 5}, {12, 12}, {38, 38}}));

    // Undo with nothing kept: the model stays, the count follows the drawing.
    QSkelView *view = m_f->window->skelView();
    view->clearUndo(true);
    const QProjectSkel now = *p->refSkel();
    QCOMPARE(view->undo(kRows), 0);
    QVERIFY(*p->refSkel() == now);
    QCOMPARE(view->clusterCount(), kClusters);
    QCOMPARE(view->drawingSize().height(), kRows);
}

void TstSideColumnViews::stretchFollowsAndUndo()
{
    layOut();
    QProjectDoc *p = m_f->project();
    const QProjectSkel skel = *p->refSkel();
    const int width = p->getWidth();
    // The drawing scaled to twice its height, as the size dialog does it.
    m_f->main->grhToolsAppSettings()->setTP_resizeDocStretch(true);
    m_f->main->slot_changeDocSize(width, 2 * kRows, 0, 0, TOOLS_RESIZE_PLAIN, true, false, true, false);
    QCOMPARE(p->getHeight(), 2 * kRows);
    // Every item keeps its place in the drawing: twice as many clusters.
    QCOMPARE(p->refSkel()->listItems(1), (QList<QPair<int, int>>{{1, 4}, {39, 46}, {59, 66}}));
    QCOMPARE(p->refSkel()->refItem(1, 1, 4)->id, 3);
    QCOMPARE(p->refScs()->listZoneItems(1), (QList<QPair<int, int>>{{9, 10}, {23, 24}, {79, 80}}));
    // The scheme's own item over the lower part is not laid over the
    // remapped item (19..28).
    QCOMPARE(p->refScheme()->listItems(1), (QList<QPair<int, int>>{{19, 28}}));
    // The skeleton's work vectors: one byte per new line, the second as the
    // remap left it (the items kept their bytes).
    QSkelView *view = m_f->window->skelView();
    QCOMPARE(view->newLineBytes().size(), 2 * kRows);
    QCOMPARE(view->remapBytes(), view->newLineBytes());

    m_f->main->undo();
    QCOMPARE(p->getHeight(), kRows);
    QVERIFY(*p->refSkel() == skel);
    m_f->main->redo();
    QCOMPARE(p->refSkel()->listItems(1).size(), 3);
    QCOMPARE(p->refSkel()->lines(1), 2 * kRows);
}

void TstSideColumnViews::stretchedSchemeItems_data()
{
    QTest::addColumn<QPoint>("item"); // the scheme's item, clusters from the bottom
    QTest::addColumn<int>("rows");    // the drawing's rows after the stretch
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::newRow("an item inside, twice the height") << QPoint(10, 14) << 2 * kRows << QList<QPoint>{{19, 28}};
    // Halved, the item starts at the last cluster of the article's item:
    // that one is not laid over it.
    QTest::newRow("an item under the top, half the height")
        << QPoint(kClusters - 1, kClusters) << kRows / 2 << QList<QPoint>{{kClusters / 2, kClusters / 2}};
}

// A stretched drawing's scheme: the items remapped, the article's own item
// only where they leave it room.
void TstSideColumnViews::stretchedSchemeItems()
{
    QFETCH(QPoint, item);
    QFETCH(int, rows);
    QFETCH(QList<QPoint>, expected);
    layOut();
    QProjectDoc *p = m_f->project();
    QProjectScheme *scheme = p->refScheme();
    for (const QProjectScheme::Range &r : scheme->listItems(1))
        scheme->removeItem(r);
    QVERIFY(scheme->addItem(item.x(), item.y(), 2, false));
    m_f->main->grhToolsAppSettings()->setTP_resizeDocStretch(true);
    m_f->main->slot_changeDocSize(p->getWidth(), rows, 0, 0, TOOLS_RESIZE_PLAIN, true, false, true, false);
    QCOMPARE(p->getHeight(), rows);
    QList<QPoint> items;
    for (const QProjectScheme::Range &r : scheme->listItems(1))
        items << QPoint(r.first, r.second);
    QCOMPARE(items, expected);
}

void TstSideColumnViews::temporaryResizeLeavesColumns()
{
    layOut();
    QProjectDoc *p = m_f->project();
    const QProjectSkel skel = *p->refSkel();
    const int width = p->getWidth();
    // The shifted view's temporary rows: the columns stay as they are.
    m_f->main->slot_changeDocSize(width, kRows + 8, 0, 0, TOOLS_RESIZE_PLAIN, false, false, true, true);
    QVERIFY(*p->refSkel() == skel);
    QCOMPARE(m_f->window->skelView()->clusterCount(), kClusters);
    QCOMPARE(m_f->window->skelView()->history().undoCount(), 0);
    m_f->main->slot_changeDocSize(width, kRows, 0, 0, TOOLS_RESIZE_PLAIN, false, false, true, true);
    QVERIFY(*p->refSkel() == skel);
}

void TstSideColumnViews::saveAndReopen()
{
    m_f->openDemo(m_dir.path());
    QProjectDoc *p = m_f->project();
    const QString path = m_f->window->currentFile();
    QSkelView *skel = m_f->window->skelView();
    QSchemeView *scheme = m_f->window->schemeView();
    m_f->zoom(1);
    m_f->scroll(0);
    const int count = scheme->clusterCount();
    const int lpc = p->refScheme()->linesPerCluster;

    // A scheme item over the two top clusters but one.
    QVERIFY(scheme->checkItemRange(count - 2, count - 1));
    QDlgSchemeSelection::setTestHook([](QDlgSchemeSelection &d) {
        d.selectItem(3);
        return int(QDialog::Accepted);
    });
    Fixture::press(scheme, Qt::LeftButton, {}, sctest::clusterRow(scheme->frame(), count - 2, count, lpc));
    Fixture::press(scheme, Qt::LeftButton, Qt::ShiftModifier,
                   sctest::clusterRow(scheme->frame(), count - 1, count, lpc));
    Fixture::press(scheme, Qt::RightButton, {}, sctest::clusterRow(scheme->frame(), count - 1, count, lpc));
    QVERIFY(p->refScheme()->refItem(1, qMakePair(count - 2, count - 1)));
    // The welt hook's options changed.
    QDlgSkelSelection::setTestHook([](QDlgSkelSelection &d) {
        d.setDoubleHook(true);
        d.setCamHookPartial(true, 2);
        return int(QDialog::Accepted);
    });
    QVERIFY(skel->editItem(1));
    QVERIFY(m_f->window->isModified());
    const QProjectScheme schemeNow = *p->refScheme();
    const QProjectSkel skelNow = *p->refSkel();

    QVERIFY(m_f->window->save());
    QVERIFY(!m_f->window->isModified());
    m_f->close();

    Fixture again;
    again.main = new QOrvandoMainWindow(&again.scene);
    again.main->postInit();
    again.main->loadProject(QOrvandoCom::projectFilesExt(), path);
    auto *w = qobject_cast<QProjectChildWindow *>(again.main->activeChild());
    QVERIFY(w);
    QVERIFY(*w->projectDoc()->refScheme() == schemeNow);
    QVERIFY(*w->projectDoc()->refSkel() == skelNow);
    QCOMPARE(w->projectDoc()->refSkel()->refItem(1, w->projectDoc()->refSkel()->clusterItem(1, 1))->delay, 2);
}

QTEST_MAIN(TstSideColumnViews)
#include "tst_sidecolumnviews.moc"
