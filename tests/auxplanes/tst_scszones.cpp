// The SCS column and the SCS switches: the zones' colours as the user sees
// them for colour lists of one, two and more colours and a zone with no
// feed, the zone menu and where it is offered, inserting, editing and
// deleting zones through the zone dialog (the feeds it offers, a feed no
// feeder controls), the column in command mode, the switches of the SCS
// manager with their advisors and flags, and the zone-feeder check before
// codification.

#include "sidecolumntest.h"

#include "auxplanes/qprojectscsmanager.h"
#include "projectwindow/qdockbuildart.h"

#include "qdlgscszone.h"
#include "qdlgsetupacc.h"
#include "qorvandodoc.h"
#include "qprojectfreemode.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"
#include "qprojectsetup.h"
#include "tools.h"

#include <QTemporaryDir>

using sctest::Fixture;

namespace {
constexpr int kRows = 400;
constexpr int kLpc = 8;
// Comes to 50, the highest cluster of the 400 row drawing; insertZone uses it and the cluster
// below it as its border cases.
constexpr int kClusters = kRows / kLpc;
} // namespace

// QtTest calls init and cleanup around each data row as well as around each plain test, so every
// row starts on a new Fixture. The advisor and menu recorders and the temporary folder are members
// of the test object and outlive the single tests.
class TstScsZones : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void zoneColours_data();
    void zoneColours();
    void zonesPainted_data();
    void zonesPainted();
    void zoneMenu_data();
    void zoneMenu();
    void insertZone_data();
    void insertZone();
    void editKeepsRangeAndPlace();
    void deleteAndCancel();
    void zoneDialogFeeds_data();
    void zoneDialogFeeds();
    void commandMode();

    void switches_data();
    void switches();
    void leavingControlInFreeModeData();
    void zonesWithoutFeeder();

private:
    // Most tests start from this state and rely on its exact clusters, feeds and flags. Changing a
    // zone here shifts the expected places, ranges and colours further down.
    void layOut();
    QScsView *scs() const { return m_f->window->scsView(); }
    // The frame and the cluster count are asked for at every call, so the row stays right after a
    // test has resized the drawing. The same row serves for mouse presses and for reading pixels.
    // It holds only for projects with kLpc lines per cluster.
    int rowOf(int cluster) const { return sctest::clusterRow(scs()->frame(), cluster, scs()->clusterCount(), kLpc); }
    // The tests set the menu answer, and the dialog hook where one is needed, before this press
    // and read the outcome straight after it.
    void rightPress(int cluster) { Fixture::press(scs(), Qt::RightButton, {}, rowOf(cluster)); }

    Fixture *m_f = nullptr;
    // Keeps the calls with their method, case number and text, and supplies the answer to
    // questions. Tests that count calls after some preparation clear the list first.
    sctest::Advisors m_advisors;
    sctest::Menus m_menus;
    QTemporaryDir m_dir;
};

void TstScsZones::initTestCase()
{
    QString error;
    // A failure here makes QtTest skip the test functions, since none of them can work without the
    // demo machine.
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void TstScsZones::init()
{
    // The hooks go in before the fixture is built, so that they are already in place while it sets
    // itself up.
    m_advisors.install();
    m_menus.install();
    m_f = new Fixture;
}

void TstScsZones::cleanup()
{
    // The fixture goes first, while the hooks are still set. QtTest runs this after a failed test
    // too, so a hook left by one test does not carry over into the next.
    delete m_f;
    m_f = nullptr;
    QOrvandoMessageBox::setTestHook({});
    QSideColumnFrame::setMenuHook({});
    // Some tests set zone dialog hooks that capture their local variables by reference; these must
    // not stay set for a later test.
    QDlgScsZone::setTestHook({});
    QDlgSetupAcc::setTestHook({});
}

// A new project of 400 rows with SCS on and zones at clusters 1, 5 and 12,
// the last with no feed enabled.
void TstScsZones::layOut()
{
    m_f->openNew(kRows);
    QProjectScs *model = m_f->project()->refScs();
    // rowOf counts on this value. With another number of lines per cluster the presses and pixel
    // checks would land on other clusters.
    QCOMPARE(model->linesPerCluster, kLpc);
    // Matched by index with the clusters below: feeds 1 and 2 at cluster 1, feed 3 at cluster 5,
    // none at cluster 12.
    const QList<QVector<int>> feeds = {{1, 2}, {3}, {}};
    const int clusters[] = {1, 5, 12};
    for (int i = 0; i < 3; ++i) {
        auto *zone = new QProjectScsZone;
        zone->setFeedsEnabled(feeds.at(i));
        QVERIFY(model->insertZone(clusters[i], zone));
    }
    // Written straight into the model, past the manager and its questions. The views do not learn
    // of it this way, hence the refresh and the explicit showing of the column that follow.
    model->flags = QProjectScs::ScsEnabled | QProjectScs::ScsAcquisition;
    m_f->window->refreshViews();
    m_f->window->showScsIfEnabled();
    QVERIFY(scs()->isVisible());
    m_f->zoom(1);
    m_f->scroll(0);
    // Clears what the preparation itself marked, so that isModified and modificationKinds
    // afterwards speak only of the test's own action.
    m_f->window->setModified(false, 0);
}

// ---------------------------------------------------------------- colours

void TstScsZones::zoneColours_data()
{
    QTest::addColumn<QVector<QRgb>>("colors");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("feeds");
    QTest::addColumn<QRgb>("expected");

    const QRgb a = qRgb(250, 0, 0), b = qRgb(0, 250, 0), c = qRgb(0, 0, 250), d = qRgb(9, 9, 9);
    // The last colour is kept for zones without feeds, and the zones with feeds take turns through
    // the others, by index modulo the count less one. With four colours index 3 gives 3 % 3 = 0,
    // the first colour; with three, index 2 gives 2 % 2 = 0. A single colour has to serve both
    // kinds, and an empty list falls back to two greys.
    QTest::newRow("three: first zone") << QVector<QRgb>{a, b, c} << 0 << true << a;
    QTest::newRow("three: second zone") << QVector<QRgb>{a, b, c} << 1 << true << b;
    QTest::newRow("three: third zone takes the first again") << QVector<QRgb>{a, b, c} << 2 << true << a;
    QTest::newRow("three: no feed takes the last") << QVector<QRgb>{a, b, c} << 1 << false << c;
    QTest::newRow("four: zones 1, 2, 3, 1") << QVector<QRgb>{a, b, c, d} << 3 << true << a;
    QTest::newRow("two: every zone the first") << QVector<QRgb>{a, b} << 5 << true << a;
    QTest::newRow("two: no feed the second") << QVector<QRgb>{a, b} << 0 << false << b;
    QTest::newRow("one: every zone") << QVector<QRgb>{a} << 4 << true << a;
    QTest::newRow("one: also no feed") << QVector<QRgb>{a} << 0 << false << a;
    QTest::newRow("none: grey") << QVector<QRgb>{} << 2 << true << qRgb(160, 160, 160);
    QTest::newRow("none: no feed lighter") << QVector<QRgb>{} << 0 << false << qRgb(224, 224, 224);
}

void TstScsZones::zoneColours()
{
    QFETCH(QVector<QRgb>, colors);
    QFETCH(int, index);
    QFETCH(bool, feeds);
    QFETCH(QRgb, expected);
    QCOMPARE(QScsView::zoneColor(colors, index, feeds).rgb(), expected);
}

void TstScsZones::zonesPainted_data()
{
    // The number of colours taken from the front of the three colour list in the test.
    QTest::addColumn<int>("count");
    QTest::addRow("one colour") << 1;
    QTest::addRow("two colours") << 2;
    QTest::addRow("three colours") << 3;
}

void TstScsZones::zonesPainted()
{
    QFETCH(int, count);
    layOut();
    // Another machine's colour list.
    QMacScs *machineScs = m_f->window->orvandoMachine()->refMacParameter()->refScs();
    const QVector<QRgb> all = {qRgb(250, 0, 0), qRgb(0, 250, 0), qRgb(0, 0, 250)};
    // Replaces the list in the machine parameters themselves, so the views must be refreshed
    // before the grab.
    machineScs->colors = all.mid(0, count);
    m_f->window->refreshViews();
    m_f->zoom(1);
    m_f->scroll(0);
    const QImage shot = Fixture::grab(scs());
    // Reads from the one image grabbed above; a later change to the zones or colours would need a
    // new grab to be seen.
    auto colourOf = [&](int cluster) { return shot.pixelColor(28, rowOf(cluster)).rgb(); };
    const QVector<QRgb> &c = machineScs->colors;
    // Zones 1 (cluster 1), 2 (cluster 5), 3 (cluster 12, no feed).
    if (count == 1) {
        // Handled apart because the turn below divides by count less one, which is zero for a
        // single colour.
        QCOMPARE(colourOf(1), c[0]);
        QCOMPARE(colourOf(5), c[0]);
        QCOMPARE(colourOf(12), c[0]);
    } else {
        QCOMPARE(colourOf(1), c[0]);
        // The zone at cluster 5 has index 1. With two colours 1 % 1 = 0 gives it the first colour
        // again, with three 1 % 2 = 1 gives it the second.
        QCOMPARE(colourOf(5), c[1 % (count - 1)]);
        QCOMPARE(colourOf(12), c.last());
    }
    // No zone lies at cluster 20, so the column stays white there.
    QCOMPARE(colourOf(20), qRgb(255, 255, 255));
    // No numbers at the cluster lines of the zones' column.
    for (int y = rowOf(30) - 6; y < rowOf(30) + 6; ++y)
        for (int x = 1; x < 20; ++x)
            if (y % kLpc != 0)
                QCOMPARE(shot.pixelColor(x, y).rgb(), qRgb(255, 255, 255));
}

// ---------------------------------------------------------------- menu

void TstScsZones::zoneMenu_data()
{
    QTest::addColumn<int>("cluster");
    QTest::addColumn<QList<int>>("offered");

    // The numbers are the data of the menu entries, in the order offered. The two zone rows differ
    // only by 3, the delete entry, which the first zone does not get.
    QTest::newRow("the first zone: no Elimina") << 1 << QList<int>{0, 2, 6};
    QTest::newRow("another zone") << 5 << QList<int>{0, 2, 3, 6};
    QTest::newRow("a free cluster") << 20 << QList<int>{0, 1};
}

void TstScsZones::zoneMenu()
{
    QFETCH(int, cluster);
    QFETCH(QList<int>, offered);
    layOut();
    rightPress(cluster);
    QCOMPARE(m_menus.offered.size(), 1);
    QCOMPARE(m_menus.lastData(), offered);
    // "Dettagli" and no choice change nothing.
    m_menus.answer = QScsView::eMenuDetails;
    rightPress(cluster);
    // Covers both presses so far, the one before an answer was chosen and the one with the details
    // entry.
    QVERIFY(!m_f->window->isModified());

    // Not offered on another plane, in a protected project or under
    // size control; a left press opens nothing.
    m_menus.offered.clear();
    Fixture::press(scs(), Qt::LeftButton, {}, rowOf(cluster));
    m_f->window->setViewPlane(1, false);
    rightPress(cluster);
    m_f->window->setViewPlane(0, false);
    // Neither the left press nor the press on another plane brings up a message; they are simply
    // ignored.
    QVERIFY(m_advisors.calls.isEmpty());
    // The two refusals say why.
    m_f->project()->setProtectedMode(true);
    rightPress(cluster);
    QCOMPARE(m_advisors.of(QStringLiteral("execWarningClose")).size(), 1);
    // Protection is lifted before size control goes on, so the next refusal can come only from the
    // control mode.
    m_f->project()->setProtectedMode(false);
    m_f->project()->refScs()->setModeControl(true);
    rightPress(cluster);
    QCOMPARE(m_advisors.of(QStringLiteral("execScsAdvisor")).size(), 1);
    QCOMPARE(m_advisors.of(QStringLiteral("execScsAdvisor")).first().caseNo, 4);
    QVERIFY(m_menus.offered.isEmpty());
}

// ---------------------------------------------------------------- insert, edit, delete

void TstScsZones::insertZone_data()
{
    QTest::addColumn<int>("cluster");
    QTest::addColumn<int>("warning"); // 0 none, 1 the last step, 2 too close

    // A new zone needs a free cluster between itself and its neighbours, and the highest cluster,
    // 50, is refused. With zones at 1, 5 and 12, clusters 4 and 6 touch the zone at 5, while 7
    // leaves cluster 6 free.
    QTest::newRow("the drawing's highest cluster") << kClusters << 1;
    QTest::newRow("the cluster below it") << kClusters - 1 << 0;
    QTest::newRow("right above a zone") << 6 << 2;
    QTest::newRow("right below a zone") << 4 << 2;
    QTest::newRow("one free cluster between") << 7 << 0;
}

void TstScsZones::insertZone()
{
    QFETCH(int, cluster);
    QFETCH(int, warning);
    layOut();
    const QVector<int> available = m_f->window->orvandoDoc()->scsFeedsAvailable();
    // Makes sure that the comparison with the checked feeds further down is not met by a nearly
    // empty list.
    QVERIFY(available.size() >= 4);
    QVector<int> checked;
    int dialogs = 0;
    QDlgScsZone::setTestHook([&](QDlgScsZone &d) {
        // The checked feeds are collected before feed 2 is taken off, so they show the state in
        // which the dialog opened.
        ++dialogs;
        for (int f : d.feedsShown())
            if (d.isFeedChecked(f))
                checked << f;
        d.setFeedChecked(2, false);
        d.setZoneName(QStringLiteral("Tallone"));
        return int(QDialog::Accepted);
    });
    m_menus.answer = QScsView::eMenuInsert;
    rightPress(cluster);
    const auto warnings = m_advisors.of(QStringLiteral("execWarningClose"));
    // Only whether a warning came is tested; the values 1 and 2 in the data tell the reader which
    // reason applies.
    QCOMPARE(warnings.size(), warning ? 1 : 0);
    QProjectScsZone *zone = m_f->project()->refScs()->refZone(1, cluster);
    if (warning) {
        // The refusal comes before the zone dialog opens, not after the user has filled it in.
        QCOMPARE(dialogs, 0);
        QVERIFY(!zone);
        QVERIFY(!m_f->window->isModified());
        return;
    }
    // A new zone starts with every feed available to SCS.
    QCOMPARE(checked, available);
    QVERIFY(zone);
    QVERIFY(!zone->feedsEnabled.contains(2));
    QCOMPARE(zone->getName(), QStringLiteral("Tallone"));
    QVERIFY(m_f->window->modificationKinds() & QProjectChildWindow::eModScsZone);
    QVERIFY(m_f->project()->hasProjectScsModified());
    // Shown in the colour list's turn of its place among the zones.
    const int place = m_f->project()->refScs()->listZone(1).indexOf(cluster);
    // Places count from 0 in cluster order. Cluster 7 falls between 5 and 12 and gets place 2;
    // cluster 49 comes after 12 and gets place 3. The tooltip below counts from 1.
    QCOMPARE(place, cluster < 12 ? 2 : 3);
    const QImage shot = Fixture::grab(scs());
    QCOMPARE(shot.pixelColor(28, rowOf(cluster)), QScsView::zoneColor(m_f->scsColors(), place, true));
    const QString tip = Fixture::hover(scs(), rowOf(cluster), scs()->frame().toolTip());
    QVERIFY2(tip.contains(QStringLiteral("Zona %1").arg(place + 1)) && tip.contains(QStringLiteral("Tallone")),
             qPrintable(tip));
}

void TstScsZones::editKeepsRangeAndPlace()
{
    layOut();
    QProjectDoc *p = m_f->project();
    // Zones of two clusters, as a drawing scaled to twice its height has.
    m_f->main->slot_changeDocSize(p->getWidth(), 2 * kRows, 0, 0, TOOLS_RESIZE_PLAIN, true, false, true, false);
    QProjectScs *model = p->refScs();
    // Doubling the height turns cluster c into the pair 2c - 1 and 2c: 1 becomes 1 to 2, 5 becomes
    // 9 to 10, and 12 becomes 23 to 24.
    QCOMPARE(model->listZoneItems(1), (QList<QPair<int, int>>{{1, 2}, {9, 10}, {23, 24}}));
    m_f->window->setModified(false, 0);
    QDlgScsZone::setTestHook([](QDlgScsZone &d) {
        d.setFeedChecked(3, false);
        d.setFeedChecked(4, true);
        d.setZoneName(QStringLiteral("<Punta & tallone>"));
        return int(QDialog::Accepted);
    });
    m_menus.answer = QScsView::eMenuEdit;
    // Pressed on the second cluster of the zone on purpose: the edit must find the zone that
    // covers cluster 10 and leave it stored under its first cluster, 9.
    rightPress(10);
    QCOMPARE(model->listZoneItems(1), (QList<QPair<int, int>>{{1, 2}, {9, 10}, {23, 24}}));
    // The zone held only feed 3; the hook took that off and put feed 4 on.
    QCOMPARE(model->refZone(1, 9)->feedsEnabled, (QVector<int>{4}));
    QVERIFY(m_f->window->modificationKinds() & QProjectChildWindow::eModScsZone);
    // The tooltip names it as text, in its place.
    const QString tip = Fixture::hover(scs(), rowOf(9), scs()->frame().toolTip());
    QVERIFY2(tip.contains(QStringLiteral("Zona 2")), qPrintable(tip));
    // The name contains markup characters, which must arrive escaped so that the tooltip shows
    // them as typed.
    QVERIFY2(tip.contains(QStringLiteral("&lt;Punta &amp; tallone&gt;")), qPrintable(tip));

    // A dialog that changes nothing marks nothing.
    m_f->window->setModified(false, 0);
    QDlgScsZone::setTestHook([](QDlgScsZone &) { return int(QDialog::Accepted); });
    rightPress(10);
    QVERIFY(!m_f->window->isModified());
}

void TstScsZones::deleteAndCancel()
{
    layOut();
    QProjectScs *model = m_f->project()->refScs();
    // A full copy to compare with, so that any change to the model shows, not only one to the
    // edited zone.
    const QProjectScs before = *model;
    // A cancelled dialog leaves the zones as they were.
    QDlgScsZone::setTestHook([](QDlgScsZone &d) {
        d.setFeedChecked(1, false);
        return int(QDialog::Rejected);
    });
    m_menus.answer = QScsView::eMenuEdit;
    rightPress(5);
    m_menus.answer = QScsView::eMenuInsert;
    rightPress(30);
    QVERIFY(*model == before);
    QVERIFY(!m_f->window->isModified());

    // The rejecting dialog hook is still set here, so the deletion does not depend on an accepted
    // zone dialog.
    m_menus.answer = QScsView::eMenuDelete;
    rightPress(5);
    // The remaining zones keep their clusters; nothing moves into the gap.
    QCOMPARE(model->listZoneItems(1), (QList<QPair<int, int>>{{1, 1}, {12, 12}}));
    QVERIFY(m_f->window->modificationKinds() & QProjectChildWindow::eModScsZone);
    QCOMPARE(Fixture::grab(scs()).pixelColor(28, rowOf(5)).rgb(), qRgb(255, 255, 255));
}

// The zone dialog offers the feeds 1 to 8 that the project has: the zones
// follow no other feed when the feeds available to SCS change.
void TstScsZones::zoneDialogFeeds_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QVector<int>>("shown");

    QTest::newRow("four feeds: the project's four") << QStringLiteral("LIN7-4-2") << QVector<int>{1, 2, 3, 4};
    QTest::newRow("eight feeds") << QStringLiteral("LIN7-8-4") << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("twelve feeds: the first eight") << QStringLiteral("LIN7-12-6")
                                                    << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8};
}

void TstScsZones::zoneDialogFeeds()
{
    QFETCH(QString, configuration);
    QFETCH(QVector<int>, shown);
    // layOut cannot be used here, as it insists on eight lines per cluster, and these
    // configurations differ in their number of feeds.
    m_f->openNew(120, configuration);
    QProjectChildWindow *w = m_f->window;
    const int feeds = m_f->project()->projectFeeds();
    QVERIFY(feeds >= shown.size());
    // Feed 3 without the SCS feeder, as the accessory set-up leaves it.
    m_f->project()->refProjectSetup()->setAlimSetup(QProjectSetup::AlimVScs, 3, 0);
    const QVector<int> available = w->orvandoDoc()->scsFeedsAvailable();
    QVERIFY(!available.contains(3));
    m_f->project()->refScs()->flags = QProjectScs::ScsEnabled | QProjectScs::ScsAcquisition;
    w->refreshViews();
    w->showScsIfEnabled();
    m_f->zoom(1);
    m_f->scroll(0);

    QVector<int> offered;
    QVector<int> checked;
    QString text3;
    QDlgScsZone::setTestHook([&](QDlgScsZone &d) {
        offered = d.feedsShown();
        for (int f : offered)
            if (d.isFeedChecked(f))
                checked << f;
        text3 = d.feedText(3);
        return int(QDialog::Accepted);
    });
    m_menus.answer = QScsView::eMenuInsert;
    // A cluster has as many lines as the project has feeds.
    const int lpc = m_f->project()->refScs()->linesPerCluster;
    Fixture::press(scs(), Qt::RightButton, {}, sctest::clusterRow(scs()->frame(), 3, scs()->clusterCount(), lpc));
    QCOMPARE(offered, shown);
    // A new zone starts with the offered feeds that SCS has.
    QVector<int> expected;
    // Feed 3 drops out here: the dialog still shows it, but unchecked. The order follows the shown
    // list, as the comparisons are by order too.
    for (int f : shown)
        if (available.contains(f))
            expected << f;
    QCOMPARE(checked, expected);
    QVERIFY2(text3.contains(QStringLiteral("nessun alimentatore")), qPrintable(text3));
    QProjectScsZone *zone = m_f->project()->refScs()->refZone(1, 3);
    QVERIFY(zone);
    QCOMPARE(zone->feedsEnabled, expected);

    // The accessory set-up takes the SCS feeder off feed 2 and off the
    // project's last feed: the zone loses what it held of them, and the
    // check before codification finds every zone feed controlled.
    const QVector<int> before = w->orvandoDoc()->scsFeedsAvailable();
    QDlgSetupAcc::setTestHook([feeds](QDlgSetupAcc &d) {
        d.setFeederChecked(2, QProjectSetup::AlimVScs, false);
        // The last feed is 4, 8 or 12, depending on the configuration. Feed 12 is not offered to
        // zones, so in that row removing it from the expected list changes nothing.
        d.setFeederChecked(feeds, QProjectSetup::AlimVScs, false);
        return int(QDialog::Accepted);
    });
    QDlgSetupAcc setup(w->orvandoDoc(), false, true, w);
    QCOMPARE(setup.exec(), 1);
    QVERIFY(!w->orvandoDoc()->scsFeedsAvailable().contains(feeds));
    // Called by the test itself after the dialog, with the list from before it.
    w->scsFeedsCheck(before);
    expected.removeOne(2);
    expected.removeOne(feeds);
    // The pointer fetched before the set-up is read again, so the zone must have been changed in
    // place and not replaced.
    QCOMPARE(zone->feedsEnabled, expected);
    // Drops whatever the set-up reported, so that only the feeder check counts below.
    m_advisors.calls.clear();
    QVERIFY(w->scsManager()->checkZonesFeeders());
    QVERIFY(m_advisors.of(QStringLiteral("execScsAdvisor")).isEmpty());
}

void TstScsZones::commandMode()
{
    m_f->openDemo(m_dir.path());
    QProjectChildWindow *w = m_f->window;
    QVERIFY(w->projectDoc()->scsIsEnabled());
    // The article build opened as its command does, then its command plane.
    QVERIFY(QMetaObject::invokeMethod(m_f->main, "slotOpenBuildArt", Qt::DirectConnection));
    QVERIFY(w->isBuildArtOpen());
    emit w->dockBuildArt()->signalViewCommand(true, w->currentFile());
    QVERIFY(w->isCommandMode());
    QCOMPARE(scs()->scsFramework(), 3);
    // At this zoom one drawing line is four pixels high, which is where the factor 4 in the checks
    // below comes from.
    m_f->zoom(4);
    m_f->scroll(0);

    // A left press switches the drawing view's SCS strip; a right press
    // opens no menu.
    const bool shown = w->isScsStripShown();
    Fixture::press(scs(), Qt::LeftButton, {}, 20);
    QCOMPARE(w->isScsStripShown(), !shown);
    Fixture::press(scs(), Qt::LeftButton, {}, 20);
    QCOMPARE(w->isScsStripShown(), shown);
    Fixture::press(scs(), Qt::RightButton, {}, 20);
    QVERIFY(m_menus.offered.isEmpty());

    // The scheme and skeleton show the take-down lines at the top and the
    // loading lines at the bottom of the elaborated drawing, in grey.
    const QProjectDoc *work = w->workProjectDoc();
    // With no take-down lines the grey checks below would have nothing to look at.
    QVERIFY(work->getScaricoLines() > 0);
    const QImage skel = Fixture::grab(w->skelView());
    const QColor grey(192, 192, 192);
    QCOMPARE(skel.pixelColor(28, 1), grey);
    // Two pixels on either side of the border: with 10 lines it lies at 40, so row 38 must be grey
    // and row 42 must not.
    QCOMPARE(skel.pixelColor(28, work->getScaricoLines() * 4 - 2), grey);
    QVERIFY(skel.pixelColor(28, work->getScaricoLines() * 4 + 2) != grey);
    // The upper edge of the loading lines in pixels of the unscrolled drawing.
    const int loadingTop = (work->projectElaLines() - work->getCaricoLines()) * 4;
    m_f->scroll(qMin(m_f->view()->verticalScrollBar()->maximum(), loadingTop - 100));
    // Read back because the scroll bar's maximum may have cut the wanted position. The edge is
    // then further down in the view than the intended 100 pixels.
    const int scroll = m_f->view()->verticalScrollBar()->value();
    const QImage lower = Fixture::grab(w->schemeView());
    // Compared only if the edge falls inside the grabbed image; pixels outside it cannot be read.
    if (loadingTop - scroll + 2 < lower.height()) {
        QCOMPARE(lower.pixelColor(52, loadingTop - scroll + 2), grey);
        QVERIFY(lower.pixelColor(52, loadingTop - scroll - 2) != grey);
    }
}

// ---------------------------------------------------------------- switches

namespace {
enum Switch { Enable, Control, Acquire };
} // namespace
// The macro specialises a Qt template and so has to stand outside the unnamed namespace. The test
// data needs it to carry a Switch as a column.
Q_DECLARE_METATYPE(Switch)

void TstScsZones::switches_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("zones");
    QTest::addColumn<Switch>("which");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("answer");
    // Whether the zone dialog is accepted, in case the switch opens it.
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("result");
    QTest::addColumn<quint32>("after");
    QTest::addColumn<int>("zonesAfter");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QList<int>>("advisors");

    const quint32 on = QProjectScs::ScsEnabled, acq = QProjectScs::ScsAcquisition, ctl = QProjectScs::ScsControl;
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("enable without zones: No") << acq << false << Enable << true << no << true << false << acq << 0
                                              << 0 << QList<int>{1};
    // Making the first zone sets both modification bits, 0x300. Enabling with zones already there
    // sets only 0x100.
    QTest::newRow("enable without zones: Yes, zone made") << acq << false << Enable << true << yes << true << true
                                                          << (on | acq) << 1 << 0x300 << QList<int>{1};
    QTest::newRow("enable without zones: zone cancelled") << acq << false << Enable << true << yes << false << false
                                                          << acq << 0 << 0 << QList<int>{1};
    QTest::newRow("enable with zones: no question") << acq << true << Enable << true << yes << true << true
                                                    << (on | acq) << 3 << 0x100 << QList<int>{};
    // Removing the zones also takes the mode back from control to acquisition; keeping them, in
    // the next row, leaves control as it was.
    QTest::newRow("disable with zones: Yes removes them") << (on | ctl) << true << Enable << false << yes << true
                                                          << true << acq << 0 << 0x100 << QList<int>{2};
    // No answers only the question about the zones. SCS is still switched off, so the result is
    // true.
    QTest::newRow("disable with zones: No keeps them") << (on | ctl) << true << Enable << false << no << true << true
                                                       << ctl << 3 << 0x100 << QList<int>{2};
    QTest::newRow("disable without zones") << (on | acq) << false << Enable << false << yes << true << true << acq
                                           << 0 << 0x100 << QList<int>{};
    QTest::newRow("control on") << (on | acq) << true << Control << true << yes << true << true << (on | ctl) << 3
                                << 0 << QList<int>{};
    // Here No abandons the switch, so the flags stay and the result is false.
    QTest::newRow("control off: No") << (on | ctl) << true << Control << false << no << true << false << (on | ctl)
                                     << 3 << 0 << QList<int>{6};
    QTest::newRow("control off: Yes") << (on | ctl) << true << Control << false << yes << true << true << (on | acq)
                                      << 3 << 0 << QList<int>{6};
    // Control and acquisition exclude each other: turning one on drops the other, and turning one
    // off brings the other in. Of these, only leaving control asks first.
    QTest::newRow("acquisition on") << (on | ctl) << true << Acquire << true << yes << true << true << (on | acq) << 3
                                    << 0 << QList<int>{};
    QTest::newRow("acquisition off") << (on | acq) << true << Acquire << false << yes << true << true << (on | ctl)
                                     << 3 << 0 << QList<int>{};
}

void TstScsZones::switches()
{
    QFETCH(quint32, flags);
    QFETCH(bool, zones);
    QFETCH(Switch, which);
    QFETCH(bool, on);
    QFETCH(int, answer);
    QFETCH(bool, dialog);
    QFETCH(bool, result);
    QFETCH(quint32, after);
    QFETCH(int, zonesAfter);
    QFETCH(int, kinds);
    QFETCH(QList<int>, advisors);
    layOut();
    QProjectScs *model = m_f->project()->refScs();
    if (!zones)
        model->clearZone();
    model->flags = flags;
    // The free-mode copy starts with the same flags, so the last check of the test shows whether
    // the switch carried the change over.
    m_f->project()->refFreeMode()->scs.flags = flags;
    m_f->window->showScsIfEnabled();
    m_f->window->setModified(false, 0);
    m_advisors.answer = answer;
    // Cleared after the preparation, so the case numbers gathered below belong to the switch
    // alone.
    m_advisors.calls.clear();
    QDlgScsZone::setTestHook([dialog](QDlgScsZone &) { return dialog ? int(QDialog::Accepted) : 0; });

    QProjectScsManager *manager = m_f->window->scsManager();
    bool got = false;
    switch (which) {
    case Enable:
        got = manager->setScsEnabled(on);
        break;
    case Control:
        got = manager->setScsControl(on);
        break;
    case Acquire:
        got = manager->setScsAcquire(on);
        break;
    }
    QCOMPARE(got, result);
    QCOMPARE(model->flags, after);
    QCOMPARE(model->listZone(1).size(), zonesAfter);
    // The mask keeps only the two bits that the expected column speaks of.
    QCOMPARE(m_f->window->modificationKinds() & 0x300, kinds);
    QList<int> cases;
    for (const auto &call : m_advisors.of(QStringLiteral("execScsAdvisor")))
        cases << call.caseNo;
    QCOMPARE(cases, advisors);
    if (which == Enable && result) {
        // The column shows while SCS is on.
        QCOMPARE(scs()->isVisible(), on);
        // Of the enabling rows only the one that makes a zone ends with a single zone, and it must
        // lie at cluster 1.
        if (zonesAfter == 1)
            QVERIFY(model->hasZone(1, 1));
    }
    // Leaving control mode also leaves it in the free-mode data.
    if (which == Control && !on && result)
        QCOMPARE(m_f->project()->refFreeMode()->scs.flags, after);
}

void TstScsZones::leavingControlInFreeModeData()
{
    layOut();
    QProjectDoc *p = m_f->project();
    // In free-command mode only the document in use leaves control.
    p->setFreeCmdMode(true);
    p->refScs()->setModeControl(true);
    p->refFreeMode()->scs.setModeControl(true);
    // Leaving control asks first, and any other answer would end the test's switch before it
    // changed a flag.
    m_advisors.answer = QMessageBox::Yes;
    QVERIFY(m_f->window->scsManager()->setScsControl(false));
    QVERIFY(p->refScs()->isModeAcquisition());
    // The counterpart of the last check in switches, where the free-mode data follows because
    // free-command mode is not set.
    QVERIFY(p->refFreeMode()->scs.isModeControl());
}

void TstScsZones::zonesWithoutFeeder()
{
    layOut();
    QProjectChildWindow *w = m_f->window;
    // The accessory set-up takes the SCS feeder off feed 2: the zones lose
    // the feed.
    const QVector<int> before = w->orvandoDoc()->scsFeedsAvailable();
    QDlgSetupAcc::setTestHook([](QDlgSetupAcc &d) {
        d.setFeederChecked(2, QProjectSetup::AlimVScs, false);
        return int(QDialog::Accepted);
    });
    QDlgSetupAcc setup(w->orvandoDoc(), false, true, w);
    QCOMPARE(setup.exec(), 1);
    w->scsFeedsCheck(before);
    QProjectScs *model = w->projectDoc()->refScs();
    // The zone started with feeds 1 and 2 and keeps the one that still has its feeder.
    QCOMPARE(model->refZone(1, 1)->feedsEnabled, (QVector<int>{1}));
    QVERIFY(w->scsManager()->checkZonesFeeders());

    // The user enables feed 2 again in zones 1 and 3: the check names them.
    QDlgScsZone::setTestHook([](QDlgScsZone &d) {
        d.setFeedChecked(2, true);
        return int(QDialog::Accepted);
    });
    QVERIFY(scs()->editZone(1));
    // This zone had no feed at all and now holds only feed 2.
    QVERIFY(scs()->editZone(12));
    m_advisors.calls.clear();
    QVERIFY(!w->scsManager()->checkZonesFeeders());
    const auto calls = m_advisors.of(QStringLiteral("execScsAdvisor"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().caseNo, 12);
    // These are the places of the zones joined by a dash, neither a range nor their clusters 1 and
    // 12. Zone 2 is not named, as its only feed, 3, still has a feeder.
    QCOMPARE(calls.first().text, QStringLiteral("1-3"));
}

// The include after it brings in the meta-object code, needed here because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_MAIN(TstScsZones)
#include "tst_scszones.moc"
