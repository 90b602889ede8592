/*
 * Shows the project's SCS zones as coloured cluster bands with one icon each, names them in
 * tooltips and lets the user insert, edit or delete them from a menu. Clusters are numbered from
 * the bottom, so positions are converted through the cluster count. A right press leads through
 * zoneMenu() to the edits, which share one zone dialog; each returns whether the zones changed,
 * and the press handler then marks the project modified. The frame holds the line and cluster
 * counts, and a resize reads the old ones from it before moving the zones.
 */
#include "qscsview.h"

#include "core/qchildwindow.h"
#include "core/qprojectdocuments.h"
#include "core/qprojectmodes.h"

#include "qdlgscszone.h"
#include "qmacparameter.h"
#include "qmacscs.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandopicture.h"
#include "qprojectdoc.h"
#include "qprojectscszone.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {
constexpr int kScsDraw = QProjectScs::ScsDraw;
constexpr int kZoneFeeds = QScsView::kZoneFeeds;

// The feeds available to SCS that a zone can hold.
QVector<int> zoneFeedsAvailable(const QOrvandoDoc *doc)
{
    // Takes a document that is not null; both callers test it. The order of the feeds is kept and
    // feed kZoneFeeds itself stays. remove_if() only moves the kept feeds to the front, so erase()
    // must cut off the rest.
    QVector<int> feeds = doc->scsFeedsAvailable();
    feeds.erase(std::remove_if(feeds.begin(), feeds.end(), [](int feed) { return feed > kZoneFeeds; }),
                feeds.end());
    return feeds;
}
} // namespace

QScsView::QScsView(QGraphicsScene *scene, QChildWindow *window)
    : QSideColumnModelView(scene, window, QProjectDocuments::eModScsZone)
{
}

QScsView::~QScsView() = default;

// ---------------------------------------------------------------- model and size

void QScsView::setScs(QProjectScs *model, const QSize &size)
{
    showModel(model, size);
}

void QScsView::loadScsResources(QProjectScs *model, const QSize &size)
{
    takeModel(model, size);
    const QMacParameter *parameter = machineParameter();
    // Without SCS data the icon, colours and picture stay as they were; as long as no colours were
    // loaded, zoneColor() falls back to two greys.
    if (const QMacScs *scs = parameter ? parameter->refScs() : nullptr) {
        const QString folder = QSideColumnFrame::resourceFolder();
        m_icon = QOrvandoPicture::pixmap(folder + scs->icon);
        m_colors = scs->colors;
        m_strImage = QSideColumnFrame::toolTipPicture(folder + scs->image);
    }
    loaded();
}

void QScsView::alignClusters(int lines)
{
    // Must be read before countClusters() replaces it. The test is on clusters, not lines: a
    // change that leaves the cluster count the same still realigns the zones, a growing count does
    // not.
    const int oldClusters = m_frame.clusterCount();
    m_frame.setLines(lines);
    const int clusters = m_frame.countClusters(m_frame.linesPerCluster());
    // The zones align on the cluster count.
    if (m_pModel && clusters <= oldClusters)
        m_pModel->alignClusters(clusters);
    changed();
}

void QScsView::resizeScs(int newLines, int atLine, bool stretch, bool keepUndo)
{
    const int oldLines = m_frame.lines();
    m_frame.setLines(newLines);
    const int oldClusters = m_frame.clusterCount();
    const int lpc = m_frame.linesPerCluster();
    const int clusters = m_frame.countClusters(lpc);
    if (!m_pModel)
        return;
    // Taken before the zones move, or the undo copy would hold the new layout.
    if (keepUndo)
        m_history.keep(*m_pModel);
    if (stretch) {
        // The image is built from the zones at the old height, so it has to come before the remap;
        // the model gets its new line count only after its zones are rebuilt.
        m_frame.oldLineBytes().clear();
        m_pModel->buildScsPlaneImage(m_frame.oldLineBytes(), oldLines, lpc);
        m_frame.stretchLineBytes(newLines);
        m_pModel->remapScsZone(m_frame.remapBytes(), lpc);
        m_pModel->setSize(newLines, lpc);
    } else if (lpc > 0) {
        // With 8 lines per cluster, 12 clusters shrinking to 10 and atLine 23, diff is -2 and at
        // is 12 - 24 / 8 = 9, so 2 clusters are removed at 9. An unchanged count takes the same
        // branch with 0.
        const int diff = clusters - oldClusters;
        const int at = oldClusters - (atLine + 1) / lpc;
        if (diff > 0)
            m_pModel->insertClustersUp(at, diff);
        else
            m_pModel->removeClustersDn(at, -diff);
        // The model counts whole clusters; its line count is the drawing's.
        m_pModel->setSize(newLines, lpc);
    }
    changed();
}

// ---------------------------------------------------------------- painting

QColor QScsView::zoneColor(const QVector<QRgb> &colors, int index, bool hasFeeds)
{
    // The last colour is kept for zones without feeds and the others take turns. With 4 colours,
    // zones 0, 1 and 2 get their own and zone 3 starts again at colour 0. A single colour is
    // returned before the modulo, which would otherwise divide by zero.
    const int n = colors.size();
    if (n == 0)
        return hasFeeds ? QColor(160, 160, 160) : QColor(224, 224, 224);
    if (n == 1)
        return QColor::fromRgba(colors.first());
    if (!hasFeeds)
        return QColor::fromRgba(colors.last());
    return QColor::fromRgba(colors.at(qMax(0, index) % (n - 1)));
}

QVector<qint64> QScsView::paintKey() const
{
    // Holds what the zones and cluster lines are drawn from, including the model's revision, so
    // that an edit that leaves the sizes alone still alters the key. Needs a model.
    QVector<qint64> key = m_frame.baseKey();
    const int fw = scsFramework();
    key << m_nResources << fw << m_pModel->lines(fw) << m_pModel->clusters(fw) << m_frame.linesPerCluster()
        << m_revision.of(m_pModel);
    return key;
}

void QScsView::paintColumn(QPainter &painter, const QRectF &rect)
{
    const int fw = scsFramework();
    m_frame.paintGround(painter, rect, m_pModel->lines(fw));
    paintZones(painter, rect);
    m_frame.paintClusterLines(painter, rect, m_pModel->lines(fw), m_frame.linesPerCluster(),
                              static_cast<int>(rect.x()), false);
}

void QScsView::paintZones(QPainter &painter, const QRectF &)
{
    const int fw = scsFramework();
    const float zoom = m_frame.zoom();
    const int vs = m_frame.vScroll();
    const int lpc = m_frame.linesPerCluster();
    const int C = m_pModel->clusters(fw);
    const int width = viewport()->width();
    const QList<QProjectScs::Range> zones = m_pModel->listZoneItems(fw);
    // The position in the list picks the colour, so removing a zone can recolour those after it.
    // For the icon, C = 10, zone 3-4, 8 lines per cluster, zoom 1 and an icon 6 pixels high give y
    // = 8 * 8 - 1 - 6 = 57 before scrolling.
    for (int i = 0; i < zones.size(); ++i) {
        const QProjectScs::Range &zone = zones.at(i);
        const QProjectScsZone *z = m_pModel->refZone(fw, zone.first);
        painter.fillRect(m_frame.clusterBand(zone.first, zone.second, C, lpc, 0, width),
                         zoneColor(m_colors, i, z && z->hasFeedsEnabled()));
        // One icon per zone, its bottom on the top edge of the zone's
        // lowest line.
        if (m_frame.iconsShown() && !m_icon.isNull())
            painter.drawPixmap(0,
                               static_cast<int>(((C - zone.first + 1) * lpc - 1) * zoom - m_icon.height()) - vs,
                               m_icon);
    }
}

// ---------------------------------------------------------------- tooltip

QString QScsView::toolTipAt(qreal y) const
{
    if (!m_pModel || m_pModel->linesPerCluster <= 0)
        return QString();
    const int fw = scsFramework();
    // The result is not checked against the cluster range here; when findZone() returns null there
    // is no tooltip. The index it sets counts from 0, hence the + 1 in the text.
    const int b = m_pModel->clusters(fw) - m_frame.lineAt(y) / m_pModel->linesPerCluster;
    int first = 0;
    int index = -1;
    const QProjectScsZone *zone = m_pModel->findZone(fw, b, first, index);
    if (!zone)
        return QString();
    return QSideColumnFrame::toolTipHead(m_strImage) + QStringLiteral("<b>") + tr("Zona") + QLatin1Char(' ')
           + QString::number(index + 1) + QStringLiteral("</b><br><b>") + QSideColumnFrame::html(zone->getName())
           + QStringLiteral("</b>");
}

// ---------------------------------------------------------------- presses and edits

void QScsView::mousePressEvent(QMouseEvent *event)
{
    // A menu or dialog may follow, and the pointer may leave the column
    // over it: the tooltip goes now.
    m_frame.hideToolTip();
    const int lpc = m_frame.linesPerCluster();
    // A press below the drawing gives 0 or less and does nothing here, unlike in the scheme
    // column, where it acts on cluster 1. A lines-per-cluster count of 0 also gives 0, which
    // avoids the division.
    const int b = lpc > 0 ? m_frame.clusterCount() - m_frame.lineAt(event->position().y()) / lpc : 0;
    if (m_pModel && m_pChildWindow && m_pModes && b > 0) {
        // zoneMenu() comes last in the condition, so the menu opens only on the cylinder plane,
        // outside command mode and with build art closed. The project is marked modified only if
        // the menu reports a change.
        if (event->button() == Qt::RightButton) {
            if (m_pChildWindow->currentPlane() == eProjViewPlaneCyl && !m_pModes->isCommandMode() && !m_pModes->isBuildArtOpen()
                && zoneMenu(b))
                m_pChildWindow->setModified(true, m_nModifiedKind);
        } else if (event->button() == Qt::LeftButton && !(event->buttons() & Qt::RightButton)) {
            // A left press edits no zone; in command mode it switches the SCS strip on or off.
            if (m_pModes->isCommandMode())
                m_pModes->setScsStripShown(!m_pModes->isScsStripShown());
        }
    }
    QGraphicsView::mousePressEvent(event);
}

bool QScsView::zoneMenu(int cluster)
{
    if (!m_pModel || !m_pDocuments || !m_pModes)
        return false;
    const QProjectDoc *project = m_pDocuments->projectDoc();
    if (!project || m_pModes->isCommandMode() || m_pModes->isBuildArtOpen())
        return false;
    if (project->modeScsCtrlOrProtected()) {
        QSideColumnFrame::explainReadOnly(project);
        return false;
    }
    QVector<QSideColumnFrame::MenuRow> rows = {
        {tr("Annulla"), eMenuCancel, QStringLiteral(":/Orvando/Resources/ButExit.png")}};
    // Decides which rows are offered, and the cases below test it again before acting. The zone at
    // cluster 1 gets no delete row, and its deletion is refused in the switch as well.
    const bool zone = m_pModel->hasZone(kScsDraw, cluster);
    if (zone) {
        rows.append({tr("Modifica"), eMenuEdit, QStringLiteral(":/Orvando/Resources/SquarePen.png")});
        if (cluster != 1)
            rows.append({tr("Elimina"), eMenuDelete, QStringLiteral(":/Orvando/Resources/ButElimina.png")});
        rows.append({tr("Dettagli"), eMenuDetails, QStringLiteral(":/Orvando/Resources/Info.png")});
    } else {
        rows.append({tr("Inserisci"), eMenuInsert, QStringLiteral(":/Orvando/Resources/height.png")});
    }
    switch (QSideColumnFrame::execMenu(this, rows)) {
    case eMenuInsert:
        return !zone && insertZone(cluster);
    case eMenuEdit:
        return zone && editZone(cluster);
    case eMenuDelete:
        if (!zone || cluster == 1)
            return false;
        m_pModel->clearZone(cluster);
        changed();
        return true;
    default:
        return false;
    }
}

// Works on the zone it is given, so callers pass one that the model does not hold yet or a copy.
// Only a dialog result of 1 counts as accepted; without a document the dialog opens with no feed
// information set.
bool QScsView::runZoneDialog(QProjectScsZone *zone)
{
    QOrvandoDoc *doc = m_pDocuments ? m_pDocuments->orvandoDoc() : nullptr;
    QDlgScsZone dialog(zone, m_pModel->flags & QProjectScs::ScsDialogFlag, false, this);
    if (doc) {
        // The dialog shows a row for each available feed: one beyond the
        // eighth would offer a feed that nothing takes out of the zone when
        // SCS loses it.
        dialog.setFeedsAvailable(zoneFeedsAvailable(doc));
        // A project of fewer feeds is not offered the ones it lacks: no
        // feeder controls them, and a zone holding one would be named by
        // the check before codification.
        const int feeds = qMin(kZoneFeeds, doc->refProjectDoc()->projectFeeds());
        // Feeds count from 1. A project of 6 feeds gets feeders for 1 to 6; one with more than
        // kZoneFeeds stops at kZoneFeeds.
        for (int f = 1; f <= feeds; ++f)
            dialog.setFeedersInfo(f, doc->scsFeedersForControl(f));
    }
    return dialog.exec() == 1;
}

bool QScsView::insertZone(int cluster)
{
    if (!m_pModel)
        return false;
    // With 10 clusters a zone can start at 1 to 9. This also means that cluster + 1 exists in the
    // neighbour test that follows.
    if (cluster >= m_frame.clusterCount()) {
        QOrvandoMessageBox box(tr("Attenzione:\n Nell'ultimo passo del disegno:\n -NON è possibile inserire una zona SCS!"));
        box.execWarningClose();
        return false;
    }
    // A zone at cluster 5 rules out new ones at 4 and 6. Cluster 1 has nothing below it, so the
    // lower neighbour is not asked for there.
    if ((cluster > 1 && m_pModel->refZone(kScsDraw, cluster - 1)) || m_pModel->refZone(kScsDraw, cluster + 1)) {
        QOrvandoMessageBox box(tr("Attenzione:\n Tra due zone SCS ci deve essere:\n -Almeno 1 passo di distanza!"));
        box.execWarningClose();
        return false;
    }
    // Owned here until the dialog is accepted, so cancelling frees the zone on return.
    auto zone = std::make_unique<QProjectScsZone>(nullptr);
    // Every available feed a zone can hold: one beyond the eighth would be
    // enabled unseen and stay when SCS loses it.
    if (QOrvandoDoc *doc = m_pDocuments ? m_pDocuments->orvandoDoc() : nullptr)
        zone->setFeedsEnabled(zoneFeedsAvailable(doc));
    if (!runZoneDialog(zone.get()))
        return false;
    // The model takes the zone over.
    const bool inserted = m_pModel->insertZone(cluster, zone.release());
    // Runs even when the model refuses the zone; the return value alone tells the caller whether
    // one was added.
    changed();
    return inserted;
}

bool QScsView::editZone(int cluster)
{
    QProjectScsZone *zone = m_pModel ? m_pModel->refZone(kScsDraw, cluster) : nullptr;
    if (!zone)
        return false;
    // The dialog edits this copy, so cancelling leaves the model's zone untouched, and accepting
    // without a difference ends below with no refresh and no change reported.
    QProjectScsZone copy(*zone);
    if (!runZoneDialog(&copy))
        return false;
    if (copy == *zone)
        return false;
    // In place: the zone keeps its clusters and its place in the list.
    *zone = copy;
    changed();
    return true;
}
