// What the drawing view paints over the plane, in pixels: the six highlight
// bands against a reference painter, the dither of a protected or inverted
// selection, the markers of the selection's control points by transform, the
// rotation handle and a rotation made with the mouse, the colour-bar blinking
// on a drawing plane, a pen stroke (repainted cell by cell) against a full
// repaint, and a project window without its project.

#include "support/commandplane.h"
#include "support/demowindow.h"

#include "commands/qcommandview.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdlggrhoptruota.h"
#include "graphictools/qdockinfogui.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qmapdockcolor.h"
#include "graphictools/qmapdockcolors.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcadguicfg.h"
#include "qcommand.h"
#include "qcommanddevice.h"
#include "qmachineinfo.h"
#include "qorvandocom.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "qprojectguimap.h"
#include "qprojectimage.h"
#include "qwgtguimap.h"
#include "tools.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <iterator>

namespace {
constexpr int kZoom = testsupport::DemoWindow::kZoom;

QImage grabView(QProjectView *view)
{
    return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The scene pixel of the centre of a cell.
QPoint cellCentre(QPoint cell)
{
    return QPoint(cell.x() * kZoom + kZoom / 2, cell.y() * kZoom + kZoom / 2);
}
} // namespace

class TstViewOverlays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void highlights_data();
    void highlights();
    void areaShading_data();
    void areaShading();
    void markers_data();
    void markers();
    void rotationByTheHandle();
    void colourBarBlinking();
    void yarnGuideBlinksOnItsFeedOnly();
    void stripTextInTheChosenColour();
    void penStrokeShowsWhatAFullRepaintShows_data();
    void penStrokeShowsWhatAFullRepaintShows();
    void withoutProjectTheWindowHides();

private:
    QProjectView *view() const { return m_demo.view(); }
    QPoint toViewport(QPoint scene) const { return view()->mapFromScene(QPointF(scene)); }
    testsupport::DemoWindow m_demo;
};

void TstViewOverlays::initTestCase()
{
    QVERIFY(m_demo.start());
}

void TstViewOverlays::cleanupTestCase()
{
    m_demo.stop();
}

// Each highlight is its band of rows (or its column) in its colour and
// pattern, over the plane and the grid.
void TstViewOverlays::highlights_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("cells"); // the band; width or height -1: the whole plane
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("style");
    QTest::newRow("step") << "step" << QRect(0, 2, -1, 1) << QOrvandoCom::m_colorHighLightStep
                          << int(Qt::Dense2Pattern);
    QTest::newRow("column") << "column" << QRect(5, 0, 1, -1) << QOrvandoCom::m_colorHighLightLine
                            << int(Qt::Dense2Pattern);
    QTest::newRow("row") << "row" << QRect(0, 7, -1, 1) << QOrvandoCom::m_colorHighLightLine << int(Qt::Dense2Pattern);
    QTest::newRow("scheme") << "scheme" << QRect(0, 3, -1, 7) << QOrvandoCom::m_colorHighLightScheme
                            << int(Qt::Dense2Pattern);
    QTest::newRow("skeleton") << "skeleton" << QRect(0, 10, -1, 5) << QOrvandoCom::m_colorHighLightSkel
                              << int(Qt::Dense2Pattern);
    QTest::newRow("selected rows") << "rows" << QRect(0, 4, -1, 9) << QOrvandoCom::m_colorHighLightRows
                                   << int(Qt::Dense4Pattern);
}

void TstViewOverlays::highlights()
{
    QFETCH(QString, kind);
    QFETCH(QRect, cells);
    QFETCH(QColor, colour);
    QFETCH(int, style);
    QVERIFY(m_demo.open());
    QProjectChildWindow *w = m_demo.active();
    QProjectDoc *doc = w->projectDoc();
    const bool step = kind == QLatin1String("step");
    if (step) {
        // The step is chosen in the command grid, which free-command mode
        // shows; the user unlocks the mode and enters it from the menu.
        m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:0"), QMessageBox::Yes);
        m_demo.window()->actionByText(QStringLiteral("Modalità Comandi Liberi bloccati"))->trigger();
        m_demo.answers.clear();
        QAction *enter = m_demo.window()->actionByText(QStringLiteral("Passa in Modalità Comandi &Liberi"));
        QVERIFY(enter && enter->isEnabled());
        enter->trigger();
        QVERIFY(w->isCommandMode());
        QVERIFY(w->commandView()->isVisible());
        doc = view()->projectDoc();
        // The grid scrolled to its first steps; the drawing follows it.
        QScrollBar *bar = w->commandView()->verticalScrollBar();
        bar->setValue(bar->minimum());
        QCoreApplication::processEvents();
    }
    const QImage plain = grabView(view());
    const int feeds = view()->countCadLav();
    if (step) {
        // A click on the step's header in the command grid; its rows in the
        // drawing are the feeds of that step.
        QHeaderView *header = w->commandView()->verticalHeader();
        const int row = cells.top();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->width() / 2, header->sectionViewportPosition(row) + header->sectionSize(row) / 2));
        cells = QRect(0, row * feeds, -1, feeds);
    } else if (kind == QLatin1String("column")) {
        w->toggleHighlightColumn(cells.left());
    } else if (kind == QLatin1String("row")) {
        w->toggleHighlightRow(cells.top());
    } else if (kind == QLatin1String("scheme")) {
        w->setSchemeHighlight(cells.top(), cells.bottom());
    } else if (kind == QLatin1String("skeleton")) {
        w->setSkelHighlight(cells.top(), cells.bottom());
    } else {
        view()->setRowsSelected(cells.bottom(), cells.top()); // either order
    }
    if (cells.width() < 0)
        cells.setWidth(doc->getWidth());
    if (cells.height() < 0)
        cells.setHeight(view()->rows());
    const QImage shot = grabView(view());

    // The command plane has a zoom of its own.
    const int z = view()->zoom();
    QImage expected = plain;
    {
        QPainter p(&expected);
        p.translate(toViewport(QPoint(0, 0)));
        p.fillRect(QRect(cells.left() * z, cells.top() * z, cells.width() * z, cells.height() * z),
                   QBrush(colour, Qt::BrushStyle(style)));
    }
    QVERIFY(shot != plain);
    QCOMPARE(shot, expected);
    if (step) {
        // Back to automatic mode, dropping what the mode changed.
        for (int pending : {3, 4, 5})
            m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:%1").arg(pending), QMessageBox::Yes);
        m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:2"), QMessageBox::No);
        m_demo.window()->actionByText(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
        m_demo.answers.clear();
        QVERIFY2(!w->isCommandMode(), qPrintable(m_demo.advisors.join(QLatin1Char('\n'))));
    }
}

// "Proteggi Area" dithers the inside of the selection, "Inverti Selezione"
// the outside; the other side shows the plane as it is.
void TstViewOverlays::areaShading_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("inside");
    QTest::newRow("protect") << "Proteggi Area" << true;
    QTest::newRow("invert") << "Inverti Selezione" << false;
}

void TstViewOverlays::areaShading()
{
    QFETCH(QString, action);
    QFETCH(bool, inside);
    QVERIFY(m_demo.open());
    const QRect selection(QPoint(2, 2), QPoint(20, 14));
    m_demo.selectRect(selection.topLeft(), selection.bottomRight());
    const QImage selected = grabView(view());
    QAction *act = m_demo.window()->actionByText(action);
    QVERIFY(act);
    QVERIFY(act->isEnabled());
    act->trigger();
    QVERIFY(act->isChecked());
    const QImage shot = grabView(view());

    QImage dithered = selected;
    {
        QPainter p(&dithered);
        p.translate(toViewport(QPoint(0, 0)));
        p.fillRect(dithered.rect().translated(-toViewport(QPoint(0, 0))), QBrush(Qt::black, Qt::Dense3Pattern));
    }
    // The cells well inside and well outside (the outline and the markers
    // lie on the edge and are left out).
    const int width = m_demo.active()->projectDoc()->getWidth();
    int insideCompared = 0, outsideCompared = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < qMin(width, 40); ++x) {
            const bool in = selection.adjusted(2, 2, -2, -2).contains(x, y);
            const bool out = !selection.adjusted(-2, -2, 2, 2).contains(x, y);
            if (!in && !out)
                continue;
            const bool shaded = in == inside;
            for (int dy = 0; dy < kZoom; ++dy)
                for (int dx = 0; dx < kZoom; ++dx) {
                    const QPoint px = toViewport(QPoint(x * kZoom + dx, y * kZoom + dy));
                    if (!shot.rect().contains(px))
                        continue;
                    const QRgb want = shaded ? dithered.pixel(px) : selected.pixel(px);
                    QVERIFY2(shot.pixel(px) == want,
                             qPrintable(QStringLiteral("cell %1,%2 pixel %3,%4").arg(x).arg(y).arg(dx).arg(dy)));
                }
            ++(in ? insideCompared : outsideCompared);
        }
    }
    QVERIFY(insideCompared > 100 && outsideCompared > 100);
    // Back to a plain selection for the next case.
    m_demo.window()->escapeCopyAreaAllChildren();
    QVERIFY(!act->isChecked());
}

// Every control point of a rectangle gets a three-line frame: black (red
// while a transform is active) outside and inside, white between, cyan for
// the point being dragged.
void TstViewOverlays::markers_data()
{
    QTest::addColumn<QString>("transform"); // an action of the transform group, or empty
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<QColor>("outer");
    QTest::newRow("plain") << QString() << false << QColor(Qt::black);
    QTest::newRow("dragging a corner") << QString() << true << QColor(Qt::black);
    QTest::newRow("transform") << QStringLiteral("Scala") << false << QColor(Qt::red);
}

void TstViewOverlays::markers()
{
    QFETCH(QString, transform);
    QFETCH(bool, dragging);
    QFETCH(QColor, outer);
    QVERIFY(m_demo.open());
    const QRect selection(QPoint(4, 4), QPoint(12, 10));
    m_demo.selectRect(selection.topLeft(), selection.bottomRight());
    QAction *act = nullptr;
    if (!transform.isEmpty()) {
        act = m_demo.window()->actionByText(transform);
        QVERIFY(act && act->isEnabled());
        act->trigger();
        QVERIFY(m_demo.window()->isTransformActive());
    }
    const int doc = m_demo.doc();
    QCOMPARE(ToolsGetControlPointsCount(doc, 1), 8);
    if (dragging) {
        // Press on the bottom-right corner and hold it.
        m_demo.mouse(QEvent::MouseButtonPress, selection.bottomRight(), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(ToolsGetCurrentControlPoint(doc, 1) >= 0);
    }
    const int current = ToolsGetCurrentControlPoint(doc, 1);
    const QImage shot = grabView(view());
    // The frame for cells of 4 pixels with the grid on: a square of side 9
    // (its outline covers 10 pixels), from 5 pixels left of and above the
    // cell's centre.
    for (int i = 0; i < 8; ++i) {
        int x = 0, y = 0;
        QCOMPARE(ToolsGetControlPointsAt(doc, 1, i, &x, &y), 0);
        const QPoint corner = toViewport(cellCentre(QPoint(x, y)) - QPoint(5, 5));
        const QColor inner = i == current ? QColor(Qt::cyan) : QColor(Qt::white);
        QCOMPARE(shot.pixelColor(corner), outer);
        QCOMPARE(shot.pixelColor(corner + QPoint(1, 1)), inner);
        QCOMPARE(shot.pixelColor(corner + QPoint(2, 2)), outer);
        QCOMPARE(shot.pixelColor(corner + QPoint(9, 9)), outer);
        QCOMPARE(shot.pixelColor(corner + QPoint(8, 8)), inner);
        QCOMPARE(shot.pixelColor(corner + QPoint(7, 7)), outer);
    }
    if (dragging) {
        QCOMPARE(current, 4); // clockwise from the top-left corner
        m_demo.mouse(QEvent::MouseButtonRelease, selection.bottomRight(), Qt::LeftButton, Qt::NoButton);
    }
    if (act)
        m_demo.window()->uncheckAreaOperations();
}

// While the rotation dialog is open the handle stands at the centre of the
// area instead of the markers, and dragging the mouse around it turns the
// area: the dialog shows the angle and OK applies it as its button would.
void TstViewOverlays::rotationByTheHandle()
{
    QVERIFY(m_demo.open());
    QOrvandoMainWindow *window = m_demo.window();
    const QImage before = m_demo.plane();
    const QRect selection(QPoint(4, 4), QPoint(14, 12));
    m_demo.selectRect(selection.topLeft(), selection.bottomRight());
    QAction *ruota = window->actionByText(QStringLiteral("Ruota"));
    QVERIFY(ruota && ruota->isEnabled());
    ruota->trigger();
    QDlgGrhOptRuota *dialog = window->rotationDialog();
    QVERIFY(dialog->isVisible());
    const QImage shot = grabView(view());
    const QPoint centre = toViewport(cellCentre(QPoint(9, 8)));
    // Three rings around the centre: black, white, black; inside white at
    // half strength over the plane.
    const int half = qMax(6, kZoom);
    QCOMPARE(shot.pixelColor(centre - QPoint(half, 0)), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(centre - QPoint(half - 1, 0)), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(centre - QPoint(half - 2, 0)), QColor(Qt::black));
    QVERIFY(shot.pixelColor(centre).lightness() > 100);
    // No marker on the corners.
    int x = 0, y = 0;
    ToolsGetControlPointsAt(m_demo.doc(), 1, 0, &x, &y);
    const QPoint corner = toViewport(cellCentre(QPoint(x, y)) - QPoint(5, 5));
    QVERIFY(shot.pixelColor(corner + QPoint(1, 1)) != QColor(Qt::white)
            || shot.pixelColor(corner) != QColor(Qt::black));

    // A quarter turn with the mouse: from right of the centre to above it.
    m_demo.mouse(QEvent::MouseButtonPress, QPoint(14, 8), Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint();
    m_demo.mouse(QEvent::MouseMove, QPoint(12, 6), Qt::NoButton, Qt::LeftButton);
    view()->viewport()->repaint();
    m_demo.mouse(QEvent::MouseMove, QPoint(9, 3), Qt::NoButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, QPoint(9, 3), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(dialog->angleLabel()->text(), QStringLiteral("90"));
    QCOMPARE(m_demo.plane(), before); // a preview only
    QTest::mouseClick(dialog->buttonOk(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    const QImage byMouse = m_demo.plane();
    QVERIFY(byMouse != before);

    // The same turn with the dialog's button.
    QVERIFY(m_demo.open());
    m_demo.selectRect(selection.topLeft(), selection.bottomRight());
    ruota->trigger();
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("butRuotaSx")), Qt::LeftButton);
    QTest::mouseClick(dialog->buttonOk(), Qt::LeftButton);
    QCOMPARE(byMouse, m_demo.plane());
}

// A colour of the colour bar that blinks shows its cells inverted in the
// blink phase and in their own colour out of it.
void TstViewOverlays::colourBarBlinking()
{
    QVERIFY(m_demo.open());
    QOrvandoMainWindow *window = m_demo.window();
    QProjectChildWindow *w = m_demo.active();
    const QImage plane = m_demo.plane();
    const QPoint cell(3, 3);
    HBITMAP bmp = w->projectImage()->hBitmapPlane(0);
    const int paletteIndex = OrvDibConstScanLine(bmp, cell.y())[cell.x()];
    const QMachineInfo *info = w->projectDoc()->refMachineInfo();
    QMapDockColor *set = window->mapDockColorsProject()->find(info->getMachineName(), info->nameCfgNoDescription());
    QVERIFY(set);
    QDockColorButton *button = set->buttonById(0, quint8(paletteIndex));
    QVERIFY(button);
    const QRgb own = plane.pixel(cell) & 0xffffff;
    const QPoint px = toViewport(cellCentre(cell));

    button->setStyleFlag(QDockColorButton::eBlink);
    emit window->signalBlinkColor(true, true);
    w->setBlinkState(true, true);
    QCOMPARE(grabView(view()).pixel(px) & 0xffffff, ~own & 0xffffff);
    emit window->signalBlinkColor(true, false);
    w->setBlinkState(true, false);
    QCOMPARE(grabView(view()).pixel(px) & 0xffffff, own);
    // A colour whose button does not blink keeps its colour in the phase.
    button->clearStyleFlag(QDockColorButton::eBlink);
    emit window->signalBlinkColor(true, true);
    w->setBlinkState(true, true);
    QCOMPARE(grabView(view()).pixel(px) & 0xffffff, own);
    emit window->signalBlinkColor(false, false);
    w->setBlinkState(false, false);
}

// On the yarn-guide plane each feed of a step has its own colour entries,
// which look as the guide's colour: a guide chosen in the yarn-guide legend
// blinks on the rows of its feed only, the same guide on another feed and
// the other guides keep their colours, and out of the blink phase the plane
// looks as it does without blinking.
void TstViewOverlays::yarnGuideBlinksOnItsFeedOnly()
{
    QVERIFY(m_demo.open());
    QOrvandoMainWindow *window = m_demo.window();
    QProjectChildWindow *w = m_demo.active();
    const QSize windowSize = window->size();
    QVERIFY(QMetaObject::invokeMethod(w, "slotActionDrawView", Q_ARG(enProjViewPlane, enProjViewPlane(6))));
    QCOMPARE(view()->plane(), 6);
    const int feeds = view()->countCadLav();
    QVERIFY(feeds >= 2);
    QProjectDoc *doc = w->projectDoc();
    HBITMAP plane = w->projectImage()->hBitmapPlane(6);
    QVERIFY(plane);
    const int rows = plane->height;
    auto feedOf = [&](int row) { return (rows - 1 - row) % feeds; }; // the bottom row is the first feed
    // In sight: a guide g on a row of feed k and on a row of another feed,
    // and another guide on the row of feed k.
    const int z = view()->zoom();
    const QRect sight(0, 0, qMin(plane->width, view()->viewport()->width() / z - 1),
                      qMin(rows, view()->viewport()->height() / z - 1));
    auto at = [&](QPoint c) { return int(OrvDibConstScanLine(plane, c.y())[c.x()]); };
    QPoint chosen(-1, -1), otherFeed(-1, -1), otherGuide(-1, -1);
    for (int y = sight.top(); y <= sight.bottom() && otherGuide.x() < 0; ++y)
        for (int x = sight.left(); x <= sight.right() && otherGuide.x() < 0; ++x) {
            const int g = at({x, y});
            if (g < 1 || g > 32)
                continue;
            QPoint feed(-1, -1), guide(-1, -1);
            for (int y2 = sight.top(); y2 <= sight.bottom(); ++y2)
                for (int x2 = sight.left(); x2 <= sight.right(); ++x2) {
                    const int g2 = at({x2, y2});
                    if (g2 == g && feedOf(y2) != feedOf(y) && feed.x() < 0)
                        feed = QPoint(x2, y2);
                    if (g2 != g && y2 == y && guide.x() < 0 && (plane->colors[g2] & 0xffffff) != (plane->colors[g] & 0xffffff))
                        guide = QPoint(x2, y2);
                }
            if (feed.x() >= 0 && guide.x() >= 0) {
                chosen = QPoint(x, y);
                otherFeed = feed;
                otherGuide = guide;
            }
        }
    QVERIFY2(chosen.x() >= 0, "the demo's yarn-guide plane has a guide on two feeds");
    const int guide = at(chosen);
    const QRgb colour = plane->colors[guide] & 0xffffff;
    // The legend lists the guide on the chosen row's feed; the user selects it.
    doc->refGuiMap()->addCaricoCadGuiCfg(feedOf(chosen.y()) + 1)->setGuiPanel(1, guide);
    QDockInfoGui *legend = window->dockInfoGui();
    legend->setupInfo(w->orvandoDoc());
    const int line = legend->guiCar()->lineOf(feedOf(chosen.y()) + 1, guide);
    QVERIFY(line >= 0);
    legend->guiCar()->list()->item(line)->setSelected(true);
    QCOMPARE(*legend->updateGuiSelected(), QVector<int>{(feedOf(chosen.y()) << 16) | guide});
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    auto shown = [&](QPoint cell) { return grabView(view()).pixel(toViewport(cellCentre(cell))) & 0xffffff; };

    w->setBlinkState(false, false);
    const QImage still = grabView(view());
    QCOMPARE(shown(chosen), colour);
    w->setBlinkState(true, true);
    QCOMPARE(shown(chosen), ~colour & 0xffffff);
    QCOMPARE(shown(otherFeed), colour);
    QCOMPARE(shown(otherGuide), plane->colors[at(otherGuide)] & 0xffffff);
    w->setBlinkState(true, false);
    QCOMPARE(grabView(view()), still);
    w->setBlinkState(false, false);
    legend->guiCar()->list()->clearSelection();
    // Back to the cylinder plane: the yarn-guide legend goes with its plane,
    // and the window to the size the later tests grab on the screen.
    QVERIFY(QMetaObject::invokeMethod(w, "slotActionDrawView", Q_ARG(enProjViewPlane, enProjViewPlane(0))));
    window->resize(windowSize);
}

// The texts of the command strips are written white, or black after the
// strip-text colour button; every pixel the button changes lies in their
// ink, and a second press brings the white back.
void TstViewOverlays::stripTextInTheChosenColour()
{
    QVERIFY(m_demo.open());
    QOrvandoMainWindow *window = m_demo.window();
    QProjectChildWindow *w = m_demo.active();
    // Free-command mode shows the command plane, with its strips.
    m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:0"), QMessageBox::Yes);
    window->actionByText(QStringLiteral("Modalità Comandi Liberi bloccati"))->trigger();
    m_demo.answers.clear();
    window->actionByText(QStringLiteral("Passa in Modalità Comandi &Liberi"))->trigger();
    QVERIFY(w->isCommandMode());
    QProjectDoc *work = view()->projectDoc();
    QVERIFY(w->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel * 2));
    // A speed strip over the first steps, its device the one shown.
    work->currentCommandDevice = testsupport::columnOf(w, 3, 0);
    QVERIFY(work->currentCommandDevice >= 0);
    work->refCommands()->addCommandStep(0, 1)->value3 = 150;
    work->refCommands()->addCommandStep(0, 3)->value3 = 120;
    view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->maximum());
    QApplication::processEvents();
    auto button = [window] {
        for (QPushButton *b : window->findChildren<QPushButton *>())
            if (b->toolTip() == QLatin1String("Colore testo comandi a fascia"))
                return b;
        return static_cast<QPushButton *>(nullptr);
    };
    QVERIFY(button());
    QVERIFY(button()->isEnabled());
    QCOMPARE(window->stripTextColor(), QColor(Qt::white));
    const QImage white = grabView(view());
    button()->click();
    QCOMPARE(window->stripTextColor(), QColor(Qt::black));
    view()->viewport()->repaint();
    const QImage black = grabView(view());
    int changed = 0, inked = 0;
    for (int y = 0; y < white.height(); ++y)
        for (int x = 0; x < white.width(); ++x) {
            const QColor a = white.pixelColor(x, y), b = black.pixelColor(x, y);
            if (a == b)
                continue;
            ++changed;
            QVERIFY2(a.lightness() > b.lightness(), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            inked += a == QColor(Qt::white) && b == QColor(Qt::black);
        }
    QVERIFY(changed > 0);
    QVERIFY(inked > 0);
    button()->click();
    view()->viewport()->repaint();
    QCOMPARE(grabView(view()), white);

    for (int pending : {3, 4, 5})
        m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:%1").arg(pending), QMessageBox::Yes);
    m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:2"), QMessageBox::No);
    window->actionByText(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
    m_demo.answers.clear();
    QVERIFY(!w->isCommandMode());
}

// A pen move repaints only the cells it changed. What the screen holds after
// a stroke (the window's own pixels, not a fresh rendering) must be what a
// repaint of the whole view paints: at every zoom, with the grid, scrolled
// by part of a cell, under highlight patterns anchored to the scene.
void TstViewOverlays::penStrokeShowsWhatAFullRepaintShows_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<bool>("highlights");
    QTest::newRow("zoom 4, grid") << 4 << QPoint(0, 0) << false;
    QTest::newRow("zoom 1") << 1 << QPoint(0, 0) << false;
    QTest::newRow("zoom 7, scrolled by part of a cell") << 7 << QPoint(45, 59) << false;
    QTest::newRow("zoom 4, under highlights") << 4 << QPoint(6, 10) << true;
}

void TstViewOverlays::penStrokeShowsWhatAFullRepaintShows()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    QFETCH(bool, highlights);
    QVERIFY(m_demo.open());
    QProjectChildWindow *w = m_demo.active();
    QVERIFY(w->setZoomLevel(zoom));
    view()->horizontalScrollBar()->setValue(scroll.x());
    view()->verticalScrollBar()->setValue(scroll.y());
    QCOMPARE(QPoint(view()->horizontalScrollBar()->value(), view()->verticalScrollBar()->value()), scroll);
    const QPoint first = scroll / zoom;
    if (highlights) {
        w->toggleHighlightColumn(first.x() + 12);
        w->toggleHighlightRow(first.y() + 9);
        w->setSchemeHighlight(first.y() + 14, first.y() + 20);
    }
    m_demo.pickTool(7);
    QWidget *vp = view()->viewport();
    QWidget *top = m_demo.window();
    const QRect onWindow(vp->mapTo(top, QPoint(0, 0)), vp->size());
    auto onScreen = [&] {
        return top->screen()->grabWindow(top->winId()).toImage().copy(onWindow).convertToFormat(QImage::Format_RGB32);
    };
    auto pen = [&](QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local(cell.x() * zoom + zoom / 2 + 1 - scroll.x(), cell.y() * zoom + zoom / 2 + 1 - scroll.y());
        QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp, &event);
    };
    vp->repaint();
    const QImage before = onScreen();
    QCOMPARE(before, grabView(view()));
    // A zigzag of long and short segments, with no event loop between the
    // moves: what is on screen is what the moves repainted.
    pen(QEvent::MouseButtonPress, first + QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    const QPoint points[] = {{4, 3}, {5, 4}, {30, 8}, {31, 25}, {10, 12}, {11, 12}, {40, 30}, {2, 29}, {3, 2}};
    for (const QPoint &p : points)
        pen(QEvent::MouseMove, first + p, Qt::NoButton, Qt::LeftButton);
    const QImage stroke = onScreen();
    QVERIFY(stroke != before);
    QCOMPARE(stroke, grabView(view()));
    pen(QEvent::MouseButtonRelease, first + points[std::size(points) - 1], Qt::LeftButton, Qt::NoButton);
}

void TstViewOverlays::withoutProjectTheWindowHides()
{
    QGraphicsScene scene;
    QMainWindow main;
    QProjectChildWindow window(&scene, nullptr, &main);
    window.resize(300, 200);
    window.show();
    QVERIFY(window.isVisible());
    // Its first paint finds no project.
    QTRY_VERIFY(window.isHidden());
}

QTEST_MAIN(TstViewOverlays)
#include "tst_viewoverlays.moc"
