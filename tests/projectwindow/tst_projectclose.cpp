// A project window closed by each way a user has: the measuring of the
// coordinates ends with the window it measured (or with the last one), so
// the next project is measured on its own size; while it goes on, it
// follows the window and the plane in front and every change of the drawing
// size, for the cross switched off too; the colour bars keep the
// buttons of a machine configuration while a project of it is open, give
// them up with the last one and get them again with the next.

#include "projectfilefixture.h"

#include "core/qdrawingtoolstate.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdlgchangedocsize.h"
#include "graphictools/qdlggrhoptcoordinate.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockgrhtools.h"
#include "graphictools/qmapdockcolors.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qchildtitle.h"

#include "qmachineinfo.h"
#include "qorvandomdiarea.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

class TstProjectClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void measuringEndsWithItsWindow_data();
    void measuringEndsWithItsWindow();
    void measuringFollowsTheShownDrawing_data();
    void measuringFollowsTheShownDrawing();
    void colourBarsFollowTheOpenProjects();

private:
    QOrvandoMainWindow *main() const { return m_fixture.window.data(); }
    QAction *act(const char *text) const { return main()->actionByText(QString::fromUtf8(text)); }
    // Closes the active project window the way named; false when that way
    // is not offered.
    bool closeBy(const QString &way);
    // A click on a cell of the window's drawing, as a user gives it (the
    // left button moves the red cross, the right one the blue); the cell
    // the view took, (-1, -1) when it took none.
    QPoint clickCell(QProjectChildWindow *w, QPoint cell, Qt::MouseButton button = Qt::LeftButton);
    // What the coordinates dialog shows for the red (or the blue) cross:
    // needle, rank, degree.
    QList<int> redCrossShown(bool blue = false) const;
    // The needle and rank of the red (or the blue) cross in the status
    // bar's "Coordinate".
    QPoint redCrossInStatusBar(bool blue = false) const;
    // The drawing made `ranks` ranks taller (shorter when negative) with
    // "Modifica Dimensioni Disegno" of the tool dock, as a user sets it.
    bool changeDrawingHeight(int ranks);
    // The bar is shown with the configuration's buttons drawn in their
    // colours; otherwise false with the reason.
    bool barShowsItsButtons(QDockColor *bar, QString *why) const;

    mwtest::ProjectFileFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_short;
    QString m_tall;
    int m_closeAnswer = 1; // the close question of a modified project: "Esci"
    QString m_saveAs; // the name a save-as question is answered with; none while empty
};

namespace {

const int kShortRows = 40;
const int kTallRows = 72;

} // namespace

void TstProjectClose::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) -> QVariant {
        if (r.kind == QOrvandoPromptRequest::eSaveFile && !m_saveAs.isEmpty())
            return m_saveAs;
        return r.kind == QOrvandoPromptRequest::eQuestion ? QVariant(m_closeAnswer) : QVariant();
    });
    main()->show();
    QVERIFY(QTest::qWaitForWindowExposed(main()));
    // Two projects of one machine configuration and of two heights.
    m_short = m_dir.filePath(QStringLiteral("Basso.orv"));
    m_tall = m_dir.filePath(QStringLiteral("Alto.orv"));
    QVERIFY(m_fixture.writeProject(m_short, kShortRows));
    QVERIFY(m_fixture.writeProject(m_tall, kTallRows));
}

void TstProjectClose::cleanupTestCase()
{
    m_fixture.stop();
}

void TstProjectClose::cleanup()
{
    m_closeAnswer = 1;
    m_saveAs.clear();
    if (QDlgGrhOptCoordinate *dialog = main()->coordinateDialog(); dialog && dialog->isVisible())
        dialog->onClickedButExit();
    m_fixture.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main()->mdiArea()->subWindowList().isEmpty());
}

bool TstProjectClose::closeBy(const QString &way)
{
    QProjectChildWindow *w = m_fixture.active();
    if (!w)
        return false;
    if (way == QLatin1String("close button")) {
        // The close entry of the window's own menu, the one its title bar's
        // button stands for.
        QMenu *menu = w->systemMenu();
        if (!menu)
            return false;
        for (QAction *a : menu->actions()) {
            if (a->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close)) {
                a->trigger();
                return true;
            }
        }
        return false;
    }
    const QHash<QString, const char *> actions{{QStringLiteral("Chiudi"), "Chiudi"},
                                               {QStringLiteral("Chiudi tutto"), "Chiudi &Tutto"},
                                               {QStringLiteral("Chiudi progetto"), "Chiudi progetto"},
                                               {QStringLiteral("Esci"), "Esci"}};
    QAction *action = actions.contains(way) ? act(actions.value(way)) : nullptr;
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

QPoint TstProjectClose::clickCell(QProjectChildWindow *w, QPoint cell, Qt::MouseButton button)
{
    QProjectView *v = w ? w->projectView() : nullptr;
    if (!v)
        return QPoint(-1, -1);
    const int z = v->zoom();
    v->horizontalScrollBar()->setValue(cell.x() * z - v->viewport()->width() / 2);
    v->verticalScrollBar()->setValue(cell.y() * z - v->viewport()->height() / 2);
    // The view counts its cells from one pixel inside the viewport.
    const QPoint pos(cell.x() * z + z / 2 - v->horizontalScrollBar()->value() + 1,
                     cell.y() * z + z / 2 - v->verticalScrollBar()->value() + 1);
    QSignalSpy moved(v, button == Qt::LeftButton ? &QProjectView::signal_updateRedCross
                                                  : &QProjectView::signal_updateBlueCross);
    QTest::mouseClick(v->viewport(), button, Qt::NoModifier, pos);
    return moved.isEmpty() ? QPoint(-1, -1) : moved.last().value(0).toPoint();
}

QList<int> TstProjectClose::redCrossShown(bool blue) const
{
    QList<int> values;
    QDlgGrhOptCoordinate *dialog = main()->coordinateDialog();
    for (int column : {3, 2, 4}) { // needle, rank, degree
        QLabel *label = dialog->valueLabel(blue ? 0 : 1, column);
        values << (label && label->isVisible() ? label->text().toInt() : -1);
    }
    return values;
}

QPoint TstProjectClose::redCrossInStatusBar(bool blue) const
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("X:(-?\\d+)\\s+Y:(-?\\d+)"))
                                          .match(main()->statusFieldText(blue ? 8 : 7));
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
}

bool TstProjectClose::changeDrawingHeight(int ranks)
{
    QProjectChildWindow *w = m_fixture.active();
    if (!w)
        return false;
    const int height = w->projectDoc()->getHeight();
    bool asked = false;
    QDlgChangeDocSize::setTestHook([&](QDlgChangeDocSize &d) {
        asked = true;
        d.heightBox()->setValue(height + ranks);
        d.buttonOk()->click();
        return d.result();
    });
    QDockGrhTools *dock = main()->dockGrhTools();
    dock->m_nToolId = QDrawingToolState::kDockDrawingSize;
    emit dock->signal_toolId(QDrawingToolState::kDockDrawingSize);
    QDlgChangeDocSize::setTestHook(nullptr);
    return asked && w->projectDoc()->getHeight() == height + ranks;
}

bool TstProjectClose::barShowsItsButtons(QDockColor *bar, QString *why) const
{
    if (!bar->isVisible()) {
        *why = QStringLiteral("the bar is hidden");
        return false;
    }
    if (bar->buttons().isEmpty()) {
        *why = QStringLiteral("the bar has no buttons");
        return false;
    }
    // Each button shown whole in the bar is filled with its colour, below
    // the index it writes at its top.
    const QImage shot = bar->grab().toImage();
    int seen = 0;
    for (QDockColorButton *button : bar->buttons()) {
        if (!button->isVisible())
            continue;
        const QPoint at = button->mapTo(bar, QPoint(button->width() / 2, button->height() - 7));
        if (!shot.rect().contains(at) || !bar->rect().contains(button->mapTo(bar, button->rect().bottomRight())))
            continue;
        if (QColor(shot.pixel(at)).rgb() == QColor::fromRgb(button->rgb()).rgb())
            ++seen;
    }
    if (seen == 0) {
        *why = QStringLiteral("no button of the bar is drawn in its colour");
        return false;
    }
    return true;
}

void TstProjectClose::measuringEndsWithItsWindow_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("otherOpen"); // the next project is open before the measured one closes
    QTest::newRow("close button, the last window") << "close button" << false;
    QTest::newRow("close button, another stays") << "close button" << true;
    QTest::newRow("Chiudi, the last window") << "Chiudi" << false;
    QTest::newRow("Chiudi, another stays") << "Chiudi" << true;
    QTest::newRow("Chiudi tutto") << "Chiudi tutto" << false;
    QTest::newRow("Chiudi progetto") << "Chiudi progetto" << false;
    // The other project, modified, is kept at its close question: the
    // program stays with it.
    QTest::newRow("Esci, another kept") << "Esci" << true;
}

void TstProjectClose::measuringEndsWithItsWindow()
{
    QFETCH(QString, way);
    QFETCH(bool, otherOpen);
    QDlgGrhOptCoordinate *dialog = main()->coordinateDialog();
    QVERIFY(dialog && !dialog->isVisible());

    QProjectChildWindow *other = otherOpen ? m_fixture.open(m_tall) : nullptr;
    QVERIFY(!otherOpen || other);
    QProjectChildWindow *measured = m_fixture.open(m_short);
    QVERIFY(measured && measured != other);
    act("Coordinate")->trigger();
    QVERIFY(dialog->isVisible());
    const QPoint first = clickCell(measured, QPoint(20, 9));
    QCOMPARE(first, QPoint(20, 9));
    const int measuredHeight = measured->projectDoc()->heightPlane(0);
    QCOMPARE(redCrossShown().value(1), measuredHeight - first.y());

    if (way == QLatin1String("Esci")) {
        other->setModified(true, QProjectChildWindow::eModPlane);
        m_closeAnswer = 2; // "Annulla"
    }
    QPointer<QProjectChildWindow> closing(measured);
    QVERIFY2(closeBy(way), qPrintable(way));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closing);

    // The measuring went with its window: no dialog, no cross, no
    // "Coordinate" text (the fields at zero once no project is left).
    QVERIFY(!dialog->isVisible());
    QVERIFY(!main()->isRedCrossShown());
    QVERIFY(!main()->isBlueCrossShown());
    const QString status = main()->statusFieldText(7);
    QVERIFY2(status.isEmpty() || status == QStringLiteral("  X:0  Y:0  "), qPrintable(status));

    // The next project is measured on its own size.
    if (!other)
        other = m_fixture.open(m_tall);
    QVERIFY(other);
    QCOMPARE(m_fixture.active(), other);
    act("Coordinate")->trigger();
    QVERIFY(dialog->isVisible());
    const QPoint cell = clickCell(other, QPoint(30, 11));
    QCOMPARE(cell, QPoint(30, 11));
    const int width = other->projectDoc()->getWidth();
    const int height = other->projectDoc()->heightPlane(0);
    QVERIFY(height != measuredHeight);
    const int needle = width - cell.x();
    QCOMPARE(redCrossShown(), (QList<int>{needle, height - cell.y(), QOrvandoCom::degreeFromNeedle(needle, width, true)}));
}

// While the crosses measure, the user brings another project to the front
// by its tab, shows another plane of the measured one, or makes its drawing
// taller or shorter (and takes that back), or closes the dialog by its
// window frame. The measuring belongs to its window: another window ends
// it, and so does the dialog's close, as its exit button does. Another plane or size goes on being
// measured with that size, as the status bar counts; a cross that the
// drawing no longer holds goes back to its corner. A cross switched off
// meanwhile is counted again too: switched on, it shows the rank the status
// bar shows, and the distance row counts with it.
void TstProjectClose::measuringFollowsTheShownDrawing_data()
{
    QTest::addColumn<QString>("project"); // the demo (200 ranks, 240 on the stitch plane), or of 40 or 72 ranks
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("plane"); // shown after the first click
    QTest::addColumn<int>("ranks"); // added to the drawing's height
    QTest::addColumn<bool>("blue"); // the blue cross measures, switched off over the change
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("kept"); // where the cross stands after the change; (-1, -1): no cross
    QTest::newRow("the tab of a taller project") << "40" << "window" << 0 << 0 << false << QPoint(20, 9) << QPoint(-1, -1);
    QTest::newRow("the dialog closed by its window frame") << "40" << "frame" << 0 << 0 << false << QPoint(20, 9) << QPoint(-1, -1);
    // The stitch plane has the loading and take-down lines too.
    QTest::newRow("the stitch plane") << "demo" << "plane" << 5 << 0 << false << QPoint(20, 9) << QPoint(20, 9);
    QTest::newRow("the cylinder, the cross on its last rank")
        << "demo" << "plane" << 0 << 0 << false << QPoint(20, 199) << QPoint(20, 199);
    QTest::newRow("the cylinder, the cross one rank below it")
        << "demo" << "plane" << 0 << 0 << false << QPoint(20, 200) << QPoint(-2, -2);
    QTest::newRow("the drawing 16 ranks taller") << "40" << "size" << 0 << 16 << false << QPoint(20, 9) << QPoint(20, 9);
    QTest::newRow("the drawing 16 ranks shorter, the cross on its last rank")
        << "72" << "size" << 0 << -16 << false << QPoint(20, 55) << QPoint(20, 55);
    QTest::newRow("the drawing 16 ranks shorter, the cross one rank below it")
        << "72" << "size" << 0 << -16 << false << QPoint(20, 56) << QPoint(-2, -2);
    QTest::newRow("the drawing 16 ranks taller, then Annulla")
        << "40" << "size, Annulla" << 0 << 16 << false << QPoint(20, 9) << QPoint(20, 9);
    // "Crea nuova taglia": diameter 15 with 1344 needles, the ranks kept.
    QTest::newRow("a new size, 192 needles more") << "demo" << "new size" << 0 << 0 << false << QPoint(20, 9) << QPoint(20, 9);
    QTest::newRow("a new size, the blue cross off") << "demo" << "new size" << 0 << 0 << true << QPoint(20, 9) << QPoint(20, 9);
    QTest::newRow("the blue cross off, the stitch plane")
        << "demo" << "plane" << 5 << 0 << true << QPoint(20, 20) << QPoint(20, 20);
    QTest::newRow("the blue cross off, the cylinder, the cross below it")
        << "demo" << "plane" << 0 << 0 << true << QPoint(20, 230) << QPoint(-2, -2);
    QTest::newRow("the blue cross off, the drawing 16 ranks taller")
        << "40" << "size" << 0 << 16 << true << QPoint(20, 9) << QPoint(20, 9);
}

void TstProjectClose::measuringFollowsTheShownDrawing()
{
    QFETCH(QString, project);
    QFETCH(QString, change);
    QFETCH(int, plane);
    QFETCH(int, ranks);
    QFETCH(bool, blue);
    QFETCH(QPoint, first);
    QFETCH(QPoint, kept);
    const Qt::MouseButton button = blue ? Qt::RightButton : Qt::LeftButton;
    QDlgGrhOptCoordinate *dialog = main()->coordinateDialog();
    QVERIFY(dialog && !dialog->isVisible());
    QProjectChildWindow *next = nullptr;
    QProjectChildWindow *measured = nullptr;
    if (change == QLatin1String("window")) {
        next = m_fixture.open(m_tall);
        measured = m_fixture.open(m_short);
        QVERIFY(next && measured && next != measured);
    } else if (project == QLatin1String("demo")) {
        // The demo project: its commands are confirmed, its stitch plane offered.
        const QString demo = QOrvandoCom::makeConfigGaugeDiamPath(m_fixture.machinePath() + QLatin1Char('/')
                                                                      + QOrvandoCom::projectsDefFolder(),
                                                                  QStringLiteral("LIN7-8-4"), 28, 13)
                             + QStringLiteral("/DEMO-Rombi.orv");
        const QString copy = m_dir.filePath(QStringLiteral("Rombi.orv"));
        QFile::remove(copy);
        QVERIFY2(QFile::copy(demo, copy), qPrintable(demo));
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        measured = next = m_fixture.open(copy);
        QVERIFY(measured);
        QCOMPARE(measured->projectDoc()->heightPlane(0), 200); // the rows' crosses stand by it
        // Measured on the plane the other one is left for.
        const int from = change == QLatin1String("plane") && plane == 0 ? 5 : 0;
        if (from != measured->currentPlane())
            QTest::mouseClick(measured->titleStrip()->planeButton(from), Qt::LeftButton);
        QCOMPARE(measured->currentPlane(), from);
    } else {
        measured = next = m_fixture.open(project == QLatin1String("40") ? m_short : m_tall);
        QVERIFY(measured);
        QCOMPARE(measured->projectDoc()->heightPlane(0), project.toInt());
    }
    act("Coordinate")->trigger();
    QVERIFY(dialog->isVisible());
    QCOMPARE(clickCell(measured, first, button), first);
    QCOMPARE(redCrossShown(blue).value(1), redCrossInStatusBar(blue).y());
    const int measuredHeight = measured->projectDoc()->heightPlane(measured->currentPlane());
    const int measuredWidth = measured->projectDoc()->getWidth();
    auto *crossButton = dialog->findChild<QPushButton *>(QStringLiteral("butBlu"));
    QVERIFY(crossButton && crossButton->isChecked());
    if (blue) {
        // Off: no cross and no text for it.
        QTest::mouseClick(crossButton, Qt::LeftButton);
        QVERIFY(!main()->isBlueCrossShown());
        QCOMPARE(main()->statusFieldText(8), QString());
    }

    if (change == QLatin1String("window")) {
        auto *tabs = main()->mdiArea()->findChild<QTabBar *>();
        QVERIFY(tabs);
        const int tab = int(main()->mdiArea()->subWindowList().indexOf(next));
        QVERIFY(tab >= 0);
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
        QCOMPARE(m_fixture.active(), next);
    } else if (change == QLatin1String("frame")) {
        // The close button of its title bar: a close event, as the window
        // manager sends it.
        QVERIFY(dialog->close());
        QVERIFY(!dialog->isVisible());
    } else if (change == QLatin1String("plane")) {
        QPushButton *planeButton = next->titleStrip()->planeButton(plane);
        QVERIFY(planeButton->isEnabled());
        QTest::mouseClick(planeButton, Qt::LeftButton);
        QCOMPARE(next->currentPlane(), plane);
    } else if (change == QLatin1String("new size")) {
        m_saveAs = m_dir.filePath(QStringLiteral("Rombi-15.orv"));
        QFile::remove(m_saveAs);
        QDlgNewProject::setTestHook([](QDlgNewProject &d) {
            auto *diameters = d.findChild<QComboBox *>(QStringLiteral("m_cmbDiametro"));
            auto *counts = d.findChild<QComboBox *>(QStringLiteral("m_cmbNeedles"));
            diameters->setCurrentIndex(diameters->findText(QStringLiteral("15")));
            counts->setCurrentIndex(counts->findText(QStringLiteral("1344")));
            d.findChild<QPushButton *>(QStringLiteral("m_btnOk"))->click();
            return d.result();
        });
        QAction *newSize = act("Crea nuova taglia");
        QVERIFY(newSize && newSize->isEnabled());
        newSize->trigger();
        QDlgNewProject::setTestHook(nullptr);
        QCOMPARE(m_fixture.active(), next);
        QCOMPARE(next->projectDoc()->getWidth(), 1344);
        QVERIFY(QFile::exists(m_saveAs));
    } else {
        QVERIFY(changeDrawingHeight(ranks));
        if (change.endsWith(QLatin1String("Annulla"))) {
            // Measured on the taller drawing first, then that taken back.
            QCOMPARE(clickCell(next, first, button), first);
            QCOMPARE(redCrossShown(blue).value(1), redCrossInStatusBar(blue).y());
            QCOMPARE(redCrossInStatusBar(blue).y(), measuredHeight + ranks - first.y());
            QAction *undo = act("Annulla");
            QVERIFY(undo && undo->isEnabled());
            undo->trigger();
            QCOMPARE(next->projectDoc()->heightPlane(0), measuredHeight);
        }
    }
    const int width = next->projectDoc()->getWidth();
    const int height = next->projectDoc()->heightPlane(next->currentPlane());
    QVERIFY(height != measuredHeight || width != measuredWidth || change.endsWith(QLatin1String("Annulla"))
            || change == QLatin1String("frame"));
    if (blue) {
        QTest::mouseClick(crossButton, Qt::LeftButton);
        QVERIFY(main()->isBlueCrossShown());
    }
    if (kept == QPoint(-1, -1)) {
        // Ended: no dialog, no cross, and a click there moves none.
        QVERIFY(!dialog->isVisible());
        QVERIFY(!main()->isRedCrossShown());
        QVERIFY(!main()->toolState()->isCoordinateActive());
        QCOMPARE(main()->statusFieldText(7), QString());
        QCOMPARE(clickCell(next, QPoint(30, 11)), QPoint(-1, -1));
        // Measured again, on its own size.
        act("Coordinate")->trigger();
        QVERIFY(dialog->isVisible());
    } else {
        // Still measuring: the dialog shows the cross of the drawing now
        // shown, as the status bar does.
        QVERIFY(dialog->isVisible());
        const QPoint at = kept == QPoint(-2, -2) ? QPoint(width - 1, height - 1) : kept;
        QCOMPARE(blue ? next->projectView()->blueCross() : next->projectView()->redCross(), at);
        QCOMPARE(redCrossInStatusBar(blue), QPoint(width - at.x(), height - at.y()));
        QCOMPARE(redCrossShown(blue).mid(0, 2), (QList<int>{width - at.x(), height - at.y()}));
        // The distance, blue minus red, counts both with the drawing shown.
        const int redRank = height - next->projectView()->redCross().y();
        const int blueRank = height - next->projectView()->blueCross().y();
        QCOMPARE(dialog->valueLabel(2, 2)->text().toInt(), blueRank - redRank);
    }

    const QPoint cell = clickCell(next, QPoint(30, 11), button);
    QCOMPARE(cell, QPoint(30, 11));
    const QPoint status = redCrossInStatusBar(blue);
    QCOMPARE(status.y(), height - cell.y());
    const int needle = width - cell.x();
    QCOMPARE(redCrossShown(blue), (QList<int>{needle, status.y(), QOrvandoCom::degreeFromNeedle(needle, width, true)}));
}

// Two projects of one machine configuration: closing one keeps the colour
// bars, closing the last gives their buttons up, opening again fills them.
void TstProjectClose::colourBarsFollowTheOpenProjects()
{
    QProjectChildWindow *first = m_fixture.open(m_short);
    QProjectChildWindow *second = m_fixture.open(m_tall);
    QVERIFY(first && second && m_fixture.active() == second);
    const QMachineInfo *info = second->projectDoc()->refMachineInfo();
    const QString machine = info->getMachineName();
    const QString configuration = info->nameCfgNoDescription();
    QCOMPARE(first->projectDoc()->refMachineInfo()->nameCfgNoDescription(), configuration);
    auto buttons = [&]() { return main()->mapDockColorsProject()->find(machine, configuration); };
    QDockColor *bar = main()->dockColor(0);
    QVERIFY(bar);
    QString why;
    QVERIFY2(barShowsItsButtons(bar, &why), qPrintable(why));

    QVERIFY(closeBy(QStringLiteral("close button")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_fixture.active(), first);
    QVERIFY(buttons());
    QVERIFY2(barShowsItsButtons(bar, &why), qPrintable(why));

    QVERIFY(closeBy(QStringLiteral("Chiudi progetto")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main()->mdiArea()->subWindowList().isEmpty());
    QVERIFY(!buttons());
    QVERIFY(bar->buttons().isEmpty());

    QVERIFY(m_fixture.open(m_short));
    QVERIFY(buttons());
    QVERIFY2(barShowsItsButtons(bar, &why), qPrintable(why));
}

QTEST_MAIN(TstProjectClose)
#include "tst_projectclose.moc"
