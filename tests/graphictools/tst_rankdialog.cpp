// The insert and delete ranks dialog: which counts enable OK, how the two
// fields of a mode exclude each other, what OK and Exit write back, the
// deletion limits and the keep-colours lock.

#include "graphictools/qdlggrhoptchangedim.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Each test builds the modal dialog on the stack without exec(), drives it through child widgets
// looked up by object name, and reads back the widget states or the integers whose addresses it
// handed over. Three of the checks are table-driven, with a _data slot filling the rows that its
// partner fetches. No state is shared between tests, so they can run in any order. Most entries go
// in with setText(), which puts the text in whole, while the limit and lock checks send key and
// mouse events as a user would.
class TstRankDialog : public QObject
{
    Q_OBJECT

private slots:
    void okFollowsTheCounts_data();
    void okFollowsTheCounts();
    void deletionFieldsStayWithinTheFreeRanks();
    void switchingModeEmptiesTheFields();
    void okWritesTheChosenModeAndCounts_data();
    void okWritesTheChosenModeAndCounts();
    void exitWritesModeZero();
    void keepColoursLock_data();
    void keepColoursLock();
    void escapeDoesNotCloseTheDialog();

private:
    // Both the object name and the widget class must match, so changing either in the dialog ends
    // the whole run through qFatal. A QVERIFY would not do here, as it returns without a value.
    // The dialog owns the widget returned.
    template <class T>
    static T *child(QDialog &d, const char *name)
    {
        T *w = d.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("missing %s", name);
        return w;
    }
};

// Steps: "i" insertion, "d" deletion, "<field>=<text>" types into a field
// (iu, id, du, dd), each step in order.
void TstRankDialog::okFollowsTheCounts_data()
{
    QTest::addColumn<int>("feeds");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("insUp");
    QTest::addColumn<QString>("insDw");

    // QString() and "" compare equal, so the two spellings of an empty field are interchangeable
    // in these rows.
    QTest::newRow("no mode chosen") << 8 << QStringList() << false << QString() << QString();
    QTest::newRow("insert 16 above") << 8 << QStringList{"i", "iu=16"} << true << "16" << "";
    // The 16 enables OK first, so this row shows it being disabled again: 12 leaves 4 over when
    // divided by 8 feeds.
    QTest::newRow("insert 12 above is no multiple") << 8 << QStringList{"i", "iu=16", "iu=12"} << false << "12" << "";
    QTest::newRow("8 below empties above") << 8 << QStringList{"i", "iu=16", "id=8"} << true << "" << "8";
    QTest::newRow("emptying below disables") << 8 << QStringList{"i", "iu=16", "id=8", "id="} << false << "" << "";
    // Only a count other than zero empties the other field; here 16 stays above and keeps OK
    // enabled.
    QTest::newRow("zero leaves the partner") << 8 << QStringList{"i", "iu=16", "id=0"} << true << "16" << "0";
    QTest::newRow("zero alone") << 8 << QStringList{"i", "iu=0"} << false << "0" << "";
    QTest::newRow("one feed takes any count") << 1 << QStringList{"i", "id=3"} << true << "" << "3";
    QTest::newRow("delete 8 below") << 8 << QStringList{"d", "dd=8"} << true << "" << "";
    QTest::newRow("delete 4 below is no multiple") << 8 << QStringList{"d", "dd=4"} << false << "" << "";
}

void TstRankDialog::okFollowsTheCounts()
{
    QFETCH(int, feeds);
    QFETCH(QStringList, steps);
    // The dialog is given the addresses of these integers, so they are declared before it and
    // outlive it.
    int mode = -1, up = -1, down = -1;
    QDlgGrhOptChangeDim d(&mode, &up, &down, feeds, false, 40, 40);
    const QMap<QString, const char *> fields{{"iu", "LineEditInsertUp"},
                                             {"id", "LineEditInsertDw"},
                                             {"du", "LineEditDeleteUp"},
                                             {"dd", "LineEditDeleteDw"}};
    for (const QString &step : steps) {
        if (step == "i") {
            child<QRadioButton>(d, "radioInsert")->click();
        } else if (step == "d") {
            child<QRadioButton>(d, "radioDelete")->click();
        } else {
            // Everything after the first "=" is the text, so "id=" yields the key "id" and an
            // empty string that clears the field.
            const QString key = step.section('=', 0, 0);
            child<QLineEdit>(d, fields.value(key))->setText(step.section('=', 1));
        }
    }
    QTEST(child<QPushButton>(d, "butOk")->isEnabled(), "okEnabled");
    QTEST(child<QLineEdit>(d, "LineEditInsertUp")->text(), "insUp");
    QTEST(child<QLineEdit>(d, "LineEditInsertDw")->text(), "insDw");
}

void TstRankDialog::deletionFieldsStayWithinTheFreeRanks()
{
    int mode = 0, up = 0, down = 0;
    {
        // With one feed every count is a multiple, which leaves the limits, 5 above and 24 below,
        // as the only reason for OK to stay disabled.
        QDlgGrhOptChangeDim d(&mode, &up, &down, 1, false, 5, 24);
        child<QRadioButton>(d, "radioDelete")->click();
        QCOMPARE(child<QLabel>(d, "labDelLimitUp")->text(), QString("5"));
        QCOMPARE(child<QLabel>(d, "labDelLimitDn")->text(), QString("24"));
        auto *ok = child<QPushButton>(d, "butOk");
        auto *deleteUp = child<QLineEdit>(d, "LineEditDeleteUp");
        auto *deleteDw = child<QLineEdit>(d, "LineEditDeleteDw");
        QTest::keyClicks(deleteUp, "9");
        // Only the button counts here; whether the 9 shows in the field or is turned away is left
        // open.
        QVERIFY(!ok->isEnabled());
        deleteUp->clear();
        QTest::keyClicks(deleteUp, "5");
        QVERIFY(ok->isEnabled());
        // The field above still held a valid 5 that had enabled OK, so the entry below must take
        // that away.
        QTest::keyClicks(deleteDw, "32");
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(deleteDw, "5");
        QVERIFY(deleteDw->text() != "325"); // no more digits than the bound has
        deleteDw->clear();
        QTest::keyClicks(deleteDw, "24");
        QVERIFY(ok->isEnabled());
    }
    // With 8 feeds no count up to 5 confirms a deletion.
    QDlgGrhOptChangeDim d(&mode, &up, &down, 8, false, 5, 24);
    child<QRadioButton>(d, "radioDelete")->click();
    // The smallest multiple of 8 is already beyond the 5 free ranks, so each of these counts has
    // to fail.
    for (int v = 1; v <= 5; ++v) {
        child<QLineEdit>(d, "LineEditDeleteUp")->setText(QString::number(v));
        QVERIFY2(!child<QPushButton>(d, "butOk")->isEnabled(), qPrintable(QString::number(v)));
    }
}

void TstRankDialog::switchingModeEmptiesTheFields()
{
    int mode = 0, up = 0, down = 0;
    QDlgGrhOptChangeDim d(&mode, &up, &down, 8, false, 40, 40);
    child<QRadioButton>(d, "radioInsert")->click();
    // The dialog is never shown in this test, so isVisible() would be false throughout;
    // isVisibleTo() tells whether the box would appear along with it.
    QVERIFY(child<QCheckBox>(d, "chkKeepRankColors")->isVisibleTo(&d));
    child<QLineEdit>(d, "LineEditInsertUp")->setText("16");
    QVERIFY(child<QPushButton>(d, "butOk")->isEnabled());
    child<QRadioButton>(d, "radioDelete")->click();
    for (const char *name : {"LineEditInsertUp", "LineEditInsertDw", "LineEditDeleteUp", "LineEditDeleteDw"})
        QVERIFY(child<QLineEdit>(d, name)->text().isEmpty());
    // A 16 left behind from the insertion would be a valid multiple of 8 and could keep OK
    // enabled.
    QVERIFY(!child<QPushButton>(d, "butOk")->isEnabled());
    QVERIFY(!child<QCheckBox>(d, "chkKeepRankColors")->isVisibleTo(&d));
    QVERIFY(child<QLineEdit>(d, "LineEditDeleteUp")->isVisibleTo(&d));
    QVERIFY(!child<QLineEdit>(d, "LineEditInsertUp")->isVisibleTo(&d));
}

void TstRankDialog::okWritesTheChosenModeAndCounts_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QString>("above");
    QTest::addColumn<QString>("below");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    // Mode 1 is insertion and 2 is deletion; the side left empty is written as 0.
    QTest::newRow("insert above") << true << "16" << "" << 1 << 16 << 0;
    QTest::newRow("insert below") << true << "" << "24" << 1 << 0 << 24;
    QTest::newRow("delete above") << false << "8" << "" << 2 << 8 << 0;
    QTest::newRow("delete below") << false << "" << "16" << 2 << 0 << 16;
}

void TstRankDialog::okWritesTheChosenModeAndCounts()
{
    QFETCH(bool, insert);
    QFETCH(QString, above);
    QFETCH(QString, below);
    // No row expects -1, so a value that OK fails to write shows up.
    int mode = -1, up = -1, down = -1;
    QDlgGrhOptChangeDim d(&mode, &up, &down, 8, false, 40, 40);
    child<QRadioButton>(d, insert ? "radioInsert" : "radioDelete")->click();
    child<QLineEdit>(d, insert ? "LineEditInsertUp" : "LineEditDeleteUp")->setText(above);
    // In the "above" rows this sets an empty text on a field that is already empty, which must not
    // disturb the count above.
    child<QLineEdit>(d, insert ? "LineEditInsertDw" : "LineEditDeleteDw")->setText(below);
    // click() does nothing on a disabled button, in which case the result would stay 0 and the
    // next check fails.
    child<QPushButton>(d, "butOk")->click();
    QCOMPARE(d.result(), 1);
    QTEST(mode, "mode");
    QTEST(up, "up");
    QTEST(down, "down");
}

void TstRankDialog::exitWritesModeZero()
{
    int mode = 7, up = 0, down = 0;
    QDlgGrhOptChangeDim d(&mode, &up, &down, 8, false, 40, 40);
    child<QRadioButton>(d, "radioInsert")->click();
    child<QLineEdit>(d, "LineEditInsertUp")->setText("16");
    child<QPushButton>(d, "butExit")->click();
    // A dialog that never closed also has result 0; the change of mode from 7 to 0 is what proves
    // that Exit acted.
    QCOMPARE(d.result(), 0);
    QCOMPARE(mode, 0);
}

void TstRankDialog::keepColoursLock_data()
{
    QTest::addColumn<bool>("lock");
    QTest::addColumn<bool>("keepAfterClick");
    // The flag starts true, so a click that gets through turns it false; under the lock it stays
    // true.
    QTest::newRow("free") << false << false;
    QTest::newRow("locked") << true << true;
}

void TstRankDialog::keepColoursLock()
{
    QFETCH(bool, lock);
    int mode = 0, up = 0, down = 0;
    QDlgGrhOptChangeDim d(&mode, &up, &down, 8, lock, 40, 40);
    QVERIFY(d.keepRankColors);
    child<QRadioButton>(d, "radioInsert")->click();
    auto *box = child<QCheckBox>(d, "chkKeepRankColors");
    QVERIFY(box->isChecked());
    QCOMPARE(box->isEnabled(), !lock);
    // Showing the dialog lays it out, so the box has its real height when the click position is
    // worked out.
    d.show();
    // The point near the left edge lands on the check box itself, since a click in the empty space
    // beyond its label would not toggle it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QTEST(d.keepRankColors, "keepAfterClick");
}

void TstRankDialog::escapeDoesNotCloseTheDialog()
{
    // 5 is neither the 0 that Exit writes nor the 1 or 2 of OK, so any write would be noticed.
    int mode = 5, up = 0, down = 0;
    QDlgGrhOptChangeDim d(&mode, &up, &down, 8, false, 40, 40);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::keyClick(&d, Qt::Key_Escape);
    // By default a QDialog rejects on Escape and presses its default button on Return; neither may
    // happen here.
    QTest::keyClick(&d, Qt::Key_Return);
    QVERIFY(d.isVisible());
    QCOMPARE(mode, 5);
}

QTEST_MAIN(TstRankDialog)
#include "tst_rankdialog.moc"
