// The scheme column on its own, in a small fake host instead of a project
// window, one that has only the parts of a window the column uses: what it
// reads of its host (the shown plane, the command mode, the project's
// protection) decides whether it edits, and what it edits reaches the host
// (the highlight, the modified kind, the other side views) and the screen.

#include "support/fakeprojecthost.h"

#include "auxplanes/qschemeview.h"
#include "auxplanes/qsidecolumnframe.h"

#include "qdlgschemeselection.h"
#include "qmacarticle.h"
#include "qmacparameter.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectscheme.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QTest>

namespace {

constexpr int kRows = 400;
constexpr int kLpc = 8;
constexpr int kClusters = kRows / kLpc;
// The article item the dialog chooses for a new item.
constexpr int kNewItem = 5;

} // namespace

class TstSideColumnHost : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editsFollowTheHost_data();
    void editsFollowTheHost();

private:
    // A press on the middle of a cluster.
    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int cluster);

    QGraphicsScene m_scene;
    FakeProjectHost *m_host = nullptr;
    QSchemeView *m_view = nullptr;
    QStringList m_advisors;
};

void TstSideColumnHost::init()
{
    m_advisors.clear();
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_advisors << r.advisor;
        return int(QMessageBox::Close);
    });
    QSideColumnFrame::setMenuHook([](const QVector<QSideColumnFrame::MenuRow> &) { return -1; });
    QDlgSchemeSelection::setTestHook([](QDlgSchemeSelection &d) {
        d.selectItem(kNewItem);
        return int(QDialog::Accepted);
    });

    m_host = new FakeProjectHost;
    QString error;
    QVERIFY2(m_host->open(kRows, &error), qPrintable(error));
    QProjectDoc *project = m_host->projectDoc();
    QCOMPARE(project->refScheme()->linesPerCluster, kLpc);
    QVERIFY(project->refScheme()->addItem(10, 14, 2, false));
    // Built and fed as the project window builds and feeds it.
    m_view = new QSchemeView(&m_scene, m_host, 24, 32);
    m_view->setFixedWidth(56);
    m_host->setWidget(m_view);
    m_view->loadSchemeResources(project->refScheme(), QSize(project->getWidth(), project->getHeight()));
    m_view->slotDrawViewChangedZoom(1);
    m_view->slotDrawViewVScrollValueChanged(0);
    m_host->resize(120, kRows + 60);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    QVERIFY(m_view->viewport()->height() > kRows);
}

void TstSideColumnHost::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_view = nullptr;
    QOrvandoMessageBox::setTestHook({});
    QSideColumnFrame::setMenuHook({});
    QDlgSchemeSelection::setTestHook({});
}

void TstSideColumnHost::press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int cluster)
{
    QWidget *port = m_view->viewport();
    const QPointF at(port->width() / 2, (kClusters - cluster) * kLpc + kLpc / 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, port->mapToGlobal(at), button, button, modifiers);
    QApplication::sendEvent(port, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), button, Qt::NoButton, modifiers);
    QApplication::sendEvent(port, &up);
}

void TstSideColumnHost::editsFollowTheHost_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<bool>("commandMode");
    QTest::addColumn<bool>("protectedProject");
    QTest::addColumn<bool>("edits");
    QTest::addColumn<QStringList>("advisors");

    QTest::newRow("cylinder plane") << 0 << false << false << true << QStringList();
    QTest::newRow("protected project: told why") << 0 << false << true << false
                                                 << QStringList{QStringLiteral("execWarningClose")};
    QTest::newRow("command mode") << 0 << true << false << false << QStringList();
    QTest::newRow("another plane") << 1 << false << false << false << QStringList();
}

void TstSideColumnHost::editsFollowTheHost()
{
    QFETCH(int, plane);
    QFETCH(bool, commandMode);
    QFETCH(bool, protectedProject);
    QFETCH(bool, edits);
    QFETCH(QStringList, advisors);
    m_host->plane = plane;
    m_host->commandMode = commandMode;
    QProjectScheme *scheme = m_host->projectDoc()->refScheme();
    m_host->projectDoc()->setProtectedMode(protectedProject);

    // Clusters 30 to 33 selected: the host highlights their lines.
    press(Qt::LeftButton, Qt::NoModifier, 30);
    press(Qt::LeftButton, Qt::ShiftModifier, 33);
    const QPair<int, int> lines((kClusters - 33) * kLpc, (kClusters - 30 + 1) * kLpc - 1);
    QCOMPARE(m_host->schemeHighlight(), edits ? lines : qMakePair(-1, -1));

    // The right button lays the chosen item over them.
    press(Qt::RightButton, Qt::NoModifier, 31);
    QCOMPARE(m_advisors, advisors);
    const QList<QPair<int, int>> items = edits ? QList<QPair<int, int>>{{10, 14}, {30, 33}}
                                               : QList<QPair<int, int>>{{10, 14}};
    QCOMPARE(scheme->listItems(1), items);
    QCOMPARE(m_host->isModified(), edits);
    QCOMPARE(m_host->modifiedKinds, edits ? int(QProjectDocuments::eModScheme) : 0);
    // The other side views follow the new item through the window.
    QCOMPARE(m_host->sideViewUpdates, edits ? 1 : 0);
    QCOMPARE(m_host->schemeHighlight(), qMakePair(-1, -1));

    // Seen in the column: the new item's colour over its clusters.
    const QColor itemColour =
        QColor::fromRgba(m_host->orvandoMachine()->refMacParameter()->refArticle()->refArticleSchemeItem(kNewItem)->rgb);
    const QImage shot = m_view->viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(52, (kClusters - 31) * kLpc + kLpc / 2) == itemColour, edits);
}

QTEST_MAIN(TstSideColumnHost)
#include "tst_sidecolumnhost.moc"
