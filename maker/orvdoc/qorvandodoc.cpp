/*
 * Keeps one QProjectDoc object for the document's whole life and replaces only its contents, so a
 * pointer from refProjectDoc stays valid across load, new project and assignment. Encoding and
 * disk work are left to QOrvDocFile and QOrvandoFileWriter; the instance's file methods pass
 * m_lastError down for the reason of a failure, the static ones the caller's string. m_openedLink
 * ties loading to saving: loadProject records it, writtenName and saveProject hand it to the
 * writer, and a save elsewhere or a new project drops it.
 */
#include "qorvandodoc.h"

#include "qfreemodedoc.h"
#include "qmoduledocc.h"
#include "qmoduledocm.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qorvdocfile.h"
#include "qprojectlinkdoc.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

bool glbSaveCompress = true;

namespace {
// One hook shared by all documents of the process, built on first use so that it exists whenever
// setTestHook is called. No lock guards it: set it while no load is running.
QOrvandoDoc::ReadHook &readHook()
{
    static QOrvandoDoc::ReadHook hook;
    return hook;
}
} // namespace

void QOrvandoDoc::setTestHook(ReadHook hook)
{
    readHook() = std::move(hook);
}

QOrvandoDoc::QOrvandoDoc(QOrvandoMachine *machine, QObject *parent)
    : QObject(parent), m_machine(machine), m_project(new QProjectDoc)
{
}

// QObject cannot be copied, so the copy begins as a new object without signal connections. The
// pending flag and the last error start fresh, since they tell of work done on the source.
QOrvandoDoc::QOrvandoDoc(const QOrvandoDoc &other)
    : QObject(nullptr),
      m_machine(other.m_machine),
      m_project(new QProjectDoc(*other.m_project)),
      m_bitmapStore(other.m_bitmapStore),
      m_pendingThread(false),
      m_openedLink(other.m_openedLink)
{
}

// Assigns into the existing project object. The parent, the pending flag and the last error of the
// target stay as they were.
QOrvandoDoc &QOrvandoDoc::operator=(const QOrvandoDoc &other)
{
    if (this != &other) {
        m_machine = other.m_machine;
        *m_project = *other.m_project;
        m_bitmapStore = other.m_bitmapStore;
        m_openedLink = other.m_openedLink;
    }
    return *this;
}

QOrvandoDoc::~QOrvandoDoc() = default;

quint8 QOrvandoDoc::macFlags() const
{
    return m_machine ? m_machine->m_ucMacFlags : 0;
}

// ---- project files

bool QOrvandoDoc::loadProject(const QString &path)
{
    // The machine the project is opened for: this document's machine once it
    // has a name, else the installed machine of the settings.
    QString machine = m_machine ? m_machine->getName() : QString();
    if (machine.isEmpty())
        machine = QOrvandoRegistry().getMachineName();
    QProjectDoc fresh;
    // A link is kept only when it led to one file before and after the
    // read: that file is the one read.
    const QOrvandoFileWriter::OpenedLink before = QOrvandoFileWriter::OpenedLink::of(path);
    // The first test keeps an empty std::function from being called, which would throw.
    const bool handed = readHook() && readHook()(path, machine, fresh);
    if (!handed && !QOrvDocFile::loadProject(path, fresh, machine, &m_lastError))
        return false;
    const QOrvandoFileWriter::OpenedLink after = QOrvandoFileWriter::OpenedLink::of(path);
    // If the two looks differ, it is unsure which file was read; with an empty link kept, a later
    // save replaces the link at the path instead of writing through it.
    m_openedLink = before == after ? after : QOrvandoFileWriter::OpenedLink();
    fresh.setPathFileName(path);
    fresh.setProjPath(path);
    fresh.refDocInfo()->setName(QFileInfo(path).fileName());
    // Set before the move below, so that paths, name and flag arrive together with the data.
    fresh.loaded = true;
    *m_project = std::move(fresh);
    // The machine then loads the project's configuration and size.
    if (m_machine)
        m_machine->applyMachineInfo(*m_project->refMachineInfo());
    return true;
}

QString QOrvandoDoc::writtenName(const QString &path) const
{
    return QOrvandoFileWriter::writtenName(path, m_openedLink);
}

bool QOrvandoDoc::saveProject(const QString &path, const QOrvandoFileWriter::Folder &in)
{
    // The writer gets the link as it stood before this save. A failure returns before the link is
    // touched, so a retry chooses its target the same way.
    if (!QOrvDocFile::saveProject(path, *m_project, glbSaveCompress, &m_lastError, m_openedLink, in))
        return false;
    // Written in place of whatever lay at the name: from now on the project
    // stands for that file, unless it went through its own link.
    if (!m_openedLink.stillLeads(path))
        m_openedLink = QOrvandoFileWriter::OpenedLink();
    return true;
}

// Works outside any open document: no test hook, no link record and no path fields, and the reader
// fills doc directly instead of a fresh project.
bool QOrvandoDoc::loadProjectFile(const QString &path, QProjectDoc &doc, QString *error)
{
    return QOrvDocFile::loadProject(path, doc, QString(), error);
}

bool QOrvandoDoc::saveProjectFile(const QString &path, const QProjectDoc &doc, QString *error)
{
    return QOrvDocFile::saveProject(path, doc, glbSaveCompress, error);
}

bool QOrvandoDoc::loadProjectDocHeader(const QString &path, QProjectDoc *target)
{
    if (!target)
        return false;
    // Read into a local first, so a failed read leaves target's header untouched.
    QDocHeader header;
    if (!QOrvDocFile::loadProjectHeader(path, header))
        return false;
    *target->refDocHeader() = header;
    return true;
}

quint32 QOrvandoDoc::machineFileTag(const QString &machineName)
{
    return QOrvDocFile::machineTag(machineName);
}

// ---- concatenation files

bool QOrvandoDoc::loadProjectLink(const QString &path, QProjectLinkDoc *doc, QString *error)
{
    // A null doc gives false without writing to error.
    return doc && QOrvDocFile::loadLink(path, *doc, error);
}

bool QOrvandoDoc::saveProjectLink(const QString &path, QProjectLinkDoc *doc, QString *error)
{
    return doc && QOrvDocFile::saveLink(path, *doc, error);
}

// ---- free-command files

QFreeModeDoc *QOrvandoDoc::createFreeModeDoc(const QString &fileName, int lines, QOrvandoMachine *machine)
{
    auto *doc = new QFreeModeDoc;
    // The given machine serves this call only and does not become the document's. It matters only
    // when the project names no machine.
    QOrvandoMachine *m = machine ? machine : m_machine;
    // The project's values first: they are what the commands were made for.
    *doc->refMachineInfo() = *m_project->refMachineInfo();
    if (doc->refMachineInfo()->getMachineName().isEmpty() && m)
        *doc->refMachineInfo() = m->machineInfo();
    doc->setHeight(lines);
    doc->refDocInfo()->setName(QFileInfo(fileName).fileName());
    doc->refDocInfo()->setHeight(lines);
    return doc;
}

bool QOrvandoDoc::saveFreeModeDoc(const QString &fileName, QFreeModeDoc *doc)
{
    return doc && QOrvDocFile::saveFreeMode(fileName, *doc, glbSaveCompress, &m_lastError);
}

QFreeModeDoc *QOrvandoDoc::loadFreeModeDoc(const QString &path)
{
    // The pointer frees the half-read document on failure; release hands it to the caller on
    // success.
    auto doc = std::make_unique<QFreeModeDoc>();
    const QString machine = m_project->refMachineInfo()->getMachineName();
    if (!QOrvDocFile::loadFreeMode(path, *doc, machine, &m_lastError))
        return nullptr;
    return doc.release();
}

// ---- module documents

bool QOrvandoDoc::loadModuleM(QModuleDocM *module, const QString &path)
{
    return module && module->load(path, &m_lastError);
}

QModuleDocM *QOrvandoDoc::loadModuleDocM(const QString &path)
{
    auto module = std::make_unique<QModuleDocM>();
    return loadModuleM(module.get(), path) ? module.release() : nullptr;
}

bool QOrvandoDoc::saveModuleM(const QString &path, QModuleDocM *module)
{
    if (!module)
        return false;
    // The writer answers with an error text, empty on success, so a good save also clears an
    // earlier error.
    m_lastError = QOrvandoFileWriter::write(path, module->data());
    return m_lastError.isEmpty();
}

bool QOrvandoDoc::loadModuleC(QModuleDocC *module, const QString &path)
{
    return module && module->load(path, &m_lastError);
}

// ---- a new project

bool QOrvandoDoc::createProjectDoc(const QString &currentFile, int rows, QOrvandoMachine *machine)
{
    if (machine)
        m_machine = machine;
    if (!m_machine)
        return false;
    if (rows <= 0)
        rows = QOrvandoCom::m_nPatternRowsDef;
    // A copy: the feed count filled in below does not reach the machine's own values.
    QMachineInfo info = m_machine->machineInfo();
    if (info.m_nFeeds <= 0 && m_machine->refMacParameter())
        info.m_nFeeds = m_machine->refMacParameter()->countCadLav();
    QProjectDoc fresh;
    // Built aside, so a refused size leaves the present project, bitmaps and link in place.
    if (!fresh.initProject(info, rows, QFileInfo(currentFile).fileName()))
        return false;
    fresh.setPathFileName(currentFile);
    fresh.setProjPath(currentFile);
    // The drawable planes start with each plane's background colour.
    if (QMacSetting *s = m_machine->refMacSetting())
        for (int p = 0; p < QMatrixPixel::PlaneCount; ++p)
            fresh.refMatrixPixel()->fillPlane(p, uchar(qBound(0, s->getPlaneColorDefault(p), 255)));
    *m_project = fresh;
    // The stored images and the link belong to the project just replaced.
    m_bitmapStore.clear();
    m_openedLink = QOrvandoFileWriter::OpenedLink();
    return true;
}

void QOrvandoDoc::initAccSetupDef()
{
    QProjectSetup *setup = m_project->refProjectSetup();
    // Clearing first removes every earlier assignment, not only those of the SCS kind. The value
    // 0x1 below is a mask with bit 0 set, which is feeder 1.
    setup->clear();
    const int feeds = m_project->projectFeeds();
    for (int f = 1; f <= feeds; ++f)
        setup->setAlimSetup(QProjectSetup::AlimVScs, f, 0x1);
}

void QOrvandoDoc::initAliSetupDefValues()
{
    QProjectSetup *setup = m_project->refProjectSetup();
    for (int ident : setup->listAlimIdents()) {
        // Gathers the feeders used on at least one feed, bit n - 1 standing for feeder n: masks
        // 0x1 and 0x4 on two feeds give 0x5, feeders 1 and 3.
        uint feeders = 0;
        for (int f = 1; f <= m_project->projectFeeds(); ++f)
            feeders |= setup->getAlimSetup(ident, f);
        for (int n = 1; n <= 32; ++n) {
            if (!(feeders & (1u << (n - 1))))
                continue;
            const QVector<int> v = setup->getAlimDefValues(ident, n);
            // value() gives 0 for a missing entry, so a short or empty list counts as unset, just
            // as three stored zeros do. Other values are kept, which makes a repeated call
            // harmless.
            if (v.value(0) == 0 && v.value(1) == 0 && v.value(2) == 0)
                setup->setAlimDefValues(ident, n, 100, 100, 0);
        }
    }
}

// ---- queries

QVector<int> QOrvandoDoc::scsFeedsAvailable() const
{
    QVector<int> out;
    const QProjectSetup *setup = m_project->refProjectSetup();
    for (int f = 1; f <= m_project->projectFeeds(); ++f)
        if (setup->getAlimSetup(QProjectSetup::AlimVScs, f) != 0)
            out.append(f);
    return out;
}

QList<QPair<int, int>> QOrvandoDoc::scsFeedersForControl(int feed) const
{
    QList<QPair<int, int>> out;
    // Bit n - 1 stands for feeder n: a mask of 0x5 yields the pairs for feeders 1 and 3. The
    // unsigned 1u keeps the shift by 31 defined.
    const uint mask = m_project->refProjectSetup()->getAlimSetup(QProjectSetup::AlimVScs, feed);
    for (int n = 1; n <= 32; ++n)
        if (mask & (1u << (n - 1)))
            out.append(qMakePair(int(QProjectSetup::AlimVScs), n));
    return out;
}

QList<QPair<int, int>> QOrvandoDoc::listLineRangesCommandBusy() const
{
    const QCommand *cmds = m_project->refCommands();
    const int first = m_project->projectElaLineIniDis();
    const int height = m_project->getHeight();
    // A set, because several commands may lie on one line and each line must count once.
    QSet<int> busy;
    auto collect = [&](const QList<QCommand::LineNeedle> &places) {
        for (const auto &p : places) {
            const int d = p.first - first;
            if (d >= 0 && d < height)
                busy.insert(d);
        }
    };
    for (int t : cmds->listCommandPointsId())
        collect(cmds->listCommandPoint(t));
    for (int t : cmds->listCommandFeedersId())
        collect(cmds->listCommandFeeder(t));
    QList<int> lines(busy.cbegin(), busy.cend());
    // The set has no order, and the merging below compares a line only with the last range, so it
    // needs ascending lines.
    std::sort(lines.begin(), lines.end());
    QList<QPair<int, int>> out;
    for (int l : lines) {
        // A line directly after the last range extends it, otherwise it opens a new one: 0, 1, 5
        // become (0, 1) and (5, 5).
        if (!out.isEmpty() && out.last().second == l - 1)
            out.last().second = l;
        else
            out.append(qMakePair(l, l));
    }
    return out;
}

void QOrvandoDoc::buildMatrixDisMgl()
{
    // The bytes are copied unchanged, so later edits of the cylinder plane show only after another
    // call.
    const QByteArray plane = m_project->refMatrixPixel()->planeData(eProjViewPlaneCyl);
    m_project->setPlaneDisMgl(QVector<uchar>(plane.cbegin(), plane.cend()));
}
