/*
 * Paints the scheme items as coloured cluster ranges beside a step ruler, describes them in
 * tooltips and turns presses into insertions, changes and removals. Clusters are numbered from 1
 * at the bottom while pixels and lines run from the top, so painting, tooltips and resizes convert
 * through the cluster count. Loading a model fills pictures, colours and names keyed by article
 * item id, which painting and tooltips then look up. A resize updates the shared frame first and
 * the model after it, because the model's move is worked out from the old and new cluster counts.
 * Edits change the model and then call changed().
 */
#include "qschemeview.h"

#include "drawingview/qprojectview.h"
#include "core/qchildwindow.h"
#include "core/qprojectdocuments.h"
#include "core/qprojectmodes.h"
#include "core/qsideviewhooks.h"

#include "qdlgschemeselection.h"
#include "qmacarticle.h"
#include "qmacparameter.h"
#include "qmacsetting.h"
#include "qorvandocom.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandopicture.h"
#include "qprojectdoc.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The article item the scheme's stretch lays over the lower part of a
// scaled drawing, and the lines per cluster that part is measured in.
constexpr int kStretchItemId = 4;
constexpr int kStretchItemLines = 8;
} // namespace

// A window that does not implement QSideViewHooks leaves m_pViewHooks null, so each use tests it.
// The text height is measured from m_font, which must stay declared before m_nTextHeight in the
// class, as members are initialised in that order.
QSchemeView::QSchemeView(QGraphicsScene *scene, QChildWindow *window, int itemX, int itemWidth)
    : QSideColumnModelView(scene, window, QProjectDocuments::eModScheme)
    , m_pViewHooks(dynamic_cast<QSideViewHooks *>(window))
    , m_nItemX(itemX)
    , m_nItemWidth(itemWidth)
    , m_font(QSideColumnFrame::labelFont())
    , m_nTextHeight(QFontMetrics(m_font).height())
{
}

QSchemeView::~QSchemeView() = default;

// ---------------------------------------------------------------- model and size

void QSchemeView::setScheme(QProjectScheme *model, const QSize &size)
{
    showModel(model, size);
}

void QSchemeView::loadSchemeResources(QProjectScheme *model, const QSize &size)
{
    takeModel(model, size);
    const QMacParameter *parameter = machineParameter();
    // Without a parameter set or an article the maps stay as they were; a lookup of an id they
    // lack gives an invalid colour, a null picture or an empty text. Inserting an id that is
    // already there replaces its entry.
    if (const QMacArticle *article = parameter ? parameter->refArticle() : nullptr) {
        const QString folder = QSideColumnFrame::resourceFolder();
        for (int id : article->listArticleSchemeItems()) {
            const QMacArticleSchemeItem *item = article->refArticleSchemeItem(id);
            m_icons.insert(id, QOrvandoPicture::pixmap(folder + item->icon));
            m_colors.insert(id, QColor::fromRgba(item->rgb));
            m_images.insert(id, QSideColumnFrame::toolTipPicture(folder + item->image));
            m_names.insert(id, item->name);
        }
    }
    loaded();
}

void QSchemeView::alignClusters(int lines)
{
    // Read before setLines() overwrites it, as the test below compares the new count with it.
    const int oldLines = m_frame.lines();
    m_frame.setLines(lines);
    m_frame.countClusters(lpc());
    // The scheme aligns on the line count itself.
    if (m_pModel && lines <= oldLines)
        m_pModel->alignClusters(lines);
    changed();
}

// Both branches need the old sizes, so each is read from the frame just before the call that
// replaces it. Without a model the frame still takes the new counts, but nothing else happens.
void QSchemeView::resizeScheme(int newLines, int atLine, bool stretch, bool keepUndo)
{
    const int oldLines = m_frame.lines();
    m_frame.setLines(newLines);
    const int oldClusters = m_frame.clusterCount();
    const int clusters = m_frame.countClusters(lpc());
    if (!m_pModel)
        return;
    // The undo copy has to be taken before either branch moves an item.
    if (keepUndo)
        m_history.keep(*m_pModel);
    if (stretch) {
        // The buffer is emptied, filled from the model at the old height, stretched to the new
        // one, and the items are rebuilt from the result. This order matters: the image must come
        // from the items as they were before remapItems().
        m_frame.oldLineBytes().clear();
        m_pModel->buildPlaneImage(m_frame.oldLineBytes(), oldLines);
        m_frame.stretchLineBytes(newLines);
        // Asked before the remap, which may leave fewer items or none; the extra item below
        // depends on what the drawing had before.
        const bool hadItems = !m_pModel->listItems(QProjectScheme::SchemeDraw).isEmpty();
        m_pModel->remapItems(m_frame.remapBytes());
        // A scaled drawing that had items gets the article's item over its
        // lower part, where the remapped items leave it room.
        const int last = newLines / kStretchItemLines;
        // 100 new lines give last = 12, so the extra item would cover clusters 1-12; fewer than 8
        // lines give 0 and no item. An item starting at cluster 12 or lower blocks it, one
        // starting at 13 does not. If the remap left no items, the space counts as free.
        bool free = last >= 1;
        for (const QProjectScheme::Range &item : m_pModel->listItems(QProjectScheme::SchemeDraw))
            free = free && item.first > last;
        if (hadItems && free)
            m_pModel->addItem(1, last, kStretchItemId, false);
    } else if (lpc() > 0) {
        // Turns the line from the top into a cluster from the bottom. With 8 lines per cluster, 10
        // clusters growing to 12 and atLine 39, diff is 2 and at is 10 - 40 / 8 = 5. A diff of 0
        // takes the removal branch with a count of 0.
        const int diff = clusters - oldClusters;
        const int at = oldClusters - (atLine + 1) / lpc();
        if (diff > 0)
            m_pModel->insertClustersUp(at, diff);
        else
            m_pModel->removeClustersDn(at, -diff);
        // The model counts whole clusters; its line count is the drawing's.
        m_pModel->alignClusters(newLines);
    }
    changed();
}

// ---------------------------------------------------------------- painting

QVector<qint64> QSchemeView::paintKey() const
{
    // Collects the values the painting below depends on, so a new input to the painting belongs
    // here too. The model is used without a test and must be set.
    QVector<qint64> key = m_frame.baseKey();
    const int mode = schemeMode();
    key << m_nResources << mode << m_pModel->lines(mode) << m_pModel->clusters(mode) << m_pModel->linesPerCluster
        << m_frame.linesPerCluster() << m_revision.of(m_pModel);
    // These entries are added only when the window, the modes and the documents are all there, so
    // the key's length varies. The plane and the loading lines count because paintItems() shortens
    // the default fill by them; the elaborated line counts matter only in mode 3, where the
    // loading bands are drawn.
    if (m_pChildWindow && m_pModes && m_pDocuments) {
        const QPair<int, int> range = m_pModes->schemeHighlight();
        key << range.first << range.second << m_pModes->isCommandMode() << m_pChildWindow->currentPlane();
        const QProjectDoc *project = m_pDocuments->projectDoc();
        key << (project ? project->getCaricoLines() : 0);
        if (mode == 3)
            if (const QProjectDoc *doc = bandsDocument())
                key << doc->projectElaLines() << doc->getCaricoLines() << doc->getScaricoLines();
    }
    return key;
}

// Later layers lie over earlier ones: the highlight spans the whole width, then the items are
// filled over it from m_nItemX rightwards, and the cluster lines and the ruler come last so that
// the fills do not hide them.
void QSchemeView::paintColumn(QPainter &painter, const QRectF &rect)
{
    const int mode = schemeMode();
    m_frame.paintGround(painter, rect, m_pModel->lines(mode));
    if (m_pModes) {
        const QPair<int, int> range = m_pModes->schemeHighlight();
        m_frame.paintHighlight(painter, range.first, range.second, viewport()->width(),
                               QOrvandoCom::m_colorHighLightScheme);
    }
    paintItems(painter, rect);
    m_frame.paintClusterLines(painter, rect, m_pModel->lines(mode), m_frame.linesPerCluster(), m_nItemX, true);
    paintStepRuler(painter, rect);
}

void QSchemeView::paintItems(QPainter &painter, const QRectF &rect)
{
    const int mode = schemeMode();
    const float zoom = m_frame.zoom();
    const int vs = m_frame.vScroll();
    const int width = viewport()->width() - m_nItemX;
    // On the stitch and yarn-guide planes the loading lines are not the
    // default item's.
    int a = 0;
    if (m_pChildWindow && m_pModes && m_pDocuments && !m_pModes->isCommandMode()
        && (m_pChildWindow->currentPlane() == eProjViewPlaneStitch || m_pChildWindow->currentPlane() == eProjViewPlaneFinger)
        && m_pDocuments->projectDoc())
        a = m_pDocuments->projectDoc()->getCaricoLines();
    const int L = m_pModel->lines(mode);
    const int C = m_pModel->clusters(mode);
    const int lpcView = m_frame.linesPerCluster();
    const int top = int(rect.top()) - 1;
    const int bottom = int(rect.bottom()) + 1;

    // The default item is filled first and the other items go over it. The fill starts at the
    // drawing's top, so what it leaves out is at the bottom: with L = 100, a = 4 and zoom 2 it is
    // 192 pixels high instead of 200.
    painter.fillRect(QRect(m_nItemX, static_cast<int>(0 * zoom - vs), width, static_cast<int>((L - a) * zoom)),
                     m_colors.value(m_pModel->defaultItemId));
    const bool icons = m_frame.iconsShown();
    if (icons) {
        const QPixmap icon = m_icons.value(m_pModel->defaultItemId);
        if (!icon.isNull()) {
            const int step = static_cast<int>(lpcView * zoom);
            // The icon's bottom sits on the top edge of the cluster's lowest line. With 8 lines
            // per cluster, zoom 2 and an icon 10 pixels high, the first y0 is 14 - 10 = 4 and the
            // next one 20.
            int y0 = static_cast<int>((lpcView - 1) * zoom - icon.height());
            for (int i = 0; i < C; ++i, y0 = static_cast<int>(lpcView * zoom + y0)) {
                const int y = y0 - vs;
                if (y + icon.height() < top)
                    continue;
                // Positions only go down from here, so the first icon below the rectangle ends the
                // loop. A cluster less than one pixel high ends it too, and then no default icon
                // is drawn.
                if (y > bottom || step <= 0)
                    break;
                painter.drawPixmap(m_nItemX, y, icon);
            }
        }
    }
    for (const QProjectScheme::Range &item : m_pModel->listItems(mode)) {
        const int id = m_pModel->itemFeedsOrg(mode, item);
        painter.fillRect(m_frame.clusterBand(item.first, item.second, C, lpcView, m_nItemX, width), m_colors.value(id));
        if (!icons)
            continue;
        const QPixmap icon = m_icons.value(id);
        if (icon.isNull())
            continue;
        // Starts at the item's highest cluster, which has C - item.second clusters above it. For C
        // = 10, item 3-5, 8 lines per cluster, zoom 1 and an icon 6 pixels high, the three icons
        // land at 41, 49 and 57.
        int y0 = static_cast<int>(((C - item.second) * lpcView + lpcView - 1) * zoom - icon.height());
        for (int k = item.first; k <= item.second; ++k, y0 = static_cast<int>(lpcView * zoom + y0)) {
            const int y = y0 - vs;
            if (y + icon.height() >= top && y <= bottom)
                painter.drawPixmap(m_nItemX, y, icon);
        }
    }
    // Drawn after the items so that the bands cover them.
    if (mode == 3)
        m_frame.paintLoadingBands(painter, bandsDocument(), viewport()->width());
}

QVector<QSideColumnFrame::ClusterLine> QSchemeView::stepRulerMarks() const
{
    const float zoom = m_frame.zoom();
    const QVector<QProjectScheme::Range> steps = m_pModel->listSteps(schemeMode());
    QVector<QSideColumnFrame::ClusterLine> marks;
    marks.reserve(steps.size());
    // The highest step first, at the top; each band as high as its step.
    int y = 0;
    for (int k = int(steps.size()); k >= 1; --k) {
        const QProjectScheme::Range &s = steps.at(k - 1);
        // Each sum is cut to whole pixels before the next band is added, so the cuts add up down
        // the ruler. With step 1 of 3 lines, step 2 of 2 lines and zoom 1.5, the marks are y = 3
        // for step 2, then 7 (from 7.5) for step 1. The halving search in paintStepRuler() relies
        // on this rising order.
        y = static_cast<int>((s.second - s.first + 1) * zoom + y);
        marks.append({y, k});
    }
    return marks;
}

void QSchemeView::paintStepRuler(QPainter &painter, const QRectF &rect)
{
    const int vs = m_frame.vScroll();
    const QVector<QSideColumnFrame::ClusterLine> marks = stepRulerMarks();
    const int x1 = static_cast<int>(rect.x());
    const int x2 = static_cast<int>(rect.x() + rect.width() - m_nItemWidth);
    const bool numbers = m_frame.numbersShown();
    // A number stands above its line, so a line just below the rectangle can still have its number
    // inside. The loop therefore runs on by the text height when numbers are shown.
    const int textHeight = numbers ? m_nTextHeight : 0;
    painter.setPen(Qt::black);
    // The ends grow downwards: the first one shown is found by halving.
    const qreal from = rect.top() - 1;
    auto it = std::lower_bound(marks.begin(), marks.end(), from,
                               [vs](const QSideColumnFrame::ClusterLine &m, qreal at) { return m.y - vs < at; });
    for (; it != marks.end(); ++it) {
        const int at = it->y - vs;
        if (at > rect.bottom() + textHeight + 1)
            break;
        painter.drawLine(x1, at, x2, at);
        if (numbers)
            m_frame.paintNumber(painter, x1 + 1, at - 1, it->number);
    }
}

// ---------------------------------------------------------------- tooltip

QString QSchemeView::toolTipAt(qreal y) const
{
    if (!m_pModel || m_frame.linesPerCluster() <= 0)
        return QString();
    const int mode = schemeMode();
    const int C = m_pModel->clusters(mode);
    const int b = C - m_frame.lineAt(y) / m_frame.linesPerCluster();
    if (b < 1 || b > C)
        return QString();
    const QProjectScheme::Range pair = m_pModel->clusterItem(mode == 3 ? 3 : 1, b);
    // The pictures and names of the item that lies there (or of the
    // scheme's default organisation), whatever its feeds.
    if (!pair.first) {
        const int id = m_pModel->defaultItemId;
        return QSideColumnFrame::toolTipHead(m_images.value(id)) + QStringLiteral("<b>")
               + QSideColumnFrame::html(m_names.value(id)) + QStringLiteral("</b><br>");
    }
    const int id = m_pModel->itemFeedsOrg(mode, pair);
    const QProjectScheme::Range lines = m_pModel->itemLines(pair);
    const QProjectScheme::Range steps = m_pModel->itemSteps(mode, pair);
    const QString tabs = QStringLiteral("\t\t\t");
    return QSideColumnFrame::toolTipHead(m_images.value(id)) + QStringLiteral("<b>")
           + QSideColumnFrame::html(m_names.value(id)) + QStringLiteral("</b><br><i>&nbsp;") + tr("Linee: ")
           + QStringLiteral("</i><b>") + tabs + QString::number(lines.first) + QLatin1Char('-')
           + QString::number(lines.second) + QStringLiteral("</b><br/><i>&nbsp;") + tr("Blocchi: ")
           + QStringLiteral("</i><b>") + tabs + QString::number(pair.first) + QLatin1Char('-')
           + QString::number(pair.second) + QStringLiteral("</b><br/><i>&nbsp;") + tr("Passi: ")
           + QStringLiteral("</i><b>") + tabs + QString::number(steps.first) + QLatin1Char('-')
           + QString::number(steps.second) + QStringLiteral("</b><br/>");
}

// ---------------------------------------------------------------- presses and edits

void QSchemeView::mousePressEvent(QMouseEvent *event)
{
    // A press below the drawing acts on cluster 1.
    pressItems(event, true);
}

bool QSchemeView::hasItemMenu(int cluster) const
{
    // Clusters count from 1, so a first of 0 means that no item covers this one.
    return m_pModel->clusterItem(QProjectScheme::SchemeDraw, cluster).first != 0;
}

bool QSchemeView::pressFreeCluster(int cluster)
{
    if (!hasItemMenu(cluster))
        return true;
    // A press inside an item opens its menu and selects nothing.
    openItemMenu(cluster);
    return false;
}

void QSchemeView::setHighlight(int first, int last)
{
    if (m_pModes)
        m_pModes->setSchemeHighlight(first, last);
}

// Expects low <= high. The length is checked first, then each item for overlap and for distance;
// the first refusal shows its message and ends the check. Without a machine setting both minimums
// are 1.
bool QSchemeView::checkItemRange(int low, int high) const
{
    const QMacSetting *setting = m_pDocuments && m_pDocuments->orvandoMachine()
                                     ? m_pDocuments->orvandoMachine()->refMacSetting()
                                     : nullptr;
    const int minLen = setting ? setting->m_nSchemeMinItemLen : 1;
    const int minGap = setting ? setting->m_nSchemeMinDistance : 1;
    if (high - low + 1 < minLen) {
        QOrvandoMessageBox::execProjectSchemeAdvisor(0, QString::number(minLen));
        return false;
    }
    if (!m_pModel)
        return false;
    for (const QProjectScheme::Range &item : m_pModel->listItems(QProjectScheme::SchemeDraw)) {
        const int f = item.first;
        const int s = item.second;
        // Either end of the range inside the item, or either end of the item inside the range.
        // Against item 5-8, range 7-10 fails by its low end and range 3-10 by enclosing the item.
        if ((f <= low && low <= s) || (f <= high && high <= s) || (low <= f && f <= high) || (low <= s && s <= high)) {
            QOrvandoMessageBox::execProjectSchemeAdvisor(3, QString());
            return false;
        }
        // Past the overlap test the item lies wholly on one side. With minGap 2 and item 5-8, a
        // range ending at 3 is refused (3 + 2 >= 5) and one ending at 2 passes; above the item, 10
        // is refused and 11 passes.
        if ((high <= f && high + minGap >= f) || (low >= s && low - minGap <= s)) {
            QOrvandoMessageBox::execProjectSchemeAdvisor(1, QString::number(minGap));
            return false;
        }
    }
    return true;
}

bool QSchemeView::insertItem()
{
    if (!m_pModel || !m_selection.hasRange())
        return false;
    // The selection's two ends are put in order here, since addItem() is given the lower cluster
    // first.
    const int low = qMin(m_selection.low(), m_selection.high());
    const int high = qMax(m_selection.low(), m_selection.high());
    QOrvandoMachine *machine = m_pDocuments ? m_pDocuments->orvandoMachine() : nullptr;
    QDlgSchemeSelection dialog(machine ? machine->refMacParameter() : nullptr, true, this);
    QSideColumnFrame::placeLeftOfPointer(&dialog);
    const int id = dialog.exec();
    if (id == 0)
        return false;
    if (!m_pModel->addItem(low, high, id, dialog.option))
        return false;
    if (m_pViewHooks)
        m_pViewHooks->updateSideViews();
    // An insertion marks the project modified itself, whereas editItem() and itemMenu() only
    // report a change through their return value.
    m_pChildWindow->setModified(true, QProjectDocuments::eModScheme);
    changed();
    return true;
}

bool QSchemeView::editItem(int cluster)
{
    const QProjectScheme::Range pair = m_pModel->clusterItem(QProjectScheme::SchemeDraw, cluster);
    QProjectSchemeItem *item = m_pModel->refItem(QProjectScheme::SchemeDraw, pair);
    if (!item)
        return false;
    // The dialog is handed the model's own item, so the copy is made beforehand to tell at the end
    // whether anything differs.
    const QProjectSchemeItem copy(*item);
    QOrvandoMachine *machine = m_pDocuments ? m_pDocuments->orvandoMachine() : nullptr;
    QDlgSchemeSelection dialog(machine ? machine->refMacParameter() : nullptr, false, this);
    dialog.setSchemeItem(item);
    QSideColumnFrame::placeLeftOfPointer(&dialog);
    const int id = dialog.exec();
    if (id == 0)
        return false;
    // This id asks for the item's removal. The method returns at once, because the item pointer
    // must not be used after removeItem().
    if (id == QDlgSchemeSelection::kNoItemId) {
        m_pModel->removeItem(pair, true);
        if (m_pViewHooks)
            m_pViewHooks->updateSideViews();
        changed();
        return true;
    }
    // Written through the model's pointer, so the item keeps its clusters. The column is refreshed
    // even if the same values were chosen; only the return value tells a real change.
    item->id = id;
    item->option = dialog.option;
    changed();
    return *item != copy;
}

bool QSchemeView::itemMenu(int cluster)
{
    const QVector<QSideColumnFrame::MenuRow> rows = {
        {tr("Annulla"), 0, QStringLiteral(":/Orvando/Resources/ButExit.png")},
        {tr("Modifica"), 1, QStringLiteral(":/Orvando/Resources/SquarePen.png")},
        {tr("Elimina"), 6, QStringLiteral(":/Orvando/Resources/ButElimina.png")},
    };
    // The cases match the numbers given in the rows above; cancelling falls to the default and
    // reports no change.
    switch (QSideColumnFrame::execMenu(this, rows)) {
    case 1:
        return editItem(cluster);
    case 6: {
        const QProjectScheme::Range pair = m_pModel->clusterItem(QProjectScheme::SchemeDraw, cluster);
        if (!pair.first)
            return false;
        m_pModel->removeItem(pair, true);
        // As after removing it through the dialog: the rulers of variable
        // feeds go when the last item goes.
        if (m_pViewHooks)
            m_pViewHooks->updateSideViews();
        changed();
        return true;
    }
    default:
        return false;
    }
}
