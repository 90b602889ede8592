// The rank tool on a demo project: a click on a rank runs the insert and
// delete dialog (answered here through its test hook) and the drawing gets
// the ranks inserted or deleted above and below the clicked one, on every
// drawing plane, as one undo step. The dialog takes no deletion past the
// ranks above or below the clicked one, and a border made too short is
// refused with a message; a protected project records the change through
// the size derivation, or gets its drawing back.

#include "support/demomachine.h"
#include "support/mainwindowfixture.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdlggrhoptchangedim.h"

#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvextmodal.h"

#include "qmatrixpixel.h"
#include "qprojectscs.h"
#include "qprojectskel.h"
#include "tools.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoprompt.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QGraphicsScene>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>

namespace {
constexpr int kZoom = 4;
constexpr int kRows = 48; // six steps of eight feeds
} // namespace

class TstRankEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rankEdit_data();
    void rankEdit();
    void refusedCounts_data();
    void refusedCounts();
    void oneUndoStepOnEveryPlane();
    void cancelChangesNothing();
    void protectedProjectRecordsTheChange_data();
    void protectedProjectRecordsTheChange();

private:
    QProjectView *view() const { return m_pWindow->projectView(); }
    int doc() const { return m_pWindow->projectImage()->toolsDoc(); }
    // The index of column 0 of each row of a plane, top row first.
    QVector<int> column0(int plane = 0) const;
    void click(int row);
    // The dialog answers: insert (1) or delete (2), the counts, keep colours.
    void answer(int mode, int up, int down, bool keep);

    testsupport::MainWindowFixture m_fixture;
    QOrvandoMainWindow *m_pMain = nullptr;
    QProjectChildWindow *m_pWindow = nullptr;
    QStringList m_messages;
    int m_nDialogs = 0;
};

void TstRankEdit::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstRankEdit::init()
{
    m_messages.clear();
    m_nDialogs = 0;
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_messages << r.message;
        return int(QMessageBox::Ok);
    });
    QString error;
    QVERIFY2(m_fixture.start(kRows, QSize(1000, 800), true, &error), qPrintable(error));
    m_pMain = m_fixture.main();
    m_pWindow = m_fixture.window();
    m_pWindow->setZoomLevel(kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    // The fixture: row r holds index r + 1 in column 0 of planes 0 and 1.
    QMatrixPixel *m = m_pWindow->projectDoc()->refMatrixPixel();
    for (int r = 0; r < kRows; ++r) {
        m->setPixelPaletteIndex(r, 0, uchar(r + 1), 0);
        m->setPixelPaletteIndex(r, 0, uchar(r + 1), 1);
    }
    QVERIFY(m_pWindow->projectImage()->updateDrawHBitmapPlane(0));
    QVERIFY(m_pWindow->projectImage()->updateDrawHBitmapPlane(1));
    ToolsResetUndo(doc());
    m_pWindow->setModified(false, 0);
    m_pMain->slot_grhToolClicked(19); // the rank tool
    QCOMPARE(m_pMain->currentTool(), int(ToolsId_ModifyRanks));
}

void TstRankEdit::cleanup()
{
    m_fixture.stop();
    m_pMain = nullptr;
    m_pWindow = nullptr;
    QOrvandoMessageBox::setTestHook({});
    QOrvExtTestHook<QDlgGrhOptChangeDim>::set({});
}

QVector<int> TstRankEdit::column0(int plane) const
{
    HBITMAP bmp = m_pWindow->projectImage()->hBitmapPlane(plane);
    ToolsSyncPlaneDIB(doc(), plane, bmp);
    QVector<int> out;
    for (int y = 0; y < bmp->height; ++y)
        out << OrvDibConstScanLine(bmp, y)[0];
    return out;
}

void TstRankEdit::click(int row)
{
    QWidget *vp = view()->viewport();
    const QPointF local(kZoom / 2 + 1, row * kZoom + kZoom / 2 + 1 - view()->verticalScrollBar()->value());
    QMouseEvent press(QEvent::MouseButtonPress, local, vp->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, vp->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
}

void TstRankEdit::answer(int mode, int up, int down, bool keep)
{
    QOrvExtTestHook<QDlgGrhOptChangeDim>::set([=](QDlgGrhOptChangeDim &d) {
        ++m_nDialogs;
        if (mode == 0) {
            d.findChild<QPushButton *>("butExit")->click();
            return 0;
        }
        d.findChild<QRadioButton *>(mode == 1 ? "radioInsert" : "radioDelete")->click();
        if (mode == 1 && !keep)
            d.findChild<QCheckBox *>("chkKeepRankColors")->click();
        const char *upName = mode == 1 ? "LineEditInsertUp" : "LineEditDeleteUp";
        const char *downName = mode == 1 ? "LineEditInsertDw" : "LineEditDeleteDw";
        // Above and below of one mode exclude each other in the fields.
        d.findChild<QLineEdit *>(upName)->setText(up ? QString::number(up) : QString());
        if (down)
            d.findChild<QLineEdit *>(downName)->setText(QString::number(down));
        auto *ok = d.findChild<QPushButton *>("butOk");
        if (!ok->isEnabled())
            return 0;
        ok->click();
        return d.result();
    });
}

namespace {
// Rows 1..n as the fixture numbers them, with `blank` rows of index 0 or
// copies inserted at `at`, or `count` rows removed from `at`.
QVector<int> rowsWith(int at, int count, int value)
{
    QVector<int> v;
    for (int r = 1; r <= kRows; ++r)
        v << r;
    if (value < 0)
        v.remove(at, count);
    else
        v.insert(at, count, value);
    return v;
}
} // namespace

void TstRankEdit::rankEdit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QVector<int>>("expected");

    // Clicked row 20 holds index 21.
    QTest::newRow("insert blank above") << 20 << 1 << 8 << 0 << false << rowsWith(20, 8, 0);
    QTest::newRow("insert blank below") << 20 << 1 << 0 << 8 << false << rowsWith(21, 8, 0);
    QTest::newRow("insert copies above") << 20 << 1 << 16 << 0 << true << rowsWith(20, 16, 21);
    QTest::newRow("insert copies below") << 20 << 1 << 0 << 8 << true << rowsWith(21, 8, 21);
    QTest::newRow("insert copies below the last rank")
        << kRows - 1 << 1 << 0 << 8 << true << rowsWith(kRows - 1, 8, kRows);
    QTest::newRow("delete above") << 20 << 2 << 8 << 0 << false << rowsWith(12, 8, -1);
    QTest::newRow("delete below") << 20 << 2 << 0 << 16 << false << rowsWith(21, 16, -1);
    QTest::newRow("delete all above") << 16 << 2 << 16 << 0 << false << rowsWith(0, 16, -1);
}

void TstRankEdit::rankEdit()
{
    QFETCH(int, row);
    QFETCH(int, mode);
    QFETCH(int, up);
    QFETCH(int, down);
    QFETCH(bool, keep);
    QFETCH(QVector<int>, expected);
    answer(mode, up, down, keep);
    click(row);
    QCOMPARE(m_nDialogs, 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(column0(0), expected);
    QCOMPARE(column0(1), expected);
    QCOMPARE(m_pWindow->projectDoc()->getHeight(), expected.size());
    QCOMPARE(m_pWindow->projectDoc()->refMatrixPixel()->rows(), expected.size());
    QVERIFY(m_pWindow->isModified());
    QCOMPARE(int(m_pWindow->projectDoc()->refMatrixPixel()->pixelPaletteIndex(expected.size() - 1, 0, 0)),
             expected.last());
}

void TstRankEdit::refusedCounts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::addColumn<bool>("border");
    // Empty: the dialog takes no such count (its OK stays disabled).
    QTest::addColumn<QString>("message");
    // Row 20 has 20 ranks above it.
    QTest::newRow("four too many above") << 20 << 24 << 0 << false << QString();
    // Rows 41 to 47 are the seven below row 40.
    QTest::newRow("one too many below") << 40 << 0 << 8 << false << QString();
    // A border over steps 1 to 4 (row 20 lies in step 4 from the bottom):
    // taking a step out leaves three, the demo machine wants four.
    QTest::newRow("a border made too short")
        << 20 << 8 << 0 << true << QStringLiteral("Un Bordo deve essere almeno di 4 passi !");
}

void TstRankEdit::refusedCounts()
{
    QFETCH(int, row);
    QFETCH(int, up);
    QFETCH(int, down);
    QFETCH(bool, border);
    QFETCH(QString, message);
    if (border) {
        QProjectSkel *skel = m_pWindow->projectDoc()->refSkel();
        skel->addItem(1, 4, QProjectSkel::SkelHook);
        QCOMPARE(skel->listItems(1), (QList<QPair<int, int>>{{1, 4}}));
    }
    const QVector<int> before = column0();
    bool okEnabled = false;
    QOrvExtTestHook<QDlgGrhOptChangeDim>::set([&](QDlgGrhOptChangeDim &d) {
        ++m_nDialogs;
        d.findChild<QRadioButton *>("radioDelete")->click();
        d.findChild<QLineEdit *>(up ? "LineEditDeleteUp" : "LineEditDeleteDw")->setText(QString::number(up ? up : down));
        auto *ok = d.findChild<QPushButton *>("butOk");
        okEnabled = ok->isEnabled();
        if (!okEnabled)
            return 0; // left as a user must: with Esc
        ok->click();
        return d.result();
    });
    click(row);
    QCOMPARE(m_nDialogs, 1);
    QCOMPARE(okEnabled, !message.isEmpty());
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(column0(), before);
    QCOMPARE(m_pWindow->projectDoc()->getHeight(), kRows);
    QVERIFY(!ToolsDrawCanUndo(doc(), 0));
}

void TstRankEdit::oneUndoStepOnEveryPlane()
{
    const QVector<int> before = column0();
    answer(1, 8, 0, false);
    click(20);
    QCOMPARE(column0(), rowsWith(20, 8, 0));
    answer(2, 0, 16, false);
    click(30);
    QCOMPARE(column0().size(), kRows - 8);
    emit m_pMain->signal_actionUndo();
    QCOMPARE(column0(), rowsWith(20, 8, 0));
    QCOMPARE(column0(1), rowsWith(20, 8, 0));
    emit m_pMain->signal_actionUndo();
    QCOMPARE(column0(), before);
    QCOMPARE(column0(1), before);
    QCOMPARE(m_pWindow->projectDoc()->getHeight(), kRows);
    emit m_pMain->signal_actionRedo();
    QCOMPARE(column0(1), rowsWith(20, 8, 0));
}

void TstRankEdit::cancelChangesNothing()
{
    const QVector<int> before = column0();
    answer(0, 0, 0, false);
    click(20);
    QCOMPARE(m_nDialogs, 1);
    QCOMPARE(column0(), before);
    QVERIFY(!ToolsDrawCanUndo(doc(), 0));
}

void TstRankEdit::protectedProjectRecordsTheChange_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("message");
    // The fixture's new project has no yarn guides: its planes cannot be
    // built, so the derivation fails after the name was chosen. (The demo
    // project derived and saved: tst_createsize.)
    QTest::newRow("planes cannot be built") << true << "Impossibile costruire i piani delle nuove dimensioni.";
    QTest::newRow("save name cancelled") << false << "";
}

// A protected project takes the ranks through the project window's size
// derivation; when that fails the drawing is put back and nothing written.
void TstRankEdit::protectedProjectRecordsTheChange()
{
    QFETCH(bool, save);
    QFETCH(QString, message);
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("ranks.orv"));
    int asked = 0;
    QOrvandoPrompt::setTestHook([&](const QOrvandoPromptRequest &r) {
        asked += r.kind == QOrvandoPromptRequest::eSaveFile;
        return r.kind == QOrvandoPromptRequest::eSaveFile && save ? QVariant(target) : QVariant(QString());
    });
    m_pWindow->projectDoc()->setProtectedMode(true);
    const QVector<int> before = column0();
    answer(1, 8, 0, false);
    click(20);
    QOrvandoPrompt::setTestHook({});
    QCOMPARE(m_nDialogs, 1);
    QCOMPARE(asked, 1);
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(column0(), before);
    QCOMPARE(m_pWindow->projectDoc()->getHeight(), kRows);
    QVERIFY(m_pWindow->projectDoc()->isProtectedMode());
    QVERIFY(!QFile::exists(target));
}

QTEST_MAIN(TstRankEdit)
#include "tst_rankedit.moc"
