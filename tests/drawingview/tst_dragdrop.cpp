// Drag and drop of a selected area: the payload's byte format and its reader
// on damaged input; a drag within a window, between two windows and from a
// second process; drags the target must refuse, with one message each and no
// change to the drawing.

#include "support/demomachine.h"
#include "support/eventloop.h"
#include "support/mainwindowfixture.h"

#include "drawingview/qdragdropdata.h"
#include "drawingview/qprojectview.h"

#include "qmachineinfo.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "graphictools/qdlggrhoptruota.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"
#include "projectwindow/qprojectchildwindow.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QtEndian>
#include <QApplication>

namespace {
// Pixels per drawing cell. prepareWindow sets this zoom on both windows and viewPos computes with
// it, so the two stay in step only through this constant.
constexpr int kZoom = 4;
// The fixture of both windows: colour 5 in cells (2..4, 2..3), colour 3 in
// cell (2, 2) and colour 1, a transparent one of the demo machine, in (4, 3).
const QRect kBlock(2, 2, 3, 2);
// Serves twice: as the format name under which the bytes sit in the QMimeData, and as a string
// written inside the payload itself. The reader refuses a payload that carries another string
// there.
const char kMime[] = "Tavesi_S.p.A/Orvando/RuriDuruz";

// Four bytes, most significant first, whatever the byte order of the host. Negative numbers arrive
// here cast to quint32, so -1 becomes FF FF FF FF.
QByteArray be32(quint32 v)
{
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

// A length in bytes, not in characters, then two bytes per UTF-16 unit. "RX4" gives 00 00 00 06,
// then 00 52 00 58 00 34. An empty string gives the length 0 and nothing more.
QByteArray utf16(const QString &s)
{
    QByteArray b = be32(quint32(s.size() * 2));
    for (QChar c : s) {
        // The high byte goes first, as in be32; swapping the two lines would make each name
        // unreadable to QDragDropData.
        b.append(char(c.unicode() >> 8));
        b.append(char(c.unicode() & 0xff));
    }
    return b;
}

// A payload written byte by byte as the format says.
QByteArray payloadBytes(qint32 version, int doc, int plane, const QString &machine, const QString &config,
                        const QByteArray &indexes, const QString &mime = QString::fromLatin1(kMime))
{
    // The order of the fields is the format. These bytes are put together without QDragDropData,
    // so that a mistake shared by its writer and its reader still shows up as a difference.
    QByteArray b = be32(quint32(version));
    b += utf16(mime);
    b += be32(quint32(doc));
    b += be32(quint32(plane));
    b += utf16(machine);
    b += utf16(config);
    // The count is written apart from the bytes and has no terminator after it, so an empty list
    // ends the payload with four zero bytes.
    b += be32(quint32(indexes.size()));
    b += indexes;
    return b;
}
} // namespace

// QtTest calls init and cleanup around each test function and each data row, so a row starts with
// two fresh windows. A drag starts from a press sent into a selected area. The hook given to
// setDragExecHook then runs in place of the real drag loop, nested inside that press, and plays
// the target through dragOnto. Its return value is the view's answer from the drag. When mouse()
// returns, the drag is over, and land() and the cell checks follow.
class TstDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void payloadBytesAsSpecified();
    void payloadReader_data();
    void payloadReader();
    void transparentColoursStayBehind();
    void dragWithinAWindow();
    void dragBetweenTwoWindows();
    void refusedDrag_data();
    void refusedDrag();
    void coloursCheckedOnTheDraggedPlane_data();
    void coloursCheckedOnTheDraggedPlane();
    void dragFromAnotherProcess_data();
    void dragFromAnotherProcess();
    void dragDataOutlivesExec();
    void windowClosedDuringTheDrag();
    void rotationDialogHoldsTheArea_data();
    void rotationDialogHoldsTheArea();

private:
    // Both windows' drawing: the block of the fixture on plane 0, nothing to
    // undo, nothing modified.
    void prepareWindow(QProjectChildWindow *w);
    // Plane p of the window all background, or with the block of the fixture.
    static void paintPlane(QProjectChildWindow *w, int p, bool block);
    // The engine's number for the window's drawing. It goes into the payload as the document id,
    // and the Tools calls here take it.
    static int doc(QProjectChildWindow *w) { return w->projectImage()->toolsDoc(); }
    static QImage plane(QProjectChildWindow *w, int p = 0);
    static uchar cell(QProjectChildWindow *w, QPoint c, int p = 0);
    static QPointF viewPos(QProjectChildWindow *w, QPoint c);
    void activate(QProjectChildWindow *w);
    void mouse(QProjectChildWindow *w, QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons);
    void selectRect(QProjectChildWindow *w, QPoint from, QPoint to);
    void land(QProjectChildWindow *w);
    // Enter at `from`, move to `to` and drop there; the answer of the drop
    // (IgnoreAction when any step refused).
    Qt::DropAction dragOnto(QProjectChildWindow *w, const QMimeData *data, QPoint from, QPoint to, bool *entered = nullptr);
    QString machineName(QProjectChildWindow *w) const;
    QString configName(QProjectChildWindow *w) const;

    // Owns the main window and its project windows; the raw pointers below are valid only between
    // start in init and stop in cleanup.
    testsupport::MainWindowFixture m_fixture;
    QOrvandoMainWindow *m_pMain = nullptr;
    QProjectChildWindow *m_pA = nullptr;
    QProjectChildWindow *m_pB = nullptr;
    // Texts of the message boxes raised since init, in order. The hook set in init fills it
    // instead of a box opening, so a test can count messages as well as read them.
    QStringList m_messages;
};

void TstDragDrop::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

// Painting comes first, then the undo history and the modified flag are cleared, since the refusal
// tests read isModified and expect only the drag to be able to raise it.
void TstDragDrop::prepareWindow(QProjectChildWindow *w)
{
    // Large enough for the cells the tests point at: the farthest, (35, 25), lies at pixel (143,
    // 103) of an unscrolled view.
    w->resize(420, 320);
    w->setZoomLevel(kZoom);
    paintPlane(w, 0, true);
    ToolsResetUndo(doc(w));
    w->setModified(false, 0);
}

void TstDragDrop::paintPlane(QProjectChildWindow *w, int p, bool block)
{
    QProjectImage *image = w->projectImage();
    HBITMAP old = image->hBitmapPlane(p);
    // Size and palette are taken from the present bitmap before it is replaced, so only the pixels
    // of the plane change.
    HBITMAP fixture = OrvCreateDib(old->width, old->height, old->colors);
    if (block) {
        // Resulting cells, row 2: 3 5 5, row 3: 5 5 1, for columns 2 to 4. The fill goes first
        // because the two single cells overwrite part of it.
        for (int y = kBlock.top(); y <= kBlock.bottom(); ++y)
            for (int x = kBlock.left(); x <= kBlock.right(); ++x)
                OrvDibScanLine(fixture, y)[x] = 5;
        OrvDibScanLine(fixture, 2)[2] = 3;
        OrvDibScanLine(fixture, 3)[4] = 1;
    }
    image->setHBitmapPlane(p, fixture);
    // Three places hold the plane: the image, the engine and the pixel matrix. They are brought up
    // to date in this order, with the bitmap asked of the image again after the swap.
    ToolsSyncPlaneDIB(doc(w), p, image->hBitmapPlane(p));
    image->updateMatrixPixel(p);
}

void TstDragDrop::init()
{
    m_messages.clear();
    // Set before the fixture starts, so that a message raised while the windows are built is
    // recorded too and does not stop the run in a modal box.
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_messages << r.message;
        return int(QMessageBox::Ok);
    });
    QString error;
    QVERIFY2(m_fixture.start(64, QSize(1000, 800), false, &error), qPrintable(error));
    m_pMain = m_fixture.main();
    m_pA = m_fixture.window();
    m_pB = m_fixture.addProjectWindow(64, false, &error);
    QVERIFY2(m_pB, qPrintable(error));
    prepareWindow(m_pA);
    prepareWindow(m_pB);
    // Several tests tell source from target by the document id alone, so equal ids would make
    // their results meaningless.
    QVERIFY(doc(m_pA) != doc(m_pB));
    // The second window was added last; the tests that select in the first one without activating
    // it rely on this.
    activate(m_pA);
}

void TstDragDrop::cleanup()
{
    // The hooks are static and outlive a test, while the lambdas capture locals of the test
    // function by reference. This one goes before the windows are torn down, so nothing can call
    // into a finished test.
    QProjectView::setDragExecHook({});
    m_fixture.stop();
    m_pMain = nullptr;
    m_pA = m_pB = nullptr;
    // Removed last, so that a message raised while the fixture stops is still answered by the
    // hook.
    QOrvandoMessageBox::setTestHook({});
}

// Brings the engine's plane and the bitmap into line before reading. Tests keep the result as the
// state before a drag and compare it with a second call afterwards.
QImage TstDragDrop::plane(QProjectChildWindow *w, int p)
{
    HBITMAP bmp = w->projectImage()->hBitmapPlane(p);
    ToolsSyncPlaneDIB(doc(w), p, bmp);
    return OrvDibToImage(bmp);
}

// The palette index of one cell, after the same sync as in plane(). Rows come first in the bitmap,
// hence y and then x. The position is not checked, so c has to lie inside the drawing.
uchar TstDragDrop::cell(QProjectChildWindow *w, QPoint c, int p)
{
    HBITMAP bmp = w->projectImage()->hBitmapPlane(p);
    ToolsSyncPlaneDIB(doc(w), p, bmp);
    return OrvDibConstScanLine(bmp, c.y())[c.x()];
}

// A point inside cell c, in viewport pixels. With kZoom 4 and no scrolling, cell (3, 3) gives 3 *
// 4 + 2 + 1 = 15 both ways. The scroll offsets are subtracted, so a cell scrolled out of view gets
// a point outside the viewport.
QPointF TstDragDrop::viewPos(QProjectChildWindow *w, QPoint c)
{
    QProjectView *v = w->projectView();
    return QPointF(c.x() * kZoom + kZoom / 2 + 1 - v->horizontalScrollBar()->value(),
                   c.y() * kZoom + kZoom / 2 + 1 - v->verticalScrollBar()->value());
}

void TstDragDrop::activate(QProjectChildWindow *w)
{
    m_pMain->mdiArea()->setActiveSubWindow(w);
    // Activation may need the event loop, so this polls until the main window reports the change.
    // A timeout marks the test as failed but returns only from this helper.
    QTRY_VERIFY(m_pMain->activeChild() == w);
}

// Follows the convention of QMouseEvent: `button` is the one that caused the event, `buttons`
// those still held after it. A move therefore has NoButton with LeftButton held, and a release has
// LeftButton with none held.
void TstDragDrop::mouse(QProjectChildWindow *w, QEvent::Type type, QPoint c, Qt::MouseButton button,
                        Qt::MouseButtons buttons)
{
    QWidget *vp = w->projectView()->viewport();
    const QPointF local = viewPos(w, c);
    QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
    // Sent, not posted: the view has handled the event on return, including a whole drag when the
    // press started one.
    QApplication::sendEvent(vp, &event);
}

// Selects the cells from one corner to the other, both included. The tool is chosen on the main
// window, not on w, so w should be the active window before this is called.
void TstDragDrop::selectRect(QProjectChildWindow *w, QPoint from, QPoint to)
{
    m_pMain->slot_grhToolClicked(1);
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Paints at once instead of leaving it to the event loop, so the view has drawn the state
    // after the press before the move arrives.
    w->projectView()->viewport()->repaint();
    mouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    // Makes a selection that did not come about fail here rather than later as a drag that never
    // starts.
    QVERIFY(ToolsGetControlPointsCount(doc(w), 1) > 0);
}

// Sends Return to the view itself, not to the viewport that gets the mouse and drag events. Tests
// call it before they compare planes, so that an area still floating is put down first. It is sent
// after refused drags as well: anything wrongly left floating on the target would then land and
// show as a changed cell.
void TstDragDrop::land(QProjectChildWindow *w)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w->projectView(), &event);
}

Qt::DropAction TstDragDrop::dragOnto(QProjectChildWindow *w, const QMimeData *data, QPoint from, QPoint to,
                                     bool *entered)
{
    QWidget *vp = w->projectView()->viewport();
    // Both actions are offered; the one returned at the end is what the target chose.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(viewPos(w, from).toPoint(), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    // Written before the early return, so that a caller can tell a refusal on entering from one on
    // the move or the drop.
    if (entered)
        *entered = enter.isAccepted();
    // A refused step ends the drag, as a target that rejects it gets no drop in a real one either.
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(viewPos(w, to).toPoint(), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    if (!move.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent drop(viewPos(w, to), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

QString TstDragDrop::machineName(QProjectChildWindow *w) const
{
    return w->projectDoc()->refMachineInfo()->getMachineName();
}

// The name as it goes into the payload; the tests compare it with what QDragDropData reports and
// use it to build matching and non-matching payloads.
QString TstDragDrop::configName(QProjectChildWindow *w) const
{
    return w->projectDoc()->refMachineInfo()->nameCfgNoDescription();
}

// ---------------------------------------------------------------- the payload

void TstDragDrop::payloadBytesAsSpecified()
{
    QDragDropData payload;
    QCOMPARE(payload.mimeType(), QString::fromLatin1(kMime));
    payload.setDocId(7);
    payload.setPlane(2);
    payload.setMachineName(QStringLiteral("RX4-LIN7"));
    payload.setConfigurationName(QStringLiteral("Cfg è"));
    // 0x80 and 0xff are negative where char is signed; they have to pass through the writer and
    // the reader as the same single bytes.
    payload.setPaletteIndexes({char(1), char(0x80), char(0xff)});
    const QByteArray expected = payloadBytes(1, 7, 2, QStringLiteral("RX4-LIN7"), QStringLiteral("Cfg è"),
                                             QByteArray("\x01\x80\xff", 3));
    // Compared as hex, so that a failure prints the differing bytes in readable form.
    QCOMPARE(payload.toBytes().toHex(), expected.toHex());

    QDragDropData read;
    QVERIFY(read.fromBytes(expected));
    QCOMPARE(read.docId(), 7);
    // The document id takes no part in matches; machine, configuration and plane do. The next line
    // changes only the plane, from 2 to 1, and must fail.
    QVERIFY(read.matches(QStringLiteral("RX4-LIN7"), QStringLiteral("Cfg è"), 2));
    QVERIFY(!read.matches(QStringLiteral("RX4-LIN7"), QStringLiteral("Cfg è"), 1));
    QCOMPARE(read.paletteIndexes(), payload.paletteIndexes());
}

void TstDragDrop::payloadReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    // What versionRead reports, also for refused input: 0 when fewer than four bytes are there,
    // otherwise the number found, even one the reader does not support.
    QTest::addColumn<int>("version");

    const QString m = QStringLiteral("RX4");
    const QString c = QStringLiteral("C1");
    // 100 bytes: version 4, MIME string 4 + 60, document and plane 8, "RX4" 4 + 6, "C1" 4 + 4,
    // count 4, two indexes. The cut rows below count back from this end.
    const QByteArray good = payloadBytes(1, 3, 0, m, c, QByteArray("\x01\x03", 2));
    QTest::newRow("whole payload") << good << true << 1;
    QTest::newRow("no palette index") << payloadBytes(1, 3, 0, m, c, QByteArray()) << true << 1;
    // A length of FF FF FF FF is how QDataStream marks a null QString. It has to be read as a name
    // without characters, not as a huge length.
    QTest::newRow("null names") << QByteArray(be32(1) + utf16(QString::fromLatin1(kMime)) + be32(3) + be32(0)
                                              + be32(0xFFFFFFFFu) + be32(0xFFFFFFFFu) + be32(0))
                                << true << 1;
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("version 2") << payloadBytes(2, 3, 0, m, c, QByteArray("\x01", 1)) << false << 2;
    QTest::newRow("cut in the version") << good.left(3) << false << 0;
    // Twelve bytes off the end take the indexes, the count and six of the eight bytes of "C1", so
    // the reader runs out in the middle of that name's length field.
    QTest::newRow("cut in a name") << good.left(good.size() - 12) << false << 1;
    QTest::newRow("cut in the indexes") << good.left(good.size() - 1) << false << 1;
    QTest::newRow("a byte too many") << QByteArray(good + '\0') << false << 1;
    // Takes off the count and both indexes, six bytes, and puts them back with a count far above
    // the two bytes that follow. The reader must compare the count with what is left before it
    // reserves or reads anything.
    QByteArray hugeCount = good.left(good.size() - 6) + be32(0x7FFFFFFFu) + QByteArray("\x01\x03", 2);
    QTest::newRow("index count beyond the bytes") << hugeCount << false << 1;
    // A palette index is one byte, so 256 different ones exist and 257 entries are one too many,
    // even though all the bytes are present.
    QByteArray manyIndexes(257, '\x01');
    QTest::newRow("more indexes than a palette has") << payloadBytes(1, 3, 0, m, c, manyIndexes) << false << 1;
    // The length is even on purpose: an odd one would be refused for that reason, and the check
    // against the remaining bytes would go untested.
    QByteArray hugeName = be32(1) + utf16(QString::fromLatin1(kMime)) + be32(3) + be32(0) + be32(0x7FFFFFFEu);
    QTest::newRow("name length beyond the bytes") << hugeName << false << 1;
    // The three bytes announced are there and the fields after them are whole, so the odd length
    // is the only thing wrong.
    QByteArray oddName = be32(1) + utf16(QString::fromLatin1(kMime)) + be32(3) + be32(0) + be32(3) + "abc" + be32(0)
                         + be32(0);
    QTest::newRow("odd name length") << oddName << false << 1;
    // The longest name the format allows, and one more character whose bytes
    // are all there.
    const QString longest(QDragDropData::kMaxNameLength, QLatin1Char('M'));
    QTest::newRow("name of the longest length") << payloadBytes(1, 3, 0, longest, c, QByteArray()) << true << 1;
    QTest::newRow("name one character too long")
        << payloadBytes(1, 3, 0, longest + QLatin1Char('M'), c, QByteArray()) << false << 1;
    QTest::newRow("plane beyond the drawing planes") << payloadBytes(1, 3, 4, m, c, QByteArray()) << false << 1;
    QTest::newRow("negative plane") << payloadBytes(1, 3, -1, m, c, QByteArray()) << false << 1;
    QTest::newRow("another MIME type inside")
        << payloadBytes(1, 3, 0, m, c, QByteArray(), QStringLiteral("text/plain")) << false << 1;
}

// Feeds one row to a fresh QDragDropData and checks the verdict and the version separately, since
// the view has a message of its own for an unknown version.
void TstDragDrop::payloadReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(int, version);

    QDragDropData payload;
    QCOMPARE(payload.fromBytes(bytes), accepted);
    QCOMPARE(payload.versionRead(), version);
    if (!accepted) {
        // Refused: the initial values stay, so nothing can match it.
        QCOMPARE(payload.docId(), -1);
        QCOMPARE(payload.plane(), -1);
        QVERIFY(payload.machineName().isEmpty() && payload.configurationName().isEmpty());
        QVERIFY(payload.paletteIndexes().isEmpty());
    }
}

// ---------------------------------------------------------------- drags

void TstDragDrop::transparentColoursStayBehind()
{
    selectRect(m_pA, kBlock.topLeft(), kBlock.bottomRight());
    QByteArray bytes;
    // The payload exists only while the drag runs, so its bytes are copied out here. IgnoreAction
    // tells the view that no target took the area.
    QProjectView::setDragExecHook([&](QDrag *drag) {
        bytes = drag->mimeData()->data(QString::fromLatin1(kMime));
        return Qt::IgnoreAction;
    });
    const QImage before = plane(m_pA);
    mouse(m_pA, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    mouse(m_pA, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    QDragDropData payload;
    QVERIFY(payload.fromBytes(bytes));
    QCOMPARE(payload.docId(), doc(m_pA));
    QCOMPARE(payload.plane(), 0);
    QCOMPARE(payload.machineName(), machineName(m_pA));
    QCOMPARE(payload.configurationName(), configName(m_pA));
    // Each index once; the transparent 1 stays behind.
    const QVector<char> indexes = payload.paletteIndexes();
    QVERIFY(indexes.contains(char(3)) && indexes.contains(char(5)));
    QVERIFY(!indexes.contains(char(1)));
    // Colour 5 fills four cells of the block but may be listed once; a set drops duplicates, so
    // equal sizes prove there were none.
    QCOMPARE(QSet<char>(indexes.begin(), indexes.end()).size(), indexes.size());
    // Nobody took the drag: the area is back where it was.
    land(m_pA);
    QCOMPARE(plane(m_pA), before);
}

void TstDragDrop::dragWithinAWindow()
{
    const QImage before = plane(m_pA);
    selectRect(m_pA, kBlock.topLeft(), kBlock.bottomRight());
    // Far enough that source and target do not overlap: the block goes from (2..4, 2..3) to
    // (12..14, 8..9).
    const QPoint offset(10, 6);
    bool hookRan = false;
    QProjectView::setDragExecHook([&](QDrag *drag) {
        hookRan = true;
        // Entering at the grabbed cell and dropping ten cells right and six down moves the whole
        // area by that offset.
        return dragOnto(m_pA, drag->mimeData(), {3, 3}, QPoint(3, 3) + offset);
    });
    // The press inside the selection starts the drag.
    mouse(m_pA, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(hookRan);
    mouse(m_pA, QEvent::MouseButtonRelease, QPoint(3, 3) + offset, Qt::LeftButton, Qt::NoButton);
    land(m_pA);
    const QRect moved = kBlock.translated(offset);
    // Cell (2, 2) with colour 3 arrives at (12, 8), and (3, 3) with colour 5 at (13, 9).
    QCOMPARE(int(cell(m_pA, moved.topLeft())), 3);
    QCOMPARE(int(cell(m_pA, moved.topLeft() + QPoint(1, 1))), 5);
    // Only the dragged cells changed: the block left its place.
    QCOMPARE(int(cell(m_pA, kBlock.topLeft())), 0);
    QCOMPARE(int(cell(m_pA, kBlock.topLeft() + QPoint(1, 1))), 0);
    const QImage after = plane(m_pA);
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!kBlock.contains(x, y) && !moved.contains(x, y))
                QCOMPARE(after.pixelIndex(x, y), before.pixelIndex(x, y));
    QVERIFY(m_messages.isEmpty());
}

void TstDragDrop::dragBetweenTwoWindows()
{
    const QImage beforeA = plane(m_pA);
    const QImage beforeB = plane(m_pB);
    selectRect(m_pA, kBlock.topLeft(), kBlock.bottomRight());
    const QPoint target(20, 12);
    Qt::DropAction answer = Qt::IgnoreAction;
    QProjectView::setDragExecHook([&](QDrag *drag) {
        // The result is kept outside the lambda because a QCOMPARE cannot return from one that has
        // to yield an action; it is checked once the press has returned.
        answer = dragOnto(m_pB, drag->mimeData(), target, target);
        return answer;
    });
    mouse(m_pA, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(answer, Qt::CopyAction);
    land(m_pB);
    // The grabbed cell (3, 3) lies under the drop point.
    const QRect placed = kBlock.translated(target - QPoint(3, 3));
    QCOMPARE(int(cell(m_pB, placed.topLeft())), 3);
    QCOMPARE(int(cell(m_pB, placed.topLeft() + QPoint(1, 1))), 5);
    const QImage afterB = plane(m_pB);
    for (int y = 0; y < afterB.height(); ++y)
        for (int x = 0; x < afterB.width(); ++x)
            if (!placed.contains(x, y))
                QCOMPARE(afterB.pixelIndex(x, y), beforeB.pixelIndex(x, y));
    // The source lost nothing.
    mouse(m_pA, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    land(m_pA);
    QCOMPARE(plane(m_pA), beforeA);
    QVERIFY(m_messages.isEmpty());
}

void TstDragDrop::refusedDrag_data()
{
    // `kind` selects the payload built in refusedDrag; `message` is a text the one message shown
    // has to contain.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("damaged") << "damaged" << "Dati dell'area trascinata danneggiati";
    QTest::newRow("unknown version") << "version" << "Versione oggetto sconosciuta";
    QTest::newRow("another machine") << "machine" << "L'area trascinata appartiene a un'altra macchina o configurazione";
    QTest::newRow("another configuration") << "config" << "L'area trascinata appartiene a un'altra macchina o configurazione";
    QTest::newRow("another plane") << "plane" << "L'area trascinata appartiene a un altro piano";
    QTest::newRow("colours not drawn, protected") << "colours" << "L'area trascinata contiene colori non usati nel disegno";
    // Engine document ids are per process: another instance's area with
    // this view's id is still checked.
    QTest::newRow("another instance's id equal to ours") << "sameid"
                                                         << "L'area trascinata contiene colori non usati nel disegno";
    QTest::newRow("nothing on offer any more") << "stale" << "L'area trascinata non è più disponibile";
}

void TstDragDrop::refusedDrag()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    const QString m = machineName(m_pB);
    const QString c = configName(m_pB);
    // Index 0x4d, or 77, is not among the colours the fixture draws, which are 1, 3 and 5.
    const QByteArray unusedColour("\x4d", 1);
    // Each payload below is wrong in one respect only, so the message tells which check refused
    // it. Machine and configuration come from the target itself and match unless altered.
    QByteArray bytes;
    if (kind == QLatin1String("damaged"))
        bytes = QByteArray("\x00\x00\x00\x01garbage", 11);
    else if (kind == QLatin1String("version"))
        bytes = payloadBytes(3, 99, 0, m, c, QByteArray());
    else if (kind == QLatin1String("machine"))
        bytes = payloadBytes(1, 99, 0, m + QLatin1Char('X'), c, QByteArray());
    else if (kind == QLatin1String("config"))
        bytes = payloadBytes(1, 99, 0, m, c + QLatin1Char('X'), QByteArray());
    else if (kind == QLatin1String("plane"))
        bytes = payloadBytes(1, 99, 1, m, c, QByteArray());
    else if (kind == QLatin1String("colours"))
        bytes = payloadBytes(1, 99, 0, m, c, unusedColour);
    else if (kind == QLatin1String("sameid"))
        bytes = payloadBytes(1, doc(m_pB), 0, m, c, unusedColour);
    else
        bytes = payloadBytes(1, 99, 0, m, c, QByteArray("\x01", 1));
    // The colour check applies only to a protected project. The mode is switched on before the
    // state to compare with is taken.
    if (kind == QLatin1String("colours") || kind == QLatin1String("sameid"))
        m_pB->projectDoc()->setProtectedMode(true);

    activate(m_pB);
    const QImage before = plane(m_pB);
    QMimeData data;
    data.setData(QString::fromLatin1(kMime), bytes);
    // Starts as true, so the check after the drag proves that dragOnto reported a refusal on
    // entering.
    bool entered = true;
    QCOMPARE(dragOnto(m_pB, &data, {10, 10}, {12, 12}, &entered), Qt::IgnoreAction);
    QVERIFY(!entered);
    land(m_pB);
    QCOMPARE(plane(m_pB), before);
    QVERIFY(!m_pB->isModified());
    // One message for the whole drag.
    QTRY_COMPARE(m_messages.size(), 1);
    // Every message the drag queued has been shown by now.
    testsupport::settle();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(message), qPrintable(m_messages.first()));
}

// Under protected mode an area of another project comes in only with
// colours the plane it lands on already uses; a palette index of the knit
// plane names another colour on the cylinder.
void TstDragDrop::coloursCheckedOnTheDraggedPlane_data()
{
    // The target draws the area's colours on the cylinder only, else on the
    // knit plane only.
    QTest::addColumn<bool>("onCylinder");
    QTest::addColumn<bool>("taken");
    QTest::newRow("knit area, colours drawn on the cylinder only") << true << false;
    QTest::newRow("knit area, colours drawn on the knit plane") << false << true;
}

void TstDragDrop::coloursCheckedOnTheDraggedPlane()
{
    QFETCH(bool, onCylinder);
    QFETCH(bool, taken);
    const int knit = eProjViewPlaneVellKnit;
    // init painted only plane 0, so the source needs the block on the knit plane too before it can
    // be dragged from there.
    paintPlane(m_pA, knit, true);
    // The block is on exactly one of the target's two planes, so a check against the wrong plane
    // gives the opposite answer in both rows.
    paintPlane(m_pB, 0, onCylinder);
    paintPlane(m_pB, knit, !onCylinder);
    for (QProjectChildWindow *w : {m_pA, m_pB}) {
        ToolsResetUndo(doc(w));
        w->setModified(false, 0);
        // Called by name through the meta-object system; the verify fails if no such slot with
        // this argument type exists, and the next line confirms that the view really switched.
        QVERIFY(QMetaObject::invokeMethod(w, "slotActionDrawView", Q_ARG(enProjViewPlane, enProjViewPlane(knit))));
        QCOMPARE(w->currentPlane(), knit);
    }
    m_pB->projectDoc()->setProtectedMode(true);
    const QImage before = plane(m_pB, knit);

    activate(m_pA);
    selectRect(m_pA, kBlock.topLeft(), kBlock.bottomRight());
    const QPoint target(20, 12);
    Qt::DropAction answer = Qt::IgnoreAction;
    QProjectView::setDragExecHook([&](QDrag *drag) {
        answer = dragOnto(m_pB, drag->mimeData(), target, target);
        return answer;
    });
    mouse(m_pA, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    mouse(m_pA, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    land(m_pB);
    // The same shift as between two windows on plane 0: the block comes to (19..21, 11..12), here
    // on the knit plane.
    const QRect placed = kBlock.translated(target - QPoint(3, 3));
    if (taken) {
        QCOMPARE(answer, Qt::CopyAction);
        QCOMPARE(int(cell(m_pB, placed.topLeft(), knit)), 3);
        QCOMPARE(int(cell(m_pB, placed.topLeft() + QPoint(1, 1), knit)), 5);
        QVERIFY(m_messages.isEmpty());
    } else {
        QCOMPARE(answer, Qt::IgnoreAction);
        QCOMPARE(plane(m_pB, knit), before);
        QTRY_COMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().contains(QStringLiteral("L'area trascinata contiene colori non usati nel disegno")),
                 qPrintable(m_messages.first()));
    }
}

void TstDragDrop::dragFromAnotherProcess_data()
{
    // ownRuntime gives the other process a runtime folder of its own, withPicture hands over the
    // pixels along with the payload, and otherArea makes payload and picture disagree. An empty
    // refusal means the drop is taken.
    QTest::addColumn<bool>("ownRuntime");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("otherArea");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("through the engine's drag file") << false << false << false << QString();
    // An instance of another runtime folder cannot read this one's drag file.
    QTest::newRow("pixels along with the drag") << true << true << false << QString();
    QTest::newRow("no pixels reach this instance")
        << true << false << false << QStringLiteral("L'area trascinata non è più disponibile");
    QTest::newRow("pixels of another area")
        << true << true << true << QStringLiteral("Dati dell'area trascinata danneggiati");
}

void TstDragDrop::dragFromAnotherProcess()
{
    QFETCH(bool, ownRuntime);
    QFETCH(bool, withPicture);
    QFETCH(bool, otherArea);
    QFETCH(QString, refusal);

    QProjectImage *image = m_pB->projectImage();
    // The other process draws in these two colours of the target's palette, which is why its cells
    // are expected as indexes 3 and 5 here.
    const QRgb first = image->hBitmapPlane(0)->colors[3];
    const QRgb second = image->hBitmapPlane(0)->colors[5];
    // Declared before the process, so it is destroyed after it: the folder exists as long as the
    // process may use it.
    QTemporaryDir runtime;
    QProcess source;
    if (ownRuntime) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        source.setProcessEnvironment(env);
    }
    source.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dragdrop_source"),
                 {machineName(m_pB), configName(m_pB), QString::number(first, 16), QString::number(second, 16)});
    QVERIFY(source.waitForStarted());
    QByteArray line;
    // A long line may come in pieces, so reading goes on up to the newline. The loop also ends
    // when nothing arrives for ten seconds, and the field check below then fails and prints what
    // did come.
    while (!line.endsWith('\n') && source.waitForReadyRead(10000))
        line += source.readAll();
    // The helper answers with "ready", the payload in hex and the picture in hex, separated by
    // single spaces.
    const QList<QByteArray> fields = line.trimmed().split(' ');
    QVERIFY2(fields.size() == 3 && fields.at(0) == "ready", line.constData());
    QByteArray payload = QByteArray::fromHex(fields.at(1));
    if (otherArea) {
        QDragDropData read;
        QVERIFY(read.fromBytes(payload));
        // The payload stays well formed, so the reader accepts it; only its document id no longer
        // fits the picture sent with it.
        read.setDocId(read.docId() + 1);
        payload = read.toBytes();
    }
    QMimeData data;
    data.setData(QString::fromLatin1(kMime), payload);
    if (withPicture)
        data.setData(QStringLiteral("application/x-orvando-area-picture"), QByteArray::fromHex(fields.at(2)));

    activate(m_pB);
    const QImage before = plane(m_pB);
    const QPoint target(30, 20);
    const Qt::DropAction answer = dragOnto(m_pB, &data, target, target);
    land(m_pB);
    const QImage after = plane(m_pB);
    if (!refusal.isEmpty()) {
        QCOMPARE(answer, Qt::IgnoreAction);
        QCOMPARE(after, before);
        QTRY_COMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().contains(refusal), qPrintable(m_messages.first()));
        // Closing its input lets the helper end. Until here it had to stay alive, since its drag
        // counts as running only that long.
        source.closeWriteChannel();
        QVERIFY(source.waitForFinished(10000));
        return;
    }
    QCOMPARE(answer, Qt::CopyAction);
    // The two cells of the other instance, in this drawing's palette.
    QCOMPARE(int(cell(m_pB, target)), 3);
    QCOMPARE(int(cell(m_pB, target + QPoint(1, 0))), 5);
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            changed += after.pixelIndex(x, y) != before.pixelIndex(x, y);
    // With the two cells checked above, a total of two proves that nothing else in the drawing
    // changed.
    QCOMPARE(changed, 2);
    QVERIFY(m_messages.isEmpty());

    source.closeWriteChannel();
    QVERIFY(source.waitForFinished(10000));
    QCOMPARE(source.exitCode(), 0);
    // Here the pixels came with the mime data and do not depend on the other process, so the end
    // of that process does not make them stale.
    if (withPicture)
        return;
    // The other instance's drag is over: the same payload again is stale.
    QCOMPARE(dragOnto(m_pB, &data, target, target + QPoint(5, 5)), Qt::IgnoreAction);
    land(m_pB);
    QCOMPARE(plane(m_pB), after);
    QTRY_COMPARE(m_messages, QStringList{QStringLiteral("L'area trascinata non è più disponibile")});
}

void TstDragDrop::dragDataOutlivesExec()
{
    // Under X11 exec answers once the drop is sent; a target of another
    // process asks for the data only then. The source must not have
    // thrown its drag away by that time.
    selectRect(m_pA, kBlock.topLeft(), kBlock.bottomRight());
    // Becomes null when the drag object is deleted, which is how the test notices it.
    QPointer<QDrag> started;
    QProjectView::setDragExecHook([&](QDrag *drag) {
        started = drag;
        return Qt::CopyAction;
    });
    mouse(m_pA, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    mouse(m_pA, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    // processEvents alone may leave a pending deleteLater untouched at this loop level, so
    // deferred deletions are flushed explicitly. Without this the test could pass although the
    // drag was already due for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY2(started, "the drag was deleted before a target of another process could fetch its data");

    // What the other process then fetches: bytes only, format by format.
    QMimeData fetched;
    // Copying the bytes drops whatever else the source's mime object holds in memory; a format
    // missing from formats() would be missing for another process too.
    for (const QString &format : started->mimeData()->formats())
        fetched.setData(format, started->mimeData()->data(format));
    QDragDropData payload;
    QVERIFY(payload.fromBytes(fetched.data(QString::fromLatin1(kMime))));
    QCOMPARE(payload.docId(), doc(m_pA));
    QCOMPARE(payload.plane(), 0);
    QVERIFY(payload.matches(machineName(m_pA), configName(m_pA), 0));
    QVERIFY(fetched.data(QStringLiteral("application/x-orvando-area-picture")).startsWith("OTDG"));
}

void TstDragDrop::windowClosedDuringTheDrag()
{
    // The window goes while the drag runs (its project closed by another
    // path): the press that started the drag touches nothing of it after.
    selectRect(m_pA, kBlock.topLeft(), kBlock.bottomRight());
    // m_pA is set to null inside the hook, so this pointer is the one that tells whether the
    // window is really gone.
    QPointer<QProjectChildWindow> closed(m_pA);
    QProjectView::setDragExecHook([&](QDrag *) {
        delete m_pA;
        m_pA = nullptr;
        return Qt::IgnoreAction;
    });
    // The viewport and the position are worked out while the window exists. No release follows the
    // press, because its receiver is deleted before sendEvent returns.
    QWidget *vp = closed->projectView()->viewport();
    const QPointF local = viewPos(closed, {3, 3});
    QMouseEvent press(QEvent::MouseButtonPress, local, vp->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QVERIFY(!closed);
    // The other window still works.
    activate(m_pB);
    // selectRect verifies that a selection came about, so this checks tool, view and engine of the
    // remaining window at once.
    selectRect(m_pB, kBlock.topLeft(), kBlock.bottomRight());
}

void TstDragDrop::rotationDialogHoldsTheArea_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("drags");

    QTest::newRow("open on this window") << "this" << false;
    // The engine turns only the other window's area; this view must still
    // not lift its own while the dialog is up.
    QTest::newRow("open on another window") << "other" << false;
    QTest::newRow("closed again") << "closed" << true;
}

// The press goes straight to the first window's viewport, whichever window is active, so the rows
// differ only in the dialog's state and in the window it was opened on.
void TstDragDrop::rotationDialogHoldsTheArea()
{
    QFETCH(QString, dialog);
    QFETCH(bool, drags);

    selectRect(m_pA, kBlock.topLeft(), kBlock.bottomRight());
    // The second window is activated and given an area of its own before the dialog opens, while
    // the first keeps its selection.
    if (dialog == QLatin1String("other")) {
        activate(m_pB);
        selectRect(m_pB, kBlock.topLeft(), kBlock.bottomRight());
    }
    m_pMain->ruota();
    QDlgGrhOptRuota *rotation = m_pMain->rotationDialog();
    QVERIFY(rotation->isVisible());
    QPushButton *exit = rotation->findChild<QPushButton *>(QStringLiteral("butExit"));
    QVERIFY(exit);
    if (dialog == QLatin1String("closed")) {
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(!rotation->isVisible());
    }
    // Set only if the view gets as far as running a drag. The hook answers IgnoreAction, so the
    // row where it does run leaves the area with its window.
    bool started = false;
    QProjectView::setDragExecHook([&](QDrag *) {
        started = true;
        return Qt::IgnoreAction;
    });
    // A press inside the selected area of the first window.
    mouse(m_pA, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    mouse(m_pA, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(started, drags);
    // In the first two rows the dialog is still up and is closed here, before the fixture stops
    // its main window.
    if (rotation->isVisible())
        QTest::mouseClick(exit, Qt::LeftButton);
    QVERIFY(m_messages.isEmpty());
}

// Provides main with a QApplication, which the widgets need. The class with Q_OBJECT is defined in
// a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(TstDragDrop)
#include "tst_dragdrop.moc"
