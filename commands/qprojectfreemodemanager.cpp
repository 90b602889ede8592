#include "qprojectfreemodemanager.h"

#include "core/qprojecthost.h"

#include "commands/qcommandstepview.h"
#include "commands/qcommandview.h"
#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodecommands.h"
#include "drawingview/qprojectview.h"

#include "qcommand.h"
#include "qdlgassociamgl.h"
#include "qdlgfreecmdreport.h"
#include "qdlgprojectmemo.h"
#include "qfreecommandguard.h"
#include "qfolderhandle.h"
#include "qfreefaultmap.h"
#include "qmodulemglassociation.h"
#include "qorvandodoc.h"
#include "core/qapplicationshell.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qprojectsetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>

#if __has_include("qorvandoaut.h")
#include "qautengine.h"
#include "qorvandoaut.h"
#define ORVANDO_HAS_AUT 1
#endif

QProjectFreeModeManager::QProjectFreeModeManager(QObject *mainWindow, QProjectHost *window)
    : QObject(window)
    , m_pMainWindow(dynamic_cast<QApplicationShell *>(mainWindow))
    , m_pWindow(window)
{
    // Without a parent, as the report is shown beside the project window;
    // the destructor deletes it.
    m_pDlgReport = new QDlgFreeCmdReport();
    connect(m_pDlgReport, &QDlgFreeCmdReport::signalDlgFreeCmdReport, this,
            &QProjectFreeModeManager::slotDlgFreeCmdReport);
}

QProjectFreeModeManager::~QProjectFreeModeManager()
{
    delete m_pDlgReport;
}

QProjectDoc *QProjectFreeModeManager::projectDoc() const
{
    return m_pWindow ? m_pWindow->projectDoc() : nullptr;
}

QProjectDoc *QProjectFreeModeManager::workProjectDoc() const
{
    return m_pWorkDoc ? m_pWorkDoc->refProjectDoc() : nullptr;
}

void QProjectFreeModeManager::setViews(QProjectView *view, QDockCommand *dock, QCommandView *commandView,
                                       QCommandStepView *stepView, QProjectImage *image)
{
    m_pView = view;
    m_pDockCommand = dock;
    m_pCommandView = commandView;
    m_pStepView = stepView;
    m_pImage = image;
    m_pWorkDoc = m_pWindow ? m_pWindow->workDoc() : nullptr;
    m_pAut = m_pWindow ? m_pWindow->buildArtAut() : nullptr;
}

bool QProjectFreeModeManager::startFreeMode(bool showReport, bool quiet)
{
    // The work copy is made afresh (of another size after a derivation): an
    // import's snapshot of the last one would put its cells back into it.
    forgetImport();
    forgetPendingModules();
    QProjectDoc *project = projectDoc();
    QProjectDoc *work = workProjectDoc();
    if (project)
        project->setFreeCmdMode(true);
    if (work)
        work->setFreeCmdMode(true);
    m_bActive = true;
    m_bMglRebuildPending = false;
    if (project && work) {
        const int carico = project->getCaricoSize();
        const int scarico = project->getScaricoSize();
        work->refScheme()->buildSchemeEla(carico, scarico);
        work->refSkel()->buildSkelEla(work->refScheme(), carico, scarico);
        work->refScs()->buildScsEla(work->refScheme(), carico, scarico);
        takeBackup();
        initFreeModeData(showReport);
    }
    // What the plane check finds now is the project's, not the session's:
    // the OK refuses only what is new (see okPlaneCommands).
    m_freeFaultsAtEntry.clear();
#ifdef ORVANDO_HAS_AUT
    if (work)
        m_freeFaultsAtEntry = QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(*work));
#endif
    if (m_pWindow)
        m_pWindow->viewCommandFreeMode(true);
    if (showReport && m_pDlgReport && project && work && m_pWorkDoc) {
        m_pDlgReport->setCommandsInfo(project, work, m_pWorkDoc->refMachine(), 0);
        if (m_pDlgReport->hasFreeData()) {
            placeReport();
            m_pDlgReport->show();
        }
    }
    if (!quiet) {
        if (m_pDockCommand)
            m_pDockCommand->setOkPending();
        if (m_pMainWindow)
            m_pMainWindow->updateMenus(true);
    }
#ifdef ORVANDO_HAS_AUT
    if (m_pAut)
        m_pAut->buildDrumPlaneUse();
#endif
    return true;
}

void QProjectFreeModeManager::takeBackup()
{
    QProjectDoc *project = projectDoc();
    m_freeModeBackup = *project->refFreeMode();
    m_bBackupProtected = project->isProtectedMode();
    // Restoring the free-mode data alone kept the Vell colours and the
    // pattern files set in the mode after a No, and the save that follows
    // wrote them.
    m_vellKnitBackup = *project->refDataVellKnit();
    m_vellAliBackup = *project->refDataVellAli();
    m_archiveBackup.clear();
    m_strArchiveBackupError.clear();
    if (!m_archiveBackup.importFolder(project->getProjArchDir(), QProjectArchive::maxTotalBytes(),
                                      &m_strArchiveBackupError)) {
        // A folder the save could not pack either: it says why then.
        m_archiveBackup.clear();
        if (m_strArchiveBackupError.isEmpty())
            m_strArchiveBackupError = tr("la cartella non può essere letta");
    }
    m_bHasBackup = true;
}

void QProjectFreeModeManager::initFreeModeData(bool reset)
{
    QProjectDoc *project = projectDoc();
    QProjectDoc *work = workProjectDoc();
    QProjectFreeMode *P = project->refFreeMode();
    QProjectFreeMode *W = work->refFreeMode();
    if (P->hasData && !reset) {
        *work->refCommands() = P->freeCommands;
        work->setMglPlane(P->stitchCells, work->mglPlaneStamp());
        copyMatrixPixel(false);
        *work->refCaricoDoc() = W->carico;
        *work->refScaricoDoc() = W->scarico;
        *work->refProjectGuiSetup() = W->guiSetup;
        *work->refScs() = W->scs;
        return;
    }
    W->initStepsAssociation(project->projectElaSteps());
    W->clearModuleMglAssociation();
    const QVector<uchar> *cells = project->refMglPlane();
    W->stitchCells = cells ? *cells : QVector<uchar>();
#ifdef ORVANDO_HAS_AUT
    if (m_pAut)
        m_pAut->buildMglPlaneInfoFreeMode();
#endif
    W->startStitchCells = W->stitchCells;
    W->savedFreePlaneInfo = W->freePlaneInfo;
    W->startCommands = *project->refCommands();
    copyMatrixPixel(true);
    W->buildStamp = project->mglPlaneStamp();
    W->flags &= ~quint32(QProjectFreeMode::FlagReinit);
    W->carico = *work->refCaricoDoc();
    W->scarico = *work->refScaricoDoc();
    W->guiSetup = *work->refProjectGuiSetup();
    if ((W->scs.flags & 0x4) && (project->refScs()->flags & 0x1) && project->modeScsCtrlOrProtected()) {
        *work->refScs() = P->scs;
    } else {
        W->scs = *project->refScs();
        for (QProjectScs *scs : {&W->scs, work->refScs()})
            scs->flags = (scs->flags & ~quint32(0x4)) | 0x2;
    }
    W->movedGenerated.clearCommands();
    W->deletedGenerated.clearCommands();
    W->modifiedGenerated.clearCommands();
    if (!P->hasData) {
        P->movedGenerated.clearCommands();
        P->deletedGenerated.clearCommands();
        P->modifiedGenerated.clearCommands();
    }
    completeFeederCommands();
}

void QProjectFreeModeManager::copyMatrixPixel(bool toFreeMode)
{
    QProjectDoc *work = workProjectDoc();
    QMatrixPixel *D = work->refMatrixPixel();
    QMatrixPixel &F = work->refFreeMode()->matrixPixel;
    if (toFreeMode) {
        const int cols = work->getWidth();
        const int rows = work->getHeight();
        F.resizeMatrixPixel(cols, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                F.setPixelPaletteIndex(r, c, D->pixelPaletteIndex(r, c, 0), 0);
        return;
    }
    const int cols = F.columns();
    const int rows = F.rows();
    if (cols < 1 || rows < 1)
        return; // nothing kept: the drawing stays as it is
    if (rows != work->getHeight())
        work->refDocInfo()->setHeight(rows);
    D->resizeMatrixPixel(cols, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            D->setPixelPaletteIndex(r, c, F.pixelPaletteIndex(r, c, 0), 0);
}

void QProjectFreeModeManager::completeFeederCommands()
{
    QProjectDoc *project = projectDoc();
    QProjectDoc *work = workProjectDoc();
    QCommand *set = work->refCommands();
    const int feeds = work->projectFeeds();
    QProjectSetup *masks = project->refProjectSetup();
    QProjectSetup *defaults = work->refProjectSetup();
    for (int type : set->listCommandStripsId()) {
        if (type == 0)
            continue;
        QVector<uint> mask(feeds);
        for (int k = 1; k <= feeds; ++k)
            mask[k - 1] = masks->getAlimSetup(type, k);
        for (int step : set->listCommandStrip(type)) {
            QCommandAlim *strip = set->refCommandStrip(type, step);
            if (!strip)
                continue;
            for (int f = 0; f < feeds; ++f)
                for (int m = 0; m < 32; ++m) {
                    if (!(mask[f] & (1u << m)))
                        continue;
                    if (!strip->hasAlim(f, m)) {
                        const QVector<int> v = defaults->getAlimDefValues(type, m + 1);
                        strip->addAlim(f, m, v.value(0), v.value(1), v.value(2));
                    }
                    strip->setStatusWork(f, m);
                }
        }
    }
}

bool QProjectFreeModeManager::stopFreeMode()
{
    // Kept past the session, the undo would bring back into the next one
    // commands the user dropped at leaving, or cells of another size.
    forgetImport();
    // An import not committed leaves nothing in the archive folder.
    forgetPendingModules();
    if (QProjectDoc *project = projectDoc())
        project->setFreeCmdMode(false);
    m_bActive = false;
    if (m_pWindow)
        m_pWindow->viewCommandFreeMode(false);
    return true;
}

bool QProjectFreeModeManager::okPlaneCommands()
{
#ifdef ORVANDO_HAS_AUT
    if (m_pAut)
        return m_pAut->okPlaneCommandsFreeMode(m_freeFaultsAtEntry);
#endif
    return true;
}

void QProjectFreeModeManager::commitFreeMode()
{
    QProjectDoc *project = projectDoc();
    QProjectDoc *work = workProjectDoc();
    if (!project || !work)
        return;
    if (m_pWindow)
        m_pWindow->setModified(true, QProjectHost::eModFreeMode);
    QProjectFreeMode *W = work->refFreeMode();
    // Built aside and assigned at once: the project's data is either the
    // old one or the new one, never half of each.
    QProjectFreeMode next(*project->refFreeMode());
    next.freeCommands = *work->refCommands();
    next.startCommands = W->startCommands;
    next.movedGenerated = W->movedGenerated;
    next.deletedGenerated = W->deletedGenerated;
    next.modifiedGenerated = W->modifiedGenerated;
    next.setStepsAssociation(W->listStepsAssociation(), W->listStepsRgbAssociation());
    next.clearModuleMglAssociation();
    for (int index : W->listModuleMglAssociationIndex())
        if (QModuleMglAssociation *a = W->refModuleMglAssociation(index))
            *next.addModuleMglAssociation(index) = *a;
    next.stitchCells = W->stitchCells;
    next.freePlaneInfo = W->freePlaneInfo;
    next.startStitchCells = W->startStitchCells;
    next.savedFreePlaneInfo = W->savedFreePlaneInfo;
    const int cols = W->matrixPixel.columns();
    const int rows = W->matrixPixel.rows();
    next.matrixPixel.resizeMatrixPixel(cols, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            next.matrixPixel.setPixelPaletteIndex(r, c, W->matrixPixel.pixelPaletteIndex(r, c, 0), 0);
    next.carico = W->carico;
    next.scarico = W->scarico;
    next.guiSetup = *work->refProjectGuiSetup();
    next.scs = *work->refScs();
    next.buildStamp = W->buildStamp;
    // The plane check of the OK aligned the work copy with the command set;
    // without this the project would never hold a manual plane to codify.
    next.elaStamp = W->elaStamp;
    next.flags = W->flags;
    next.setMemo(W->memo());
    next.hasData = true;
    // What is committed now holds the import: a save writes it.
    if (m_bImportSnapshot)
        m_bImportCommitted = true;
    if (work->refScs()->flags & 0x4) {
        if (!project->isProtectedMode()) {
            project->setProtectedMode(true);
            work->setProtectedMode(true);
        }
    } else {
        ++next.saveCounter;
        W->saveCounter = next.saveCounter;
    }
    *project->refFreeMode() = next;
    // The project now holds the imports committed: their modules go into
    // the archive folder, and those of an import undone since go from it.
    writePendingModules();
    dropUndoneModules();
}

void QProjectFreeModeManager::projectWritten()
{
    // Forgotten at every save, the undo of an import saved before its OK
    // was gone though the file did not hold the import: the user could be
    // rid of it only by leaving the mode without the session's other work.
    if (!m_bImportSnapshot || m_bImportCommitted)
        clearSnapshot();
}

void QProjectFreeModeManager::updateStepsAssociation()
{
    commitFreeMode();
}

void QProjectFreeModeManager::applyStepsAssociation()
{
    QProjectDoc *work = workProjectDoc();
    if (!work)
        return;
    const QFreeCommandGuard guard(work, "Apply");
    QProjectFreeMode *W = work->refFreeMode();
    bool changed = false;
    if (m_pStepView) {
        QList<QRgb> colours;
        for (unsigned int c : m_pStepView->listStepsRgbAssociation())
            colours << QRgb(c);
        W->setStepsAssociation(m_pStepView->listStepsAssociation(), colours);
        for (int index : W->listModuleMglAssociationIndex())
            if (!m_pStepView->listStepsAssociation().contains(index)) {
                W->clearModuleMglAssociation(index);
                changed = true;
            }
    }
    if (m_bMglRebuildPending || changed) {
        m_bMglRebuildPending = false;
#ifdef ORVANDO_HAS_AUT
        if (m_pAut)
            m_pAut->buildMglPlaneFreeMode();
#endif
        if (m_pImage && m_pWindow)
            m_pImage->updateShowHBitmapPlane(m_pWindow->currentPlane(), -1);
        if (m_pView)
            m_pView->viewport()->update();
    }
#ifdef ORVANDO_HAS_AUT
    if (m_pAut)
        m_pAut->applyPlaneCommandsFreeMode();
#endif
    if (m_pWindow)
        m_pWindow->showCommandPanels();
}

bool QProjectFreeModeManager::isReportVisible() const
{
    const QProjectDoc *project = projectDoc();
    return project && project->isFreeCmdMode() && m_pDlgReport && m_pDlgReport->isVisible();
}

bool QProjectFreeModeManager::isReportOpen() const
{
    return isReportVisible() && m_pDlgReport->isOpen();
}

namespace {
QCmdChangePointList markEntries(int kind, const QDlgFreeCmdReport::PointList &list)
{
    QCmdChangePointList out;
    out.reserve(list.size());
    for (const auto &entry : list)
        out.append(QCmdChangePoint(qMakePair(kind, entry.first), entry.second));
    return out;
}
} // namespace

void QProjectFreeModeManager::slotDlgFreeCmdReport(bool apply, bool second, bool third)
{
    QDlgFreeCmdReport *report = m_pDlgReport;
    if (apply && report) {
        // A moved command put back: a fault it held at the entry is still
        // the one it held, at its place again.
        if (!report->m_listMoved.isEmpty())
            m_freeFaultsAtEntry = QFreeFaultMap::moves(report->m_listMoved).follow(m_freeFaultsAtEntry);
        // The report put commands back in the work copy: the views follow.
        if (m_pView) {
            m_pView->updateCommandPointMarks(markEntries(1, report->m_listPointMarksAdd),
                                             markEntries(1, report->m_listPointMarksRemove));
            m_pView->updateFeederMarks(markEntries(6, report->m_listFeederMarksAdd),
                                       markEntries(6, report->m_listFeederMarksRemove));
        }
        if (m_pCommandView) {
            m_pCommandView->updateStepCommands(!report->m_listSteps.isEmpty()
                                               || !report->m_listStepsRemoved.isEmpty());
            m_pCommandView->updateStripCommands(!report->m_listStrips.isEmpty()
                                                || !report->m_listStripsRemoved.isEmpty());
        }
        if (m_pDockCommand)
            m_pDockCommand->applySockStates(report->m_listSockStates);
        if (!report->m_listAssociationChanges.isEmpty()) {
            m_bMglRebuildPending = true;
            if (m_pStepView)
                m_pStepView->reloadStepsAssociation();
        }
        // Whatever the report put back changes the work copy's commands:
        // without Apply pending the work could not be applied and kept.
        const bool changed = !report->m_listPointMarksAdd.isEmpty() || !report->m_listPointMarksRemove.isEmpty()
                             || !report->m_listFeederMarksAdd.isEmpty()
                             || !report->m_listFeederMarksRemove.isEmpty() || !report->m_listSteps.isEmpty()
                             || !report->m_listStepsRemoved.isEmpty() || !report->m_listStrips.isEmpty()
                             || !report->m_listStripsRemoved.isEmpty();
        if (changed && m_pDockCommand)
            m_pDockCommand->setApplyPending();
        return;
    }
    if (!apply && third && report) {
        if (m_pCommandView) {
            m_pCommandView->updateStepCommands(!report->m_listStepsThird.isEmpty());
            m_pCommandView->updateStripCommands(!report->m_listStripsThird.isEmpty());
        }
        if (m_pDockCommand)
            m_pDockCommand->setApplyPending();
    }
    if (!apply && !third && m_pMainWindow)
        m_pMainWindow->updateMenus(true);
    if (!apply && !second && !third)
        removeUnusedGuideSetup();
}

void QProjectFreeModeManager::removeUnusedGuideSetup()
{
    QProjectDoc *work = workProjectDoc();
    if (!work)
        return;
    QCommand *set = work->refCommands();
    QProjectGuiSetup *setup = work->refProjectGuiSetup();
    QSet<QPair<int, int>> used;
    for (const auto &ln : set->listCommandPoint(2))
        if (const QCommandDevice *g = set->refCommandPoint(2, ln.second, ln.first))
            used.insert(qMakePair(g->feed, g->number));
    for (int feed : setup->listGuiSetupCads())
        for (int guide : setup->listGuiSetupGuis(feed))
            if (!used.contains(qMakePair(feed, guide)))
                setup->removeGuiSetup(feed, guide);
}

void QProjectFreeModeManager::placeReport()
{
    if (!m_pWindow || !m_pDlgReport)
        return;
    const QRect g = m_pWindow->geometry();
    m_pDlgReport->setGeometry(g.x() + 80, g.y() + 180, g.width(), g.height());
}

bool QProjectFreeModeManager::refuseMovedDelete(const QCommandDevice *command) const
{
    if (!command || command->change != 2)
        return false;
    QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdMovedNotDeletable, QString(), QString());
    return true;
}

int QProjectFreeModeManager::execDlgAssociaMgl()
{
    if (!m_pWorkDoc)
        return 0;
    QDlgAssociaMgl dlg(m_pWorkDoc);
    const int result = dlg.exec();
    if (result == 1) {
        m_bMglRebuildPending = true;
        if (m_pMainWindow)
            m_pMainWindow->slotCommandsModified();
        else if (m_pDockCommand)
            m_pDockCommand->setApplyPending();
    }
    return result;
}

bool QProjectFreeModeManager::showCommandsReport()
{
    QProjectDoc *project = projectDoc();
    QProjectDoc *work = workProjectDoc();
    if (!m_pDlgReport || !project || !work || !m_pWorkDoc)
        return false;
    m_pDlgReport->setCommandsInfo(project, work, m_pWorkDoc->refMachine(), 1);
    placeReport();
    m_pDlgReport->show();
    return true;
}

bool QProjectFreeModeManager::editMemo()
{
    QProjectDoc *project = projectDoc();
    QProjectDoc *work = workProjectDoc();
    if (!project || !work)
        return false;
    QProjectFreeMode *W = work->refFreeMode();
    const QString kept = work->refDocInfo()->getMemo();
    work->refDocInfo()->setMemo(W->memo());
    bool changed = false;
    {
        QDlgProjectMemo dlg(m_pWorkDoc, m_pWindow, false);
        if (dlg.exec() == 1 && work->refDocInfo()->getMemo() != W->memo()) {
            const QString memo = work->refDocInfo()->getMemo();
            W->setMemo(memo);
            project->refFreeMode()->setMemo(memo);
            if (m_pWindow)
                m_pWindow->setModified(true, 0x1000);
            changed = true;
        }
    }
    work->refDocInfo()->setMemo(kept);
    return changed;
}

bool QProjectFreeModeManager::restoreFreeModeBackup()
{
    m_strRestoreError.clear();
    QProjectDoc *project = projectDoc();
    if (!m_bHasBackup || !project)
        return false;
    *project->refFreeMode() = m_freeModeBackup;
    project->setProtectedMode(m_bBackupProtected);
    *project->refDataVellKnit() = m_vellKnitBackup;
    *project->refDataVellAli() = m_vellAliBackup;
    m_strRestoreError = restoreArchiveFolder();
    return m_strRestoreError.isEmpty();
}

QString QProjectFreeModeManager::restoreArchiveFolder() const
{
    const QString folder = projectDoc()->getProjArchDir();
    if (folder.isEmpty())
        return QString();
    // Opened once as an entry of the archive root, without following a
    // link, and put back through that descriptor only, never by a path:
    // swapped for a link meanwhile, the folder's files were removed and
    // written where the link leads. A folder gone, or swapped for a link,
    // stays so: the save finds it so and says so.
    const QFileInfo where(QDir::cleanPath(folder));
    const QFolderHandle dir = QFolderHandle::open(where.absolutePath(), true).openSub(where.fileName());
    if (!dir.isOpen())
        return QString();
    if (!m_strArchiveBackupError.isEmpty())
        return m_strArchiveBackupError;
    QStringList failed;
    // Files made in the mode go. Only plain files: anything else the save
    // refuses and names.
    QList<QFolderHandle::Entry> entries;
    dir.entries(&entries);
    const QStringList kept = m_archiveBackup.listFiles();
    for (const QFolderHandle::Entry &entry : std::as_const(entries)) {
        if (entry.kind != QFolderHandle::eKindFile || kept.contains(entry.name))
            continue;
        if (!dir.removeFile(entry.name))
            failed << QStringLiteral("%1: %2").arg(entry.name, qt_error_string(errno));
    }
    // Files changed or removed in the mode come back; the others are left
    // as they are.
    QProjectArchive changed;
    for (const QString &name : kept) {
        const QByteArray bytes = m_archiveBackup.file(name);
        QByteArray now;
        if (dir.readFile(name, bytes.size(), &now) && now == bytes)
            continue;
        changed.addFile(name, bytes);
    }
    QString why;
    if (!changed.isEmpty() && !changed.extractFiles(dir, QFolderHandle::eWriteReplace, &why))
        failed << why;
    return failed.join(QLatin1Char('\n'));
}

namespace {
// At the end of an edit, the faults the plane check found where the edit
// moved commands are looked for where they went, by the edit's own map:
// those the project held at the mode's entry, which the OK leaves as they
// came, and those the guard found before the edit. Keyed by place only, a
// link that named nothing when the mode started became a new fault once
// its command was moved ("Sposta"), and the OK refused the project for it.
// The link is left as it is: the project held it so.
class FollowMoves
{
public:
    FollowMoves(QStringList &faultsAtEntry, const QProjectFreeModeCommands &editor, QFreeCommandGuard &guard)
        : m_faultsAtEntry(faultsAtEntry)
        , m_editor(editor)
        , m_guard(guard)
    {
    }
    ~FollowMoves()
    {
        if (m_editor.moved().isEmpty())
            return;
        const QFreeFaultMap map = QFreeFaultMap::moves(m_editor.moved());
        m_faultsAtEntry = map.follow(m_faultsAtEntry);
        m_guard.follow(map);
    }
    FollowMoves(const FollowMoves &) = delete;
    FollowMoves &operator=(const FollowMoves &) = delete;

private:
    QStringList &m_faultsAtEntry;
    const QProjectFreeModeCommands &m_editor;
    QFreeCommandGuard &m_guard;
};
} // namespace

// The editor works on the work copy with the elaboration object of the
// article-build dock; one per edit. The guard, made first and so gone
// last, checks in a debug build that the edit left no new fault; before
// it, the faults follow what the edit moved.
#define FREE_EDITOR                                                                                                    \
    QFreeCommandGuard guard(workProjectDoc(), __func__);                                                               \
    QProjectFreeModeCommands editor(m_pWorkDoc, m_pAut);                                                               \
    const FollowMoves followMoves(m_freeFaultsAtEntry, editor, guard)

void QProjectFreeModeManager::viewCommandPoint(int type, QPoint position)
{
    if (!m_pWorkDoc)
        return;
    FREE_EDITOR;
    editor.viewCommandPoint(type, position);
}

void QProjectFreeModeManager::viewCommandFeeder(int type, QPoint position)
{
    if (!m_pWorkDoc)
        return;
    FREE_EDITOR;
    editor.viewCommandFeeder(type, position);
}

QCmdChangePointList QProjectFreeModeManager::insertCommandPoint(int type, QPoint position)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.insertCommandPoint(type, position);
}

QCmdChangePointList QProjectFreeModeManager::insertGuiFree(int type, QPoint position, QCmdChangePointList &removed)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.insertGuideCommand(type, position, removed);
}

QList<QPoint> QProjectFreeModeManager::modifyCommandPoint(int type, QPoint position)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.modifyCommandPoint(type, position);
}

QCmdChangePointList QProjectFreeModeManager::deleteCommandPoint(int type, QPoint position)
{
    QProjectDoc *work = workProjectDoc();
    if (!work || refuseMovedDelete(work->refCommands()->refCommandPoint(type, position)))
        return {};
    FREE_EDITOR;
    return editor.deleteCommandPoint(type, position);
}

QCmdChangePointList QProjectFreeModeManager::moveCommandPoint(int type, QPoint position,
                                                              QCmdChangePointList &removed)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.moveCommandPoint(type, position, removed);
}

QList<QPoint> QProjectFreeModeManager::modifyCommandFeeder(int type, QPoint position)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    QList<QPoint> positions;
    for (const QCmdChangePoint &c : editor.modifyCommandFeeder(type, position))
        positions << c.second;
    return positions;
}

QCmdChangePointList QProjectFreeModeManager::deleteCommandFeeder(int type, QPoint position)
{
    QProjectDoc *work = workProjectDoc();
    if (!work || refuseMovedDelete(work->refCommands()->refCommandFeeder(type, position)))
        return {};
    FREE_EDITOR;
    return editor.deleteCommandFeeder(type, position);
}

QCmdChangePointList QProjectFreeModeManager::moveCommandFeeder(int type, QPoint position,
                                                               QCmdChangePointList &removed)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.moveCommandFeeder(type, position, removed);
}

QCmdChangeStepList QProjectFreeModeManager::insertCommandStep(int type, int step)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.insertCommandStep(type, step);
}

QCmdChangeStepList QProjectFreeModeManager::editCommandStep(int type, int step)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.modifyCommandStep(type, step);
}

QCmdChangeStepList QProjectFreeModeManager::deleteCommandStep(int type, int step)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.deleteCommandStep(type, step);
}

QCmdChangeStepList QProjectFreeModeManager::insertCommandMotMgl(int step, int stepCount)
{
    return insertCommandStrip(0, step, stepCount);
}

QCmdChangeStepList QProjectFreeModeManager::editCommandMotMgl(int step, int stepCount)
{
    return editCommandStrip(0, step, stepCount);
}

QCmdChangeStepList QProjectFreeModeManager::insertCommandStrip(int type, int step, int stepCount)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.insertCommandStrip(type, step, stepCount);
}

QCmdChangeStepList QProjectFreeModeManager::editCommandStrip(int type, int step, int stepCount)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.modifyCommandStrip(type, step, stepCount);
}

QCmdChangeStepList QProjectFreeModeManager::deleteCommandStrip(int type, int step)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.deleteCommandStrip(type, step);
}

QCmdChangeStepList QProjectFreeModeManager::editCommandAlim(int type, QCommand *commands, int step, int mode,
                                                            int stepCount)
{
    if (!m_pWorkDoc)
        return {};
    FREE_EDITOR;
    return editor.editFeederStrips(type, commands, step, mode, stepCount);
}

#undef FREE_EDITOR
