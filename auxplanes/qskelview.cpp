/*
 * Shows the skeleton's items as coloured bands with icons and lets the user lay, edit, resize and
 * delete them. Painting and tooltips read the model in the mode skelMode() gives, while edits work
 * on the drawing mode. A press arrives through pressItems() in the base class, which calls back to
 * test the cluster, open the item menu or insert over the selected range. Each edit changes the
 * shared model directly and then calls changed(), and the paint key notices the difference. Hook
 * items can also move an offset of the stitch motor, which deleting the starting hook sets back to
 * zero.
 */
#include "qskelview.h"

#include "drawingview/qprojectview.h"
#include "core/qchildwindow.h"
#include "core/qprojectdocuments.h"
#include "core/qprojectmodes.h"

#include "qcommand.h"
#include "qcommandmotmgl.h"
#include "qdlgskelselection.h"
#include "qmacarticle.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmacparameter.h"
#include "qmacsetting.h"
#include "qmacyarns.h"
#include "qorvandocom.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandopicture.h"
#include "qprojectdoc.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kSkelHook = QProjectSkel::SkelHook;
constexpr int kSkelSecond = QProjectSkel::SkelSecond;
// The mode in which presses and edits address the model; their cluster numbers come from the
// drawing's own line count.
constexpr int kSkelDraw = QProjectSkel::SkelDraw;

// The hook item's fields from the item dialog.
void takeHookFields(QProjectSkelItem *item, const QDlgSkelSelection &dialog)
{
    // Sets or clears one flag and leaves the others, so flags the dialog does not handle survive
    // an edit.
    auto setFlag = [item](int flag, bool on) { item->flags = on ? (item->flags | flag) : (item->flags & ~flag); };
    setFlag(QProjectSkelItem::FlagDoubleLoad, dialog.isDoubleHook());
    setFlag(QProjectSkelItem::FlagYarnHook, dialog.useYarnHook());
    // Stored even when the yarn hook flag is off; the tooltip shows these values only when it is
    // on.
    item->hook = dialog.yarnHook();
    item->hookPos = dialog.yarnHookPos();
    setFlag(QProjectSkelItem::FlagPartialReturn, dialog.useCamHookPartial());
    item->delay = dialog.turnsHookLate();
}
} // namespace

QSkelView::QSkelView(QGraphicsScene *scene, QChildWindow *window)
    : QSideColumnModelView(scene, window, QProjectDocuments::eModSkel)
    , m_font(QSideColumnFrame::labelFont())
{
}

QSkelView::~QSkelView() = default;

// Null without a machine. Callers then use 1 for the lengths and clearances and 0 for the hook
// offset.
const QMacSetting *QSkelView::setting() const
{
    const QOrvandoMachine *machine = m_pDocuments ? m_pDocuments->orvandoMachine() : nullptr;
    return machine ? machine->refMacSetting() : nullptr;
}

QCommandMotMgl *QSkelView::stitchMotor() const
{
    QProjectDoc *project = m_pDocuments ? m_pDocuments->projectDoc() : nullptr;
    return project ? project->refCommands()->refCommandMotMglCar() : nullptr;
}

// ---------------------------------------------------------------- model and size

void QSkelView::setSkel(QProjectSkel *model, const QSize &size)
{
    showModel(model, size);
}

void QSkelView::loadSkelResources(QProjectSkel *model, const QSize &size)
{
    takeModel(model, size);
    const QMacParameter *parameter = machineParameter();
    if (const QMacArticle *article = parameter ? parameter->refArticle() : nullptr) {
        const QString folder = QSideColumnFrame::resourceFolder();
        for (int id : article->listArticleSkelItems()) {
            const QMacArticleItem *item = article->refArticleSkelItem(id);
            m_icons.insert(id, QOrvandoPicture::pixmap(folder + item->icon));
            m_colors1.insert(id, QColor::fromRgba(item->rgb1));
            m_colors2.insert(id, QColor::fromRgba(item->rgb2));
            m_images.insert(id, QSideColumnFrame::toolTipPicture(folder + item->image));
            m_names.insert(id, item->name);
        }
    }
    // Must come last: it raises the resource count in the paint key, so tiles painted with the
    // previous icons and colours are not used again.
    loaded();
}

void QSkelView::alignClusters(int lines)
{
    // Read before the recount, to tell shrinking from growing. Going from 40 lines to 32 at 4
    // lines per cluster takes the count from 10 to 8 and aligns the model to 8; a larger count
    // leaves the model as it is.
    const int oldClusters = m_frame.clusterCount();
    m_frame.setLines(lines);
    const int clusters = m_frame.countClusters(lpc());
    // The skeleton aligns on the cluster count.
    if (m_pModel && clusters <= oldClusters)
        m_pModel->alignClusters(clusters);
    changed();
}

void QSkelView::resizeSkel(int newLines, int atLine, bool stretch, bool keepUndo)
{
    const int oldLines = m_frame.lines();
    m_frame.setLines(newLines);
    // Has to be read before countClusters() replaces it, as the difference between the two counts
    // is what gets inserted or removed.
    const int oldClusters = m_frame.clusterCount();
    const int clusters = m_frame.countClusters(lpc());
    if (!m_pModel)
        return;
    const int l = lpc();
    // The copy is taken before the model is touched, so undo() can bring back the items as they
    // were.
    if (keepUndo)
        m_history.keep(*m_pModel);
    // Stretching sends the items through a line image: they are written out at the old size, the
    // image is stretched to the new number of lines, and the items are read back from it. The
    // buffer is cleared first so that nothing from an earlier resize remains. The model's size is
    // set last, after the remap.
    if (stretch) {
        m_frame.oldLineBytes().clear();
        m_pModel->buildPlaneImage(m_frame.oldLineBytes(), oldLines, l);
        m_frame.stretchLineBytes(newLines);
        m_pModel->remapItems(m_frame.remapBytes(), l);
        m_pModel->setSize(newLines, l);
    } else if (l > 0) {
        const int diff = clusters - oldClusters;
        const int at = oldClusters - (atLine + 1) / l;
        // An unchanged count takes the second branch and asks for the removal of 0 clusters.
        if (diff > 0)
            m_pModel->insertClustersUp(at == 0 ? 1 : at, diff);
        else
            m_pModel->removeClustersDn(at, -diff);
        // The model counts whole clusters; its line count is the drawing's.
        m_pModel->setSize(newLines, l);
    }
    changed();
}

// ---------------------------------------------------------------- painting

QVector<qint64> QSkelView::paintKey() const
{
    QVector<qint64> key = m_frame.baseKey();
    const int mode = skelMode();
    // Whatever paintColumn() draws from has to be in the key, or old tiles stay on screen after it
    // changes. The revision stands for the items themselves, and reading it compares the model
    // with its last copy.
    key << m_nResources << mode << m_pModel->lines(mode) << m_pModel->clusters(mode) << m_pModel->linesPerCluster
        << m_revision.of(m_pModel);
    if (m_pModes) {
        const QPair<int, int> range = m_pModes->skelHighlight();
        key << range.first << range.second;
        // The loading bands are painted in mode 3 only, so their line counts join the key only
        // then.
        if (mode == 3)
            if (const QProjectDoc *doc = bandsDocument())
                key << doc->projectElaLines() << doc->getCaricoLines() << doc->getScaricoLines();
    }
    return key;
}

void QSkelView::paintColumn(QPainter &painter, const QRectF &rect)
{
    const int mode = skelMode();
    // The order is the stacking: ground, highlight, items, then the cluster lines, which stay
    // visible over the items.
    m_frame.paintGround(painter, rect, m_pModel->lines(mode));
    if (m_pModes) {
        const QPair<int, int> range = m_pModes->skelHighlight();
        m_frame.paintHighlight(painter, range.first, range.second, viewport()->width(),
                               QOrvandoCom::m_colorHighLightSkel);
    }
    paintItems(painter, rect);
    m_frame.paintClusterLines(painter, rect, m_pModel->lines(mode), lpc(), static_cast<int>(rect.x()), true);
}

void QSkelView::paintItems(QPainter &painter, const QRectF &rect)
{
    const int mode = skelMode();
    const float zoom = m_frame.zoom();
    const int vs = m_frame.vScroll();
    const int l = lpc();
    const int C = m_pModel->clusters(mode);
    const int width = viewport()->width();
    // One pixel of margin on each side makes up for the truncation to whole pixels.
    const int top = int(rect.top()) - 1;
    const int bottom = int(rect.bottom()) + 1;
    // The whole list is walked whatever rect covers, because the colour depends on an item's
    // position in it. Skipping items outside rect before counting them could give one item
    // different colours in two tiles.
    const QList<QProjectSkel::Range> items = m_pModel->listItems(mode);
    for (int i = 0; i < items.size(); ++i) {
        const QProjectSkel::Range &item = items.at(i);
        const int id = m_pModel->itemId(mode, item);
        // Neighbouring items told apart by alternating colours.
        painter.fillRect(m_frame.clusterBand(item.first, item.second, C, l, 0, width),
                         (i % 2) ? m_colors2.value(id) : m_colors1.value(id));
        if (!m_frame.iconsShown())
            continue;
        const QPixmap icon = m_icons.value(id);
        if (icon.isNull())
            continue;
        // Starts at the item's highest cluster, with the icon ending where that cluster's last
        // line begins. For 10 clusters of 4 lines, zoom 5, an item ending at cluster 8 and an icon
        // 16 high, this is (8 + 3) * 5 - 16 = 39. The loop then steps down 20 pixels per cluster;
        // k only counts them.
        int y0 = static_cast<int>(((C - item.second) * l + l - 1) * zoom - icon.height());
        for (int k = item.first; k <= item.second; ++k, y0 = static_cast<int>(l * zoom + y0)) {
            const int y = y0 - vs;
            if (y + icon.height() >= top && y <= bottom)
                painter.drawPixmap(0, y, icon);
        }
    }
    if (mode == 3)
        m_frame.paintLoadingBands(painter, bandsDocument(), width);
}

// ---------------------------------------------------------------- tooltip

QString QSkelView::toolTipAt(qreal y) const
{
    // Besides the missing model this keeps out a zero divisor for the row's cluster below.
    if (!m_pModel || lpc() <= 0)
        return QString();
    const int mode = skelMode();
    const int b = m_pModel->clusters(mode) - m_frame.lineAt(y) / lpc();
    const int id = m_pModel->clusterItemId(mode, b);
    const QProjectSkel::Range pair = m_pModel->clusterItem(mode, b);
    // A free cluster or another kind of item gives an empty text, which makes the base class hide
    // the tooltip.
    if (id != kSkelHook && id != kSkelSecond)
        return QString();
    QString text = QSideColumnFrame::toolTipHead(m_images.value(id)) + QStringLiteral("<b>")
                   + QSideColumnFrame::html(m_names.value(id)) + QStringLiteral("</b><br><i>&nbsp;") + tr("Passi: ")
                   + QStringLiteral("</i><b>") + QString::number(pair.first) + QLatin1Char('-')
                   + QString::number(pair.second) + QStringLiteral("</b><br/>");
    // Only hook items carry the yarn and delay details that follow, so the second kind ends with
    // its name and range.
    if (id == kSkelSecond)
        return text;
    const QProjectSkelItem *item = m_pModel->refItem(mode, pair);
    if (!item)
        return text;
    const bool yarnHook = item->flags & QProjectSkelItem::FlagYarnHook;
    const bool partial = item->flags & QProjectSkelItem::FlagPartialReturn;
    const QOrvandoMachine *machine = m_pDocuments ? m_pDocuments->orvandoMachine() : nullptr;
    const QMacYarns *yarns = machine ? machine->refMacYarns() : nullptr;
    // The position has a name only through the machine's yarn table; without one it stays empty
    // while the hook number is still shown.
    const QString position = yarnHook && yarns ? yarns->getStringYarnPos(item->hookPos) : QString();
    text += QStringLiteral("<i>&nbsp;") + tr("Guidafilo uncini: ") + QStringLiteral("</i><b>")
            + (yarnHook ? QString::number(item->hook) : QStringLiteral("-")) + QLatin1Char(' ')
            + QSideColumnFrame::html(position) + QStringLiteral("</b><br/><i>&nbsp;") + tr("Rientro par. uncini ")
            + QLatin1Char(' ') + (partial ? tr("ritardo : ") : QStringLiteral("-")) + QStringLiteral(":</i><b>")
            + (partial ? QString::number(item->delay) : QString()) + QStringLiteral("</b><br/><b>&nbsp;")
            + ((item->flags & QProjectSkelItem::FlagDoubleLoad) ? tr("Doppio carico uncini")
                                                               : tr("Carico uncini semplice"))
            + QStringLiteral("</b><br/>");
    return text;
}

// ---------------------------------------------------------------- presses

void QSkelView::mousePressEvent(QMouseEvent *event)
{
    // With false, a press below the drawing does not count as one on cluster 1.
    pressItems(event, false);
}

bool QSkelView::planeHoldsItems(int plane) const
{
    return QProjectView::isDrawingPlane(plane);
}

bool QSkelView::hasItemMenu(int cluster) const
{
    // Used without a null test, since pressItems() gets here only after canEdit() has found a
    // model.
    const int id = m_pModel->clusterItemId(kSkelDraw, cluster);
    return id == kSkelHook || id == kSkelSecond;
}

bool QSkelView::pressFreeCluster(int cluster)
{
    // An occupied cluster gets its menu at once. Returning false then makes pressItems() clear the
    // selection instead of starting a range on top of an item.
    if (m_pModel->clusterItemId(kSkelDraw, cluster) != 0) {
        openItemMenu(cluster);
        return false;
    }
    if (hasRoom(cluster, eSideBoth))
        return true;
    const QMacSetting *s = setting();
    QOrvandoMessageBox::execProjectSkelAdvisor(1, QString::number(s ? s->m_nSkelClearance : 1));
    return false;
}

void QSkelView::setHighlight(int first, int last)
{
    // The range is kept by the window's modes, not by the column. paintKey() and paintColumn()
    // both read it back from there, so a new range repaints the tiles.
    if (m_pModes)
        m_pModes->setSkelHighlight(first, last);
}

// Looks up to g clusters away on each side and reports whether the sides asked for are free. With
// a clearance of 3, cluster 10 is blocked from below by an item on 9, 8 or 7 but not by one on 6.
// The exception for hooks holds for the adjacent cluster only: a hook on 9 frees the side, one on
// 8 blocks it. The cluster itself is not tested, and a side beyond the drawing's end counts as
// free.
bool QSkelView::hasRoom(int cluster, int side) const
{
    if (!m_pModel)
        return false;
    const QMacSetting *s = setting();
    const int g = s ? s->m_nSkelClearance : 1;
    const int count = m_frame.clusterCount();
    // A hook item right next to the cluster is no obstacle.
    int below = 0;
    if (cluster > 1 && m_pModel->clusterItemId(kSkelDraw, cluster - 1) != kSkelHook)
        for (int c = cluster - 1, n = 0; c >= 1 && n < g && !below; --c, ++n)
            below = m_pModel->clusterItemId(kSkelDraw, c);
    int above = 0;
    if (cluster < count && m_pModel->clusterItemId(kSkelDraw, cluster + 1) != kSkelHook)
        for (int c = cluster + 1, n = 0; c <= count && n < g && !above; ++c, ++n)
            above = m_pModel->clusterItemId(kSkelDraw, c);
    switch (side) {
    case eSideBoth:
        return below == 0 && above == 0;
    case eSideAbove:
        return above == 0;
    case eSideBelow:
        return below == 0;
    default:
        return false;
    }
}

// Tests the rules in turn and shows the advisor of the first one broken, so the user sees one
// message at a time. Both low and high belong to the range, and low must not exceed high.
bool QSkelView::checkItemRange(int low, int high, int count) const
{
    const QMacSetting *s = setting();
    const int minLen = s ? s->m_nSkelMinItemLen : 1;
    const int lowest = s ? s->m_nSkelLowestStart : 1;
    const int g = s ? s->m_nSkelClearance : 1;
    const int minAbove = s ? s->m_nSkelMinFreeAbove : 1;
    if (high - low + 1 < minLen) {
        QOrvandoMessageBox::execProjectSkelAdvisor(0, QString::number(minLen));
        return false;
    }
    // Cluster 1 is exempt. With a lowest start of 3, ranges from 2 or 3 are refused and those from
    // 1 or 4 pass; the fallback of 1 refuses none.
    if (low != 1 && low <= lowest) {
        QOrvandoMessageBox::execProjectSkelAdvisor(5, QString::number(lowest));
        return false;
    }
    if (!m_pModel)
        return false;
    // The same clearance and adjacent hook exception as in hasRoom(), here with a message.
    if (low > 1 && m_pModel->clusterItemId(kSkelDraw, low - 1) != kSkelHook)
        for (int c = low - 1, n = 0; c >= 1 && n < g; --c, ++n)
            if (m_pModel->clusterItemId(kSkelDraw, c) != 0) {
                QOrvandoMessageBox::execProjectSkelAdvisor(1, QString::number(g));
                return false;
            }
    if (high < count && m_pModel->clusterItemId(kSkelDraw, high + 1) != kSkelHook) {
        // Counts the free clusters above, up to the clearance or the top of the drawing. With 20
        // clusters, a clearance of 3 and 3 required above, a range ending at 18 finds only 2 and
        // is refused. One ending at 20 skips this block and is accepted.
        int looked = 0;
        for (int c = high + 1; c <= count && looked < g; ++c, ++looked)
            if (m_pModel->clusterItemId(kSkelDraw, c) != 0) {
                QOrvandoMessageBox::execProjectSkelAdvisor(1, QString::number(g));
                return false;
            }
        if (looked < minAbove) {
            QOrvandoMessageBox::execProjectSkelAdvisor(4, QString::number(minAbove));
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- edits

bool QSkelView::insertItem()
{
    if (!m_pModel || !m_selection.hasRange())
        return false;
    // The range may have been selected downwards, so its ends are put in order.
    const int low = qMin(m_selection.low(), m_selection.high());
    const int high = qMax(m_selection.low(), m_selection.high());
    QOrvandoMachine *machine = m_pDocuments ? m_pDocuments->orvandoMachine() : nullptr;
    QDlgSkelSelection dialog(machine, this);
    QSideColumnFrame::placeLeftOfPointer(&dialog);
    const int id = dialog.exec();
    if (id == 0)
        return false;
    const QMacSetting *s = setting();
    const int h = s ? s->m_nSkelHookOffset : 0;
    QCommandMotMgl *motor = stitchMotor();
    // A hook that is to open the skeleton moves the stitch motor's cylinder
    // offset to the machine's value.
    bool adjust = false;
    int v = 0;
    // Has to be asked before addItem(), since the new hook may itself become the one the skeleton
    // starts with.
    if (id == kSkelHook && !m_pModel->isStartWeltHook(kSkelDraw)) {
        adjust = true;
        const QMacCommand *catalogue = machine ? machine->refMacCommand() : nullptr;
        const QMacDeviceInfo *device = catalogue ? catalogue->refDeviceInfo(2, 0) : nullptr;
        int minimum = 0, maximum = 0, step = 0;
        // Only v is used afterwards, as the new offset. Without slider data the item is still
        // added, but the motor is left alone.
        if (!device || !device->getSliderData(0, minimum, maximum, v, step))
            adjust = false;
    }
    QProjectSkelItem *item = m_pModel->addItem(low, high, id);
    // A refused item ends here, before the window is marked or the motor changed.
    if (!item)
        return false;
    if (id == kSkelHook)
        takeHookFields(item, dialog);
    // Marked here because pressItems() ignores the result of an insertion; edits from the menu are
    // marked by openItemMenu() instead.
    if (m_pChildWindow)
        m_pChildWindow->setModified(true, QProjectDocuments::eModSkel);
    if (adjust && motor)
        motor->setOffsetCarCyl(h - 1, v);
    changed();
    return true;
}

bool QSkelView::editItem(int cluster)
{
    const QProjectSkel::Range pair = m_pModel->clusterItem(kSkelDraw, cluster);
    QProjectSkelItem *item = m_pModel->refItem(kSkelDraw, pair);
    if (!item)
        return false;
    // Kept for the comparison at the end: confirming the dialog without altering anything returns
    // false, and the window is not marked modified.
    const QProjectSkelItem copy(*item);
    QDlgSkelSelection dialog(m_pDocuments ? m_pDocuments->orvandoMachine() : nullptr, this);
    dialog.setSkelItem(item);
    QSideColumnFrame::placeLeftOfPointer(&dialog);
    const int id = dialog.exec();
    if (id == 0)
        return false;
    item->id = id;
    // An item changed from a hook to another kind keeps its old hook fields, as they are written
    // only for hooks.
    if (id == kSkelHook)
        takeHookFields(item, dialog);
    changed();
    return *item != copy;
}

bool QSkelView::deleteItem(int cluster)
{
    const QProjectSkel::Range pair = m_pModel->clusterItem(kSkelDraw, cluster);
    // A range starting at 0 means that the cluster holds no item.
    if (!pair.first)
        return false;
    // The offset a welt hook set goes back when that hook goes: the item
    // deleted is the hook the skeleton starts with.
    const QList<QProjectSkel::Range> items = m_pModel->listItems(kSkelDraw);
    // Both tests need the item still in the model, so the removal comes after them.
    if (m_pModel->isStartWeltHook(kSkelDraw) && !items.isEmpty() && items.first() == pair)
        if (QCommandMotMgl *motor = stitchMotor()) {
            const QMacSetting *s = setting();
            motor->setOffsetCarCyl((s ? s->m_nSkelHookOffset : 0) - 1, 0);
        }
    m_pModel->removeItem(pair);
    changed();
    return true;
}

// Gives an item a new range by removing it and adding it again, since the old and new ranges
// usually overlap. The fields are copied by value first, because the old pointer must not be used
// after the removal. If the model refuses the new range, the item is added back at its old one
// with the same fields and the result is false.
bool QSkelView::moveItem(const QPair<int, int> &range, int newFirst, int newLast)
{
    QProjectSkelItem *old = m_pModel->refItem(kSkelDraw, range);
    if (!old)
        return false;
    const QProjectSkelItem copy(*old);
    m_pModel->removeItem(range);
    QProjectSkelItem *item = m_pModel->addItem(newFirst, newLast, copy.id);
    if (!item) {
        // Put back as it was.
        if (QProjectSkelItem *back = m_pModel->addItem(range.first, range.second, copy.id))
            *back = copy;
        return false;
    }
    *item = copy;
    changed();
    return true;
}

bool QSkelView::extendItem(int cluster, int direction)
{
    const QProjectSkel::Range pair = m_pModel->clusterItem(kSkelDraw, cluster);
    if (pair == QProjectSkel::Range(0, 0))
        return false;
    bool allowed = false;
    int first = pair.first;
    int last = pair.second;
    if (direction == 1) {
        // Item 5 to 8 would become 5 to 9. Only the side it grows towards is tested, because on
        // the other side hasRoom() would meet the item itself.
        last = pair.second + 1;
        allowed = last <= m_frame.clusterCount() && hasRoom(last, eSideAbove);
    } else if (direction == 2) {
        first = pair.first - 1;
        allowed = first >= 1 && hasRoom(first, eSideBelow);
    }
    // One advisor serves every refusal: the drawing's end, too little clearance, an unknown
    // direction or a range the model rejects.
    if (!allowed || !moveItem(pair, first, last)) {
        QOrvandoMessageBox::execProjectSkelAdvisor(2, QString());
        return false;
    }
    return true;
}

bool QSkelView::shrinkItem(int cluster, int direction)
{
    const QProjectSkel::Range pair = m_pModel->clusterItem(kSkelDraw, cluster);
    if (pair == QProjectSkel::Range(0, 0))
        return false;
    const QMacSetting *s = setting();
    const int minLen = s ? s->m_nSkelMinItemLen : 1;
    // The difference of the ends is the length left after losing one cluster. With a minimum of 3,
    // item 5 to 8 may shrink to three clusters, while 5 to 7 may not.
    const bool allowed = (direction == 1 || direction == 2) && pair.second - pair.first >= minLen;
    const int first = direction == 2 ? pair.first + 1 : pair.first;
    const int last = direction == 1 ? pair.second - 1 : pair.second;
    if (!allowed || !moveItem(pair, first, last)) {
        QOrvandoMessageBox::execProjectSkelAdvisor(3, QString());
        return false;
    }
    return true;
}

bool QSkelView::itemMenu(int cluster)
{
    const QVector<QSideColumnFrame::MenuRow> rows = {
        {tr("Annulla"), eMenuCancel, QStringLiteral(":/Orvando/Resources/ButExit.png")},
        {tr("Modifica"), eMenuEdit, QStringLiteral(":/Orvando/Resources/SquarePen.png")},
        {tr("Passo fine ^ "), eMenuEndUp, QStringLiteral(":/Orvando/Resources/linesIns.png")},
        {tr("Passo inizio v "), eMenuStartDown, QStringLiteral(":/Orvando/Resources/linesIns.png")},
        {tr("Passo fine v "), eMenuEndDown, QStringLiteral(":/Orvando/Resources/linesDel.png")},
        {tr("Passo inizio ^ "), eMenuStartUp, QStringLiteral(":/Orvando/Resources/linesDel.png")},
        {tr("Elimina"), eMenuDelete, QStringLiteral(":/Orvando/Resources/ButElimina.png")},
    };
    // The result travels back to openItemMenu(), which marks the window modified on true.
    // Cancelling or closing the menu without a choice ends in the default branch and changes
    // nothing.
    switch (QSideColumnFrame::execMenu(this, rows)) {
    case eMenuEdit:
        return editItem(cluster);
    case eMenuEndUp:
        return extendItem(cluster, 1);
    case eMenuStartDown:
        return extendItem(cluster, 2);
    case eMenuEndDown:
        return shrinkItem(cluster, 1);
    case eMenuStartUp:
        return shrinkItem(cluster, 2);
    case eMenuDelete:
        return deleteItem(cluster);
    default:
        return false;
    }
}
