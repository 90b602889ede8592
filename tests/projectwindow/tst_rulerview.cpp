// The rulers' ticks and labels at the zoom levels of the tick table, counted
// from the drawing's far edge; feed rulers with and without label lists.

#include "projectwindow/qrulerview.h"

#include <QGraphicsScene>
#include <QTest>

// Each private slot runs as a separate test and builds its own ruler, so no range, zoom or scroll
// position carries over from one test to the next; only the scene is shared.
class TstRulerView : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs this slot with ticks() by the _data suffix and runs ticks() once for each row
    // added here.
    void ticks_data();
    void ticks();
    void setRangeKeepsLabelList();
    void feedRulerWithoutFeeds();
    void zoomBelowOneCountsAsOne();
    void cursorOnlyFromPositionRecords();

private:
    QGraphicsScene m_scene;
};

static QString describe(const QRulerView::Tick &t)
{
    // A labelled tick reads "855/10/1" and one without a label keeps the closing slash, "855/4/",
    // so a missing label shows up in the comparison.
    return QStringLiteral("%1/%2/%3").arg(t.pos).arg(t.length).arg(t.label);
}

void TstRulerView::ticks_data()
{
    // The values of each row below must follow these columns in order and in exact type, and
    // QFETCH looks them up again by these names.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("cells");   // rows or columns
    QTest::addColumn<int>("feeds");
    QTest::addColumn<QVector<int>>("labels");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QStringList>("first");     // first ticks of the first series
    QTest::addColumn<int>("firstCount");        // ticks of the first series
    QTest::addColumn<QStringList>("second");    // first ticks of the second series

    // A typed empty vector, since the labels column takes only QVector<int>; ticks() turns it into
    // a null label list.
    const QVector<int> none;
    // Left ruler: every row labelled from the bottom at 10 and 20.
    QTest::newRow("left z20") << 0 << 20 << 95 << 8 << none << 0
                              << QStringList{"1900/10/1", "1880/10/2", "1860/10/3"} << 96 << QStringList();
    // The far edge is cells times zoom, 95 * 10 = 950, and row 1 is labelled there. The 95 rows
    // give 96 ticks because the edge at 0 is counted too.
    QTest::newRow("left z10") << 0 << 10 << 95 << 8 << none << 0
                              << QStringList{"950/10/1", "940/10/2", "930/10/3"} << 96 << QStringList();
    // The labelled ticks stand ten rows apart, 10 * 9 = 90: 855, 765, 675. Rows 1, 11 and so on to
    // 91 make ten of them. The short ticks then start again from the far edge, so 855 occurs in
    // both series.
    QTest::newRow("left z9") << 0 << 9 << 95 << 8 << none << 0
                             << QStringList{"855/10/1", "765/10/11", "675/10/21"} << 10
                             << QStringList{"855/4/", "846/4/"};
    // At this zoom the long ticks are 50 rows apart, 50 * 4 = 200, and 1200 down to 0 gives seven.
    // The short ones are 20 apart, which is five rows.
    QTest::newRow("left z4") << 0 << 4 << 300 << 8 << none << 0
                             << QStringList{"1200/10/1", "1000/10/51", "800/10/101"} << 7
                             << QStringList{"1200/4/", "1180/4/"};
    // Right ruler: every eighth row, the single rows labelled from zoom 8.
    QTest::newRow("right z9") << 1 << 9 << 95 << 8 << none << 0
                              << QStringList{"855/10/1", "783/10/9", "711/10/17"} << 12
                              << QStringList{"855/4/1", "846/4/2", "837/4/3"};
    // Eight rows of 8 are 64, so the long ticks go 760, 696, 632. Rows 1, 9 and so on to 89 make
    // twelve, the last at 760 - 11 * 64 = 56.
    QTest::newRow("right z8") << 1 << 8 << 95 << 8 << none << 0
                              << QStringList{"760/10/1", "696/10/9", "632/10/17"} << 12
                              << QStringList{"760/4/1", "752/4/2"};
    QTest::newRow("right z6") << 1 << 6 << 95 << 8 << none << 0
                              << QStringList{"570/10/1", "522/10/9", "474/10/17"} << 12
                              << QStringList{"570/4/", "564/4/"};
    // Top ruler: every column above zoom 20, every tenth below.
    QTest::newRow("top z21") << 2 << 21 << 95 << 8 << none << 0
                             << QStringList{"1995/10/1", "1974/10/2", "1953/10/3"} << 96 << QStringList();
    // Ten columns of 15 are 150, which takes the long ticks from 1425 to 1275.
    QTest::newRow("top z15") << 2 << 15 << 95 << 8 << none << 0
                             << QStringList{"1425/10/1", "1275/10/11"} << 10 << QStringList{"1425/4/", "1410/4/"};
    // The only row that spells out its whole first series, down to column 91 at 950 - 9 * 100 =
    // 50.
    QTest::newRow("top z10, 95 columns") << 2 << 10 << 95 << 8 << none << 0
                                         << QStringList{"950/10/1", "850/10/11", "750/10/21", "650/10/31",
                                                        "550/10/41", "450/10/51", "350/10/61", "250/10/71",
                                                        "150/10/81", "50/10/91"}
                                         << 10 << QStringList{"950/4/", "940/4/"};
    // Scrolling shifts positions and leaves labels and counts alone: 950 - 300 = 650 is still
    // column 1, and there are still ten long ticks although the last ones fall below 0.
    QTest::newRow("bottom z10 scrolled 300") << 3 << 10 << 95 << 8 << none << 300
                                             << QStringList{"650/10/1", "550/10/11"} << 10 << QStringList{"650/4/"};
    // Feed rulers.
    QTest::newRow("feed z10, 4 feeds") << 4 << 10 << 40 << 4 << none << 0
                                       << QStringList{"400/-1/1", "390/-1/2", "380/-1/3", "370/-1/4", "360/-1/1"}
                                       << 41 << QStringList();
    // With a label list the labels repeat by its length and not by the feed count: three labels
    // over two feeds give 7, 8, 9 and 7 again.
    QTest::newRow("feed z10, three labels") << 5 << 10 << 40 << 2 << QVector<int>{7, 8, 9} << 0
                                            << QStringList{"400/-1/7", "390/-1/8", "380/-1/9", "370/-1/7"} << 41
                                            << QStringList();
    // Below zoom 10 a feed ruler expects one unlabelled line per full round of feeds, 4 * 9 = 36,
    // so 360 down to 0 gives eleven.
    QTest::newRow("feed z9, 4 feeds") << 4 << 9 << 40 << 4 << none << 0
                                      << QStringList{"360/-1/", "324/-1/", "288/-1/"} << 11 << QStringList();
    QTest::newRow("left scrolled 100") << 0 << 10 << 95 << 8 << none << 100
                                       << QStringList{"850/10/1", "840/10/2"} << 96 << QStringList();
}

void TstRulerView::ticks()
{
    QFETCH(int, kind);
    QFETCH(int, zoom);
    QFETCH(int, cells);
    QFETCH(int, feeds);
    QFETCH(QVector<int>, labels);
    QFETCH(int, scroll);
    QFETCH(QStringList, first);
    QFETCH(int, firstCount);
    QFETCH(QStringList, second);

    QRulerView ruler(&m_scene, nullptr);
    ruler.resize(400, 400);
    // Width and height get the same number, so the cell count holds for whichever direction the
    // kind measures. A null list leaves the numbering to the feed count.
    ruler.setRange(QSize(cells, cells), kind, feeds, labels.isEmpty() ? nullptr : &labels);
    ruler.slot_changedZoom(zoom);
    // Kinds 2 and 3 are the top and bottom rulers and follow the horizontal scroll value; the
    // others follow the vertical one.
    if (kind == 2 || kind == 3)
        ruler.slot_hzValueChanged(scroll);
    else
        ruler.slot_vrValueChanged(scroll);

    const QVector<QRulerView::Tick> all = ruler.ticks(QRectF(0, 0, 33, 400));
    QStringList got;
    for (const QRulerView::Tick &t : all)
        got << describe(t);
    // Only the start of the series is compared, so a row need not list every tick.
    QCOMPARE(got.mid(0, first.size()), first);
    // Both series come in one list, the first one whole before the second. An empty second column
    // means there is just one, so the total must equal firstCount; otherwise the second must begin
    // exactly at that index.
    if (second.isEmpty()) {
        QCOMPARE(got.size(), firstCount);
    } else {
        QVERIFY(got.size() > firstCount);
        QCOMPARE(got.mid(firstCount, second.size()), second);
    }
}

void TstRulerView::setRangeKeepsLabelList()
{
    QRulerView ruler(&m_scene, nullptr);
    const QVector<int> labels{3, 1, 2};
    ruler.setRange(QSize(10, 20), QRulerView::eFeedLeft, 4, &labels);
    // The call without a list replaces size and feed count but must leave the labels of the first
    // call in place.
    ruler.setRange(QSize(30, 40), QRulerView::eFeedLeft, 6);
    QCOMPARE(ruler.labels(), labels);
    QCOMPARE(ruler.columns(), 30);
    QCOMPARE(ruler.rows(), 40);
    QCOMPARE(ruler.feeds(), 6);
    // Setting the rows alone must not disturb the columns.
    ruler.setRows(12);
    QCOMPARE(ruler.rows(), 12);
    QCOMPARE(ruler.columns(), 30);
}

void TstRulerView::feedRulerWithoutFeeds()
{
    // No feeds and no labels: no step below zoom 10 (no endless series),
    // plain lines without labels from zoom 10.
    QRulerView ruler(&m_scene, nullptr);
    ruler.resize(16, 200);
    ruler.setRange(QSize(10, 20), QRulerView::eFeedRight, 0);
    ruler.slot_changedZoom(9);
    QVERIFY(ruler.ticks(ruler.fullRect()).isEmpty());
    ruler.slot_changedZoom(10);
    const QVector<QRulerView::Tick> lines = ruler.ticks(ruler.fullRect());
    // A vertical ruler: 20 rows give 21 lines, both edges included.
    QCOMPARE(lines.size(), 21);
    for (const QRulerView::Tick &t : lines)
        QVERIFY(t.label.isEmpty());
    ruler.show();
    QVERIFY(!ruler.grab().isNull()); // paints without dividing by zero
}

void TstRulerView::zoomBelowOneCountsAsOne()
{
    QRulerView ruler(&m_scene, nullptr);
    ruler.slot_changedZoom(0);
    QCOMPARE(ruler.zoom(), 1.0f);
    // An ordinary zoom must pass through unchanged, which shows that the lower limit is not
    // applied to everything. The literals are floats because QCOMPARE wants both sides of one
    // type.
    ruler.slot_changedZoom(32);
    QCOMPARE(ruler.zoom(), 32.0f);
}

void TstRulerView::cursorOnlyFromPositionRecords()
{
    QRulerView ruler(&m_scene, nullptr);
    QRulerCursorRecord r;
    r.x = 41;
    r.y = 17;
    // The kind is left at its default here, and a record of that kind moves the cursor.
    ruler.trackCursor(r);
    QCOMPARE(ruler.cursor(), QPoint(41, 17));
    r.kind = 2;
    // x changes together with the kind, so a ruler that wrongly took this record would show 5
    // instead of 41.
    r.x = 5;
    ruler.trackCursor(r);
    QCOMPARE(ruler.cursor(), QPoint(41, 17));
}

// The rulers are widgets and need the application object that this main creates. The moc file is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TstRulerView)
#include "tst_rulerview.moc"
