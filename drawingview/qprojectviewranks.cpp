// The rank tool on the drawing: a left click on a rank opens the insert and
// delete dialog for it, then the main window resizes the drawing above and
// below the clicked rank. Above and below together are one undo step on all
// drawing planes (the first resize leaves its undo step open for the second).
//
// In a project under SCS control or in protected mode the ranks that carry
// machine commands are protected zones, shaded on the drawing: a click in one
// is refused, a deletion stays within the free ranks around the click, and
// the change is recorded through the project window's size derivation, which
// moves the commands with the ranks.

#include "qprojectview.h"

#include "graphictools/qdlggrhoptchangedim.h"
#include "core/qprojecthost.h"

#include "core/qdrawingtoolstate.h"
#include "graphictools/qgraphictoolsshell.h"

#include "qgrhtoolsappsettings.h"
#include "qmacsetting.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectimage.h"
#include "qprojectscheme.h"
#include "qprojectskel.h"
#include "tools.h"

#include <QMessageBox>

QVector<QProjectView::BusyZone> QProjectView::busyZones() const
{
    QVector<BusyZone> zones;
    if (!m_pProjectDoc)
        return zones;
    QProjectScheme *scheme = m_pProjectDoc->refScheme();
    const QVector<QPair<int, int>> steps = scheme->listSteps(1);
    const int height = m_pProjectDoc->getHeight();
    const int f = commandFeeds();
    // Cluster numbers are 1-based: 1 to n name the entries of the step
    // vector, so the last cluster's zone is protected too. A cluster beyond
    // them leaves its range out and the later ranges still count.
    auto rowOf = [&](int line, bool first) -> std::optional<int> {
        const int c = scheme->clusterItemStepI(3, line / f);
        if (c < 1 || c > steps.size())
            return std::nullopt;
        return height - (first ? steps[c - 1].first : steps[c - 1].second);
    };
    for (const QPair<int, int> &range : m_listBusyLines)
        zones.append({rowOf(range.second, false), rowOf(range.first, true)});
    return zones;
}

bool QProjectView::rankFreeZone(int t, int *lo, int *hi) const
{
    const int height = m_pProjectDoc ? m_pProjectDoc->getHeight() : 0;
    *lo = 0;
    *hi = height - 1;
    if (!m_pProjectDoc || !m_pProjectDoc->modeScsCtrlOrProtected())
        return true;
    const QVector<BusyZone> zones = busyZones();
    for (int i = 0; i < zones.size(); ++i) {
        const BusyZone &zone = zones.at(i);
        if (!zone.isProtected())
            continue;
        if (t < *zone.top) {
            // Above the zone: free down to it, and up to the next zone.
            *hi = *zone.top - 1;
            *lo = 0;
            if (i + 1 < zones.size()) {
                const std::optional<int> next = zones.at(i + 1).bottom;
                *lo = next ? *next + 1 : height - m_pProjectDoc->refScheme()->listSteps(1).last().second;
            }
        } else if (t <= *zone.bottom) {
            return false;
        }
    }
    return true;
}

bool QProjectView::rankToolClick(QPoint cell)
{
    QProjectDoc *active = m_pMainWindow ? m_pMainWindow->activeProjectDoc() : m_pProjectDoc;
    QProjectImage *activeImage = m_pMainWindow ? m_pMainWindow->activeProjectImage() : m_pProjectImage;
    if (!active || !m_pProjectDoc || (activeImage && activeImage->sfasaAmount() != 0))
        return false;
    const int u = cell.x(), t = cell.y();
    // Only a cell of the drawing counts: column and row within its size.
    if (u < 0 || t < 0 || u >= m_pProjectDoc->getWidth() || t >= m_pProjectDoc->getHeight())
        return false;

    int lo = 0, hi = m_pProjectDoc->getHeight() - 1;
    if (m_pProjectDoc->modeScsCtrlOrProtected()) {
        if (!rankFreeZone(t, &lo, &hi)) {
            QOrvandoMessageBox box(tr("Attenzione:\nLe zone contrassegnate sono protette !\n"
                                      "Selezionare una zona non protetta."),
                                   this);
            box.execWarningClose();
            sendEscape();
            return true;
        }
    }
    // A protected or SCS-controlled project records the change through the
    // project window's size derivation, which moves its commands and zones.
    int answer = 0;
    if (m_pProjectDoc->modeScsCtrlOrProtected()) {
        if (m_pProjectDoc->scsIsModeControl() || m_pProjectDoc->refFreeMode()->scsIsModeControl()) {
            answer = QOrvandoMessageBox::execScsAdvisor(QOrvandoMessageBox::eScsDrawingSize, QString());
            if (answer == QMessageBox::Abort) {
                sendEscape();
                return true;
            }
        } else {
            answer = QMessageBox::Apply;
        }
    }
    const bool record = answer == QMessageBox::Apply && m_pDocuments;
    if (record) {
        m_listBusyLines.clear();
        if (m_pTools)
            m_pTools->setCurrentTool(1);
        refreshScene();
        m_pDocuments->snapshotSourceDoc();
        if (m_pTools)
            m_pTools->setCurrentTool(0);
    }
    if (QGrhToolsAppSettings *settings = m_pTools ? m_pTools->grhToolsAppSettings() : nullptr)
        settings->setTP_resizeDocStretch(false);
    int mode = 0, up = 0, down = 0;
    const int h0 = m_pProjectDoc->getHeight();
    QDlgGrhOptChangeDim dialog(&mode, &up, &down, countCadLav(), m_pProjectDoc->modeScsCtrlOrProtected(), t - lo,
                               hi - t, this);
    if (dialog.exec() != 1 || (mode != 1 && mode != 2)) {
        sendEscape();
        return true;
    }
    const bool keep = dialog.keepRankColors;
    const int width = m_pProjectDoc->getWidth();
    auto height = [this]() { return m_pProjectDoc->getHeight(); };
    if (mode == 1) {
        const int op = keep ? 6 : 5;
        if (up > 0)
            emit signal_changeDocSize(width, height() + up, t, up, op, false, false, down == 0, false);
        if (down > 0) {
            const int row = t + (op == 6 ? 0 : up) + (t == height() - 1 && keep ? 0 : 1);
            emit signal_changeDocSize(width, height() + down, row, down, op, false, false, true, false);
        }
    } else {
        const int h = height();
        // No count to check against the drawing here: the dialog takes at
        // most t ranks above the click and h - 1 - t below it (the free zone
        // is the whole drawing whenever the dialog runs).
        const int g = countCadLav();
        const int s = (h - t) / g + 1;
        const int k = (up + down) / g;
        const QMacSetting *setting = m_pOrvandoDoc && m_pOrvandoDoc->refMachine()
                                         ? m_pOrvandoDoc->refMachine()->refMacSetting()
                                         : nullptr;
        const int minBorder = setting ? setting->m_nMinBorderSteps : 1;
        const QList<QPair<int, int>> borders = m_pProjectDoc->refSkel()->listItems(1);
        for (const auto &b : borders) {
            if (b.first <= s && s <= b.second && b.second - b.first + 1 - k < minBorder) {
                showEngineError(tr("Un Bordo deve essere almeno di %1 passi !").arg(minBorder));
                sendEscape();
                return true;
            }
        }
        if (up > 0)
            emit signal_changeDocSize(width, h - up, t - up, up, 7, false, false, down == 0, false);
        if (down > 0)
            emit signal_changeDocSize(width, height() - down, t - up + 1, down, 7, false, false, true, false);
    }
    sendEscape();
    m_listBusyLines.clear();
    refreshScene();
    emit updateStatusBarValue(9, QStringLiteral("  X:%1  Y:%2  ")
                                                 .arg(m_pProjectDoc->getWidth())
                                                 .arg(m_pProjectDoc->getHeight()));
    if (record) {
        // The project window puts the drawing back itself when it cannot
        // record the change; the engine forgets the resize.
        if (!m_pDocuments->changeDimensions(h0, mode + 1, h0 - t, up, down)) {
            resetUndoHistory();
            ToolsDenialRedo(m_pProjectImage ? m_pProjectImage->toolsDoc() : -1);
            if (m_pMainWindow)
                m_pMainWindow->updateMenus(true);
        }
        refreshScene();
        return true;
    }
    m_pProjectDoc->resetMovXcgSele();
    emit signalEnterGraphicTool();
    return true;
}
