// The rules of each import dialog on its own: the size options with their
// proportions and limits, the area selection's tools, zoom and result, the
// colour picker's cells, the colour reduction's associations and changes,
// the source choice and the import browser's navigation and search.

#include "importtestsupport.h"
#include "support/fifowriter.h"

#include "graphictools/qdockcolorbutton.h"
#include "import/importlimits.h"
#include "import/qdlgimport.h"
#include "import/qdlgimportcolorsremap.h"
#include "import/qdlgimportfile.h"
#include "import/qdlgimportoption.h"
#include "import/qdlgimportselarea.h"
#include "import/qdlgimportselcolor.h"
#include "import/qimportsource.h"

#include "qgrhtoolsappsettings.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qpreview.h"
#include "qwgtcolorass.h"
#include "tools.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Drives the import dialogs with no user present: widgets are looked up by object name, clicked or
// filled in, and the dialog's texts, public fields and result are compared with the expected ones.
// Where a test runs exec(), it first sets a static hook for that dialog class, and the hook
// presses the button from inside the call. Message boxes go through one hook set for the whole
// run, which adds their text to a shared list that is emptied before each test row. The lookup
// gives null for an unknown name and callers mostly use the result at once, so a renamed widget
// must be renamed here too.
template <class T>
T *child(QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

QString text(QWidget &dialog, const char *name)
{
    if (auto *edit = child<QLineEdit>(dialog, name))
        return edit->text();
    if (auto *label = child<QLabel>(dialog, name))
        return label->text();
    return QStringLiteral("<none>");
}

// The messages the dialogs showed, in order.
QStringList &messages()
{
    // Built on first use and kept until the program ends, so the message hook and the tests share
    // one list whichever of them asks first.
    static QStringList list;
    return list;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the slot of the same name. A new test has to be declared among these
// slots to run at all. The slots initTestCase, init and cleanupTestCase are called by the
// framework under those exact names.
class TstImportDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void optionProportions_data();
    void optionProportions();
    void optionUntickResetsTheSize();
    void optionAdaptedKinds_data();
    void optionAdaptedKinds();
    void optionResults_data();
    void optionResults();
    void optionTargetSizes_data();
    void optionTargetSizes();

    void areaTools_data();
    void areaTools();
    void areaZoomLimits();
    void areaTraceAndEscape();
    void areaSelectedEllipse();

    void pickerCells_data();
    void pickerCells();
    void pickerClicks();

    void remapDefaultOrder();
    void remapReduceAssociations_data();
    void remapReduceAssociations();
    void remapCountRange_data();
    void remapCountRange();
    void remapTrueColourWithinTheImportBounds_data();
    void remapTrueColourWithinTheImportBounds();
    void remapSameColours();
    void remapChangeOneAssociation();
    void remapButtons_data();
    void remapButtons();

    void sourceChoice_data();
    void sourceChoice();

    void browserMachinesAndProjects();
    void browserFoldersBackForwardUp();
    void browserSearch();
    void browserOkWithoutSelection();
    void browserPictureTurnedFifo();

private:
    // Lives as long as the test object, and QTemporaryDir removes the folder with its contents
    // when it is destroyed. The browser tests share it, so each builds its files under a subfolder
    // of its own: Rx, pictures, Search and turned.
    QTemporaryDir m_dir;
};

void TstImportDialogs::initTestCase()
{
    // Moves QStandardPaths to its test locations before any dialog is built.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The lambda records the text and answers with the request's default button, so a test that
    // provokes a message goes on without a click and can check the wording afterwards.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        messages().append(r.message);
        return int(r.defaultButton);
    });
}

// Runs before each data row as well as before each plain test. That is why a check for exactly one
// message, as in optionResults, counts the messages of its own row and not those of the rows
// before it.
void TstImportDialogs::init()
{
    messages().clear();
}

// A failed check returns from its test function at once and skips the hook reset at the end. The
// picker's hook is therefore cleared here as well, along with the message hook.
void TstImportDialogs::cleanupTestCase()
{
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvExtTestHook<QDlgImportSelColor>::set(nullptr);
}

// ---------------------------------------------------------------- size options

void TstImportDialogs::optionProportions_data()
{
    QTest::addColumn<int>("srcNeedles");
    QTest::addColumn<int>("srcRanks");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    QTest::newRow("half the needles") << 240 << 100 << "ediUserAghiValue" << "120" << "50";
    QTest::newRow("truncated") << 240 << 100 << "ediUserAghiValue" << "7" << "2";
    QTest::newRow("cleared") << 240 << 100 << "ediUserAghiValue" << "" << "0";
    QTest::newRow("from the ranks") << 240 << 100 << "ediUserRanghiValue" << "25" << "60";
    QTest::newRow("negative") << 240 << 100 << "ediUserAghiValue" << "-24" << "-10";
    QTest::newRow("past 32 bits") << 3 << 2000000000 << "ediUserAghiValue" << "3000000000" << "2000000000000000000";
    QTest::newRow("source without needles") << 0 << 100 << "ediUserAghiValue" << "30" << "0";
    QTest::newRow("source without ranks") << 240 << 0 << "ediUserRanghiValue" << "5" << "0";
}

void TstImportDialogs::optionProportions()
{
    QFETCH(int, srcNeedles);
    QFETCH(int, srcRanks);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    // The first pair is the source size and fills the two edit fields; the second pair is the
    // destination size and fills the labels. The four checks below fix that order of arguments.
    QDlgImportOption dialog(srcNeedles, srcRanks, 400, 300);
    QCOMPARE(text(dialog, "ediUserAghiValue"), QString::number(srcNeedles));
    QCOMPARE(text(dialog, "ediUserRanghiValue"), QString::number(srcRanks));
    QCOMPARE(text(dialog, "labDstAghiValue"), QStringLiteral("400"));
    QCOMPARE(text(dialog, "labDstRanghiValue"), QStringLiteral("300"));
    auto *typedEdit = dialog.findChild<QLineEdit *>(field);
    typedEdit->setText(typed);
    // The row names the field that is typed into, and the result is read from its counterpart.
    const char *otherName = field == QLatin1String("ediUserAghiValue") ? "ediUserRanghiValue" : "ediUserAghiValue";
    QCOMPARE(text(dialog, otherName), other);
    // Filling in the other field must not feed back into the typed one. If it did, typing 7 would
    // give 2 ranks, and 2 ranks would turn the needles into 2 * 240 / 100 = 4 under the user's
    // fingers.
    QCOMPARE(typedEdit->text(), typed);
}

// Typing 120 needles first brings the ranks to 50, so the later check for 240 and 100 proves a
// real reset to the source size and not fields that were never changed.
void TstImportDialogs::optionUntickResetsTheSize()
{
    QDlgImportOption dialog(240, 100, 400, 300);
    child<QLineEdit>(dialog, "ediUserAghiValue")->setText(QStringLiteral("120"));
    child<QCheckBox>(dialog, "chkProporzioni")->click();
    QVERIFY(!child<QCheckBox>(dialog, "chkProporzioni")->isChecked());
    QCOMPARE(text(dialog, "ediUserAghiValue"), QStringLiteral("240"));
    QCOMPARE(text(dialog, "ediUserRanghiValue"), QStringLiteral("100"));
    // Now the two are independent.
    child<QLineEdit>(dialog, "ediUserAghiValue")->setText(QStringLiteral("17"));
    // With the proportions still in force, 17 needles would have given 17 * 100 / 240 = 7 ranks.
    QCOMPARE(text(dialog, "ediUserRanghiValue"), QStringLiteral("100"));
}

// An adapted side takes the destination's size and the other side keeps the source's. From 240 by
// 100 to 400 by 300, adapting the needles alone gives 400 by 100 and adapting the ranks alone
// gives 240 by 300.
void TstImportDialogs::optionAdaptedKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("needles");
    QTest::addColumn<QString>("ranks");
    QTest::newRow("needles and ranks") << "radAdattaTutto" << "400" << "300";
    QTest::newRow("needles") << "radAdattaAghi" << "400" << "100";
    QTest::newRow("ranks") << "radAdattaRanghi" << "240" << "300";
}

void TstImportDialogs::optionAdaptedKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, needles);
    QFETCH(QString, ranks);
    QDlgImportOption dialog(240, 100, 400, 300);
    auto *radio = dialog.findChild<QRadioButton *>(kind);
    // The three kinds of adapting stay disabled until the adapted size itself is chosen, so the
    // order of clicks matters: radAdattaDim first, then the kind.
    QVERIFY(!radio->isEnabled());
    child<QRadioButton>(dialog, "radAdattaDim")->click();
    QVERIFY(radio->isEnabled());
    // Choosing the adapted size also locks the user's fields and the proportions box, so the two
    // ways of giving a size cannot be mixed.
    QVERIFY(!child<QLineEdit>(dialog, "ediUserAghiValue")->isEnabled());
    QVERIFY(!child<QCheckBox>(dialog, "chkProporzioni")->isEnabled());
    QVERIFY(!child<QRadioButton>(dialog, "radUserDim")->isChecked());
    radio->click();
    QCOMPARE(text(dialog, "labDstAghiValue"), needles);
    QCOMPARE(text(dialog, "labDstRanghiValue"), ranks);
    // Back to the user size: the adapted result stays as it is shown.
    child<QRadioButton>(dialog, "radUserDim")->click();
    QVERIFY(child<QLineEdit>(dialog, "ediUserAghiValue")->isEnabled());
    QVERIFY(!radio->isEnabled());
    QCOMPARE(text(dialog, "labDstAghiValue"), needles);
}

// The proportions add 0x20 to the user size's 0x11, giving 0x31, and the three kinds add 0x200,
// 0x400 or 0x800 to 0x101. An invalid QSize() marks the rows that must write no user size. In the
// refused row of 60000 by 60000 the product is 3600000000 cells, more than a signed 32-bit number
// holds, so a limit on cells has to be worked out in a wider type.
void TstImportDialogs::optionResults_data()
{
    QTest::addColumn<QString>("choice");     // user, user-free, or an adapted radio
    QTest::addColumn<QString>("needles");
    QTest::addColumn<QString>("ranks");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QSize>("userSize");
    QTest::newRow("user size, proportions kept") << "user" << "50" << "20" << 1 << 0x31 << QSize(50, 20);
    QTest::newRow("user size, free") << "user-free" << "50" << "99" << 1 << 0x11 << QSize(50, 99);
    QTest::newRow("adapt needles and ranks") << "radAdattaTutto" << "" << "" << 1 << 0x301 << QSize();
    QTest::newRow("adapt needles") << "radAdattaAghi" << "" << "" << 1 << 0x501 << QSize();
    QTest::newRow("adapt ranks") << "radAdattaRanghi" << "" << "" << 1 << 0x901 << QSize();
    QTest::newRow("no needles") << "user-free" << "" << "20" << 0 << 0 << QSize();
    QTest::newRow("negative ranks") << "user-free" << "10" << "-3" << 0 << 0 << QSize();
    QTest::newRow("needles past the limit") << "user-free" << "70000" << "10" << 0 << 0 << QSize();
    QTest::newRow("cells past the limit") << "user-free" << "60000" << "60000" << 0 << 0 << QSize();
    QTest::newRow("text that is no number") << "user-free" << "abc" << "10" << 0 << 0 << QSize();
}

void TstImportDialogs::optionResults()
{
    QFETCH(QString, choice);
    QFETCH(QString, needles);
    QFETCH(QString, ranks);
    QFETCH(int, result);
    QFETCH(int, flags);
    QFETCH(QSize, userSize);
    QDlgImportOption dialog(200, 80, 400, 300);
    // In the "user" rows the ranks are not typed. They follow from the proportions of the 200 by
    // 80 source, where 50 needles give 50 * 80 / 200 = 20. The "user-free" rows untick the box
    // first, because unticking resets both fields and would wipe out what was typed before it.
    if (choice.startsWith(QLatin1String("user"))) {
        if (choice == QLatin1String("user-free"))
            child<QCheckBox>(dialog, "chkProporzioni")->click();
        child<QLineEdit>(dialog, "ediUserAghiValue")->setText(needles);
        if (choice == QLatin1String("user-free"))
            child<QLineEdit>(dialog, "ediUserRanghiValue")->setText(ranks);
    } else {
        child<QRadioButton>(dialog, "radAdattaDim")->click();
        dialog.findChild<QRadioButton *>(choice)->click();
    }
    // The hook has to be in place before exec, because it is what presses OK. It is taken away
    // again before the checks, since a failed QCOMPARE leaves the function and would leave the
    // hook set for the next row.
    QOrvExtTestHook<QDlgImportOption>::set([](QDlgImportOption &d) { return importtest::press(d, "butOk"); });
    const int answer = dialog.exec();
    QOrvExtTestHook<QDlgImportOption>::set(nullptr);
    QCOMPARE(answer, result);
    if (result == 0) {
        // Refused with a reason; nothing written.
        QCOMPARE(int(messages().size()), 1);
        QVERIFY2(messages().first().contains(QStringLiteral("non valide")), qPrintable(messages().first()));
        QVERIFY(dialog.userDim);
        QCOMPARE(dialog.userNeedles, 0);
        return;
    }
    QVERIFY(messages().isEmpty());
    QCOMPARE(dialog.sizeFlags(), flags);
    if (userSize.isValid()) {
        QVERIFY(dialog.userDim);
        QCOMPARE(QSize(dialog.userNeedles, dialog.userRanks), userSize);
    } else {
        // An adapted size leaves userNeedles at 0, so code that reads the result must look at
        // userDim before it uses the user's numbers.
        QVERIFY(!dialog.userDim);
        QCOMPARE(dialog.userNeedles, 0);
    }
}

// The sizes come out of the flags side by side: 0x501 takes 240 needles from the destination and
// keeps 40 ranks of the source, while 0x901 keeps 100 and takes 500. Flags with neither a user
// size nor a kind of adapting, as 0x101 and 0x2, return the source size unchanged.
void TstImportDialogs::optionTargetSizes_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QSize>("target");
    QTest::newRow("adapt needles") << 0x501 << QSize(240, 40);
    QTest::newRow("adapt ranks") << 0x901 << QSize(100, 500);
    QTest::newRow("adapt all") << 0x301 << QSize(240, 500);
    QTest::newRow("user size") << 0x11 << QSize(50, 20);
    QTest::newRow("user size, proportions") << 0x31 << QSize(50, 20);
    QTest::newRow("adapted without a kind") << 0x101 << QSize(100, 40);
    QTest::newRow("area cut out") << 0x2 << QSize(100, 40);
}

void TstImportDialogs::optionTargetSizes()
{
    QFETCH(int, flags);
    QFETCH(QSize, target);
    // A static function, so no dialog is needed. The three sizes share no number on either side
    // (100, 50, 240 and 40, 20, 500), so a side taken from the wrong size cannot pass unseen.
    QCOMPARE(QDlgImportOption::targetSize(flags, QSize(100, 40), QSize(50, 20), QSize(240, 500)), target);
}

// ---------------------------------------------------------------- area selection

namespace {

// Holds one engine document for the length of a test: the constructor makes it from the picture
// and the destructor releases it. Declare the fixture before the dialog that uses it, so that the
// dialog is destroyed first and does not outlive its document. Keep it local and do not copy it,
// as a copy would release the same document a second time.
struct AreaFixture
{
    QImage picture = importtest::bands(40, 30, {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(9, 9, 9)});
    int doc = -1;
    quint32 histogram[256] = {};
    AreaFixture() { doc = QImportSource::makeEngineDocument(picture, histogram, 0, 0); }
    ~AreaFixture() { ToolsDeallocDocument(doc); }
    // Each call makes a new clone of the document's current plane, so the bitmap given to the
    // dialog is not the document's own handle.
    HBITMAP bitmap() const { return ToolsCloneDib(ToolsGetCurrentPlaneDIB(doc)); }
};

// QTest::mouseMove has no argument for a held button, so the move is built by hand: no button for
// the event itself, but the left one in the state of the buttons. sendEvent delivers it before
// returning, which keeps the order press, move, release. Positions are in the widget's own
// coordinates.
void drag(QWidget *on, QPoint from, QPoint to)
{
    QTest::mousePress(on, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), on->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(on, &move);
    QTest::mouseRelease(on, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

// Each row gives the buttons to click and the state that must follow. Clicking the same tool twice
// turns it off, so tool and operation go back to 0, yet the preview's control point type stays at
// 1. Clicking a second tool replaces the first without a click to switch it off.
void TstImportDialogs::areaTools_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("areaOperation");
    QTest::addColumn<int>("ctrlType");
    QTest::addColumn<QString>("checked");
    QTest::newRow("rectangle") << QStringList{"butSelRect"} << 1 << 1 << 1 << "butSelRect";
    QTest::newRow("free hand") << QStringList{"butSelFree"} << 2 << 4 << 2 << "butSelFree";
    QTest::newRow("ellipse") << QStringList{"butSelEll"} << 28 << 7 << 3 << "butSelEll";
    QTest::newRow("circle") << QStringList{"butSelCircle"} << 29 << 10 << 4 << "butSelCircle";
    QTest::newRow("rectangle twice: off") << QStringList{"butSelRect", "butSelRect"} << 0 << 0 << 1 << "";
    QTest::newRow("ellipse then circle") << QStringList{"butSelEll", "butSelCircle"} << 29 << 10 << 4
                                         << "butSelCircle";
}

void TstImportDialogs::areaTools()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, tool);
    QFETCH(int, areaOperation);
    QFETCH(int, ctrlType);
    QFETCH(QString, checked);
    AreaFixture f;
    // The first argument is the kind of source. With 1, as here, the gauge fields are hidden; with
    // 2, as in areaZoomLimits, the gauge is shown with the value passed in.
    QDlgImportSelArea dialog(1, 0, 0, 40, 30, f.picture, f.doc, f.bitmap());
    for (const QString &name : clicks)
        dialog.findChild<QToolButton *>(name)->click();
    QCOMPARE(dialog.currentTool, tool);
    QCOMPARE(dialog.toolSettings()->TP_areaOperation(), areaOperation);
    QCOMPARE(int(dialog.toolSettings()->idTool()), tool);
    QCOMPARE(dialog.preview()->ctrlPointType(), ctrlType);
    // Goes through all the tool buttons and not just the clicked ones, so a tool left checked
    // beside the new one fails the row.
    for (QToolButton *b : dialog.findChildren<QToolButton *>())
        QCOMPARE(b->isChecked(), b->objectName() == checked);
    // The selection by colour stays out of reach; a picture source shows no gauge.
    QVERIFY(!child<QToolButton>(dialog, "butSelCol")->isEnabled());
    QVERIFY(!child<QToolButton>(dialog, "butSelCols")->isEnabled());
    QVERIFY(child<QLineEdit>(dialog, "edrGauge")->isHidden());
    QVERIFY(child<QLineEdit>(dialog, "edrCad")->isHidden());
    QCOMPARE(text(dialog, "edrAghi"), QStringLiteral("40"));
}

// The zoom moves in steps of 0.5 between 0.50 and 16.00, and a click at either end changes
// nothing.
void TstImportDialogs::areaZoomLimits()
{
    AreaFixture f;
    QDlgImportSelArea dialog(2, 28, 8, 40, 30, f.picture, f.doc, f.bitmap());
    QVERIFY(!child<QLineEdit>(dialog, "edrGauge")->isHidden());
    QCOMPARE(text(dialog, "edrGauge"), QStringLiteral("28"));
    QCOMPARE(text(dialog, "zoomValue"), QStringLiteral("1.00"));
    auto *minus = child<QPushButton>(dialog, "butZoomM");
    auto *plus = child<QPushButton>(dialog, "butZoomP");
    minus->click();
    QCOMPARE(text(dialog, "zoomValue"), QStringLiteral("0.50"));
    minus->click();
    QCOMPARE(text(dialog, "zoomValue"), QStringLiteral("0.50"));
    // From 0.50, 29 clicks add 14.5 and reach 15.00. The last steps are then checked one by one,
    // so the stop at 16.00 is seen both on reaching it and on the click after it.
    for (int i = 0; i < 29; ++i)
        plus->click();
    QCOMPARE(text(dialog, "zoomValue"), QStringLiteral("15.00"));
    plus->click();
    QCOMPARE(text(dialog, "zoomValue"), QStringLiteral("15.50"));
    plus->click();
    QCOMPARE(text(dialog, "zoomValue"), QStringLiteral("16.00"));
    plus->click();
    QCOMPARE(text(dialog, "zoomValue"), QStringLiteral("16.00"));
    // The picture grows with the zoom.
    QCOMPARE(dialog.preview()->size(), QSize(640, 480));
}

void TstImportDialogs::areaTraceAndEscape()
{
    AreaFixture f;
    QDlgImportSelArea dialog(1, 0, 0, 40, 30, f.picture, f.doc, f.bitmap());
    auto *ok = child<QPushButton>(dialog, "butOk");
    QVERIFY(!ok->isEnabled());
    // A trace of no width but some height allows OK.
    QMetaObject::invokeMethod(&dialog, "slot_updateTraceDimensions", Q_ARG(QSize, QSize(0, 5)));
    QVERIFY(ok->isEnabled());
    QCOMPARE(text(dialog, "heightValue"), QStringLiteral("5"));
    // Only when both sides are 0 does the OK button go off again: 0 by 5 counts as a trace, 0 by 0
    // does not.
    QMetaObject::invokeMethod(&dialog, "slot_updateTraceDimensions", Q_ARG(QSize, QSize(0, 0)));
    QVERIFY(!ok->isEnabled());

    child<QToolButton>(dialog, "butSelRect")->click();
    drag(dialog.preview(), QPoint(3, 4), QPoint(12, 9));
    QVERIFY(ok->isEnabled());
    QVERIFY(text(dialog, "widthValue").toInt() > 0);
    // Escape drops the trace: the sizes go back to 0, OK is disabled again and the preview gives
    // up its selection bitmap. All of these must change together, or OK could be pressed for an
    // area that is no longer there.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(text(dialog, "widthValue"), QStringLiteral("0"));
    QCOMPARE(text(dialog, "heightValue"), QStringLiteral("0"));
    QVERIFY(!ok->isEnabled());
    QVERIFY(!dialog.preview()->bmpSelArea());
    // OK without a selection does nothing.
    QMetaObject::invokeMethod(&dialog, "slot_butOkClicked");
    QCOMPARE(dialog.result(), 0);
}

void TstImportDialogs::areaSelectedEllipse()
{
    AreaFixture f;
    QDlgImportSelArea dialog(1, 0, 0, 40, 30, f.picture, f.doc, f.bitmap());
    // The tool must be chosen before the drag, since it decides what the drag traces.
    child<QToolButton>(dialog, "butSelEll")->click();
    drag(dialog.preview(), QPoint(10, 6), QPoint(29, 21));
    // OK is pressed from inside exec, and the hook is removed before the first check so that a
    // failure does not carry it into another test.
    QOrvExtTestHook<QDlgImportSelArea>::set([](QDlgImportSelArea &d) { return importtest::press(d, "butOk"); });
    const int answer = dialog.exec();
    QOrvExtTestHook<QDlgImportSelArea>::set(nullptr);
    QCOMPARE(answer, 1);
    QCOMPARE(dialog.ctrlPointType, 3);
    QVERIFY(dialog.areaSelected);
    // The area's own picture: its cells are the source's from its origin on.
    QVERIFY(!dialog.image.isNull());
    QVERIFY(dialog.image.width() < 40 && dialog.image.height() < 30);
    const QPoint o = dialog.areaOrigin;
    // The drag starts at (10, 6). The origin may lie one cell before that on each side, and the
    // cell by cell comparison below uses the origin the dialog reports and not the start of the
    // drag.
    QVERIFY(o.x() >= 9 && o.y() >= 5);
    for (int y = 0; y < dialog.image.height(); ++y)
        for (int x = 0; x < dialog.image.width(); ++x)
            QCOMPARE(dialog.image.pixel(x, y), f.picture.pixel(o.x() + x, o.y() + y));
    // The control points now address the area's cells: the box starts at 0.
    QCOMPARE(ToolsGetControlPointsCount(f.doc, 3), 4);
    // Both start at -1, which no check below expects, so a call that returns 0 but writes nothing
    // is still caught.
    int x = -1, y = -1;
    QCOMPARE(ToolsGetControlPointsAt(f.doc, 3, 0, &x, &y), 0);
    QCOMPARE(QPoint(x, y), QPoint(0, 0));
    QCOMPARE(ToolsGetControlPointsAt(f.doc, 3, 3, &x, &y), 0);
    // The far corner is the width and height themselves, one past the last cell and not the last
    // cell's own index.
    QCOMPARE(QPoint(x, y), QPoint(dialog.image.width(), dialog.image.height()));
}

// ---------------------------------------------------------------- colour picker

void TstImportDialogs::pickerCells_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("users");
    QTest::addColumn<QVector<int>>("shown");    // palette numbers in cell order
    QTest::addColumn<QVector<QPoint>>("cells"); // (column, row) of the first cells
    QTest::newRow("six user colours")
        << 12 << QVector<int>{1, 2, 5, 6, 9, 10} << QVector<int>{1, 2, 5, 6, 9, 10}
        << QVector<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}};
    QVector<int> all;
    for (int i = 0; i < 300; ++i)
        all << i;
    QVector<int> upTo254;
    for (int i = 0; i < 255; ++i)
        upTo254 << i;
    QTest::newRow("300 colours") << 300 << all << upTo254 << QVector<QPoint>{{0, 0}, {1, 0}};
    QTest::newRow("no user colour") << 5 << QVector<int>{} << QVector<int>{} << QVector<QPoint>{};
}

void TstImportDialogs::pickerCells()
{
    QFETCH(int, count);
    QFETCH(QVector<int>, users);
    QFETCH(QVector<int>, shown);
    QFETCH(QVector<QPoint>, cells);
    // The picker gets a pointer to the setting, so the setting is declared first and outlives it.
    QMacSetting setting = importtest::settingWith(count, users, importtest::distinctColour);
    QDlgImportSelColor picker(&setting);
    QCOMPARE(picker.windowTitle(), QStringLiteral("Colori"));
    QVERIFY(picker.windowFlags() & Qt::WindowCloseButtonHint);
    // True even in the row without a user colour, where the list of buttons stays empty. The
    // return value says that there was a setting to read, not that any colours were found;
    // pickerClicks shows false for a null setting.
    QVERIFY(picker.fillColors());
    const QList<QDockColorButton *> buttons = picker.buttons();
    QCOMPARE(buttons.size(), shown.size());
    auto *grid = picker.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(int(buttons[i]->indexColor()), shown[i]);
        QCOMPARE(buttons[i]->rgb(), setting.colorRgb(0, shown[i]));
        QCOMPARE(buttons[i]->size(), QSize(32, 32));
        // A row may list fewer cells than there are buttons, as the one with 300 colours does with
        // two. Number, colour and size are checked for all buttons, the place in the grid just for
        // those listed.
        if (i < cells.size()) {
            int row = 0, column = 0, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(buttons[i]), &row, &column, &rs, &cs);
            QCOMPARE(QPoint(column, row), cells[i]);
        }
    }
}

void TstImportDialogs::pickerClicks()
{
    // The user colours are 1, 3 and 4, so button 1 in the list stands for palette colour 3.
    QMacSetting setting = importtest::settingWith(8, {1, 3, 4}, importtest::distinctColour);
    {
        QDlgImportSelColor picker(&setting);
        picker.fillColors();
        QDockColorButton *three = picker.buttons().at(1);
        // Ctrl marks the colour and chooses nothing.
        QTest::mouseClick(three, Qt::LeftButton, Qt::ControlModifier);
        QVERIFY(!picker.selectedButton);
        QCOMPARE(picker.result(), 0);
        // Ctrl and click sets the protected mark but leaves the picker open with no choice. The
        // plain click that follows shows that a marked colour can still be chosen.
        QVERIFY(three->styleFlags() & QDockColorButton::eProtected);
        QTest::mouseClick(three, Qt::LeftButton);
        QCOMPARE(picker.selectedButton, three);
        QCOMPARE(picker.result(), 1);
    }
    {
        // A new picker, because the first one already holds a chosen button and a result of 1.
        QDlgImportSelColor picker(&setting);
        picker.fillColors();
        picker.reject(); // the title bar's close button
        QCOMPARE(picker.result(), 0);
        QVERIFY(!picker.selectedButton);
    }
    // Without a setting the picker can still be built; filling it reports false and adds no
    // buttons.
    QDlgImportSelColor empty(nullptr);
    QVERIFY(!empty.fillColors());
    QVERIFY(empty.buttons().isEmpty());
}

// ---------------------------------------------------------------- colour remapping

void TstImportDialogs::remapDefaultOrder()
{
    const QVector<int> &order = QDlgImportColorsRemap::defaultOrder();
    QCOMPARE(int(order.size()), 256);
    QCOMPARE(order.mid(0, 10), (QVector<int>{1, 6, 11, 16, 21, 26, 31, 36, 41, 2}));
    QCOMPARE(order.mid(36, 9), (QVector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45}));
    QCOMPARE(int(order.mid(45).count(0)), 211);
    QVector<int> sorted = order.mid(0, 45);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 45; ++i)
        QCOMPARE(sorted[i], i + 1);
}

// The rows take their machine colours from the default order, leaving out numbers that are not
// user colours: without 6 the third row gets 16. Numbers above 45 are not in the order, so users
// 1, 50, 51 and 52 give a single row even though three colours are asked for.
void TstImportDialogs::remapReduceAssociations_data()
{
    QTest::addColumn<QVector<int>>("users");
    QTest::addColumn<QVector<int>>("machineColours"); // the rows' colours, in row order
    QTest::newRow("first of the order") << QVector<int>{1, 6, 11, 50, 51} << QVector<int>{1, 6, 11};
    QTest::newRow("a colour of the order that is no user colour")
        << QVector<int>{1, 11, 16, 50, 51} << QVector<int>{1, 11, 16};
    QTest::newRow("the order runs out") << QVector<int>{1, 50, 51, 52} << QVector<int>{1};
}

void TstImportDialogs::remapReduceAssociations()
{
    QFETCH(QVector<int>, users);
    QFETCH(QVector<int>, machineColours);
    QMacSetting setting = importtest::settingWith(60, users, importtest::distinctColour);
    QImage picture = importtest::bands(30, 4, {qRgb(250, 0, 0), qRgb(0, 250, 0), qRgb(0, 0, 250)});
    QDlgImportColorsRemap dialog(&setting, &picture, false, 0, -1, false, false);
    auto *spin = child<QSpinBox>(dialog, "spinNColors");
    // At most one colour fewer than the user colours can be asked for. The shortest list here has
    // four, which still allows the 3 set below; a spin box would cut a higher value down to its
    // maximum without a word.
    QCOMPARE(spin->maximum(), int(users.size()) - 1);
    spin->setValue(3);
    QVERIFY(!child<QPushButton>(dialog, "butOk")->isEnabled());
    child<QPushButton>(dialog, "butReduce")->click();
    QVERIFY(child<QPushButton>(dialog, "butOk")->isEnabled());
    QCOMPARE(spin->value(), 3);
    const QList<QWgtColorAss *> rows = dialog.rows();
    QCOMPARE(rows.size(), machineColours.size());
    HBITMAP result = dialog.resultBitmap();
    QVERIFY(result);
    QCOMPARE(QSize(result->width, result->height), QSize(30, 4));
    for (int i = 0; i < rows.size(); ++i) {
        const int index = rows[i]->indexColor();
        const QRgb machine = setting.colorRgb(0, machineColours[i]);
        QCOMPARE(rows[i]->description(), QString::number(machineColours[i]));
        QCOMPARE(rows[i]->gradientTo().rgb(), machine);
        QCOMPARE(dialog.associations()[index], uint(machine));
        // Alpha is forced to opaque on both sides, so the colour table is compared by red, green
        // and blue alone.
        QCOMPARE(result->colors[index] | 0xff000000u, machine | 0xff000000u);
        // The rows stand in rising order of their index in the reduced picture, and no index has
        // two rows.
        if (i > 0)
            QVERIFY(index > rows[i - 1]->indexColor());
    }
    // Indexes without a row keep an empty association.
    int set = 0;
    for (uint a : dialog.associations())
        set += a != 0;
    // An association of 0 means that the index has none, so counting the others must give the
    // number of rows. This catches an entry left behind for an index that has no row.
    QCOMPARE(set, int(rows.size()));
    // Every band of the picture became one colour.
    const QImage out = OrvDibToImage(result);
    QSet<int> used;
    for (int x = 0; x < 30; ++x)
        used.insert(out.pixelIndex(x, 2));
    // Indexes are counted and not colours. Reducing to three therefore gives three indexes even in
    // the row where just one of them received a machine colour.
    QCOMPARE(int(used.size()), 3);
}

// The maximum is the number of user colours less one, and the minimum is 2 unless the maximum is
// lower: 30 colours give 2 to 29, and two give 1 to 1. With one colour or none the range ends at 0
// or -1, and the reduction is refused with a message.
void TstImportDialogs::remapCountRange_data()
{
    QTest::addColumn<int>("users");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("refused");
    QTest::newRow("thirty user colours") << 30 << 2 << 29 << false;
    QTest::newRow("three") << 3 << 2 << 2 << false;
    QTest::newRow("two") << 2 << 1 << 1 << false;
    QTest::newRow("one") << 1 << 0 << 0 << true;
    QTest::newRow("none") << 0 << -1 << -1 << true;
}

void TstImportDialogs::remapCountRange()
{
    QFETCH(int, users);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, refused);
    QVector<int> list;
    for (int i = 0; i < users; ++i)
        list << i + 1;
    QMacSetting setting = importtest::settingWith(40, list, importtest::distinctColour);
    QImage picture = importtest::bands(10, 2, {qRgb(1, 2, 3), qRgb(100, 2, 3)});
    QDlgImportColorsRemap dialog(&setting, &picture, false, 0, -1, false, false);
    auto *spin = child<QSpinBox>(dialog, "spinNColors");
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    // The box starts at its maximum, so pressing the reduce button straight away asks for as many
    // colours as are allowed.
    QCOMPARE(spin->value(), maximum);
    child<QPushButton>(dialog, "butReduce")->click();
    QCOMPARE(bool(dialog.resultBitmap()), !refused);
    QCOMPARE(messages(), refused ? QStringList{QStringLiteral("Numero Colori di riduzione non valido")}
                                 : QStringList());
}

// The limit itself is still accepted, and one needle more is refused.
void TstImportDialogs::remapTrueColourWithinTheImportBounds_data()
{
    QTest::addColumn<int>("needles");
    QTest::addColumn<bool>("reduced");
    QTest::newRow("as wide as a drawing may be") << int(ImportLimits::maxNeedles) << true;
    QTest::newRow("one needle wider") << int(ImportLimits::maxNeedles) + 1 << false;
}

void TstImportDialogs::remapTrueColourWithinTheImportBounds()
{
    QFETCH(int, needles);
    QFETCH(bool, reduced);
    // A row of more colours than 256: reduced in true colour, but only
    // within the sizes the import takes.
    QImage picture(needles, 1, QImage::Format_RGB32);
    // Red takes the low byte of x and green the next one, so neighbours always differ and the
    // colours run well past 256: x = 300 is 256 + 44 and gives red 44, green 1.
    for (int x = 0; x < needles; ++x)
        picture.setPixel(x, 0, qRgb(x & 0xff, (x >> 8) & 0xff, 7));
    QMacSetting setting = importtest::settingWith(8, {1, 2, 3, 4}, importtest::distinctColour);
    QDlgImportColorsRemap dialog(&setting, &picture, false, 0, -1, false, false);
    child<QPushButton>(dialog, "butReduce")->click();
    QCOMPARE(bool(dialog.resultBitmap()), reduced);
    // The dialog takes the oversized picture without complaint. The refusal comes at the
    // reduction, with a message and no result bitmap.
    QCOMPARE(messages(), reduced ? QStringList() : QStringList{QStringLiteral("Riduzione colori fallita")});
}

// Covers keeping a project's own colours. The result must look exactly like the picture, while
// each row names the machine colour that the paste will use. The two differ for the sixth band
// alone, whose colour is not one of the machine's.
void TstImportDialogs::remapSameColours()
{
    QMacSetting setting = importtest::settingWith(10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, importtest::distinctColour);
    // A project's plane as the preview takes it: the machine's palette
    // indexes on its colour table, bands of colours 0, 5, 6, 8 and 9, and a
    // sixth band in a colour that is none of the machine's, next to colour 6.
    const QVector<int> colours{9, 0, 8, 5, 6, 200};
    QVector<QRgb> table = setting.palettePlane(0);
    const QRgb six = importtest::distinctColour(6);
    // One step of red away from colour 6, so 6 is the number expected for this colour although the
    // colour itself must be kept as it is.
    table[200] = qRgb(qRed(six) + 1, qGreen(six), qBlue(six));
    QImage picture(60, 3, QImage::Format_Indexed8);
    picture.setColorTable(table);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, uint(colours[x / 10]));
    // The machine colour the paste gives each of the picture's colours.
    const QHash<QRgb, int> pasted{{table[0], 0}, {table[5], 5}, {table[6], 6},
                                  {table[8], 8}, {table[9], 9}, {table[200], 6}};

    // The button for keeping the same colours depends on the sixth argument: hidden with false
    // here, shown with true in the dialog below.
    QDlgImportColorsRemap noProject(&setting, &picture, false, 0, -1, false, false);
    QVERIFY(child<QPushButton>(noProject, "butSameCol")->isHidden());

    QDlgImportColorsRemap dialog(&setting, &picture, false, 0, -1, true, false);
    QVERIFY(!child<QPushButton>(dialog, "butSameCol")->isHidden());
    child<QPushButton>(dialog, "butSameCol")->click();
    QVERIFY(child<QPushButton>(dialog, "butOk")->isEnabled());
    QCOMPARE(child<QSpinBox>(dialog, "spinNColors")->value(), 6);
    // The result is the reduced picture with its own colours: every cell in
    // the colour it has in the picture.
    const QImage out = OrvDibToImage(dialog.resultBitmap());
    QCOMPARE(out.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(out.pixel(x, y), picture.pixel(x, y));
    // One plain (not graded) row per colour: the picture's colour at that
    // index, named by the machine colour the paste gives it.
    QSet<QRgb> rowColours;
    for (QWgtColorAss *row : dialog.rows()) {
        const int i = row->indexColor();
        const QRgb own = out.color(i);
        QCOMPARE(row->rgb(), own);
        QCOMPARE(row->gradientFrom().rgb(), own);
        // Both ends of the gradient are the picture's own colour, which is what makes the row
        // plain. After an ordinary reduction the far end is the machine colour instead.
        QCOMPARE(row->gradientTo().rgb(), own);
        QCOMPARE(dialog.associations()[i] | 0xff000000u, own);
        QVERIFY(pasted.contains(own));
        // For the sixth band the row shows the picture's own colour but is named "6".
        QCOMPARE(row->description(), QString::number(pasted.value(own)));
        rowColours.insert(own);
    }
    QCOMPARE(int(dialog.rows().size()), 6);
    QCOMPARE(int(rowColours.size()), 6);
    // The result box shows the picture unreduced, as it is pasted.
    auto *box = child<QPreview>(dialog, "labDstImage");
    const QImage seen = box->grab().toImage();
    const float zoom = box->m_fZoom;
    // Samples the middle of each band: x starts at 5 and goes on by 10. Adding half a cell before
    // scaling hits the centre of the cell; at a zoom of 4, cell 5 in row 1 would be read at pixel
    // (22, 6).
    for (int x = 5; x < picture.width(); x += 10)
        QCOMPARE(seen.pixel(int((x + 0.5f) * zoom), int(1.5f * zoom)), picture.pixel(x, 1));
}

// Three colours out of the users 1, 2, 3, 6, 11, 16 and 20 give rows for machine colours 1, 6 and
// 11. The middle one is changed to 20, and the change must reach the row, the association, the
// colour table and the visible result.
void TstImportDialogs::remapChangeOneAssociation()
{
    QMacSetting setting = importtest::settingWith(32, {1, 2, 3, 6, 11, 16, 20}, importtest::distinctColour);
    QImage picture = importtest::bands(30, 3, {qRgb(250, 0, 0), qRgb(0, 250, 0), qRgb(0, 0, 250)});
    QDlgImportColorsRemap dialog(&setting, &picture, false, 0, -1, false, false);
    child<QSpinBox>(dialog, "spinNColors")->setValue(3);
    child<QPushButton>(dialog, "butReduce")->click();
    QWgtColorAss *row = dialog.rows().at(1);
    const int index = row->indexColor();
    // The picker answers with machine colour 20.
    int offered = 0;
    // Runs inside the mouse click below, in place of a user at the picker. It notes how many
    // colours are offered, picks number 20 and returns the picker's result. The count is captured
    // by reference, so the hook must be replaced or cleared before this function ends.
    QOrvExtTestHook<QDlgImportSelColor>::set([&offered](QDlgImportSelColor &picker) {
        offered = int(picker.buttons().size());
        for (QDockColorButton *b : picker.buttons())
            if (b->indexColor() == 20)
                b->emitLeftSelection();
        return picker.result();
    });
    QTest::mouseClick(row, Qt::LeftButton);
    QCOMPARE(offered, 7);
    const QRgb twenty = setting.colorRgb(0, 20);
    // Reads the same row widget as before the click, so the test relies on the dialog updating the
    // row in place and not building the rows anew.
    QCOMPARE(row->description(), QStringLiteral("20"));
    QCOMPARE(row->gradientTo().rgb(), twenty);
    QCOMPARE(dialog.associations()[index], uint(twenty));
    QCOMPARE(dialog.resultBitmap()->colors[index] | 0xff000000u, twenty | 0xff000000u);
    // What the user sees: the band of the picture that had that colour
    // shows colour 20 in the result box.
    auto *result = child<QPreview>(dialog, "labDstImage");
    const QImage shown = result->grab().toImage();
    // Finds the first cell in row 1 that uses the changed index. The order of the reduced colours
    // need not follow the order of the bands, so the place to sample has to be searched for.
    const int band = [&] {
        const QImage out = OrvDibToImage(dialog.resultBitmap());
        for (int x = 0; x < 30; ++x)
            if (out.pixelIndex(x, 1) == index)
                return x;
        return -1;
    }();
    QVERIFY(band >= 0);
    const float zoom = result->m_fZoom;
    QCOMPARE(shown.pixel(int((band + 0.5f) * zoom), int(1.5f * zoom)), twenty);

    // A picker closed without a colour changes nothing.
    QOrvExtTestHook<QDlgImportSelColor>::set([](QDlgImportSelColor &picker) { return picker.result(); });
    QTest::mouseClick(dialog.rows().at(0), Qt::LeftButton);
    QCOMPARE(row->description(), QStringLiteral("20"));
    QCOMPARE(dialog.rows().at(0)->description(), QStringLiteral("1"));
    QOrvExtTestHook<QDlgImportSelColor>::set(nullptr);
}

// Back has a result of its own, 2, so the caller can tell going back from leaving with 0. OK is
// disabled before a reduction, and exec must then give 0 and not 1.
void TstImportDialogs::remapButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Back") << "butBack" << 2;
    QTest::newRow("Exit") << "butExit" << 0;
    QTest::newRow("OK before any reduction") << "butOk" << 0;
}

void TstImportDialogs::remapButtons()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QMacSetting setting = importtest::settingWith(8, {1, 2, 3}, importtest::distinctColour);
    QImage picture = importtest::bands(4, 4, {qRgb(1, 1, 1)});
    QDlgImportColorsRemap dialog(&setting, &picture, false, 0, -1, false, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Riduzione Colori"));
    QCOMPARE(text(dialog, "labSrcNAghi"), QStringLiteral("4"));
    QCOMPARE(text(dialog, "labDstNRanghi"), QStringLiteral("4"));
    QVERIFY(child<QRadioButton>(dialog, "raCilindro")->isHidden());
    // The guide's title on the help button is shown whole, over no other button.
    const QPushButton *help = child<QPushButton>(dialog, "butHelp");
    QCOMPARE(help->text(), QStringLiteral("Guida: Riassegna colori"));
    // A button narrower than its size hint would cut off its text.
    QVERIFY(help->width() >= help->sizeHint().width());
    for (const char *other : {"butBack", "butSameCol", "butOk"})
        QVERIFY2(!help->geometry().intersects(child<QPushButton>(dialog, other)->geometry()), other);
    QVERIFY(!child<QPushButton>(dialog, "butBack")->geometry().intersects(
        child<QPushButton>(dialog, "butSameCol")->geometry()));
    // Kept in a local variable because the hook captures it by reference and reads it during exec.
    const QByteArray name = button.toLatin1();
    QOrvExtTestHook<QDlgImportColorsRemap>::set(
        [&name](QDlgImportColorsRemap &d) { return importtest::press(d, name.constData()); });
    QCOMPARE(dialog.exec(), result);
    QOrvExtTestHook<QDlgImportColorsRemap>::set(nullptr);
    QVERIFY(!dialog.resultBitmap());
    // With the last argument true the dialog has no Back button, although the button still exists
    // and is found by name.
    QDlgImportColorsRemap module(&setting, &picture, false, 0, -1, true, true);
    QVERIFY(child<QPushButton>(module, "butBack")->isHidden());
}

// ---------------------------------------------------------------- source choice

void TstImportDialogs::sourceChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("source");
    QTest::newRow("project") << "butImportProj" << 1 << 1;
    QTest::newRow("file") << "butImportFile" << 1 << 2;
    QTest::newRow("exit") << "butExit" << 0 << 0;
}

void TstImportDialogs::sourceChoice()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(int, source);
    QDlgImport dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Importa Disegno"));
    // The form's size is the least; the help text makes it wider.
    QVERIFY(dialog.width() >= 489 && dialog.height() >= 87);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    const QByteArray name = button.toLatin1();
    QOrvExtTestHook<QDlgImport>::set([&name](QDlgImport &d) {
        // Escape and Return leave it open.
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Return);
        // A result already set at this point means that one of the keys closed the dialog. The -1
        // returned then is a value that no row expects.
        if (d.result() != 0)
            return -1;
        return importtest::press(d, name.constData());
    });
    QCOMPARE(dialog.exec(), result);
    QOrvExtTestHook<QDlgImport>::set(nullptr);
    QCOMPARE(dialog.chosenSource, source);
}

// ---------------------------------------------------------------- browser

namespace {

// Creates the folders first, because opening a file for writing does not. True means that the file
// was opened and its one byte written, so callers wrap the call in QVERIFY. The content is no real
// picture or project, just enough for a listing.
bool touch(const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// Reads down each column before going on to the next, so expected lists have to be written in that
// order. Places without an item are skipped.
QStringList cellTexts(QTableWidget *table)
{
    QStringList list;
    for (int c = 0; c < table->columnCount(); ++c)
        for (int r = 0; r < table->rowCount(); ++r)
            if (QTableWidgetItem *item = table->item(r, c))
                list << item->text();
    return list;
}

// Calls the browser's click handler with the index of the cell and returns at once, since the
// click may refill the table being searched.
void clickCell(QDlgImportFile &dialog, const QString &text)
{
    QTableWidget *table = dialog.table();
    for (int c = 0; c < table->columnCount(); ++c)
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, c) && table->item(r, c)->text() == text) {
                dialog.onClickedBrowse(table->model()->index(r, c));
                return;
            }
    // QFAIL records the failure but returns from this helper alone; the calling test goes on to
    // its next check.
    QFAIL(qPrintable(QStringLiteral("no cell ") + text));
}

} // namespace

void TstImportDialogs::browserMachinesAndProjects()
{
    // A machine folder with capitals, as a Windows one was.
    const QString machine = m_dir.filePath(QStringLiteral("Rx/M1"));
    QVERIFY(touch(machine + QStringLiteral("/Projects/Sub/deep.orv")));
    QVERIFY(touch(machine + QStringLiteral("/Projects/first.orv")));
    QVERIFY(touch(machine + QStringLiteral("/Projects/notes.txt")));
    {
        QSettings env(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavesi S.p.A."),
                      QStringLiteral("OrvandoEnv"));
        // Removes machines left by another test, so that the list holds exactly the two set here.
        env.clear();
        env.setValue(QStringLiteral("Machines/RX4-LIN7/PathMac"), machine);
        // This folder is never created, yet the machine is listed: the list comes from the
        // settings and not from what is on the disk.
        env.setValue(QStringLiteral("Machines/Other/PathMac"), m_dir.filePath(QStringLiteral("nowhere")));
    }
    // With 2 the browser looks for projects and starts at the list of machines. There is no folder
    // to search or to leave yet, so Find and Up are disabled.
    QDlgImportFile dialog(nullptr, 2);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Apri disegno da file"));
    QCOMPARE(dialog.level, int(QDlgImportFile::eLevelMachines));
    QCOMPARE(cellTexts(dialog.table()), (QStringList{"Other", "RX4-LIN7"}));
    QVERIFY(!child<QPushButton>(dialog, "butFind")->isEnabled());
    QVERIFY(!child<QPushButton>(dialog, "butUpper")->isEnabled());

    clickCell(dialog, QStringLiteral("RX4-LIN7"));
    QCOMPARE(dialog.level, int(QDlgImportFile::eLevelProjects));
    QCOMPARE(dialog.machineProjectFolder, machine + QStringLiteral("/Projects"));
    QCOMPARE(dialog.currentFolder, dialog.machineProjectFolder);
    // Folders come before files, projects are shown without their extension, and notes.txt is left
    // out.
    QCOMPARE(cellTexts(dialog.table()), (QStringList{"Sub", "first"}));
    QVERIFY(child<QPushButton>(dialog, "butFind")->isEnabled());

    clickCell(dialog, QStringLiteral("first"));
    // The cell shows just the name, but the selection holds the full path with the extension.
    QCOMPARE(dialog.selectedProject, machine + QStringLiteral("/Projects/first.orv"));
    clickCell(dialog, QStringLiteral("Sub"));
    // Entering a folder drops the earlier selection, so OK cannot open a project that is no longer
    // in view.
    QVERIFY(dialog.selectedProject.isEmpty());
    QCOMPARE(cellTexts(dialog.table()), QStringList{"deep"});
    // Up, then Up at the machine's project folder: the machines again.
    child<QPushButton>(dialog, "butUpper")->click();
    QCOMPARE(dialog.currentFolder, machine + QStringLiteral("/Projects"));
    child<QPushButton>(dialog, "butUpper")->click();
    QCOMPARE(dialog.level, int(QDlgImportFile::eLevelMachines));
    QCOMPARE(cellTexts(dialog.table()), (QStringList{"Other", "RX4-LIN7"}));
    // Going back to the machines also empties the history, so Back cannot lead into the folders of
    // a machine that has been left.
    QVERIFY(dialog.history.isEmpty());
}

void TstImportDialogs::browserFoldersBackForwardUp()
{
    const QString root = m_dir.filePath(QStringLiteral("pictures"));
    // The name "a" occurs twice in this path on purpose. Up has to remove the last part by its
    // place and not by its name, or it would end in the wrong folder.
    QVERIFY(touch(root + QStringLiteral("/a/b/a/deep.bmp")));
    // The extension in capitals checks that file types are matched whatever their case.
    QVERIFY(touch(root + QStringLiteral("/a/b/mid.JPG")));
    QVERIFY(touch(root + QStringLiteral("/top.tpx")));
    QVERIFY(touch(root + QStringLiteral("/skip.pat")));
    // Set before the browser is built, because its first folder is taken from here.
    QOrvandoRegistry().setProjectsPath(root);
    QDlgImportFile dialog(nullptr, 1);
    // Pictures start in the archive.
    QCOMPARE(dialog.level, int(QDlgImportFile::eLevelFiles));
    QCOMPARE(dialog.currentFolder, root);
    QCOMPARE(dialog.history, QStringList{root});
    QCOMPARE(cellTexts(dialog.table()), (QStringList{"a", "top"}));
    QVERIFY(!child<QPushButton>(dialog, "butBackw")->isEnabled());

    clickCell(dialog, QStringLiteral("a"));
    QCOMPARE(dialog.currentFolder, root + QStringLiteral("/a"));
    QVERIFY(child<QPushButton>(dialog, "butBackw")->isEnabled());
    child<QPushButton>(dialog, "butBackw")->click();
    QCOMPARE(dialog.currentFolder, root);
    QVERIFY(!child<QPushButton>(dialog, "butBackw")->isEnabled());
    // Back keeps the folder it leaves, which is what makes Forward possible.
    QVERIFY(child<QPushButton>(dialog, "butForew")->isEnabled());
    child<QPushButton>(dialog, "butForew")->click();
    QCOMPARE(dialog.currentFolder, root + QStringLiteral("/a"));

    clickCell(dialog, QStringLiteral("b"));
    QCOMPARE(cellTexts(dialog.table()), (QStringList{"a", "mid"}));
    clickCell(dialog, QStringLiteral("mid"));
    QCOMPARE(dialog.selectedFile, root + QStringLiteral("/a/b/mid.JPG"));
    clickCell(dialog, QStringLiteral("a"));
    QCOMPARE(dialog.currentFolder, root + QStringLiteral("/a/b/a"));
    // Up goes one level, whatever the names along the path.
    child<QPushButton>(dialog, "butUpper")->click();
    QCOMPARE(dialog.currentFolder, root + QStringLiteral("/a/b"));
    // Up counts as a new step, so there is nothing ahead to go forward to.
    QVERIFY(!child<QPushButton>(dialog, "butForew")->isEnabled());
    QCOMPARE(cellTexts(dialog.table()), (QStringList{"a", "mid"}));

    // The thumbnails and back.
    child<QPushButton>(dialog, "butPreview")->click();
    QVERIFY(dialog.thumbnailView);
    // The thumbnail view puts widgets into the cells where the list view has plain items.
    // Switching back must restore the same items.
    QVERIFY(dialog.table()->cellWidget(0, 0));
    child<QPushButton>(dialog, "butPreview")->click();
    QCOMPARE(cellTexts(dialog.table()), (QStringList{"a", "mid"}));
}

void TstImportDialogs::browserSearch()
{
    const QString machine = m_dir.filePath(QStringLiteral("Search/M2"));
    QVERIFY(touch(machine + QStringLiteral("/Projects/one/two/abc.orv")));
    QVERIFY(touch(machine + QStringLiteral("/Projects/other.orv")));
    {
        QSettings env(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavesi S.p.A."),
                      QStringLiteral("OrvandoEnv"));
        env.clear();
        env.setValue(QStringLiteral("Machines/M2/PathMac"), machine);
    }
    QDlgImportFile dialog(nullptr, 2);
    // Before a machine is chosen nothing is searched.
    // Typed in capitals: names compare ignoring case, ".orv" is added.
    child<QLineEdit>(dialog, "ediFind")->setText(QStringLiteral("ABC"));
    // The text is already typed but no machine is chosen, so there is no folder to start from and
    // the call must not begin a search.
    dialog.onClickedButFind();
    QVERIFY(!dialog.isSearching());
    clickCell(dialog, QStringLiteral("M2"));
    dialog.onClickedButFind();
    // Still searching when the call returns, so the search goes on from the event loop and leaves
    // the window usable. A test has to let events run before it looks for the result.
    QVERIFY(dialog.isSearching());
    QVERIFY(child<QPushButton>(dialog, "butStop")->isEnabled());
    // QTRY_VERIFY processes events until the condition holds or its timeout passes. On success the
    // browser has moved to the folder of the file, two levels down, and selected it there.
    QTRY_VERIFY(dialog.searchFound);
    QCOMPARE(dialog.selectedProject, machine + QStringLiteral("/Projects/one/two/abc.orv"));
    QCOMPARE(dialog.currentFolder, machine + QStringLiteral("/Projects/one/two"));
    QVERIFY(!child<QPushButton>(dialog, "butStop")->isEnabled());
    QCOMPARE(dialog.table()->currentItem()->text(), QStringLiteral("abc"));
    // Stop ends a search at once.
    child<QLineEdit>(dialog, "ediFind")->setText(QStringLiteral("missing"));
    // No file has this name, so the search cannot end by finding one before Stop is clicked.
    dialog.onClickedButFind();
    QVERIFY(dialog.isSearching());
    child<QPushButton>(dialog, "butStop")->click();
    QVERIFY(!dialog.isSearching());
    QVERIFY(!child<QPushButton>(dialog, "butStop")->isEnabled());
}

// The message follows the browser's kind, a project for 2 and a file for 1. OK without a selection
// leaves the result at 0.
void TstImportDialogs::browserOkWithoutSelection()
{
    QDlgImportFile projects(nullptr, 2);
    child<QPushButton>(projects, "butOk")->click();
    QDlgImportFile pictures(nullptr, 1);
    child<QPushButton>(pictures, "butOk")->click();
    QCOMPARE(messages(), (QStringList{QStringLiteral("Selezionare un progetto dalla lista"),
                                      QStringLiteral("Selezionare un file dalla lista")}));
    QCOMPARE(projects.result(), 0);
}

// The thumbnail (in the thumbnail view) of a picture's file, null when
// there is no such cell.
QImage thumbnailOf(QDlgImportFile &dialog, const QString &name)
{
    QTableWidget *table = dialog.table();
    for (int c = 0; c < table->columnCount(); ++c)
        for (int r = 0; r < table->rowCount(); ++r) {
            QWidget *cell = table->cellWidget(r, c);
            if (!cell)
                continue;
            for (const QLabel *label : cell->findChildren<QLabel *>())
                if (label->text() == name)
                    return cell->findChild<QPreview *>()->grab().toImage();
        }
    return QImage();
}

// A picture that became a FIFO while the browser shows its folder (swapped
// by hand) is never waited on: its preview and its thumbnail stay empty,
// the other pictures show.
void TstImportDialogs::browserPictureTurnedFifo()
{
    const QString root = m_dir.filePath(QStringLiteral("turned"));
    QVERIFY(QDir().mkpath(root));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(220, 20, 20));
    QVERIFY(picture.save(root + QStringLiteral("/a.bmp")));
    QVERIFY(picture.save(root + QStringLiteral("/b.bmp")));
    QOrvandoRegistry().setProjectsPath(root);
    // Built while both files are still ordinary pictures, so that b is listed and can be clicked
    // after the swap.
    QDlgImportFile dialog(nullptr, 1);
    QStringList listed = cellTexts(dialog.table());
    // Sorted first, as the order of the listing is not what this test is about.
    listed.sort();
    QCOMPARE(listed, (QStringList{"a", "b"}));

    testsupport::FifoWriter fifo(root + QStringLiteral("/b.bmp"));
    QVERIFY2(fifo.ok(), qPrintable(fifo.why()));
    clickCell(dialog, QStringLiteral("b"));
    // The click still selects the path; what must not happen is opening the file for a preview.
    QCOMPARE(dialog.selectedFile, root + QStringLiteral("/b.bmp"));
    QVERIFY(!dialog.findChild<QDialog *>(QStringLiteral("previewPopup")));
    child<QPushButton>(dialog, "butPreview")->click();
    // Asked after both the click and the switch to thumbnails, so one check covers the two places
    // where the browser would read the picture.
    QVERIFY2(!fifo.hadTo(), "the browser waited on the FIFO for a writer");
    const QImage shown = thumbnailOf(dialog, QStringLiteral("a.bmp"));
    const QImage empty = thumbnailOf(dialog, QStringLiteral("b.bmp"));
    QVERIFY(!shown.isNull() && !empty.isNull());
    // The same point is read in both thumbnails. The real picture shows its red there, and the
    // cell of the FIFO exists but must show something else.
    const QPoint centre = shown.rect().center();
    QCOMPARE(shown.pixel(centre) | 0xff000000u, qRgb(220, 20, 20));
    QVERIFY(empty.pixel(centre) != shown.pixel(centre));
}

// Supplies main with the application object that widgets need. The class with Q_OBJECT is defined
// in this .cpp and not in a header, so the moc output has to be included after it.
QTEST_MAIN(TstImportDialogs)
#include "tst_importdialogs.moc"
