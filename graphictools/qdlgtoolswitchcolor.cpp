/*
 * Lists the colours found in the selected area and lets the user pair each with a replacement.
 * updateSwitchColor counts the cells with computeAreaHistogram and builds one row per colour in
 * use; a click on a row selects it, and a click in the colour bar reaches slot_switchColor, which
 * records the pair in the engine. The pairs live in the engine, not in the rows, so they outlast a
 * rebuild of the list until they are applied or dropped. Recording, applying and dropping go to
 * the window the list was built for, even if another one is active by then.
 */
#include "qdlgtoolswitchcolor.h"

#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qmapdockcolor.h"
#include "graphictools/qmapdockcolors.h"
#include "core/qprojecthost.h"
#include "core/qdrawingtoolstate.h"
#include "qgraphictoolsshell.h"

#include "qgrhtoolsappsettings.h"
#include "qmachineinfo.h"
#include "qmatrixpixel.h"
#include "qorvandocom.h"
#include "qorvandohelp.h"
#include "qorvandomessagebox.h"
#include "qorvexticonbutton.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwgtcolorass.h"
#include "tools.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {
const QString kSwitchColorHelpKey = QStringLiteral("QDlgToolSwitchColor");

// The planes whose colours the list shows: the drawing planes and the
// stitch plane.
constexpr int kListedPlanes[] = {eProjViewPlaneCyl, eProjViewPlaneVellKnit, eProjViewPlaneVellMap, eProjViewPlaneVellShape,
                                 eProjViewPlaneStitch};

// Planes outside the array leave the list empty. A plane added to it also needs a case in
// planeOfBar, or slot_switchColor ignores the clicks in its colour bar.
bool listsPlane(int plane)
{
    return std::find(std::begin(kListedPlanes), std::end(kListedPlanes), plane) != std::end(kListedPlanes);
}

// Points the engine does not return with 0 are skipped, so the polygon can be shorter than the
// count, or empty. Callers that pick single points must check the size first.
QPolygonF controlPolygon(int doc, int set)
{
    QPolygonF polygon;
    const int n = ToolsGetControlPointsCount(doc, set);
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        if (ToolsGetControlPointsAt(doc, set, i, &x, &y) == 0)
            polygon << QPointF(x, y);
    }
    return polygon;
}

// The main window, the parent of the dialog's messages.
QWidget *shellWidget(QGraphicToolsShell *shell)
{
    return shell ? shell->mainWindowWidget() : nullptr;
}

// An information box that a test answers through the advisors' hook.
void information(QWidget *parent, const QString &title, const QString &text)
{
    QOrvandoAdvisorRequest request;
    request.advisor = QStringLiteral("QMessageBox::information");
    request.title = title;
    request.message = text;
    request.icon = QMessageBox::Information;
    int answer = 0;
    // The box appears only when the hook has not answered. The answer itself is dropped, as OK is
    // the only choice.
    if (!QOrvandoMessageBox::answerByHook(request, &answer))
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

// The plane a colour bar serves, -1 for a bar that serves none of the list.
int planeOfBar(QDockColor::ColorBarType type)
{
    // slot_switchColor compares these numbers with the plane of a row, so they must stay equal to
    // the plane values the rows are built with. -1 matches no row.
    switch (type) {
    case QDockColor::eColorBarCylinder: return 0;
    case QDockColor::eColorBarVellKnit: return 1;
    case QDockColor::eColorBarVellMap: return 2;
    case QDockColor::eColorBarVellShape: return 3;
    case QDockColor::eColorBarStitch: return 5;
    default: return -1;
    }
}
} // namespace

QDlgToolSwitchColor::QDlgToolSwitchColor(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    // A tool window over the main window: it stays in front while the user
    // picks colours in the colour bar.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // Gives null when the parent is missing or is not a shell, which is why the methods below test
    // this pointer before using it.
    m_pMainWindow = dynamic_cast<QGraphicToolsShell *>(parent);
    m_pHelp = new QOrvandoHelp(kSwitchColorHelpKey);
    m_strHelp = m_pHelp->getButHelpString(kSwitchColorHelpKey);
    m_pHelp->showLabelOn(m_pButHelp, kSwitchColorHelpKey);
    connect(m_pButAzzera, &QPushButton::clicked, this, &QDlgToolSwitchColor::onButAzzeraClicked);
    connect(m_pButApply, &QPushButton::clicked, this, &QDlgToolSwitchColor::onButApplyClicked);
    connect(m_pButHelp, &QPushButton::clicked, this, &QDlgToolSwitchColor::onButHelpClicked);
    connect(m_pButExit, &QPushButton::clicked, this, &QDlgToolSwitchColor::onButExitClicked);
}

QDlgToolSwitchColor::~QDlgToolSwitchColor()
{
    delete m_pHelp;
}

void QDlgToolSwitchColor::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgToolSwitchColor"));
    setWindowTitle(tr("Tool cambio colore"));
    setFixedSize(400, 498);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    auto *main = new QHBoxLayout(this);
    auto *group = new QGroupBox(tr("Vista Operativa"), this);
    group->setObjectName(QStringLiteral("m_gbxDrawView"));
    group->setMinimumWidth(180);
    group->setMaximumWidth(300);
    group->setMaximumHeight(471);
    auto *inner = new QVBoxLayout(group);
    auto *head = new QHBoxLayout();
    m_pLblIconDraw = new QLabel(group);
    m_pLblIconDraw->setObjectName(QStringLiteral("m_lblIconDraw"));
    m_pLblIconDraw->setFixedSize(32, 32);
    m_pLblIconDraw->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/planeDraw.png")));
    m_pLblIconDraw->setFrameShape(QFrame::StyledPanel);
    m_pLblDraw = new QLabel(group);
    m_pLblDraw->setObjectName(QStringLiteral("m_lblDraw"));
    m_pLblDraw->setFixedHeight(32);
    m_pLblDraw->setFrameShape(QFrame::StyledPanel);
    head->addWidget(m_pLblIconDraw);
    head->addWidget(m_pLblDraw);
    inner->addLayout(head);
    m_pScrollAreaDraw = new QScrollArea(group);
    m_pScrollAreaDraw->setObjectName(QStringLiteral("m_scrollAreaDraw"));
    m_pScrollAreaDraw->setWidgetResizable(true);
    // Created without a parent; the scroll area takes ownership in setWidget.
    auto *content = new QWidget();
    auto *master = new QVBoxLayout(content);
    // The rows get a layout of their own, apart from the spacer that pushes them to the top.
    // clearRows can therefore empty it completely without losing the spacer.
    m_pLytColorContainerDraw = new QVBoxLayout();
    m_pLytColorContainerDraw->setObjectName(QStringLiteral("m_lytColorContainerDraw"));
    m_pLytColorContainerDraw->setSpacing(2);
    m_pLytColorContainerDraw->setContentsMargins(2, 2, 2, 2);
    master->addLayout(m_pLytColorContainerDraw);
    master->addSpacerItem(new QSpacerItem(158, 148, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_pScrollAreaDraw->setWidget(content);
    inner->addWidget(m_pScrollAreaDraw);
    const QSize icon32(32, 32);
    m_pButAzzera = QOrvExtIconButton::make(group, QStringLiteral("butAzzera"), QString(), QSize(), tr("Azzera"));
    m_pButAzzera->setMaximumHeight(32);
    m_pButApply = QOrvExtIconButton::make(group, QStringLiteral("butApply"), QStringLiteral("applySwitchColor.png"),
                                          icon32, tr("Applica cambio colore"));
    m_pButApply->setMaximumHeight(32);
    inner->addWidget(m_pButAzzera);
    inner->addWidget(m_pButApply);
    auto *row = new QHBoxLayout();
    m_pButHelp = QOrvExtIconButton::make(group, QStringLiteral("butHelp"), QStringLiteral("ButHelp.png"), icon32,
                                         tr("Help "));
    m_pButExit = QOrvExtIconButton::make(group, QStringLiteral("butExit"), QStringLiteral("ButExit.png"), icon32,
                                         tr("Esci   "));
    row->addWidget(m_pButHelp);
    row->addWidget(m_pButExit);
    inner->addLayout(row);
    main->addWidget(group);
}

// The layout is the only record of the rows, so this list is always current and in display order.
QList<QWgtColorAss *> QDlgToolSwitchColor::rows() const
{
    QList<QWgtColorAss *> list;
    for (int i = 0; i < m_pLytColorContainerDraw->count(); ++i)
        if (auto *row = qobject_cast<QWgtColorAss *>(m_pLytColorContainerDraw->itemAt(i)->widget()))
            list << row;
    return list;
}

// The project in front, which can differ from the one in listedWindow.
QProjectDoc *QDlgToolSwitchColor::activeDoc() const
{
    return m_pMainWindow ? m_pMainWindow->activeProjectDoc() : nullptr;
}

QProjectHost *QDlgToolSwitchColor::listedWindow() const
{
    return qobject_cast<QProjectHost *>(m_pListedWindow.data());
}

void QDlgToolSwitchColor::clearRows()
{
    // The selected row is about to be deleted, so the pointer is dropped first; slot_switchColor
    // then asks for a new choice.
    m_pSelected = nullptr;
    m_pLblDraw->setStyleSheet(QStringLiteral("QLabel {background: transparent; }"));
    // Goes from the end because takeAt moves the later items down. The layout item does not own
    // its widget, so row and item are deleted separately. The row goes at once, so this must not
    // run from a signal of that same row.
    for (int i = m_pLytColorContainerDraw->count() - 1; i >= 0; --i) {
        QLayoutItem *item = m_pLytColorContainerDraw->takeAt(i);
        if (auto *row = qobject_cast<QWgtColorAss *>(item->widget())) {
            row->hiLight(false);
            row->setParent(nullptr);
            row->disconnect();
            delete row;
        }
        delete item;
    }
}

// Turns the selection into a painter path and counts the palette index of each cell whose centre
// passes the test. The result stays in the image's histogram, where updateSwitchColor reads it,
// and is also passed to the engine.
void QDlgToolSwitchColor::computeAreaHistogram(QDrawingToolState *tools, QProjectDoc *doc, QProjectImage *image,
                                               int plane)
{
    if (!doc || !image)
        return;
    // The pixel matrix follows what the engine last drew.
    if (isDrawingPlane(plane))
        image->updateMatrixPixel(plane);
    // The counts below are added one by one, so they must start from zero.
    image->resetHistogram(plane);
    int mode = tools ? tools->grhToolsAppSettings()->TP_areaOperation() : 0;
    // Without control points there is no selection, and mode 0 counts the whole plane.
    if (!tools || QDrawingToolState::controlPointsState(image) == 0)
        mode = 0;
    const int engine = image->toolsDoc();
    QPainterPath region;
    // With this rule a part that the outline encloses twice counts as outside.
    region.setFillRule(Qt::OddEvenFill);
    switch (mode) {
    case 2:
    case 3: {
        QPolygonF p = controlPolygon(engine, 1);
        // The code uses indexes up to 6, hence the minimum of seven points. Example: for a
        // rectangle over columns 10 to 12 the right edge moves to 13, so the centre 12.5 lies
        // inside and three columns are counted instead of two.
        if (p.size() >= 7) {
            // Cells are inclusive: the right and bottom edges move out by one.
            for (int i : {2, 3, 4})
                p[i].rx() += 1;
            for (int i : {4, 5, 6})
                p[i].ry() += 1;
            region.addPolygon(p);
        } else if (!p.isEmpty()) {
            // Fewer points than a rectangle has: their bounding cells.
            const QRectF box = p.boundingRect();
            // A single point at (5, 5) has an empty box; widened by one it covers exactly the cell
            // with centre (5.5, 5.5).
            region.addRect(box.adjusted(0, 0, 1, 1));
        }
        region.closeSubpath();
        break;
    }
    case 5:
    case 6:
        region.addPolygon(controlPolygon(engine, 2));
        region.closeSubpath();
        break;
    case 8:
    case 9: {
        const QPolygonF p = controlPolygon(engine, 3);
        // The first and last points are used as opposite corners of the ellipse's box.
        if (!p.isEmpty())
            region.addEllipse(QRectF(p.first(), p.last()));
        break;
    }
    case 11:
    case 12: {
        const QPolygonF p = controlPolygon(engine, 4);
        // Only points 1 and 2 give the box. With any other number of points the region stays
        // empty: mode 11 then counts nothing and mode 12 counts every cell.
        if (p.size() == 3)
            region.addEllipse(QRectF(p.at(1), p.at(2)));
        break;
    }
    default:
        mode = 0;
        break;
    }
    // The modes come in pairs with the same shape, and the higher number of each pair counts the
    // cells outside it.
    const bool outside = mode == 3 || mode == 6 || mode == 9 || mode == 12;
    const QMatrixPixel *matrix = doc->refMatrixPixel();
    const int rows = doc->getHeight(), columns = doc->getWidth();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (mode != 0) {
                // Testing the centre keeps cells off the outline, whose rectangle edges lie on
                // whole numbers. In mode 3 a cell within the shape gives inside == outside and is
                // skipped; in mode 2 it is counted.
                const bool inside = region.contains(QPointF(c + 0.5, r + 0.5));
                if (inside == outside)
                    continue;
            }
            image->updateHistogramValue(plane, matrix->pixelPaletteIndex(r, c, plane));
        }
    }
    ToolsUpdateHistogram(engine, image->getPlaneHistogram());
}

void QDlgToolSwitchColor::updateSwitchColor(QProjectDoc *doc)
{
    if (!doc)
        return;
    for (QWgtColorAss *row : rows())
        row->hiLight(false);
    // Done before the tests below, so an early return leaves an empty list and not the rows of an
    // earlier plane.
    clearRows();
    const QMachineInfo *info = doc->refMachineInfo();
    // Colour bars are kept per machine name and configuration, so both are needed to find the
    // cells that belong to this project.
    QMapDockColor *map = m_pMainWindow ? m_pMainWindow->mapDockColorsProject()->find(info->getMachineName(),
                                                                                      info->nameCfgNoDescription())
                                       : nullptr;
    auto *child = m_pMainWindow ? qobject_cast<QProjectHost *>(m_pMainWindow->activeChild()) : nullptr;
    if (!map || !child)
        return;
    // Set before the plane is tested, so dropPendingPairs reaches this window even when its
    // current plane has no list.
    m_pListedWindow = m_pMainWindow->activeChild();
    const int plane = child->viewPlane();
    switch (plane) {
    case eProjViewPlaneCyl: m_pLblDraw->setText(QOrvandoCom::nameCylinderPlane()); break;
    case eProjViewPlaneVellKnit: m_pLblDraw->setText(QOrvandoCom::nameVellKnitPlane()); break;
    case eProjViewPlaneVellMap: m_pLblDraw->setText(QOrvandoCom::nameVellMapPlane()); break;
    case eProjViewPlaneVellShape: m_pLblDraw->setText(QOrvandoCom::nameVellShapePlane()); break;
    case eProjViewPlaneStitch: m_pLblDraw->setText(QOrvandoCom::nameStitchPlane()); break;
    default: break;
    }
    if (!listsPlane(plane))
        return;
    QProjectImage *image = child->projectImage();
    if (!image)
        return;
    computeAreaHistogram(m_pMainWindow ? m_pMainWindow->toolState() : nullptr, doc, image, plane);
    // The counts just made (getHistogram would count the whole plane again).
    const quint32 *histogram = image->getPlaneHistogram() + size_t(plane) * 256;
    // The rows follow the order of the colour bar. A colour without a cell there gets no row, even
    // if it occurs in the drawing.
    for (int p = 0; p < map->buttonCount(plane); ++p) {
        QDockColorButton *cell = map->buttonAt(plane, p);
        // The table holds 256 counts per plane: colour 7 of plane 2 is entry 2 * 256 + 7 = 519.
        if (!cell || histogram[cell->indexColor()] == 0)
            continue;
        // Has no parent until addWidget puts it into the layout below.
        auto *row = new QWgtColorAss(nullptr, plane);
        row->setPaletteIndex(cell->indexColor());
        row->setColor(QColor::fromRgb(cell->rgb()));
        // After "Azzera" each row shows its own colour as the target; otherwise the engine is
        // asked for the recorded one.
        const int target = m_bReset ? cell->indexColor()
                                    : ToolsSwitchColorFind(image->toolsDoc(), plane, cell->indexColor());
        // The range is tested before the cast to quint8, which would turn 256 into 0 and -1 into
        // 255. A target without a cell leaves the row without a gradient.
        if (target >= 0 && target < 256)
            if (QDockColorButton *to = map->buttonById(plane, quint8(target)))
                row->setGradient(QColor::fromRgb(cell->rgb()), QColor::fromRgb(to->rgb()));
        row->setDescription(cell->description());
        row->setToolTip(cell->description());
        row->setModuleName(QString());
        row->setMark(true);
        m_pLytColorContainerDraw->addWidget(row);
        connect(row, &QWgtColorAss::signal_btnColorAssClicked, this, &QDlgToolSwitchColor::slot_btnColorClicked);
    }
}

void QDlgToolSwitchColor::slot_btnColorClicked(QWgtColorAss *row)
{
    if (!m_pMainWindow || !m_pMainWindow->activeChild() || !row)
        return;
    // Stays selected until another row is clicked or the list is rebuilt, so the user can try
    // several targets for one colour.
    m_pSelected = row;
    m_pLblDraw->setStyleSheet(QStringLiteral("QLabel {background: transparent; }"));
    const int plane = row->plane();
    if (isDrawingPlane(plane)) {
        for (QWgtColorAss *r : rows())
            r->hiLight(false);
        row->hiLight(true);
    } else if (plane == eProjViewPlaneVellSim) {
        row->hiLight(true);
    }
}

// Clicks in the colour bar are ignored while the dialog is hidden, because the bar then serves
// other tools.
void QDlgToolSwitchColor::slot_switchColor(QDockColorButton *button, QDockColor::ColorBarType type)
{
    if (!isVisible() || !button)
        return;
    if (!m_pSelected) {
        information(shellWidget(m_pMainWindow), tr("informazione"), tr("Selezionare un colore dalla lista"));
        return;
    }
    QProjectHost *child = listedWindow();
    QProjectImage *image = child ? child->projectImage() : nullptr;
    if (!image)
        return;
    // A palette index has meaning only within its own plane, so a click in the bar of another
    // plane is ignored.
    if (planeOfBar(type) != m_pSelected->plane())
        return;
    // The row shows the new target before the engine has answered; the branch below takes it back
    // if the answer is -1.
    m_pSelected->setGradient(m_pSelected->color(), QColor::fromRgb(button->rgb()));
    if (ToolsSwitchColor(image->toolsDoc(), m_pSelected->plane(), m_pSelected->paletteIndex(), button->indexColor(),
                         0)
        == -1) {
        // The list shows only what the engine holds: the row keeps its target.
        const int target = ToolsSwitchColorFind(image->toolsDoc(), m_pSelected->plane(), m_pSelected->paletteIndex());
        // Used when no cell can be found for the target: the row then shows its colour as
        // unchanged. Example: if 5 was paired with 9 and changing it to 12 fails, the engine still
        // reports 9 and the row returns to that colour.
        QColor to = m_pSelected->color();
        if (QProjectDoc *doc = activeDoc()) {
            const QMachineInfo *info = doc->refMachineInfo();
            if (QMapDockColor *map =
                    m_pMainWindow->mapDockColorsProject()->find(info->getMachineName(), info->nameCfgNoDescription()))
                if (QDockColorButton *cell = map->buttonById(m_pSelected->plane(), quint8(qBound(0, target, 255))))
                    to = QColor::fromRgb(cell->rgb());
        }
        m_pSelected->setGradient(m_pSelected->color(), to);
        QOrvandoMessageBox(tr("Attenzione:\n Associazione colore fallita !!"), shellWidget(m_pMainWindow))
            .execWarningClose();
    }
}

// Pairing an index with itself removes its pair. If 5 is to become 9, the lookup gives 9, which is
// not 5, so 5 is recorded to 5; indexes that already map to themselves are left alone. The counter
// is an int because an uchar could never pass 255 to end the loop.
void QDlgToolSwitchColor::dropPendingPairs()
{
    // The listed window's, also when another window has come to the front.
    QProjectHost *child = listedWindow();
    QProjectImage *image = child ? child->projectImage() : nullptr;
    // A negative number means there is no engine document to ask.
    if (!image || image->toolsDoc() < 0)
        return;
    // Every plane the list can show and every index: nothing is left that
    // the list would not show.
    for (int plane : kListedPlanes)
        for (int i = 0; i <= 255; ++i)
            if (ToolsSwitchColorFind(image->toolsDoc(), plane, uchar(i)) != i)
                ToolsSwitchColor(image->toolsDoc(), plane, uchar(i), uchar(i), 0);
}

void QDlgToolSwitchColor::onButAzzeraClicked()
{
    // Stays set until "Applica" is pressed, and must be set before the list is rebuilt below.
    m_bReset = true;
    // What the list shows from now on is what an apply does: nothing yet.
    dropPendingPairs();
    updateSwitchColor(activeDoc());
}

// Applies the recorded pairs to the listed window's plane and returns true only if the image took
// the new bitmap. On false the list and the project's modified state are untouched.
bool QDlgToolSwitchColor::applySwitch()
{
    QProjectHost *child = listedWindow();
    QProjectImage *image = child ? child->projectImage() : nullptr;
    if (!image)
        return false;
    const int plane = child->plane();
    HBITMAP bitmap = ToolsSwitchColorApply(image->toolsDoc(), plane, 0);
    if (!bitmap)
        return false;
    if (!image->setHBitmapPlane(bitmap, plane)) {
        // The image did not take the bitmap, so the handle is still ours and must be released
        // here.
        DeleteObject(bitmap);
        return false;
    }
    // The cell matrix has to follow the new bitmap before the repaint and the new count read it.
    image->updateMatrixPixel(plane);
    child->setModified(true, 1);
    child->restoreScroll(-1);
    child->repaintProjectView();
    // Colours that no longer occur lose their rows, and the selected row is cleared with them.
    updateSwitchColor(activeDoc());
    return true;
}

void QDlgToolSwitchColor::onButApplyClicked()
{
    QProjectHost *child = listedWindow();
    if (!child)
        return;
    // Must come before applySwitch, which rebuilds the list and reads this flag to choose the
    // targets.
    m_bReset = false;
    if (applySwitch())
        child->slotEnterGraphicTool();
    else
        information(shellWidget(m_pMainWindow), tr("informazione"), tr("Cambio colore non applicabile"));
}

// Does not touch recorded pairs; endTool is the way out that drops them. Once the dialog is
// hidden, slot_switchColor ignores the colour bar.
void QDlgToolSwitchColor::closeTool()
{
    hide();
    if (m_pMainWindow) {
        m_pMainWindow->toolState()->setCurrentTool(ToolsId_SelectRect);
        m_pMainWindow->updateMenus(true);
    }
}

void QDlgToolSwitchColor::onButExitClicked()
{
    endTool();
}

void QDlgToolSwitchColor::endTool()
{
    // Leaving the tool leaves the drawing as it is: pairs not applied go.
    dropPendingPairs();
    closeTool();
}

void QDlgToolSwitchColor::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}

// The base class is never called: its Escape handling would hide the dialog without dropping the
// pairs or changing the current tool.
void QDlgToolSwitchColor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}
