// Manual-commands files: export of a range of committed free-mode steps to an
// ".ofm" file, import of such a file into a range of steps of the work copy,
// and the undo of the last import.
//
// A file is taken only when it was made for this project's machine,
// configuration, gauge, diameter, needles and feeds and is consistent inside
// (sizes, positions, indices); otherwise it is refused with the reason.
// An import writes only into the chosen steps. Its undo brings back what it
// replaced on the lines and steps it wrote (stitch cells, start stitch cells,
// information words, commands and their moved, deleted and modified
// records) and takes back the step and module associations and yarn-guide
// set-up entries it made, where they still stand as it left them and no
// guide laid since uses them; everything else, the commands edited since on
// other lines (one it laid and the user moved off its lines too, which then
// names nothing the undo took), the user's commands moved or laid on its
// lines since and the memo, stays as it stands, and so do the module files
// it wrote.

#include "qprojectfreemodemanager.h"

#include "commands/qcommandstepview.h"
#include "commands/qcommandview.h"
#include "commands/qdockcommand.h"
#include "drawingview/qprojectview.h"
#include "core/qprojecthost.h"
#include "core/qapplicationshell.h"
#include "qorvandoprompt.h"

#include "qautengine.h"
#include "qdlgfreecolor.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgfreemodedocimport.h"
#include "qdlgrepositorybrowser.h"
#include "qfreecommandguard.h"
#include "qfreemodedoc.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qnamedplaces.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <map>
#include <memory>
#include <tuple>
#include <algorithm>

namespace {

typedef QCommand::LineNeedle LineNeedle;

constexpr int kFreePaletteSize = QDlgFreeColor::ePaletteSize;
constexpr int kOptImported = QCommandDevice::OptImported;

QPoint toPoint(const LineNeedle &ln)
{
    return QPoint(ln.second, ln.first);
}

// The line shift of one device stored under a point type (kind 1) or a
// feeder type (kind 6). Every device keeps its position equal to the place
// it is stored under, so the position moves whatever the type.
//
// Every place the device names (QNamedPlaces::of: its yarn guide, partner
// and next hook, a guide's clamps, feeder exits and motor points) moves
// too, whatever the set-up holds. The line shift as first written moved a
// guide's sub-points only when the set-up had the guide's clamp or feeder
// and never `master`, `slave master`, `link` or `next`: imported commands
// named their partners at the lines they were exported from, so moving or
// deleting an imported clamp changed the source guide.
void shiftLines(int kind, int type, QCommandDevice *d, int off, bool markInserted)
{
    if (!d)
        return;
    auto shiftIf = [off](bool present, int &line) {
        if (present)
            line += off;
    };
    d->line += off;
    // A place shifted below line 0 (named below an exported range) is off
    // the file's lines: cleared here, where it is still seen. Kept, it was a
    // place of a negative line that no later walk lists: a clamp of the
    // range whose guide stood below it kept that half-cleared master into
    // the project it was imported into.
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(*d, kind == QCommandDevice::KindFeeder, type))
        if (p.line + off < 0)
            QNamedPlaces::clear(*d, p.field);
        else
            QNamedPlaces::set(*d, p.field, p.needle, p.line + off);
    if (kind == QCommandDevice::KindPoint && type == 2) {
        shiftIf(d->hasPos3, d->line3);
        if (d->refLine != -1 && d->refNeedle != -1)
            d->refLine += off;
    } else if ((kind == QCommandDevice::KindPoint && type == 3) || kind == QCommandDevice::KindFeeder) {
        shiftIf(d->hasPos2, d->line2);
        shiftIf(d->hasSlavePos2, d->slaveLine2);
    } else {
        shiftIf(d->hasPos2, d->line2);
    }
    if (markInserted && (d->change == 2 || d->change == 3))
        d->change = 1;
}

// Every place the commands of lines [0, lines) of a set name that lies
// outside those lines is named no more: the file holds nothing there.
void clearPlacesOutside(QCommand *set, int lines)
{
    for (bool feeder : {false, true})
        for (int type : feeder ? set->listCommandFeedersId() : set->listCommandPointsId())
            for (const LineNeedle &at : feeder ? set->listCommandFeeder(type) : set->listCommandPoint(type)) {
                QCommandDevice *d = feeder ? set->refCommandFeeder(type, at.second, at.first)
                                           : set->refCommandPoint(type, at.second, at.first);
                for (const QNamedPlaces::Place &p : QNamedPlaces::of(*d, feeder, type))
                    if (p.line < 0 || p.line >= lines)
                        QNamedPlaces::clear(*d, p.field);
            }
}

// Every place a command of the chosen file lines names that holds no
// command of the kind named on those lines is named no more. A feeder
// exit's type is the file's set-up's when it has the guide's feeder, else
// any. A file written before the line shift moved every named place names
// its partners at the lines it was exported from: so it brings no link to
// whatever the project holds there.
void clearLinksOutsideTheFile(QCommand *set, const QSet<int> &lines, const QProjectGuiSetup *setup)
{
    for (bool feeder : {false, true})
        for (int type : feeder ? set->listCommandFeedersId() : set->listCommandPointsId())
            for (const LineNeedle &at : feeder ? set->listCommandFeeder(type) : set->listCommandPoint(type)) {
                if (!lines.contains(at.first))
                    continue;
                QCommandDevice *d = feeder ? set->refCommandFeeder(type, at.second, at.first)
                                           : set->refCommandPoint(type, at.second, at.first);
                for (const QNamedPlaces::Place &p : QNamedPlaces::of(*d, feeder, type, setup))
                    if (!lines.contains(p.line) || !QNamedPlaces::standsIn(*set, p))
                        QNamedPlaces::clear(*d, p.field);
            }
}

// A clamp or feeder exit of the chosen file lines that names no yarn guide
// (its names were off those lines: a file written before the line shift
// moved them) names again the guide of those lines that names it: without
// it, deleting or moving the clamp left that guide naming its old place.
void relinkToTheirGuides(QCommand *set, const QSet<int> &lines, const QProjectGuiSetup *setup)
{
    for (const LineNeedle &at : set->listCommandPoint(2)) {
        if (!lines.contains(at.first))
            continue;
        const QCommandDevice *guide = set->refCommandPoint(2, at.second, at.first);
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*guide, false, 2, setup)) {
            if (p.field != QNamedPlaces::ClampOpen && p.field != QNamedPlaces::ClampClose
                && p.field != QNamedPlaces::FeederExit)
                continue;
            QCommandDevice *d = nullptr;
            if (!p.feeder)
                d = set->refCommandPoint(p.type, p.needle, p.line);
            else
                for (int type : set->listCommandFeedersId())
                    if (!d && (p.type == QNamedPlaces::AnyFeeder || p.type == type))
                        d = set->refCommandFeeder(type, p.needle, p.line);
            if (!d || d->linkLine >= 0 || d->masterLine >= 0)
                continue;
            // As the guide's own clamps and feeder exits name it: a clamp
            // by link and master, a feeder exit by master.
            if (!p.feeder)
                QNamedPlaces::set(*d, QNamedPlaces::Link, at.second, at.first);
            QNamedPlaces::set(*d, QNamedPlaces::Master, at.second, at.first);
        }
    }
}

QString damaged(const QString &why)
{
    return QProjectFreeModeManager::tr("il file è danneggiato (%1)").arg(why);
}

// Places of a family inside lines [0, lines) and needles [0, needles).
bool placesInside(const QList<LineNeedle> &places, int lines, int needles)
{
    for (const LineNeedle &p : places)
        if (p.first < 0 || p.first >= lines || p.second < 0 || p.second >= needles)
            return false;
    return true;
}

bool stepsInside(const QList<int> &steps, int count)
{
    for (int s : steps)
        if (s < 0 || s >= count)
            return false;
    return true;
}

// The rows [firstRow, firstRow + rows) of a needles-wide grid copied from
// source into target at targetRow; rows missing on either side are skipped.
template <typename T>
void copyRows(QVector<T> &target, int targetRow, const QVector<T> &source, int sourceRow, int rows, int needles)
{
    for (int r = 0; r < rows; ++r) {
        const qint64 from = qint64(sourceRow + r) * needles;
        const qint64 to = qint64(targetRow + r) * needles;
        if (sourceRow + r < 0 || targetRow + r < 0 || from + needles > source.size() || to + needles > target.size())
            continue;
        std::copy(source.constBegin() + from, source.constBegin() + from + needles, target.begin() + to);
    }
}

// After an import or its undo, a command outside the import's lines names
// a place on them only where the command standing there names it back.
// Clearing only a name whose place the import emptied left a guide naming
// the file's clamp that a step imported again laid over its own (the file
// names nothing off its lines), and a clamp of the import moved off its
// lines naming the guide its undo gave back: each OK refused. So:
// - after an import (`before` the set just before it): a name whose place
//   it emptied, or whose command there does not name it back, is cleared;
//   where a guide's clamp or feeder-exit field finds the guide's own device
//   there (the set-up's clamp number on the field's side, or its feeder),
//   that device names the guide as its master instead, as the guide's own
//   device stood there before the export;
// - after the undo (`snapshot` the set before the import): a name the
//   command held before the import is left as it was; another whose
//   command there does not name it back is cleared.
// Each name cleared is a line of `told`; the undo gives a name cleared by
// the import back once its command stands there again.
void nameAcrossTheLines(QCommand *set, const QCommand *before, const QCommand *snapshot,
                        const QProjectGuiSetup &setup, const QList<int> &lines, QStringList &told);
void giveBackLinksTheImportDropped(QCommand *set, const QCommand &snapshot, const QProjectGuiSetup &setup,
                                   const QList<int> &lines);

} // namespace

// ---------------------------------------------------------------- set-up

void QProjectFreeModeManager::setFilesDocs(QOrvandoDoc *work, QProjectDoc *project)
{
    m_pWorkDoc = work;
    m_pFilesProject = project;
}

QProjectDoc *QProjectFreeModeManager::filesProject() const
{
    QProjectDoc *project = projectDoc();
    return project ? project : m_pFilesProject;
}

void QProjectFreeModeManager::refuseFile(const QString &why, const QString &path)
{
    m_strFilesError = why;
    QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdFileRefused,
                                               why, QFileInfo(path).fileName());
}

// ---------------------------------------------------------------- checks

QString QProjectFreeModeManager::checkFreeModeDoc(const QFreeModeDoc &file, const QProjectDoc &project)
{
    const QMachineInfo *fi = file.refMachineInfo();
    const QMachineInfo *pi = project.refMachineInfo();
    if (fi->getMachineName() != pi->getMachineName())
        return tr("il file è della macchina \"%1\", il progetto della macchina \"%2\"")
            .arg(fi->getMachineName(), pi->getMachineName());
    if (fi->getNameCfg() != pi->getNameCfg() || fi->getGauge() != pi->getGauge()
        || fi->getDiameter() != pi->getDiameter())
        return tr("il file è della configurazione \"%1\" (finezza %2, diametro %3), il progetto della "
                  "configurazione \"%4\" (finezza %5, diametro %6)")
            .arg(fi->getNameCfg())
            .arg(fi->getGauge())
            .arg(fi->getDiameter())
            .arg(pi->getNameCfg())
            .arg(pi->getGauge())
            .arg(pi->getDiameter());
    const int needles = project.projectNeedles();
    const int feeds = project.projectFeeds();
    if (file.getWidth() != needles)
        return tr("il file ha %1 aghi, il progetto %2").arg(file.getWidth()).arg(needles);
    if (fi->getFeeds() > 0 && fi->getFeeds() != feeds)
        return tr("il file ha %1 cadute, il progetto %2").arg(fi->getFeeds()).arg(feeds);
    const int lines = file.getHeight();
    if (lines <= 0 || feeds <= 0 || lines % feeds != 0)
        return damaged(tr("%1 ranghi non formano passi di %2 cadute").arg(lines).arg(feeds));
    const int steps = lines / feeds;
    const qint64 cells = qint64(lines) * needles;
    if (file.stitchCells.size() != cells)
        return damaged(tr("le celle maglia non corrispondono a %1 ranghi di %2 aghi").arg(lines).arg(needles));
    if (!file.stitchInfo.isEmpty() && file.stitchInfo.size() != cells)
        return damaged(tr("le informazioni maglia non corrispondono a %1 ranghi di %2 aghi").arg(lines).arg(needles));

    QFreeModeDoc &f = const_cast<QFreeModeDoc &>(file);
    const QCommand *commands = f.refCommands();
    for (int type : commands->listCommandPointsId()) {
        const QList<LineNeedle> places = commands->listCommandPoint(type);
        if (!placesInside(places, lines, needles))
            return damaged(tr("un comando punto è fuori dai ranghi del file"));
        for (const LineNeedle &p : places) {
            const QCommandDevice *d = commands->refCommandPoint(type, p.second, p.first);
            if (d->hasPos2 && (d->line2 < 0 || d->line2 >= lines || d->needle2 < 0 || d->needle2 >= needles))
                return damaged(tr("un comando punto è fuori dai ranghi del file"));
        }
    }
    for (int type : commands->listCommandFeedersId())
        if (!placesInside(commands->listCommandFeeder(type), lines, needles))
            return damaged(tr("un comando alimentatore è fuori dai ranghi del file"));
    for (int kind : commands->listCommandStepsId())
        if (!stepsInside(commands->listCommandStep(kind), steps))
            return damaged(tr("un comando di passo è fuori dai passi del file"));
    for (int id : commands->listCommandStripsId())
        if (!stepsInside(commands->listCommandStrip(id), steps))
            return damaged(tr("una striscia è fuori dai passi del file"));

    const QList<int> assoc = file.listStepsAssociation();
    if (assoc.size() > steps)
        return damaged(tr("le associazioni dei passi sono più dei passi"));
    for (int r : assoc)
        if (r < 0 || r >= kFreePaletteSize)
            return damaged(tr("indice di associazione %1 non valido").arg(r));
    for (int r : file.listModuleMglAssociationIndex())
        if (r <= 0 || r >= kFreePaletteSize)
            return damaged(tr("indice di associazione %1 non valido").arg(r));
    // Module names need no check here: the archive takes no name that could
    // leave its folder, neither from a file nor from a caller.
    return QString();
}

// ---------------------------------------------------------------- export

bool QProjectFreeModeManager::exportFreeModeDoc()
{
    QProjectDoc *work = workProjectDoc();
    if (!m_pWorkDoc || !work || !filesProject())
        return false;
    const int projectSteps = work->projectElaSteps();
    QDlgFreeModeDocExport dialog(m_pWorkDoc, projectSteps, m_pWindow);
    if (dialog.exec() != 1)
        return false;
    int first = 1;
    int count = 0;
    dialog.getSteps(first, count);
    if (first < 1 || count < 1 || first + count - 1 > projectSteps)
        return false;
    const QString memo = dialog.getMemo();

    const QMachineInfo *info = work->refMachineInfo();
    const QString repository = QOrvandoRegistry().getRepositoryPath();
    QString start =
        QOrvandoCom::makeConfigGaugeDiamPath(repository, info->getNameCfg(), info->getGauge(), info->getDiameter());
    if (!QDir(start).exists() && !QDir().mkpath(start))
        start = repository;

    QString fileName;
    for (;;) {
        // ".ofm" is added to a name without a suffix, as before; the
        // overwrite question is asked about the name so completed, which
        // is what gets written (Qt's own asked about the name as typed).
        fileName = QOrvandoPrompt::getSaveFileName(m_pWindow, tr("Salva con nome"), start,
                                                   tr("File comandi manuali (*.ofm)"), QStringLiteral(".ofm"));
        if (fileName.isEmpty())
            return false;
        const QString name = QFileInfo(fileName).fileName();
        const QString invalid = QOrvandoCom::namesInvalidChars();
        bool refused = false;
        for (const QChar c : invalid) {
            if (name.contains(c)) {
                QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameInvalidChar, invalid, 0);
                refused = true;
            }
        }
        if (!refused) {
            const QByteArray latin = name.toLatin1();
            if (latin.contains('?') || latin.size() != name.size()) {
                QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameIllegalLanguage, QString(), 0);
                refused = true;
            } else if (!QProjectArchive::isNewName(name)) {
                // The archive's rule for a new name: no control characters, the C1
                // ones too (Latin-1 lets them through).
                QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameControlChars, QString(), 0);
                refused = true;
            }
        }
        if (!refused && !name.isEmpty())
            break;
    }

    std::unique_ptr<QFreeModeDoc> doc(
        m_pWorkDoc->createFreeModeDoc(fileName, work->projectFeeds() * count, m_pWorkDoc->refMachine()));
    doc->compileHeader();
    doc->setMemo(memo);
    fillFreeModeDoc(doc.get(), first, count);
    doc->compileHeader();
    // A file that was not written is said, with the reason: silent, the
    // export looked done and the steps were nowhere.
    if (!m_pWorkDoc->saveFreeModeDoc(fileName, doc.get())) {
        m_strFilesError = m_pWorkDoc->lastError();
        QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdFileNotSaved,
                                                   m_strFilesError, QFileInfo(fileName).fileName());
        return false;
    }
    return true;
}

void QProjectFreeModeManager::fillFreeModeDoc(QFreeModeDoc *doc, int a, int b)
{
    QProjectDoc *project = filesProject();
    QProjectDoc *work = workProjectDoc();
    if (!doc || !project || !work)
        return;
    QProjectFreeMode *P = project->refFreeMode();
    const int f = work->projectFeeds();
    const int N = work->projectNeedles();
    const int L = work->projectElaLines();
    const int d = f * (a - 1);
    const int e = f * (a + b - 1) - 1;
    const int rows = e - d + 1;

    // Rows are stored top line first: file row 0 is line e.
    doc->stitchCells.fill(0, qint64(rows) * N);
    copyRows(doc->stitchCells, 0, P->stitchCells, L - 1 - e, rows, N);
    doc->stitchInfo.fill(0, qint64(rows) * N);
    copyRows(doc->stitchInfo, 0, P->freePlaneInfo, L - 1 - e, rows, N);

    const QList<int> indices = P->listStepsAssociationInRange(a - 1, a + b - 2);
    doc->setStepsAssociation(indices, P->listStepsRgbAssociationInRange(a - 1, a + b - 2));
    QStringList names;
    for (int r : indices) {
        if (r == 0 || doc->hasModuleMglAssociation(r))
            continue;
        const QModuleMglAssociation *source = P->refModuleMglAssociation(r);
        if (!source)
            continue;
        *doc->addModuleMglAssociation(r) = *source;
        for (const QString &name : source->listModulesAssociated())
            if (!names.contains(name))
                names.append(name);
    }
    QProjectArchive *archive = doc->refProjectArchive();
    for (const QString &name : std::as_const(names)) {
        // Without an archive folder (it could not be made) there is no file to take.
        if (archive->refModuleM(name) || !QProjectArchive::isSafeName(name) || project->getProjArchDir().isEmpty())
            continue;
        std::unique_ptr<QModuleDocM> module(m_pWorkDoc->loadModuleDocM(project->getProjArchDir() + QLatin1Char('/') + name));
        if (module)
            archive->addModule(name, module.get());
    }

    const QCommand *S = &P->freeCommands;
    QCommand *D = doc->refCommands();
    for (int type : S->listCommandPointsId())
        D->copyCommandPointRange(type, S, d, e, -d);
    shiftAllDeviceLines(QCommandDevice::KindPoint, D, work->refProjectGuiSetup(), -d);
    for (int type : S->listCommandFeedersId())
        D->copyCommandFeederRange(type, S, d, e, -d);
    shiftAllDeviceLines(QCommandDevice::KindFeeder, D, work->refProjectGuiSetup(), -d);
    // A place outside the exported steps would name, in the project it is
    // imported into, whatever stands there.
    clearPlacesOutside(D, rows);
    for (int type : S->listCommandStepsId())
        D->copyCommandStepRange(type, S, a - 1, a + b - 2, -(a - 1));
    for (int type : S->listCommandStripsId())
        D->copyCommandStripRange(type, S, a - 1, a + b - 2, -(a - 1));

    *doc->refProjectGuiSetup() = P->guiSetup;
    if (m_pImage)
        doc->setPreview(m_pImage->createPlaneStitchPreview(doc->stitchCells, N, rows));
}

// The set-up no longer decides which places move: every named place moves
// (see shiftLines).
void QProjectFreeModeManager::shiftAllDeviceLines(int kind, QCommand *commands, const QProjectGuiSetup *,
                                                   int offset)
{
    if (!commands)
        return;
    if (kind == QCommandDevice::KindPoint) {
        // Every point type: a stitch-motor or cam point keeps its position
        // equal to its place as well.
        for (int type : commands->listCommandPointsId())
            for (const LineNeedle &p : commands->listCommandPoint(type))
                shiftLines(kind, type, commands->refCommandPoint(type, p.second, p.first), offset, false);
    } else if (kind == QCommandDevice::KindFeeder) {
        for (int type : commands->listCommandFeedersId())
            for (const LineNeedle &p : commands->listCommandFeeder(type))
                shiftLines(kind, type, commands->refCommandFeeder(type, p.second, p.first), offset, false);
    }
}

void QProjectFreeModeManager::shiftDeviceLines(QCommandDevice *device, const QProjectGuiSetup *, int offset,
                                               bool markInserted)
{
    if (device)
        shiftLines(device->cmdKind == QCommandDevice::KindFeeder ? QCommandDevice::KindFeeder
                                                                 : QCommandDevice::KindPoint,
                   device->type, device, offset, markInserted);
}

void QProjectFreeModeManager::markImportedCommands(int kind, QCommand *commands, const QImportPointList &points,
                                                   const QImportStepList &steps)
{
    if (!commands)
        return;
    if (kind == QCommandDevice::KindPoint || kind == QCommandDevice::KindFeeder) {
        const bool feeder = kind == QCommandDevice::KindFeeder;
        for (const auto &entry : points) {
            QCommandDevice *d = feeder ? commands->refCommandFeeder(entry.first, entry.second)
                                       : commands->refCommandPoint(entry.first, entry.second);
            if (!d)
                continue;
            if (d->userFlag == 0 || d->userFlag == 1) {
                d->userFlag = 2;
                d->refLine = d->line;
                d->refNeedle = d->needle;
                d->change = 1;
                if (feeder) {
                    d->hasSlavePos2 = d->hasPos2;
                    d->slaveLine2 = d->line2;
                    d->slaveNeedle2 = d->needle2;
                } else if (entry.first == 2) {
                    if (d->hasPointPinzaAp())
                        d->setManualSlavePointPinAp(d->getAgoPzAp(), d->getLinePzAp());
                    if (d->hasPointPinzaCh())
                        d->setManualSlavePointPinCh(d->getAgoPzCh(), d->getLinePzCh());
                    if (d->hasPointAliExi())
                        d->setManualSlavePointAliEx(d->getAgoAliExi(), d->getLineAliExi());
                } else if (entry.first == 3) {
                    d->hasSlavePos2 = d->hasPos2;
                    d->slaveLine2 = d->line2;
                    d->slaveNeedle2 = d->needle2;
                }
            }
            d->setOption(kOptImported, 1);
        }
    } else if (kind == QCommandDevice::KindStep) {
        for (const auto &entry : steps) {
            QCommandDevice *d = commands->refCommandStep(entry.first, entry.second);
            if (!d)
                continue;
            if (d->userFlag == 0 || d->userFlag == 1) {
                d->userFlag = 2;
                d->change = 1;
            }
            d->setOption(kOptImported, 1);
        }
    } else if (kind == QCommandDevice::KindStrip) {
        for (const auto &entry : steps) {
            if (entry.first == 0) {
                if (QCommandMotMgl *s = commands->refCommandStrip(entry.second)) {
                    if (s->userFlag == 0 || s->userFlag == 1) {
                        s->userFlag = 2;
                        s->change = 1;
                    }
                    s->setCmdOption(kOptImported, 1);
                }
            } else if (QCommandAlim *s = commands->refCommandStrip(entry.first, entry.second)) {
                if (s->userFlag == 0 || s->userFlag == 1) {
                    s->userFlag = 2;
                    s->change = 1;
                }
                s->setCmdOption(kOptImported, 1);
            }
        }
    }
}

// ---------------------------------------------------------------- import

bool QProjectFreeModeManager::importFreeModeDoc()
{
    QProjectDoc *work = workProjectDoc();
    if (!m_pWorkDoc || !work || !filesProject())
        return false;
    m_strFilesError.clear();
    const QString repository = QOrvandoRegistry().getRepositoryPath();
    QDlgRepositoryBrowser browser(QDlgRepositoryBrowser::eDocFreeMode, work, m_pWindow);
    browser.browse(repository);
    if (browser.exec() != 1)
        return false;
    const QString path = browser.selectedDoc();
    if (path.isEmpty())
        return false;
    std::unique_ptr<QFreeModeDoc> doc(m_pWorkDoc->loadFreeModeDoc(path));
    if (!doc) {
        refuseFile(m_pWorkDoc->lastError().isEmpty() ? tr("il file non è leggibile") : m_pWorkDoc->lastError(), path);
        return false;
    }
    const QString why = checkFreeModeDoc(*doc, *work);
    if (!why.isEmpty()) {
        refuseFile(why, path);
        return false;
    }
    const int fileSteps = doc->getHeight() / work->projectFeeds();
    QDlgFreeModeDocImport dialog(m_pWorkDoc, work->projectElaSteps(), fileSteps, doc->getMemo(),
                                 browser.selectedFileName(), m_pWindow);
    if (dialog.exec() != 1)
        return false;
    int first = 1;
    int count = 0;
    dialog.getSteps(first, count);
    if (!importLoadedDoc(doc.get(), first, count, dialog.getFeeds())) {
        if (!m_strFilesError.isEmpty())
            refuseFile(m_strFilesError, path);
        return false;
    }
    if (m_pWindow)
        m_pWindow->showCommandPanels();
    return true;
}

bool QProjectFreeModeManager::importLoadedDoc(QFreeModeDoc *doc, int first, int count, const QList<int> &feeds)
{
    QProjectDoc *work = workProjectDoc();
    m_strFilesError.clear();
    if (!doc || !work)
        return false;
    const QFreeCommandGuard guard(work, "Importa passi");
    const QString why = checkFreeModeDoc(*doc, *work);
    if (!why.isEmpty()) {
        m_strFilesError = why;
        return false;
    }
    const int feedCount = work->projectFeeds();
    const int fileSteps = doc->getHeight() / feedCount;
    // The range must lie within the project and the file.
    if (first < 1 || count < 1 || count > fileSteps || first + count - 1 > work->projectElaSteps()) {
        m_strFilesError = tr("i passi %1-%2 non sono nel progetto (%3 passi) o nel file (%4 passi)")
                              .arg(first)
                              .arg(first + count - 1)
                              .arg(work->projectElaSteps())
                              .arg(fileSteps);
        return false;
    }
    for (int f : feeds) {
        if (f < 1 || f > feedCount) {
            m_strFilesError = tr("caduta %1 non valida").arg(f);
            return false;
        }
    }
    // The file's modules go into the archive folder at the OK: without the
    // folder (not made at the open, or gone) the import is refused here,
    // before anything changes, and says why. Made again, an empty folder
    // would be packed at the next save in place of the archive's files.
    if (!doc->refProjectArchive()->listModuleM().isEmpty()) {
        const QString unavailable = archiveFolderUnavailable();
        if (!unavailable.isEmpty()) {
            m_strFilesError = unavailable;
            return false;
        }
    }
    QProjectFreeMode *W = work->refFreeMode();

    // The snapshot; the former one comes back when the user refuses the
    // reconciliation.
    const bool formerPresent = m_bImportSnapshot;
    const bool formerCommitted = m_bImportCommitted;
    const QVector<uchar> formerCells = m_snapStitchCells;
    const QVector<uchar> formerStartCells = m_snapStartStitchCells;
    const QVector<unsigned int> formerInfo = m_snapStitchInfo;
    const QCommand formerCommands = m_snapCommands;
    const QCommand formerMoved = m_snapMoved;
    const QCommand formerDeleted = m_snapDeleted;
    const QCommand formerModified = m_snapModified;
    const QStepAssociations formerAssociations = m_snapAssociations;
    const QStepAssociations formerImported = m_importedAssociations;
    const QProjectGuiSetup formerSetup = m_snapGuiSetup;
    const QProjectGuiSetup formerImportedSetup = m_importedGuiSetup;
    m_bImportSnapshot = true;
    m_bImportCommitted = false;
    m_snapStitchCells = W->stitchCells;
    m_snapStartStitchCells = W->startStitchCells;
    m_snapStitchInfo = W->freePlaneInfo;
    m_snapCommands = *work->refCommands();
    m_snapMoved = W->movedGenerated;
    m_snapDeleted = W->deletedGenerated;
    m_snapModified = W->modifiedGenerated;
    m_snapAssociations = *W;
    m_snapGuiSetup = *work->refProjectGuiSetup();

    if (!importFreeModeCommands(doc, first, count, feeds)) {
        // A reconciliation answered No keeps the clamps and feeders it
        // added to the set-up before its question, as the import's
        // reconciliation is defined to; nothing else of the file comes in.
        m_bImportSnapshot = formerPresent;
        m_bImportCommitted = formerCommitted;
        m_snapStitchCells = formerCells;
        m_snapStartStitchCells = formerStartCells;
        m_snapStitchInfo = formerInfo;
        m_snapCommands = formerCommands;
        m_snapMoved = formerMoved;
        m_snapDeleted = formerDeleted;
        m_snapModified = formerModified;
        m_snapAssociations = formerAssociations;
        m_importedAssociations = formerImported;
        m_snapGuiSetup = formerSetup;
        m_importedGuiSetup = formerImportedSetup;
        return false;
    }
    m_importedAssociations = *W;
    m_importedGuiSetup = *work->refProjectGuiSetup();
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
    return true;
}

bool QProjectFreeModeManager::importFreeModeCommands(QFreeModeDoc *doc, int a, int b, const QList<int> &feeds)
{
    QProjectDoc *work = workProjectDoc();
    if (!doc || !work)
        return false;
    QProjectFreeMode *W = work->refFreeMode();
    const int f = work->projectFeeds();
    const int N = work->projectNeedles();
    const int L = work->projectElaLines();
    const int F = doc->getHeight();
    const int d = f * (a - 1);
    const int fileLines = f * b;
    const bool some = !feeds.isEmpty();

    QList<int> fileLinesChosen;
    QList<int> projectLinesChosen;
    if (some) {
        for (int i = 0; i < fileLines; ++i) {
            if (feeds.contains(i % f + 1)) {
                fileLinesChosen.append(i);
                projectLinesChosen.append(d + i);
            }
        }
        if (!reconcileGuideDevices(doc, -1, -1, fileLinesChosen, d))
            return false;
    } else if (!reconcileGuideDevices(doc, 0, fileLines - 1, {}, d)) {
        return false;
    }

    m_importLines = some ? projectLinesChosen : QList<int>();
    if (!some)
        for (int r = 0; r < fileLines; ++r)
            m_importLines.append(d + r);
    m_importFirstStep = some ? -1 : a - 1;
    m_importLastStep = some ? -1 : a + b - 2;

    // Cells and information words, W's rows top line first.
    const int cellsSize = int(qint64(L) * N);
    if (W->stitchCells.size() != cellsSize)
        W->stitchCells.resize(cellsSize);
    if (W->freePlaneInfo.size() != cellsSize)
        W->freePlaneInfo.resize(cellsSize);
    // The free stitch plane is built again from the start cells at the next
    // Apply after an association change: the imported lines start from the
    // file's cells, or that build put the project's back over them.
    if (W->startStitchCells.size() != cellsSize)
        W->startStitchCells = W->stitchCells;
    QVector<unsigned int> fileInfo = doc->stitchInfo;
    if (fileInfo.isEmpty())
        fileInfo.fill(0, qint64(F) * N);
    for (int r = 0; r < fileLines; ++r) {
        if (some && !fileLinesChosen.contains(r))
            continue;
        copyRows(W->stitchCells, L - 1 - d - r, doc->stitchCells, F - 1 - r, 1, N);
        copyRows(W->startStitchCells, L - 1 - d - r, doc->stitchCells, F - 1 - r, 1, N);
        copyRows(W->freePlaneInfo, L - 1 - d - r, fileInfo, F - 1 - r, 1, N);
    }
    if (m_pMainWindow)
        m_pMainWindow->slotCommandsModified();

    const QCommand *S = doc->refCommands();
    QCommand *D = work->refCommands();
    auto collectPlaces = [](int type, const QList<LineNeedle> &places, QImportPointList &into) {
        for (const LineNeedle &p : places)
            into.append(qMakePair(type, toPoint(p)));
    };

    const QCommand beforeImport(*D);
    QImportPointList removedPoints, addedPoints, removedFeeders, addedFeeders;
    for (int type : D->listCommandPointsId())
        collectPlaces(type,
                      some ? D->clearCommandPointRange(type, projectLinesChosen)
                           : D->clearCommandPointRange(type, d, d + fileLines - 1),
                      removedPoints);
    for (int type : S->listCommandPointsId()) {
        const QList<LineNeedle> added = some ? D->copyCommandPointRange(type, S, fileLinesChosen, d)
                                             : D->copyCommandPointRange(type, S, 0, fileLines - 1, d);
        for (const LineNeedle &p : added)
            shiftLines(QCommandDevice::KindPoint, type, D->refCommandPoint(type, p.second, p.first), d, true);
        collectPlaces(type, added, addedPoints);
    }
    markImportedCommands(QCommandDevice::KindPoint, D, addedPoints, {});

    for (int type : D->listCommandFeedersId())
        collectPlaces(type,
                      some ? D->clearCommandFeederRange(type, projectLinesChosen)
                           : D->clearCommandFeederRange(type, d, d + fileLines - 1),
                      removedFeeders);
    for (int type : S->listCommandFeedersId()) {
        const QList<LineNeedle> added = some ? D->copyCommandFeederRange(type, S, fileLinesChosen, d)
                                             : D->copyCommandFeederRange(type, S, 0, fileLines - 1, d);
        for (const LineNeedle &p : added)
            shiftLines(QCommandDevice::KindFeeder, type, D->refCommandFeeder(type, p.second, p.first), d, true);
        collectPlaces(type, added, addedFeeders);
    }
    markImportedCommands(QCommandDevice::KindFeeder, D, addedFeeders, {});
    QStringList told;
    nameAcrossTheLines(D, &beforeImport, nullptr, *work->refProjectGuiSetup(), m_importLines, told);
    m_importRemovedPoints = removedPoints;
    m_importAddedPoints = addedPoints;
    m_importRemovedFeeders = removedFeeders;
    m_importAddedFeeders = addedFeeders;

    if (!some) {
        QImportStepList removedSteps, addedSteps, removedStrips, addedStrips;
        for (int type : D->listCommandStepsId())
            for (int s : D->clearCommandStepRange(type, a - 1, a + b - 2))
                removedSteps.append(qMakePair(type, s));
        for (int type : S->listCommandStepsId())
            for (int s : D->copyCommandStepRange(type, S, 0, b - 1, a - 1))
                addedSteps.append(qMakePair(type, s));
        markImportedCommands(QCommandDevice::KindStep, D, {}, addedSteps);
        for (int type : D->listCommandStripsId())
            for (int s : D->clearCommandStripRange(type, a - 1, a + b - 2))
                removedStrips.append(qMakePair(type, s));
        for (int type : S->listCommandStripsId())
            for (int s : D->copyCommandStripRange(type, S, 0, b - 1, a - 1))
                addedStrips.append(qMakePair(type, s));
        markImportedCommands(QCommandDevice::KindStrip, D, {}, addedStrips);
        m_importRemovedSteps = removedSteps;
        m_importAddedSteps = addedSteps;
        m_importRemovedStrips = removedStrips;
        m_importAddedStrips = addedStrips;
        refreshAfterImport(!removedSteps.isEmpty() || !addedSteps.isEmpty(),
                           !removedStrips.isEmpty() || !addedStrips.isEmpty());
    } else {
        m_importRemovedSteps.clear();
        m_importAddedSteps.clear();
        m_importRemovedStrips.clear();
        m_importAddedStrips.clear();
        refreshAfterImport(false, false);
    }

    importStepsAssociation(doc, a, b);
    if (!told.isEmpty())
        QOrvandoMessageBox(tr("Importazione passi:") + QLatin1Char('\n') + told.join(QLatin1Char('\n')), m_pWindow)
            .execWarningOk();
    return true;
}

void QProjectFreeModeManager::refreshAfterImport(bool stepsChanged, bool stripsChanged)
{
    if (m_pView)
        m_pView->collectCommandLists();
    if (m_pCommandView) {
        m_pCommandView->updateStepCommands(stepsChanged);
        m_pCommandView->updateStripCommands(stripsChanged);
    }
}

bool QProjectFreeModeManager::reconcileGuideDevices(QFreeModeDoc *doc, int first, int last, const QList<int> &lines,
                                                    int d)
{
    QProjectDoc *work = workProjectDoc();
    if (!doc || !work)
        return false;
    const QProjectGuiSetup *G = doc->refProjectGuiSetup();
    QProjectGuiSetup *H = work->refProjectGuiSetup();
    QCommand *S = doc->refCommands();
    // (line, needle) -> (feed, guide, clamp, open) / (feed, guide, type, feeder)
    std::map<LineNeedle, std::tuple<int, int, int, bool>> clampMap;
    std::map<LineNeedle, std::tuple<int, int, int, int>> feederMap;

    QSet<int> fileLines;
    if (first != -1)
        for (int line = first; line <= last; ++line)
            fileLines.insert(line);
    else
        fileLines = QSet<int>(lines.cbegin(), lines.cend());
    // Dangling links go first: not only a guide's clamps and feeder exit
    // naming nothing in the file, but every field of every command of the
    // chosen lines. A link to a place off those lines, or holding nothing
    // of its kind there, would name whatever the project holds at the
    // place it lands on.
    clearLinksOutsideTheFile(S, fileLines, G);
    relinkToTheirGuides(S, fileLines, G);

    const QList<LineNeedle> guides = first != -1 ? S->listCommandPointRange(2, first, last)
                                                 : S->listCommandPointRange(2, lines);
    for (const LineNeedle &at : guides) {
        QCommandDevice *p = S->refCommandPoint(2, at.second, at.first);
        if (!p)
            continue;
        const int c = p->feed;
        const int g = p->number; // the set-up entry is (feed, guide number)

        const int x = G->getGuiPinza(c, g);
        const int y = H->getGuiPinza(c, g);
        if (x != 0) {
            if (y != 0 && y != x) {
                if (p->hasPointPinzaAp())
                    if (QCommandDevice *k = S->refCommandPoint(3, p->getAgoPzAp(), p->getLinePzAp()))
                        k->number = y;
                if (p->hasPointPinzaCh())
                    if (QCommandDevice *k = S->refCommandPoint(3, p->getAgoPzCh(), p->getLinePzCh()))
                        k->number = y;
            } else if (y == 0) {
                if (!H->listCadPinze(c).contains(x)) {
                    H->addGuiPinza(c, g, x);
                } else {
                    if (p->hasPointPinzaAp()) {
                        const LineNeedle k(p->getLinePzAp(), p->getAgoPzAp());
                        S->clearCommandPoint(3, k.second, k.first);
                        p->clearPointPzAp();
                        clampMap[k] = std::make_tuple(c, g, x, true);
                    }
                    if (p->hasPointPinzaCh()) {
                        const LineNeedle k(p->getLinePzCh(), p->getAgoPzCh());
                        S->clearCommandPoint(3, k.second, k.first);
                        p->clearPointPzCh();
                        clampMap[k] = std::make_tuple(c, g, x, false);
                    }
                }
            }
        }

        const int t = G->getGuiAlimTipo(c, g);
        const int u = G->getGuiAlim(c, g, t);
        const int t2 = H->getGuiAlimTipo(c, g);
        const int u2 = t2 ? H->getGuiAlim(c, g, t2) : 0;
        if (u == 0 || (u2 == u && t2 == t))
            continue;
        if (u2 != 0) {
            if (p->hasPointAliExi()) {
                const int needle = p->getAgoAliExi();
                const int line = p->getLineAliExi();
                if (QCommandDevice *feeder = S->refCommandFeeder(t, needle, line)) {
                    // Moved to the project's type over a feeder of that type
                    // (another guide's exit), it took that one's place and
                    // that guide named it, without a word. It is not moved:
                    // taken out of the file and listed as the feeders whose
                    // number the project uses.
                    if (t2 != t && S->hasCommandFeeder(t2, needle, line)) {
                        S->clearCommandFeeder(t, needle, line);
                        p->clearPointAliExi();
                        // The manual-slave copy would name the other's.
                        if (p->getManualSlaveAgoAliEx() == needle && p->getManualSlaveLineAliEx() == line)
                            QNamedPlaces::clear(*p, QNamedPlaces::SlaveFeederExit);
                        feederMap[LineNeedle(line, needle)] = std::make_tuple(c, g, t, u);
                        continue;
                    }
                    feeder->number = u2;
                    if (t2 != t) {
                        const QCommandDevice moved = *feeder;
                        *S->addCommandFeeder(t2, needle, line) = moved;
                        S->refCommandFeeder(t2, needle, line)->type = t2;
                        S->clearCommandFeeder(t, needle, line);
                    }
                }
            }
        } else if (!H->listCadAliTipo(t, c).contains(u)) {
            H->addGuiAlim(c, g, u, t);
        } else if (p->hasPointAliExi()) {
            const LineNeedle k(p->getLineAliExi(), p->getAgoAliExi());
            S->clearCommandFeeder(t, k.second, k.first);
            p->clearPointAliExi();
            feederMap[k] = std::make_tuple(c, g, t, u);
        }
    }
    // The clamps and feeders taken out above leave the places named by
    // others (a guide's manual-slave copies) empty; a feeder moved to the
    // project's type is any feeder here.
    clearLinksOutsideTheFile(S, fileLines, nullptr);
    if (clampMap.empty() && feederMap.empty())
        return true;

    QString report(QLatin1Char('\n'));
    for (const auto &e : clampMap)
        report += tr("Caduta %1 - Gdf %2 - Pinza %3 %4 - Ago %5 - Rango %6\n")
                      .arg(std::get<0>(e.second))
                      .arg(std::get<1>(e.second))
                      .arg(std::get<2>(e.second))
                      .arg(std::get<3>(e.second) ? tr("Apre") : tr("Chiude"))
                      .arg(e.first.second + 1)
                      .arg(e.first.first + d + 1);
    const QMacCommand *catalogue =
        m_pWorkDoc && m_pWorkDoc->refMachine() ? m_pWorkDoc->refMachine()->refMacCommand() : nullptr;
    for (const auto &e : feederMap) {
        const QMacDeviceInfo *info = catalogue ? catalogue->refDeviceInfo(6, std::get<2>(e.second)) : nullptr;
        report += tr("Caduta %1 - Gdf %2 - %3 %4 - Ago %5 - Rango %6\n")
                      .arg(std::get<0>(e.second))
                      .arg(std::get<1>(e.second))
                      .arg(info ? info->nameDevice() : QString::number(std::get<2>(e.second)))
                      .arg(std::get<3>(e.second))
                      .arg(e.first.second + 1)
                      .arg(e.first.first + d + 1);
    }
    return QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdImportQuestion,
                                                      report, QString()) != QMessageBox::No;
}

void QProjectFreeModeManager::importStepsAssociation(QFreeModeDoc *doc, int a, int b)
{
    QProjectDoc *work = workProjectDoc();
    if (!doc || !work)
        return;
    QProjectFreeMode *W = work->refFreeMode();
    const int firstStep = a - 1;
    const int lastStep = a + b - 2;

    // Only the chosen steps lose their associations; a module association
    // goes with the last step that used it.
    QList<int> freedIndices;
    const QList<int> before = W->listStepsAssociationInRange(firstStep, lastStep);
    for (int r : before)
        if (r != 0 && !freedIndices.contains(r))
            freedIndices.append(r);
    W->clearStepRangeAssociation(firstStep, lastStep);
    const QList<int> remaining = W->listStepsAssociation();
    for (int r : std::as_const(freedIndices))
        if (!remaining.contains(r))
            W->clearModuleMglAssociation(r);

    // The indices freed above are free again: counted as used, an index the
    // file brings back for the very steps it had asked for a new colour.
    QVector<bool> used(kFreePaletteSize, false);
    QList<int> usedIndices;
    for (int r : remaining) {
        if (r > 0 && r < kFreePaletteSize && !used[r]) {
            used[r] = true;
            usedIndices.append(r);
        }
    }
    QMap<int, QPair<int, QRgb>> remapped;
    const QList<int> fileIndex = doc->listStepsAssociation();
    const QList<QRgb> fileRgb = doc->listStepsRgbAssociation();
    for (int i = 0; i < b && i < fileIndex.size(); ++i) {
        int r = fileIndex.at(i);
        QRgb k = i < fileRgb.size() ? fileRgb.at(i) : QDlgFreeColor::paletteColor(r);
        if (r <= 0 || r >= kFreePaletteSize)
            continue;
        if (remapped.contains(r)) {
            k = remapped.value(r).second;
            r = remapped.value(r).first;
        } else if (usedIndices.contains(r)) {
            QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdIndexInUse,
                                                       QString::number(r), QString::number(r));
            QDlgFreeColor dialog(usedIndices, nullptr);
            dialog.exec();
            QRgb colour = 0;
            int chosen = dialog.getSelectedCol(colour);
            if (chosen < 1) {
                chosen = 0;
                for (int j = 1; j < kFreePaletteSize; ++j) {
                    if (!used[j]) {
                        chosen = j;
                        colour = QDlgFreeColor::paletteColor(j);
                        break;
                    }
                }
            }
            if (chosen >= kFreePaletteSize)
                chosen = 0;
            remapped.insert(r, qMakePair(chosen, colour));
            if (chosen > 0) {
                used[chosen] = true;
                usedIndices.append(chosen);
            }
            k = colour;
            r = chosen;
        } else {
            // The file's own index: kept by every step of the file that has
            // it, and never the free index chosen for a later clash.
            used[r] = true;
        }
        if (r > 0)
            W->setStepRangeAssociation(firstStep + i, firstStep + i, r, k);
    }
    if (m_pStepView)
        m_pStepView->reloadStepsAssociation();

    // Modules: each under a name not yet taken in the archive folder, also
    // by a module an import of the session brought. They wait for the OK
    // that commits the import (writePendingModules): written here, a save
    // before it, an undo or a leave without it packed them into the project.
    QMap<QString, QString> renamed;
    const QString archive = work->getProjArchDir();
    QProjectArchive *fileArchive = doc->refProjectArchive();
    m_importModules.clear();
    if (!archive.isEmpty()) {
        const QStringList inFolder = QDir(archive).entryList({QOrvandoCom::moduleMglFilesFilter()}, QDir::Files,
                                                             QDir::Unsorted);
        auto taken = [&](const QString &name) {
            return inFolder.contains(name) || m_pendingModules.contains(name)
                   || QFileInfo::exists(archive + QLatin1Char('/') + name);
        };
        for (const QString &name : fileArchive->listModuleM()) {
            QString chosen = name;
            if (taken(name)) {
                chosen.clear();
                // A name made here shows as itself: without the characters
                // that make a name show as another, which the file's may hold.
                const QString base = QProjectArchive::plainName(QFileInfo(name).baseName());
                for (int j = 1; j <= 9998; ++j) {
                    const QString candidate = base + QStringLiteral("(%1)").arg(j) + QOrvandoCom::moduleMglFilesExt();
                    if (!taken(candidate)) {
                        chosen = candidate;
                        break;
                    }
                }
                if (chosen.isEmpty())
                    continue; // no free name: the module stays out, nothing is overwritten
                renamed.insert(name, chosen);
                QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdModuleRenamed,
                                                           QProjectArchive::shownName(name),
                                                           QProjectArchive::shownName(chosen));
            }
            if (const QModuleDocM *module = fileArchive->refModuleM(name)) {
                m_pendingModules.insert(chosen, *module);
                m_importModules.append(chosen);
            }
        }
    }

    for (int index : doc->listModuleMglAssociationIndex()) {
        const int target = remapped.contains(index) ? remapped.value(index).first : index;
        if (target <= 0)
            continue;
        const QModuleMglAssociation *source = doc->refModuleMglAssociation(index);
        if (!source)
            continue;
        auto *copy = new QModuleMglAssociation(*source);
        for (const auto &range : copy->listRanges()) {
            const QString modules = copy->modulesAssociated(range);
            if (renamed.contains(modules))
                copy->setModulesAssociated(range, renamed.value(modules));
        }
        W->inserModuleMglAssociation(target, copy);
    }
}

// ---------------------------------------------------------------- snapshot

namespace {

// Of the changes an import made (before -> imported), puts back those that
// still stand as the import left them in `now`.
void takeBackImported(QStepAssociations &now, QStepAssociations before, QStepAssociations imported)
{
    QList<int> index = now.listStepsAssociation();
    QList<QRgb> rgb = now.listStepsRgbAssociation();
    const QList<int> beforeIndex = before.listStepsAssociation();
    const QList<QRgb> beforeRgb = before.listStepsRgbAssociation();
    const QList<int> importedIndex = imported.listStepsAssociation();
    const QList<QRgb> importedRgb = imported.listStepsRgbAssociation();
    auto at = [](const auto &list, int i) { return i < list.size() ? list.at(i) : 0; };
    const int steps = qMax(index.size(), qMax(beforeIndex.size(), importedIndex.size()));
    for (int s = 0; s < steps; ++s) {
        const bool changed = at(beforeIndex, s) != at(importedIndex, s) || at(beforeRgb, s) != at(importedRgb, s);
        const bool asLeft = at(index, s) == at(importedIndex, s) && at(rgb, s) == at(importedRgb, s);
        if (!changed || !asLeft)
            continue;
        while (index.size() <= s)
            index.append(0);
        while (rgb.size() <= s)
            rgb.append(0);
        index[s] = at(beforeIndex, s);
        rgb[s] = at(beforeRgb, s);
    }
    now.setStepsAssociation(index, rgb);

    QList<int> indices = before.listModuleMglAssociationIndex();
    for (int i : imported.listModuleMglAssociationIndex())
        if (!indices.contains(i))
            indices.append(i);
    auto same = [](const QModuleMglAssociation *a, const QModuleMglAssociation *b) {
        return a == b || (a && b && *a == *b);
    };
    for (int i : std::as_const(indices)) {
        const QModuleMglAssociation *was = before.hasModuleMglAssociation(i) ? before.refModuleMglAssociation(i)
                                                                             : nullptr;
        const QModuleMglAssociation *left =
            imported.hasModuleMglAssociation(i) ? imported.refModuleMglAssociation(i) : nullptr;
        const QModuleMglAssociation *is = now.hasModuleMglAssociation(i) ? now.refModuleMglAssociation(i) : nullptr;
        if (same(was, left) || !same(is, left))
            continue;
        if (was)
            *now.addModuleMglAssociation(i) = *was;
        else if (!now.listStepsAssociation().contains(i)) // a step given it since keeps it
            now.clearModuleMglAssociation(i);
    }
}

// A set-up entry that a yarn guide laid or changed since the import uses
// (`inUse`, by feed and guide number) stays as it stands: its clamps and
// feeder exit were made from it, and the guide's later deletion or move
// finds them through it (without the entry the deletion left the clamps
// naming the empty place, the move left them behind).
void takeBackImported(QProjectGuiSetup &now, const QProjectGuiSetup &before, const QProjectGuiSetup &imported,
                      const QSet<QPair<int, int>> &inUse)
{
    auto feeder = [](const QProjectGuiSetup &setup, int feed, int guide) {
        const int type = setup.getGuiAlimTipo(feed, guide);
        return qMakePair(type, type ? setup.getGuiAlim(feed, guide, type) : 0);
    };
    for (int feed : imported.listGuiSetupCads())
        for (int guide : imported.listGuiSetupGuis(feed)) {
            if (!now.hasGuiSetup(feed, guide) || inUse.contains(qMakePair(feed, guide)))
                continue;
            const int clamp = imported.getGuiPinza(feed, guide);
            if (clamp != before.getGuiPinza(feed, guide) && now.getGuiPinza(feed, guide) == clamp)
                now.setGuiPinza(feed, guide, before.getGuiPinza(feed, guide));
            const QPair<int, int> wasFeeder = feeder(before, feed, guide);
            const QPair<int, int> leftFeeder = feeder(imported, feed, guide);
            if (leftFeeder != wasFeeder && feeder(now, feed, guide) == leftFeeder)
                now.setGuiAlim(feed, guide, wasFeeder.first, wasFeeder.second);
            if (!before.hasGuiSetup(feed, guide) && !now.hasGuiPinza(feed, guide)
                && feeder(now, feed, guide) == qMakePair(0, 0))
                now.removeGuiSetup(feed, guide);
        }
}

QCommandDevice *deviceAt(const QCommand &set, bool feeder, int type, const LineNeedle &at)
{
    return feeder ? set.refCommandFeeder(type, at.second, at.first) : set.refCommandPoint(type, at.second, at.first);
}

QList<LineNeedle> placesOf(const QCommand &set, bool feeder, int type)
{
    return feeder ? set.listCommandFeeder(type) : set.listCommandPoint(type);
}

// Whether the record store holds at a place a record that the snapshot of
// the same store did not hold there as it is: one made since the import.
bool recordedSince(const QCommand &now, const QCommand &was, bool feeder, int type, const LineNeedle &at)
{
    const QCommandDevice *record = deviceAt(now, feeder, type, at);
    const QCommandDevice *before = deviceAt(was, feeder, type, at);
    return record && !(before && *before == *record);
}

// The same command at another place: equal but for the place and the marks
// a move gives it.
bool sameCommandMoved(QCommandDevice a, QCommandDevice b)
{
    for (QCommandDevice *d : {&a, &b}) {
        d->needle = d->line = 0;
        d->formerNeedle = d->formerLine = -1;
        d->change = d->userFlag = 0;
    }
    return a == b;
}

// The records of the import's lines and steps: what the snapshot held
// there comes back, and only that.
void giveBackRecords(QCommand &now, const QCommand &was, const QList<int> &lines, int firstStep, int lastStep)
{
    for (int type : now.listCommandPointsId())
        now.clearCommandPointRange(type, lines);
    for (int type : was.listCommandPointsId())
        now.copyCommandPointRange(type, &was, lines, 0);
    for (int type : now.listCommandFeedersId())
        now.clearCommandFeederRange(type, lines);
    for (int type : was.listCommandFeedersId())
        now.copyCommandFeederRange(type, &was, lines, 0);
    if (firstStep < 0)
        return;
    for (int type : now.listCommandStepsId())
        now.clearCommandStepRange(type, firstStep, lastStep);
    for (int type : was.listCommandStepsId())
        now.copyCommandStepRange(type, &was, firstStep, lastStep, 0);
    for (int type : now.listCommandStripsId())
        now.clearCommandStripRange(type, firstStep, lastStep);
    for (int type : was.listCommandStripsId())
        now.copyCommandStripRange(type, &was, firstStep, lastStep, 0);
}

QString clearedText(bool feeder, int type, const LineNeedle &at, const QNamedPlaces::Place &n, const QString &why)
{
    return (feeder ? QProjectFreeModeManager::tr("Il comando alimentatore %1 (ago %2, rango %3) non nomina più come %4 "
                                                 "l'ago %5, rango %6: %7.")
                   : QProjectFreeModeManager::tr("Il comando punto %1 (ago %2, rango %3) non nomina più come %4 "
                                                 "l'ago %5, rango %6: %7."))
        .arg(type)
        .arg(at.second + 1)
        .arg(at.first + 1)
        .arg(QNamedPlaces::fieldName(n.field))
        .arg(n.needle + 1)
        .arg(n.line + 1)
        .arg(why);
}

// After the undo a command may name a place that no longer holds what it
// named: one kept that named a command the undo took away (a guide laid
// since opening the import's clamp), one given back that named a place
// emptied since (its clamp deleted) or on the import's lines where its
// partner was not given back (a command kept there stands in its place).
// Such a link is dropped and the command stays. A link that named nothing
// already (in the set just before the undo, or in the one given back) is
// left as it is. `given` holds a command at each place the undo gave back.
// A command off the lines whose name of a place on them the undo emptied
// (an imported clamp moved off them, whose guide the undo took) is told in
// the undo's note, as nameAcrossTheLines tells one whose place another
// command holds: dropped silently, the user never learnt that the clamp
// lost its guide.
void dropEmptiedLinks(QCommand *set, const QCommand &before, const QCommand &givenBack, const QCommand &given,
                      const QProjectGuiSetup &setup, const QList<int> &lines, QStringList &told)
{
    const QSet<int> range(lines.cbegin(), lines.cend());
    for (bool feeder : {false, true}) {
        for (int type : feeder ? set->listCommandFeedersId() : set->listCommandPointsId()) {
            for (const LineNeedle &p : placesOf(*set, feeder, type)) {
                QCommandDevice *d = deviceAt(*set, feeder, type, p);
                if (!d)
                    continue;
                const bool back = deviceAt(given, feeder, type, p) != nullptr;
                for (const QNamedPlaces::Place &n : QNamedPlaces::of(*d, feeder, type, &setup)) {
                    const bool gone = back ? QNamedPlaces::standsIn(givenBack, n)
                                                 && (range.contains(n.line) ? !QNamedPlaces::standsIn(given, n)
                                                                            : !QNamedPlaces::standsIn(*set, n))
                                           : QNamedPlaces::standsIn(before, n) && !QNamedPlaces::standsIn(*set, n);
                    if (!gone)
                        continue;
                    if (!back && !range.contains(p.first) && range.contains(n.line))
                        told << clearedText(feeder, type, p, n, QProjectFreeModeManager::tr("lì non c'è più il comando"));
                    QNamedPlaces::clear(*d, n.field);
                }
            }
        }
    }
}

// Whether the command `x` (of the kind `p` names, at p's place) names the
// command at `at` back: a guide's clamp or feeder exit as its master, any
// other by a field of its own naming `at` as a command of that kind.
bool namesBack(const QCommand &set, const QNamedPlaces::Place &p, const QCommandDevice &x, int xType, bool feeder,
               int type, const LineNeedle &at, const QProjectGuiSetup &setup)
{
    if (QNamedPlaces::isOwned(p.field))
        return QNamedPlaces::ownedBy(set, p, toPoint(at));
    for (const QNamedPlaces::Place &q : QNamedPlaces::of(x, p.feeder, xType, &setup))
        if (q.feeder == feeder && (q.type == type || (feeder && q.type == QNamedPlaces::AnyFeeder))
            && q.line == at.first && q.needle == at.second)
            return true;
    return false;
}

// The guide g at `at` takes the device its owned field p finds as its own
// when that device is the guide's by its set-up (a clamp of the guide's
// clamp number on the field's side, a feeder of its type and number) and
// belongs to no other guide that names it.
bool adoptOwnDevice(QCommand &set, const QNamedPlaces::Place &p, const QCommandDevice &g, const LineNeedle &at,
                    const QProjectGuiSetup &setup)
{
    if (!QNamedPlaces::isOwned(p.field))
        return false;
    QCommandDevice *x = nullptr;
    int type = p.type;
    if (!p.feeder) {
        const int side = QNamedPlaces::clampSide(p.field);
        x = set.refCommandPoint(type, p.needle, p.line);
        if (!x || !setup.hasGuiPinza(g.feed, g.number) || x->number != setup.getGuiPinza(g.feed, g.number)
            || x->side != side)
            return false;
    } else {
        if (!setup.hasGuiAlim(g.feed, g.number))
            return false;
        type = setup.getGuiAlimTipo(g.feed, g.number);
        x = set.refCommandFeeder(type, p.needle, p.line);
        if (!x || x->number != setup.getGuiAlim(g.feed, g.number, type))
            return false;
    }
    if (x->masterLine >= 0 && x->masterNeedle >= 0
        && QNamedPlaces::namedBack(set, *x, p.feeder, type, QPoint(p.needle, p.line), &setup))
        return false;
    QNamedPlaces::set(*x, QNamedPlaces::Master, at.second, at.first);
    QNamedPlaces::set(*x, QNamedPlaces::Link, at.second, at.first);
    x->masterNumber = g.number;
    if (!p.feeder)
        x->linkedGuide = g.number;
    return true;
}

void nameAcrossTheLines(QCommand *set, const QCommand *before, const QCommand *snapshot,
                        const QProjectGuiSetup &setup, const QList<int> &lines, QStringList &told)
{
    const QSet<int> range(lines.cbegin(), lines.cend());
    for (bool feeder : {false, true})
        for (int type : feeder ? set->listCommandFeedersId() : set->listCommandPointsId())
            for (const LineNeedle &p : placesOf(*set, feeder, type)) {
                QCommandDevice *d = range.contains(p.first) ? nullptr : deviceAt(*set, feeder, type, p);
                if (!d)
                    continue;
                const QCommandDevice *was = snapshot ? deviceAt(*snapshot, feeder, type, p) : nullptr;
                for (const QNamedPlaces::Place &n : QNamedPlaces::of(*d, feeder, type, &setup)) {
                    if (!range.contains(n.line))
                        continue;
                    // As it was before the import: the undo gives that back.
                    if (was) {
                        const QList<QNamedPlaces::Place> held = QNamedPlaces::of(*was, feeder, type, &setup);
                        if (std::any_of(held.cbegin(), held.cend(), [&n](const QNamedPlaces::Place &h) {
                                return h.field == n.field && h.needle == n.needle && h.line == n.line;
                            }))
                            continue;
                    }
                    bool keep = false;
                    if (!QNamedPlaces::standsIn(*set, n)) {
                        // A name of nothing before the import stays as it was.
                        keep = !before || !QNamedPlaces::standsIn(*before, n);
                    } else {
                        for (int t : n.feeder && n.type == QNamedPlaces::AnyFeeder ? set->listCommandFeedersId()
                                                                                    : QList<int>{n.type}) {
                            const QCommandDevice *x = n.feeder ? set->refCommandFeeder(t, n.needle, n.line)
                                                               : set->refCommandPoint(t, n.needle, n.line);
                            keep = keep || (x && namesBack(*set, n, *x, t, feeder, type, p, setup));
                        }
                        keep = keep || (!snapshot && !feeder && type == 2 && adoptOwnDevice(*set, n, *d, p, setup));
                    }
                    if (keep)
                        continue;
                    const QString why = !QNamedPlaces::standsIn(*set, n)
                                            ? QProjectFreeModeManager::tr("lì non c'è più il comando")
                                        : snapshot ? QProjectFreeModeManager::tr("il comando lì non lo nomina")
                                                   : QProjectFreeModeManager::tr("il comando importato lì non lo nomina");
                    told << clearedText(feeder, type, p, n, why);
                    QNamedPlaces::clear(*d, n.field);
                }
            }
}

void giveBackLinksTheImportDropped(QCommand *set, const QCommand &snapshot, const QProjectGuiSetup &setup,
                                   const QList<int> &lines)
{
    const QSet<int> range(lines.cbegin(), lines.cend());
    for (bool feeder : {false, true})
        for (int type : feeder ? set->listCommandFeedersId() : set->listCommandPointsId())
            for (const LineNeedle &p : placesOf(*set, feeder, type)) {
                QCommandDevice *d = range.contains(p.first) ? nullptr : deviceAt(*set, feeder, type, p);
                const QCommandDevice *was = d ? deviceAt(snapshot, feeder, type, p) : nullptr;
                if (!was)
                    continue;
                const QList<QNamedPlaces::Place> now = QNamedPlaces::of(*d, feeder, type, &setup);
                for (const QNamedPlaces::Place &n : QNamedPlaces::of(*was, feeder, type, &setup)) {
                    const bool unset = std::none_of(now.cbegin(), now.cend(),
                                                    [&n](const QNamedPlaces::Place &m) { return m.field == n.field; });
                    if (unset && range.contains(n.line) && QNamedPlaces::standsIn(*set, n))
                        QNamedPlaces::set(*d, n.field, n.needle, n.line);
                }
            }
}

// The module files the associations name.
QSet<QString> namedModules(QStepAssociations &associations)
{
    QSet<QString> named;
    for (int index : associations.listModuleMglAssociationIndex())
        if (const QModuleMglAssociation *a = associations.refModuleMglAssociation(index))
            for (const QString &name : a->listModulesAssociated())
                named.insert(name);
    return named;
}

} // namespace

void QProjectFreeModeManager::forgetImport()
{
    m_bImportSnapshot = false;
    m_bImportCommitted = false;
    m_snapStitchCells.clear();
    m_snapStartStitchCells.clear();
    m_snapStitchInfo.clear();
    m_snapCommands.clearCommands();
    m_snapMoved.clearCommands();
    m_snapDeleted.clearCommands();
    m_snapModified.clearCommands();
    m_snapAssociations = QStepAssociations();
    m_importedAssociations = QStepAssociations();
    m_snapGuiSetup.clear();
    m_importedGuiSetup.clear();
    m_importRemovedPoints.clear();
    m_importAddedPoints.clear();
    m_importRemovedFeeders.clear();
    m_importAddedFeeders.clear();
    m_importRemovedSteps.clear();
    m_importAddedSteps.clear();
    m_importRemovedStrips.clear();
    m_importAddedStrips.clear();
    m_importLines.clear();
    m_importFirstStep = -1;
    m_importLastStep = -1;
}

// The points and feeders of the import's lines: what the import brought
// goes, and so do the generated commands built there since (the next
// Apply builds them again) and those a record made since on those lines
// turned into the user's (moved or changed); then what the import replaced
// comes back where nothing stands. A command that stands there otherwise,
// the user's, stays: one moved in from outside the lines since (the whole
// undo given back by lines dropped it, and a generated one moved in was
// then not built again either, its record kept at the place it came from)
// and one laid there since, which cannot be told from it. A command given
// back never replaces one that stands at its place. `given` receives a
// command at each place given back.
void QProjectFreeModeManager::giveBackImportedCommands(QCommand &given)
{
    QProjectDoc *work = workProjectDoc();
    QProjectFreeMode *W = work->refFreeMode();
    QCommand *D = work->refCommands();
    const QCommand &S = m_snapCommands;
    const QCommand before = *D;
    const QSet<int> lines(m_importLines.cbegin(), m_importLines.cend());
    const QSet<QPair<int, QPoint>> addedPoints(m_importAddedPoints.cbegin(), m_importAddedPoints.cend());
    const QSet<QPair<int, QPoint>> addedFeeders(m_importAddedFeeders.cbegin(), m_importAddedFeeders.cend());

    // A command of an earlier import moved in from outside the lines since:
    // it stood outside them, as one of the snapshot that stands there no
    // more.
    auto movedIn = [&](const QCommandDevice &d, bool feeder, int type) {
        for (const LineNeedle &at : placesOf(S, feeder, type)) {
            if (lines.contains(at.first))
                continue;
            const QCommandDevice *was = deviceAt(S, feeder, type, at);
            const QCommandDevice *now = deviceAt(before, feeder, type, at);
            if (!(now && *now == *was) && sameCommandMoved(*was, d))
                return true;
        }
        return false;
    };
    auto goes = [&](const QCommandDevice &d, bool feeder, int type, const LineNeedle &at) {
        // Built on the lines since and moved from there (wherever it went).
        if (d.change == 2 && d.formerLine >= 0 && d.formerNeedle >= 0 && lines.contains(d.formerLine)
            && recordedSince(W->movedGenerated, m_snapMoved, feeder, type, LineNeedle(d.formerLine, d.formerNeedle)))
            return true;
        if (!lines.contains(at.first))
            return false;
        if (d.userFlag == 0)
            return true;
        if (d.getOption(kOptImported) == 1) {
            const bool added = (feeder ? addedFeeders : addedPoints).contains(qMakePair(type, toPoint(at)));
            return added || !movedIn(d, feeder, type);
        }
        // Built on the lines since and changed there.
        return d.change == 3 && recordedSince(W->modifiedGenerated, m_snapModified, feeder, type, at);
    };

    for (bool feeder : {false, true})
        for (int type : feeder ? before.listCommandFeedersId() : before.listCommandPointsId())
            for (const LineNeedle &at : placesOf(before, feeder, type)) {
                if (!goes(*deviceAt(before, feeder, type, at), feeder, type, at))
                    continue;
                if (feeder)
                    D->clearCommandFeeder(type, at.second, at.first);
                else
                    D->clearCommandPoint(type, at.second, at.first);
            }
    for (bool feeder : {false, true})
        for (int type : feeder ? S.listCommandFeedersId() : S.listCommandPointsId())
            for (const LineNeedle &at : placesOf(S, feeder, type)) {
                if (!lines.contains(at.first) || deviceAt(*D, feeder, type, at))
                    continue;
                auto *copy = new QCommandDevice(*deviceAt(S, feeder, type, at));
                if (feeder) {
                    D->insertCommandFeeder(type, at.second, at.first, copy);
                    given.addCommandFeeder(type, at.second, at.first);
                } else {
                    D->insertCommandPoint(type, at.second, at.first, copy);
                    given.addCommandPoint(type, at.second, at.first);
                }
            }
}

void QProjectFreeModeManager::clearSnapshot()
{
    forgetImport();
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
}

QString QProjectFreeModeManager::archiveFolderUnavailable() const
{
    if (m_pWindow)
        return m_pWindow->archiveFolderUnavailable();
    const QProjectDoc *project = filesProject();
    const QString folder = project ? project->getProjArchDir() : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return tr("La cartella archivio del progetto non è disponibile.");
    return QString();
}

bool QProjectFreeModeManager::writePendingModules()
{
    if (m_pendingModules.isEmpty())
        return true;
    // Never made here: an empty folder made again would be packed in place
    // of the archive's files at the next save. What is not written waits
    // for the next OK.
    QString why = archiveFolderUnavailable();
    if (why.isEmpty()) {
        const QString folder = filesProject()->getProjArchDir();
        QStringList failed;
        for (auto it = m_pendingModules.begin(); it != m_pendingModules.end();) {
            const QString path = folder + QLatin1Char('/') + it.key();
            const QString shown = QProjectArchive::shownName(it.key());
            // A file made there since keeps its place: the import's never
            // replaces what the user has.
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
                failed << tr("%1: esiste già").arg(shown);
                ++it;
            } else if (!m_pWorkDoc || !m_pWorkDoc->saveModuleM(path, &it.value())) {
                failed << QStringLiteral("%1: %2").arg(shown, m_pWorkDoc ? m_pWorkDoc->lastError() : QString());
                ++it;
            } else {
                it = m_pendingModules.erase(it);
            }
        }
        if (failed.isEmpty())
            return true;
        why = tr("I moduli importati non sono stati scritti nella cartella d'archivio %1:\n%2")
                  .arg(QDir::toNativeSeparators(folder), failed.join(QLatin1Char('\n')));
    }
    QOrvandoMessageBox(why, m_pWindow).execWarningOk();
    return false;
}

void QProjectFreeModeManager::dropUndoneModules()
{
    QProjectDoc *project = filesProject();
    if (m_undoneModules.isEmpty() || !project)
        return;
    const QString folder = project->getProjArchDir();
    const QSet<QString> named = namedModules(*project->refFreeMode());
    for (const QString &name : std::as_const(m_undoneModules)) {
        const QFileInfo file(folder + QLatin1Char('/') + name);
        if (!folder.isEmpty() && !named.contains(name) && file.isFile() && !file.isSymLink())
            QFile::remove(file.filePath());
    }
    m_undoneModules.clear();
}

void QProjectFreeModeManager::forgetPendingModules()
{
    m_pendingModules.clear();
    m_importModules.clear();
    m_undoneModules.clear();
}

bool QProjectFreeModeManager::restoreSnapshot()
{
    QProjectDoc *work = workProjectDoc();
    if (!work || !m_bImportSnapshot)
        return false;
    QFreeCommandGuard guard(work, "Undo Importa comandi liberi");
#ifndef NDEBUG
    // What it gives back may name nothing as it did before the import (a
    // link dropEmptiedLinks leaves): that is no fault of the undo.
    QAutEngine::Size size;
    if (QAutEngine::elaboratedSize(*work, size, nullptr))
        guard.allow(QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(m_snapCommands, size, &m_snapGuiSetup)));
#endif
    QProjectFreeMode *W = work->refFreeMode();
    // Only the lines and steps the import wrote go back: the whole set
    // given back dropped every edit made since, on any step.
    const int N = work->projectNeedles();
    const int L = work->projectElaLines();
    auto giveBack = [this, N, L](auto &now, const auto &was) {
        // Of another size (none before the import): the lines do not match.
        if (now.size() != was.size()) {
            now = was;
            return;
        }
        for (int line : std::as_const(m_importLines))
            copyRows(now, L - 1 - line, was, L - 1 - line, 1, N);
    };
    giveBack(W->stitchCells, m_snapStitchCells);
    giveBack(W->startStitchCells, m_snapStartStitchCells);
    giveBack(W->freePlaneInfo, m_snapStitchInfo);
    QCommand *D = work->refCommands();
    const QCommand *S = &m_snapCommands;
    const QCommand before = *D;
    QCommand given;
    giveBackImportedCommands(given);
    if (m_importFirstStep >= 0) {
        for (int type : D->listCommandStepsId())
            D->clearCommandStepRange(type, m_importFirstStep, m_importLastStep);
        for (int type : S->listCommandStepsId())
            D->copyCommandStepRange(type, S, m_importFirstStep, m_importLastStep, 0);
        for (int type : D->listCommandStripsId())
            D->clearCommandStripRange(type, m_importFirstStep, m_importLastStep);
        for (int type : S->listCommandStripsId())
            D->copyCommandStripRange(type, S, m_importFirstStep, m_importLastStep, 0);
    }
    // The records of the lines and steps given back go back with them:
    // left, a move, deletion or change made since on the commands the next
    // Apply built there kept it from building the command given back.
    giveBackRecords(W->movedGenerated, m_snapMoved, m_importLines, m_importFirstStep, m_importLastStep);
    giveBackRecords(W->deletedGenerated, m_snapDeleted, m_importLines, m_importFirstStep, m_importLastStep);
    giveBackRecords(W->modifiedGenerated, m_snapModified, m_importLines, m_importFirstStep, m_importLastStep);
    // A command moved before the import that is not given back (a command
    // kept stands at its place) leaves no record keeping the next Apply
    // from building the generated one at the place it came from.
    for (bool feeder : {false, true})
        for (int type : feeder ? S->listCommandFeedersId() : S->listCommandPointsId())
            for (const LineNeedle &at : placesOf(*S, feeder, type)) {
                const QCommandDevice *was = deviceAt(*S, feeder, type, at);
                if (!m_importLines.contains(at.first) || deviceAt(given, feeder, type, at) || was->change != 2
                    || was->formerLine < 0 || was->formerNeedle < 0)
                    continue;
                const LineNeedle from(was->formerLine, was->formerNeedle);
                if (!recordedSince(W->movedGenerated, m_snapMoved, feeder, type, from)
                    && deviceAt(W->movedGenerated, feeder, type, from)) {
                    if (feeder)
                        W->movedGenerated.clearCommandFeeder(type, from.second, from.first);
                    else
                        W->movedGenerated.clearCommandPoint(type, from.second, from.first);
                }
            }
    // Beyond what it replaced, the import gave its steps the file's module
    // associations: left, the step view showed them over the cells given
    // back, the next stitch-plane build laid the file's modules again and
    // the associations the import dropped were lost. The same for the
    // yarn-guide set-up it completed: the next Apply's generated commands
    // would put the file's clamps and feeders on the drawing's yarn guides.
    // Both go back where they still stand as the import left them; a change
    // made since stays.
    takeBackImported(*W, m_snapAssociations, m_importedAssociations);
    QSet<QPair<int, int>> guidesSince;
    for (const LineNeedle &at : D->listCommandPoint(2)) {
        const QCommandDevice *guide = D->refCommandPoint(2, at.second, at.first);
        const QCommandDevice *was = S->refCommandPoint(2, at.second, at.first);
        if (guide->userFlag != 0 && !(was && *was == *guide))
            guidesSince.insert(qMakePair(guide->feed, guide->number));
    }
    takeBackImported(*work->refProjectGuiSetup(), m_snapGuiSetup, m_importedGuiSetup, guidesSince);
    QStringList told;
    dropEmptiedLinks(D, before, *S, given, *work->refProjectGuiSetup(), m_importLines, told);
    giveBackLinksTheImportDropped(D, *S, *work->refProjectGuiSetup(), m_importLines);
    // A command the import laid and the user moved off its lines since
    // stays where it was moved, as the user's edits on other lines do (it
    // is not taken back from there); what it names on the lines given back
    // (its guide, which the undo took) is cleared and said.
    nameAcrossTheLines(D, nullptr, S, *work->refProjectGuiSetup(), m_importLines, told);
    // The import's cells came back as they were before it: associations
    // changed since are built into them at the next Apply.
    if (static_cast<const QStepAssociations &>(*W) != m_snapAssociations)
        m_bMglRebuildPending = true;
    // The modules the import brought go with it, but one that an
    // association made since names. Written by its OK, the file goes at the
    // next OK, which commits the project without the import.
    const QSet<QString> named = namedModules(*W);
    for (const QString &name : std::as_const(m_importModules))
        if (!named.contains(name) && m_pendingModules.remove(name) == 0 && m_bImportCommitted)
            m_undoneModules.append(name);
    m_importModules.clear();
    const bool steps = m_importFirstStep >= 0;
    forgetImport();
    refreshAfterImport(steps, steps);
    if (m_pStepView)
        m_pStepView->reloadStepsAssociation();
    if (m_pImage && m_pWindow)
        m_pImage->updateShowHBitmapPlane(m_pWindow->currentPlane(), -1);
    if (m_pWindow)
        m_pWindow->repaintProjectView();
    if (m_pDockCommand)
        m_pDockCommand->setApplyPending();
    if (m_pCommandView)
        m_pCommandView->updateViewport();
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
    if (!told.isEmpty())
        QOrvandoMessageBox(tr("Annulla importazione:") + QLatin1Char('\n') + told.join(QLatin1Char('\n')), m_pWindow)
            .execWarningOk();
    return true;
}
