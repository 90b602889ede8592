// The rank tool on the drawing: a left click on a rank opens the insert and
// delete dialog for it, then the main window resizes the drawing above and
// below the clicked rank. Above and below together are one undo step on all
// drawing planes (the first resize leaves its undo step open for the second).
//
// A project under SCS control or in protected mode carries machine commands
// that would have to follow the new ranks; until the project window can
// record such a change the edit is refused there before anything changes.

#include "qprojectview.h"

#include "graphictools/qdlggrhoptchangedim.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandomainwindow.h"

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

#include <QKeyEvent>
#include <QMessageBox>

bool QProjectView::rankFreeZone(int t, int *lo, int *hi) const
{
    const int height = m_pProjectDoc ? m_pProjectDoc->getHeight() : 0;
    *lo = 0;
    *hi = height - 1;
    if (!m_pProjectDoc || !m_pProjectDoc->modeScsCtrlOrProtected())
        return true;
    QProjectScheme *scheme = m_pProjectDoc->refScheme();
    const QVector<QPair<int, int>> steps = scheme->listSteps(1);
    const int n = steps.size();
    const int f = qMax(1, m_pProjectDoc->projectFeeds());
    // Cluster numbers are 1-based: 1 to n name the entries of the step
    // vector, so the last cluster's zone is protected too.
    auto inSteps = [n](int c) { return c >= 1 && c <= n; };
    for (int i = 0; i < m_listBusyLines.size(); ++i) {
        const QPair<int, int> range = m_listBusyLines.at(i);
        const int ca = scheme->clusterItemStepI(3, range.first / f);
        const int cb = scheme->clusterItemStepI(3, range.second / f);
        if (!inSteps(ca) || !inSteps(cb))
            continue;
        const int A = height - steps[ca - 1].first; // the zone's lowest row
        const int B = height - steps[cb - 1].second; // its highest row
        if (t < B) {
            *hi = B - 1;
            *lo = 0;
            if (i + 1 < m_listBusyLines.size()) {
                const int c2 = scheme->clusterItemStepI(3, m_listBusyLines.at(i + 1).first / f);
                *lo = inSteps(c2) ? height + 1 - steps[c2 - 1].first : height - steps.last().second;
            }
        } else if (t <= A) {
            return false;
        }
    }
    return true;
}

void QProjectView::sendEscapeToEngine()
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    keyPressEvent(&escape);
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
            sendEscapeToEngine();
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
                sendEscapeToEngine();
                return true;
            }
        } else {
            answer = QMessageBox::Apply;
        }
    }
    const bool record = answer == QMessageBox::Apply && m_pChildWindow;
    if (record) {
        m_listBusyLines.clear();
        if (m_pMainWindow)
            m_pMainWindow->setCurrentTool(1);
        refreshScene();
        m_pChildWindow->snapshotSourceDoc();
        if (m_pMainWindow)
            m_pMainWindow->setCurrentTool(0);
    }
    if (QGrhToolsAppSettings *settings = m_pMainWindow ? m_pMainWindow->grhToolsAppSettings() : nullptr)
        settings->setTP_resizeDocStretch(false);
    int mode = 0, up = 0, down = 0;
    const int h0 = m_pProjectDoc->getHeight();
    QDlgGrhOptChangeDim dialog(&mode, &up, &down, countCadLav(), m_pProjectDoc->modeScsCtrlOrProtected(), t - lo,
                               hi - t, this);
    if (dialog.exec() != 1 || (mode != 1 && mode != 2)) {
        sendEscapeToEngine();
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
                sendEscapeToEngine();
                return true;
            }
        }
        if (up > 0)
            emit signal_changeDocSize(width, h - up, t - up, up, 7, false, false, down == 0, false);
        if (down > 0)
            emit signal_changeDocSize(width, height() - down, t - up + 1, down, 7, false, false, true, false);
    }
    sendEscapeToEngine();
    m_listBusyLines.clear();
    refreshScene();
    emit updateStatusBarValue(9, QStringLiteral("  X:%1  Y:%2  ")
                                                 .arg(m_pProjectDoc->getWidth())
                                                 .arg(m_pProjectDoc->getHeight()));
    if (record) {
        // The project window puts the drawing back itself when it cannot
        // record the change; the engine forgets the resize.
        if (!m_pChildWindow->changeDimensions(h0, mode + 1, h0 - t, up, down)) {
            ToolsResetUndo(m_pProjectImage ? m_pProjectImage->toolsDoc() : -1);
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
