#include "qprojectcreatesize.h"

#include "core/qdrawingtoolstate.h"
#include "auxplanes/qprojectcreatesizefreecmd.h"
#include "auxplanes/qskelview.h"
#include "drawingview/qprojectview.h"
#include "core/qprojecthost.h"

#include "qcommand.h"
#include "qdlgprogressbarinfo.h"
#include "qgrhtoolsappsettings.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectimage.h"
#include "qprojectscs.h"
#include "tools.h"

#include <QFileInfo>
#include <QImage>

#include <cstring>

QProjectCreateSize::QProjectCreateSize(QObject *parent)
    : QObject(parent)
{
}

QProjectCreateSize::~QProjectCreateSize()
{
    delete m_pProgress;
}

void QProjectCreateSize::setup(QProjectHost *window, QSkelView *skel)
{
    m_pWindow = window;
    m_pSkelView = skel;
    m_pDoc = window ? window->orvandoDoc() : nullptr;
    m_pProjectDoc = window ? window->projectDoc() : nullptr;
    m_pImage = window ? window->projectImage() : nullptr;
    if (!m_pProgress && window) {
        m_pProgress = new QDlgProgressBarInfo(window, window->mainWindowWidget());
        m_pProgress->setModal(false);
    }
    // The source as it was before the derivation: the window's snapshot, or
    // the live project when there is none (then nothing can be put back, but
    // the derivation still reads a stable copy).
    const QProjectDoc *snapshot = window ? window->sourceProjectDoc() : nullptr;
    const QProjectDoc *source = snapshot ? snapshot : m_pProjectDoc;
    // The project itself is not copied: no step reads it, and the window's
    // snapshot stays as it is until the derivation ends (a deep copy of a
    // large project, its commands included, for nothing).
    m_pSource = const_cast<QProjectDoc *>(snapshot);
    if (source) {
        m_pSourceScs.reset(new QProjectScs(*const_cast<QProjectDoc *>(source)->refScs()));
        m_pSourceFreeMode.reset(new QProjectFreeMode(*const_cast<QProjectDoc *>(source)->refFreeMode()));
    }
    if (m_pAut)
        disconnect(m_pAut.get(), &QOrvandoAut::signalElaboraMsg, this, &QProjectCreateSize::slotElaboraMsg);
    m_pAut.reset(new QOrvandoAut(m_pDoc, m_pSource));
    connect(m_pAut.get(), &QOrvandoAut::signalElaboraMsg, this, &QProjectCreateSize::slotElaboraMsg);
    m_nFeeds = m_pProjectDoc ? qMax(1, m_pProjectDoc->projectFeeds()) : 1;
}

void QProjectCreateSize::setSizeParams(const QString &name, int oldDiameter, int oldNeedles, int oldRanks,
                                       int newDiameter, int newRanks)
{
    m_strName = name;
    m_nOldDiameter = oldDiameter;
    m_nOldNeedles = oldNeedles;
    m_nOldRanks = oldRanks;
    m_nNewDiameter = newDiameter;
    m_nNewRanks = newRanks;
    m_nNewNeedles = m_pProjectDoc ? m_pProjectDoc->refMachineInfo()->getNeedles() : oldNeedles;
    if (m_nNewNeedles <= 0)
        m_nNewNeedles = oldNeedles;
}

void QProjectCreateSize::setResizeParams(int mode, int position, int count1, int count2)
{
    m_nMode = mode;
    m_nPosition = position;
    m_nCount1 = count1;
    m_nCount2 = count2;
    m_pSourceCommands.reset();
    if (mode == eInsertRanks || mode == eDeleteRanks || !m_pProjectDoc)
        return;
    // The remap reads the source's commands whole and keeps them: a copy
    // (the source stays as it is until the derivation ends).
    const QProjectDoc *source = m_pSource ? m_pSource : m_pProjectDoc;
    m_pSourceCommands.reset(new QCommand(*source->refCommands()));
}

// The source's command set, before the run reads it. Inserted or deleted
// ranks take the window's own set: it is the source's (nothing between the
// window's snapshot and the run touches the commands), the shift moves
// every command out of it, and the elaboration replaces the project's set
// whole, reading only its strips, socks and VellKnit/VellAli commands,
// which stay. The window's snapshot puts everything back on a failure.
void QProjectCreateSize::takeSourceCommands()
{
    if (m_pSourceCommands)
        return;
    QCommand *live = m_pProjectDoc->refCommands();
    m_pSourceCommands.reset(new QCommand(std::move(*live)));
    *live = QCommand();
    live->copyCommandStripsSocksAndFeatures(m_pSourceCommands.get());
}

bool QProjectCreateSize::failAdvisor(int caseNo, const QString &text)
{
    QOrvandoMessageBox::execCreateSizeAdvisor(caseNo, text, 0);
    return false;
}

int QProjectCreateSize::loadingSteps() const
{
    return m_pProjectDoc ? m_pProjectDoc->getCaricoSize() : 0;
}

// ---------------------------------------------------------------- the rules

int QProjectCreateSize::adaptedRanks(int ranks, int oldNeedles, int newNeedles, int feeds)
{
    if (oldNeedles <= 0 || newNeedles <= 0 || ranks <= 0)
        return ranks;
    const qint64 scaled = qint64(ranks) * newNeedles / oldNeedles;
    if (feeds < 1)
        return int(scaled);
    const qint64 r = scaled % feeds;
    return int(r > feeds / 2 ? scaled + feeds - r : scaled - r);
}

QVector<int> QProjectCreateSize::scaledLineSources(int oldLines, int newLines)
{
    QVector<int> out(qMax(0, newLines), 0);
    if (oldLines <= 0 || newLines <= 0)
        return out;
    // Qt's own nearest-line choice, taken from a picture of the line numbers
    // (24 bits a line): the column itself holds ints, so a kind may have any
    // number of commands.
    QImage lines(1, oldLines, QImage::Format_RGB32);
    for (int l = 0; l < oldLines; ++l)
        reinterpret_cast<QRgb *>(lines.scanLine(l))[0] = 0xff000000u | uint(l);
    const QImage scaled = lines.scaled(1, newLines, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int j = 0; j < newLines; ++j)
        out[j] = qBound(0, int(reinterpret_cast<const QRgb *>(scaled.constScanLine(j))[0] & 0xffffffu), oldLines - 1);
    return out;
}

QVector<int> QProjectCreateSize::scaleLines(const QVector<int> &column, int newLines)
{
    return scaleLines(column, scaledLineSources(column.size(), newLines));
}

QVector<int> QProjectCreateSize::scaleLines(const QVector<int> &column, const QVector<int> &sources)
{
    QVector<int> out(sources.size(), 0);
    if (column.isEmpty())
        return out;
    for (int j = 0; j < sources.size(); ++j)
        out[j] = column[sources[j]];
    return out;
}

int QProjectCreateSize::stepWinner(const QVector<int> &column, int first, int feeds)
{
    QMap<int, int> counts;
    for (int k = first; k < first + feeds && k < column.size(); ++k)
        ++counts[column[k]];
    int winner = 0, best = 0;
    // Ascending values: on a tie the later command wins.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() >= best) {
            best = it.value();
            winner = it.key();
        }
    return winner;
}

bool QProjectCreateSize::repairRows(int height, int feeds, const QVector<uchar> &scaled,
                                    const QVector<uchar> &remapped, QVector<QPair<int, int>> *copies)
{
    if (copies)
        copies->clear();
    if (height <= 0 || feeds < 1)
        return true;
    auto flagged = [&](int row) {
        const int e = height - 1 - row;
        return e < scaled.size() && e < remapped.size() && scaled[e] != remapped[e];
    };
    QVector<bool> rowFlag(height);
    for (int r = 0; r < height; ++r)
        rowFlag[r] = flagged(r);
    // A group the height leaves incomplete is not repaired.
    for (int g = 0; g + feeds <= height; g += feeds) {
        // A step that starts unflagged takes its last unflagged line, else
        // its first one.
        int source = -1;
        bool any = false;
        for (int r = g; r < g + feeds; ++r) {
            any = any || rowFlag[r];
            if (!rowFlag[r] && (!rowFlag[g] || source < 0))
                source = r;
        }
        if (!any)
            continue;
        if (source < 0)
            return false;
        if (copies)
            for (int r = g; r < g + feeds; ++r)
                if (rowFlag[r])
                    copies->append(qMakePair(r, source));
    }
    return true;
}

bool QProjectCreateSize::repairCylinderPlane(uchar *pixels, int width, int height, int stride, int feeds,
                                             const QVector<uchar> &scaled, const QVector<uchar> &remapped)
{
    if (!pixels || width <= 0 || height <= 0 || feeds < 1)
        return true;
    QVector<QPair<int, int>> copies;
    if (!repairRows(height, feeds, scaled, remapped, &copies))
        return false;
    for (const QPair<int, int> &c : copies)
        std::memcpy(pixels + qsizetype(c.first) * stride, pixels + qsizetype(c.second) * stride, size_t(width));
    return true;
}

int QProjectCreateSize::nearestFreeNeedle(const QCommand &commands, int kind, int needle, int line, int needles,
                                          bool feeder)
{
    auto isFree = [&](int n) {
        return n >= 0 && n < needles
               && !(feeder ? commands.hasCommandFeeder(kind, n, line) : commands.hasCommandPoint(kind, n, line));
    };
    for (int j = 1; j < needles; ++j) {
        if (isFree(needle - j))
            return -j;
        if (isFree(needle + j))
            return j;
    }
    return 0;
}

// ---------------------------------------------------------------- image and planes

bool QProjectCreateSize::resizeImage()
{
    if (!m_pProjectDoc || !m_pImage || !m_pWindow)
        return false;
    // Every drawing plane with its bitmap is written into the matrix from
    // the stretched bitmap below: its old cells need not be kept.
    bool everyPlane = true;
    for (int plane = 0; plane < QProjectImage::DrawPlaneCount; ++plane)
        everyPlane = everyPlane && m_pImage->arPlane[plane];
    QMatrixPixel *matrix = m_pProjectDoc->refMatrixPixel();
    if (!(everyPlane ? matrix->resetMatrixPixel(m_nNewNeedles, m_nNewRanks)
                     : matrix->resizeMatrixPixel(m_nNewNeedles, m_nNewRanks)))
        return failAdvisor(QOrvandoMessageBox::eCreateSizePixelMatrix);
    const int doc = m_pImage->toolsDoc();
    QDrawingToolState *tools = m_pWindow->toolState();
    const int *fg = tools ? tools->grhToolsAppSettings()->frgndColorIndex() : nullptr;
    quint32 out = 0;
    if (ToolsResizeDocument(doc, m_nNewNeedles, m_nNewRanks, 0, 0, 1, true, m_pImage->arPlane, fg, false, true,
                            false, &out)
        != 0)
        return failAdvisor(QOrvandoMessageBox::eCreateSizeEngineResize);
    if (QProjectView *view = m_pWindow->projectView())
        view->resetUndoHistory();
    else
        ToolsResetUndo(doc);
    // The view takes the new size now, the planes' change once the repaired
    // planes are in the matrix: taken at once there, not the shown plane
    // first and then every plane again.
    m_pWindow->setRulersRange(m_nNewNeedles, m_nNewRanks, int(out & ~quint32(TOOLS_RES_PLANE)));
    auto planesChanged = [&]() {
        if (QProjectView *view = m_pWindow->projectView(); view && (out & TOOLS_RES_PLANE))
            view->applyEngineResult(TOOLS_RES_PLANE);
    };

    const bool linesChanged = m_nNewRanks != m_nOldRanks;
    // The scheme follows the drawing like the skeleton (its items are by
    // cluster of lines), so that the planes rebuilt next agree.
    if (linesChanged)
        m_pWindow->resizeSchemeView(m_nNewRanks, 0, true, false);
    QVector<uchar> scaled, remapped;
    if (QSkelView *skel = m_pSkelView) {
        skel->resizeSkel(m_nNewRanks, 0, true, false);
        scaled = skel->newLineBytes();
        remapped = skel->remapBytes();
    }

    // The repair copies whole rows: the engine writes them into the window's
    // bitmap and its own plane.
    if (HBITMAP cyl = m_pImage->arPlane[0]) {
        QVector<QPair<int, int>> copies;
        if (!repairRows(cyl->height, m_nFeeds, scaled, remapped, &copies)) {
            planesChanged();
            return failAdvisor(QOrvandoMessageBox::eCreateSizeAllStepsFlagged);
        }
        const int width = cyl->width;
        QVector<int> rows(copies.size());
        QByteArray cells(qsizetype(copies.size()) * width, Qt::Uninitialized);
        for (qsizetype i = 0; i < copies.size(); ++i) {
            rows[i] = copies[i].first;
            std::memcpy(cells.data() + i * width, OrvDibConstScanLine(cyl, copies[i].second), size_t(width));
        }
        if (!copies.isEmpty()
            && ToolsSaveHBitmapRows(doc, 0, cyl, rows.constData(), int(rows.size()),
                                    reinterpret_cast<const uchar *>(cells.constData()), width)
                   != 0) {
            planesChanged();
            return failAdvisor(QOrvandoMessageBox::eCreateSizeEngineResize);
        }
    }
    m_pImage->importImagePlane();
    planesChanged();

    if (linesChanged) {
        // The SCS zones follow the drawing as the SCS column resizes them.
        m_pWindow->resizeScsView(m_nNewRanks, 0, true, false);
        return checkZoneCount();
    }
    return true;
}

bool QProjectCreateSize::checkZoneCount()
{
    if (!m_pProjectDoc || !m_pProjectDoc->scsIsModeControl() || !m_pSourceScs)
        return true;
    if (m_pSourceScs->listZone(1).size() != m_pProjectDoc->refScs()->listZone(1).size())
        return failAdvisor(QOrvandoMessageBox::eCreateSizeScsZones);
    return true;
}

bool QProjectCreateSize::buildPlanes()
{
    if (!m_pProjectDoc || !m_pDoc || !m_pAut)
        return false;
    QProjectDoc *p = m_pProjectDoc;
    m_pAut->setupGuiDataBldToDef();
    p->refScheme()->buildSchemeMgl();
    p->refSkel()->buildSkelMgl(p->refScheme());
    p->refScs()->buildScsMgl(p->refScheme());
    const int carico = p->getCaricoSize();
    const int scarico = p->getScaricoSize();
    p->refScheme()->buildSchemeEla(carico, scarico);
    p->refSkel()->buildSkelEla(p->refScheme(), carico, scarico);
    p->refScs()->buildScsEla(p->refScheme(), carico, scarico);
    if (m_pSourceScs)
        p->refScs()->importZoneData(3, m_pSourceScs.get());
    // The stitch plane's build sets the drawing plane it was built from; the
    // plane information comes with the yarn-guide plane.
    if (!m_pAut->buildMglPlane(true, false) || !m_pAut->buildGuiPlane(true))
        return false;
    QStringList broken;
    if (m_pAut->verifyModuleRules(broken))
        return true;
    if (!broken.isEmpty())
        QOrvandoMessageBox::execModuleRulesAdvisor(broken);
    return false;
}

bool QProjectCreateSize::run()
{
    if (!m_pProjectDoc || !m_pAut)
        return false;
    if (m_pProgress) {
        QString title = m_pProjectDoc->refDocInfo()->getName();
        title.remove(QStringLiteral(".orv"));
        m_pProgress->resetAll();
        m_pProgress->setWindowTitle(tr("Elaborazione Progetto : %1").arg(title));
        m_pProgress->setTitleLabel(title.toUpper());
        if (!m_pProgress->isVisible() && (m_nMode == eNewSize || m_nMode == eResize)) {
            m_pProgress->centerWindow();
            m_pProgress->show();
        }
    }
    bool ok = m_pAut->buildMglPlane(true, false) && m_pAut->buildGuiPlane(true);
    if (ok)
        takeSourceCommands();
    if (ok) {
        switch (m_nMode) {
        case eNewSize:
        case eResize:
            ok = remapForSize();
            break;
        case eInsertRanks:
        case eDeleteRanks:
            ok = insertDeleteLines();
            break;
        default:
            break;
        }
    }
    disconnect(m_pAut.get(), &QOrvandoAut::signalElaboraMsg, this, &QProjectCreateSize::slotElaboraMsg);
    if (m_pProgress && m_pProgress->isVisible() && ok)
        m_pProgress->forceClose();
    return ok;
}

void QProjectCreateSize::slotElaboraMsg(const int kind, const int a, const int b, const int c, const QString &text)
{
    if (!m_pProgress)
        return;
    switch (kind) {
    case 1:
        m_pProgress->setRange(0, a);
        Q_FALLTHROUGH();
    case 2:
        m_pProgress->addDescription(c, false);
        m_pProgress->setStep(b);
        break;
    case 3:
        m_pProgress->addDescription(c, true);
        m_pProgress->setStep(b);
        m_pProgress->forceClose();
        break;
    case 4:
        if (!text.isEmpty())
            m_pProgress->addError(text);
        else
            m_pProgress->addError(c);
        m_pProgress->enableClose(true);
        break;
    default:
        m_pProgress->enableClose(true);
        break;
    }
}

// ---------------------------------------------------------------- both

// The new points themselves go to the project: the set is not read again.
void QProjectCreateSize::mergePoints()
{
    m_pProjectDoc->refCommands()->moveCommandPoints(*m_pNewCommands);
}

void QProjectCreateSize::mergeStepsAndSocks()
{
    QCommand *live = m_pProjectDoc->refCommands();
    live->addCommandsStep(m_pNewCommands.get());
    live->clearCommandsSock();
    for (int id = 0; id < 4; ++id)
        if (const QCommandDevice *sock = m_pSourceCommands->refCommandSock(id))
            live->insertCommandSock(id, new QCommandDevice(*sock));
}

void QProjectCreateSize::carryFreeMode(int lineFeeds)
{
    if (!m_pSourceFreeMode || !m_pSourceFreeMode->hasData
        || m_pSourceFreeMode->elaStamp != m_pProjectDoc->refDataEla()->elaStamp)
        return;
    QProjectCreateSizeFreeCmd carry;
    carry.init(m_pDoc, m_pAut.get(), m_pSource, m_pSourceScs.get(), m_pSourceFreeMode.get());
    carry.setSizeParams(m_nOldDiameter, m_nOldNeedles, m_nOldRanks, m_nNewDiameter, m_nNewRanks);
    carry.setResizeParams(m_nMode, m_nPosition, m_nCount1, m_nCount2, lineFeeds);
    if (m_nMode == eNewSize || m_nMode == eResize)
        carry.runCreateSize();
    else
        carry.runResize();
    // The free-mode data is the derived project's now, whatever followed;
    // only edits left behind are worth a word, and the report lists them.
    if (!carry.notCarried().isEmpty())
        QOrvandoMessageBox(tr("Alcune modifiche della modalità comandi liberi non si possono riportare sul progetto "
                              "derivato e sono state tolte: sono elencate nel Report comandi liberi."),
                           m_pWindow)
            .execWarningClose();
}
