#include "qprojectdoc.h"

#include "orvdocmachineio.h"
#include "orvdoctags.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"
#include "qorvandocom.h"
#include "qorvandoregistry.h"
#include "qfolderhandle.h"
#include "qlockhandle.h"
#include "qunheldlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {
const QRegularExpression &archNamePattern()
{
    static const QRegularExpression re(QStringLiteral("^.+_arch[0-9]+$"));
    return re;
}
} // namespace

QProjectDoc::QProjectDoc() = default;

QProjectDoc::QProjectDoc(const QProjectDoc &other)
{
    copyFrom(other);
}

QProjectDoc &QProjectDoc::operator=(const QProjectDoc &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

QProjectDoc &QProjectDoc::operator=(QProjectDoc &&other)
{
    if (this == &other)
        return *this;
    // The commands and the free-mode data (three command sets of its own)
    // are what copies deep (one object per command): moved.
    QCommand commands = std::move(other.m_commands);
    other.m_commands = QCommand();
    QProjectFreeMode freeMode = std::move(other.m_freeMode);
    other.m_freeMode = QProjectFreeMode();
    copyFrom(other);
    m_commands = std::move(commands);
    m_freeMode = std::move(freeMode);
    return *this;
}

QProjectDoc::~QProjectDoc() = default;

void QProjectDoc::copyFrom(const QProjectDoc &o)
{
    m_machineInfo = o.m_machineInfo;
    m_docInfo = o.m_docInfo;
    m_header = o.m_header;
    m_matrix = o.m_matrix;
    m_commands = o.m_commands;
    m_scheme = o.m_scheme;
    m_skel = o.m_skel;
    m_scs = o.m_scs;
    m_freeMode = o.m_freeMode;
    m_dataEla = o.m_dataEla;
    m_setup = o.m_setup;
    m_guiSetup = o.m_guiSetup;
    m_guiMap = o.m_guiMap;
    m_carico = o.m_carico;
    m_scarico = o.m_scarico;
    m_stepInfo = o.m_stepInfo;
    m_moduleAssoc = o.m_moduleAssoc;
    m_vellKnit = o.m_vellKnit;
    m_vellAli = o.m_vellAli;
    m_archive = o.m_archive;
    m_unknownBlocks = o.m_unknownBlocks;
    m_modeWord = o.m_modeWord;
    m_status = o.m_status;
    m_revision = o.m_revision;
    m_title = o.m_title;
    m_planeMgl = o.m_planeMgl;
    m_planeMglStamp = o.m_planeMglStamp;
    m_planeGuiMov = o.m_planeGuiMov;
    m_planeDisMgl = o.m_planeDisMgl;
    m_mapPatCol = o.m_mapPatCol;
    m_movXcgSele = o.m_movXcgSele;
    freeCmdAttention = o.freeCmdAttention;
    loaded = o.loaded;
    highlightColumn = o.highlightColumn;
    currentCommandDevice = o.currentCommandDevice;
    highlightStep = o.highlightStep;
    selectedStepRow = o.selectedStepRow;
    m_pathFileName = o.m_pathFileName;
    m_projPath = o.m_projPath;
    m_archDir = o.m_archDir;
    m_archDirOrg = o.m_archDirOrg;
    m_clipboard.reset(o.m_clipboard ? new QCommandDevice(*o.m_clipboard) : nullptr);
    m_clipboardType = o.m_clipboardType;
}

bool QProjectDoc::operator==(const QProjectDoc &o) const
{
    return m_machineInfo == o.m_machineInfo && m_docInfo == o.m_docInfo && m_header == o.m_header
           && m_matrix == o.m_matrix && m_commands == o.m_commands && m_scheme == o.m_scheme && m_skel == o.m_skel
           && m_scs == o.m_scs && m_freeMode == o.m_freeMode && m_dataEla == o.m_dataEla && m_setup == o.m_setup
           && m_guiSetup == o.m_guiSetup && m_guiMap == o.m_guiMap && m_carico == o.m_carico
           && m_scarico == o.m_scarico && m_stepInfo == o.m_stepInfo && m_moduleAssoc == o.m_moduleAssoc
           && m_vellKnit == o.m_vellKnit && m_vellAli == o.m_vellAli && m_archive == o.m_archive
           && m_modeWord == o.m_modeWord && m_status == o.m_status && m_revision == o.m_revision
           && m_title == o.m_title && m_planeMgl == o.m_planeMgl && m_planeMglStamp == o.m_planeMglStamp
           && m_planeGuiMov == o.m_planeGuiMov && m_planeDisMgl == o.m_planeDisMgl && m_mapPatCol == o.m_mapPatCol
           && m_movXcgSele == o.m_movXcgSele && m_unknownBlocks == o.m_unknownBlocks;
}

bool QProjectDoc::initProject(const QMachineInfo &info, int rows, const QString &docName)
{
    const int needles = info.m_nNeedles;
    QMatrixPixel matrix;
    if (!matrix.resizeMatrixPixel(needles, rows))
        return false;
    *this = QProjectDoc();
    m_machineInfo = info;
    m_matrix = matrix;
    const int feeds = projectFeeds();
    m_scheme.initScheme(rows, feeds);
    m_skel.initSkel(rows, feeds);
    m_scs.initScs(rows, feeds);
    m_carico.machineInfo = info;
    m_scarico.machineInfo = info;
    m_freeMode.carico.machineInfo = info;
    m_freeMode.scarico.machineInfo = info;
    m_docInfo.setName(docName);
    m_docInfo.setHeight(rows);
    compileHeader();
    return true;
}

int QProjectDoc::projectElaLines() const
{
    if (m_dataEla.elaLines > 0)
        return m_dataEla.elaLines;
    return getCaricoLines() + getHeight() + getScaricoLines();
}

int QProjectDoc::projectElaLineIniDis() const
{
    return m_dataEla.elaLines > 0 ? m_dataEla.elaLineIniDis : getCaricoLines();
}

int QProjectDoc::projectElaLineIniSca() const
{
    return m_dataEla.elaLines > 0 ? m_dataEla.elaLineIniSca : getCaricoLines() + getHeight();
}

int QProjectDoc::heightPlane(int plane) const
{
    return plane == eProjViewPlaneStitch || plane == eProjViewPlaneFinger ? projectElaLines() : getHeight();
}

QString QProjectDoc::projectTitle() const
{
    if (!m_title.isEmpty())
        return m_title;
    QString name = m_docInfo.getName();
    const QString ext = QOrvandoCom::projectFilesExt();
    if (name.endsWith(ext))
        name.chop(ext.size());
    return name;
}

QString QProjectDoc::makeGaugeDiamSubDir() const
{
    return QStringLiteral("%1-GG/%2-DIAM").arg(m_machineInfo.m_nGauge).arg(m_machineInfo.m_nDiameter);
}

QString QProjectDoc::defaultArchRoot()
{
    const QString machine = QOrvandoRegistry::machinePath();
    return machine.isEmpty() ? QString() : machine + QOrvandoCom::projectArchFolder();
}

bool QProjectDoc::createProjArch(const QString &projectPath, const QString &archRoot, QString *error,
                                 std::unique_ptr<QLockHandle> *lock)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString root = archRoot.isEmpty() ? defaultArchRoot() : archRoot;
    if (root.isEmpty())
        return fail(tr("Nessuna cartella macchina: la cartella archivio del progetto non può essere creata"));
    // The archive root is where the walk starts, named by the machine
    // folder's settings: links on its own path are the user's.
    // file-act: the archive root itself, the start of every walk below it
    if (!QDir().mkpath(root))
        return fail(tr("Impossibile creare la cartella %1").arg(QDir::toNativeSeparators(root)));
    QString name = QFileInfo(projectPath).fileName();
    if (!QOrvandoCom::isSafePathName(name))
        name = QStringLiteral("project");
    // Unlike making the folder by its name and unpacking into that name,
    // the folder is made and opened at once through the archive root's
    // descriptor, and every file is made inside it through the folder's
    // own, exclusively: a folder swapped for a link to a user's folder the
    // moment it was made received the project's files, and the user's
    // files of the same names were replaced. A link met stops the open's
    // unpacking with the reason; nothing is ever replaced.
    const QFolderHandle rootFolder = QFolderHandle::open(root, true);
    if (!rootFolder.isOpen())
        return fail(tr("Impossibile aprire la cartella %1: %2")
                        .arg(QDir::toNativeSeparators(root), qt_error_string(rootFolder.error())));
    const QDir dir(root);
    // One bound over every number looked at: a number whose lock another
    // program keeps, or whose guard another is judging, is skipped at once.
    const QDeadlineTimer numbers(archLockBoundMs);
    for (int n = 1; n < 100000; ++n) {
        const QString folder = name + QStringLiteral("_arch") + QString::number(n);
        bool taken = false;
        rootFolder.kindOf(folder, &taken);
        if (taken)
            continue;
        // Taken before the folder is made, so that no start in between
        // empties it. A folder whose lock another holder keeps is that
        // holder's, though it is gone: never shared.
        bool heldElsewhere = false;
        std::unique_ptr<QLockHandle> held = lockArchFolder(dir.filePath(folder), &heldElsewhere, numbers);
        if (heldElsewhere)
            continue;
        const QFolderHandle made = rootFolder.makeSub(folder);
        if (!made.isOpen()) {
            // Made meanwhile by another program (or put in place of the
            // one just made): the next number.
            if (made.error() == EEXIST)
                continue;
            const QString shown = QDir::toNativeSeparators(dir.filePath(folder));
            if (made.error() == ELOOP)
                return fail(tr("La cartella archivio %1 è stata sostituita da un collegamento appena creata: il "
                               "collegamento non viene seguito e l'archivio del progetto resta nel file.")
                                .arg(shown));
            return fail(tr("Impossibile creare la cartella %1: %2").arg(shown, qt_error_string(made.error())));
        }
        QString why;
        QStringList written;
        if (!m_archive.extractFiles(made, QFolderHandle::eWriteNew, &why, &written)) {
            // A folder short of a file must not become the archive: the
            // next write packs the folder and would lose that file. The
            // project keeps its packed archive as it came. Only what was
            // made here goes, through the folder's own descriptor.
            for (const QString &file : std::as_const(written))
                made.removeFile(file);
            rootFolder.removeEmptySub(folder, made);
            return fail(why);
        }
        setProjArchDir(dir.filePath(folder));
        // The folder holds the files now: a large archive is not kept twice
        // while the project is open.
        releasePackedArchive();
        if (lock)
            *lock = std::move(held);
        else
            releaseArchLock(std::move(held));
        if (error)
            error->clear();
        return true;
    }
    return fail(tr("Impossibile creare la cartella archivio del progetto in %1").arg(QDir::toNativeSeparators(root)));
}

QString QProjectDoc::archLockPath(const QString &archFolder)
{
    return archFolder.isEmpty() ? QString() : QDir::cleanPath(archFolder) + QStringLiteral(".lock");
}

std::unique_ptr<QLockHandle> QProjectDoc::lockArchFolder(const QString &archFolder, bool *heldElsewhere,
                                                         const QDeadlineTimer &deadline)
{
    if (heldElsewhere)
        *heldElsewhere = false;
    const QString path = archLockPath(archFolder);
    if (path.isEmpty())
        return nullptr;
    // Made create-exclusive, following no link, as the project's own lock
    // is (QLockHandle), never by QLockFile: handed a path after a look by
    // name, QLockFile opened and read what lay there by then, and a FIFO
    // put there in between froze the open for good. What lies there
    // already is judged from one open (QUnheldLock::look): a leftover
    // nobody keeps goes, anything else keeps the number from being used.
    for (int round = 0; round < 2; ++round) {
        int error = 0;
        if (std::unique_ptr<QLockHandle> lock = QLockHandle::create(path, &error))
            return lock;
        if (error != EEXIST)
            return nullptr; // the archive root takes no lock file
        const QUnheldLock::Look l = QUnheldLock::look(path);
        // Gone since the create: made again at once.
        if (!l.exists)
            continue;
        // No lock file, or one another holder keeps. Its guard held by
        // another process is an answer too, not a wait: someone is judging
        // that lock right now.
        if (round > 0 || l.fault != QUnheldLock::eFaultNone || l.held || !QUnheldLock::removeUnheld(path, deadline))
            break;
    }
    if (heldElsewhere)
        *heldElsewhere = true;
    return nullptr;
}

void QProjectDoc::releaseArchLock(std::unique_ptr<QLockHandle> lock)
{
    // The handle removes its file only while the name still stands for it:
    // one that is no longer this program's (removed by hand, perhaps taken
    // by another program since) stays as it is, never read by name.
    lock.reset();
}

bool QProjectDoc::deleteProjArch(const QString &archRoot)
{
    if (m_archDir.isEmpty())
        return true;
    const QString root = archRoot.isEmpty() ? defaultArchRoot() : archRoot;
    const QFileInfo fi(m_archDir);
    // Only our own folder: directly inside the archive root, named like one we make.
    if (root.isEmpty() || !archNamePattern().match(fi.fileName()).hasMatch()
        || QDir::cleanPath(fi.absolutePath()) != QDir::cleanPath(QFileInfo(root).absoluteFilePath()))
        return false;
    // Looked at and removed through one descriptor, an entry of the archive
    // root's own, never by its name again: a folder swapped for a link
    // after a look by name had the tree it leads to removed.
    const QFolderHandle rootFolder = QFolderHandle::open(root, true);
    if (!rootFolder.isOpen())
        return rootFolder.error() == ENOENT;
    return rootFolder.removeTree(fi.fileName());
}

bool QProjectDoc::importProjArch(QString *error)
{
    if (error)
        error->clear();
    if (m_archDir.isEmpty())
        return true;
    // The files share the archive's allowance with its modules and the
    // file's blocks of a newer version.
    qint64 room = QProjectArchive::maxTotalBytes() - m_archive.moduleBytes();
    for (const QOrvDocBlock &block : std::as_const(m_unknownBlocks))
        room -= block.payload.size();
    return m_archive.importFolder(m_archDir, room, error);
}

void QProjectDoc::releasePackedArchive()
{
    if (!m_archDir.isEmpty())
        m_archive.clearFiles();
}

void QProjectDoc::setCommandClipboard(int type, const QCommandDevice *cmd)
{
    m_clipboard.reset(cmd ? new QCommandDevice(*cmd) : nullptr);
    m_clipboardType = cmd ? type : -1;
}

void QProjectDoc::setMglPlane(const QVector<uchar> &cells, int stamp)
{
    m_planeMgl = cells;
    m_planeMglStamp = stamp;
}

void QProjectDoc::clearDerivedPlanes()
{
    m_planeMgl.clear();
    m_planeGuiMov.clear();
}

void QProjectDoc::compileHeader()
{
    m_header.docName = m_docInfo.getName();
    m_header.machineName = m_machineInfo.m_strMachineName;
    m_header.nameCfg = m_machineInfo.m_strNameCfg;
    m_header.gauge = uint(qMax(0, m_machineInfo.m_nGauge));
    m_header.diameter = uint(qMax(0, m_machineInfo.m_nDiameter));
    m_header.needles = uint(qMax(0, getWidth()));
    m_header.ranks = uint(qMax(0, getHeight()));
    m_header.feeds = uint(projectFeeds());
}

void QProjectDoc::updateMapPatCol(const unsigned int *histogram)
{
    m_mapPatCol.clear();
    if (!histogram)
        return;
    for (int i = 0; i < 256; ++i)
        if (histogram[i])
            m_mapPatCol.append(i);
}

QList<int> QProjectDoc::listProjectColors(int order) const
{
    QVector<qint64> count(256, 0);
    QList<int> first;
    const QByteArray plane = m_matrix.planeData(eProjViewPlaneCyl);
    for (char c : plane) {
        const int i = uchar(c);
        if (count[i]++ == 0)
            first.append(i);
    }
    if (order == ColorOrderFirst)
        return first;
    QList<int> out = first;
    std::sort(out.begin(), out.end());
    if (order == ColorOrderUse)
        std::stable_sort(out.begin(), out.end(), [&count](int a, int b) { return count[a] > count[b]; });
    return out;
}

void QProjectDoc::newSizeMovXcgSele(int oldNeedles, int newNeedles)
{
    if (oldNeedles <= 0 || newNeedles <= 0)
        return;
    for (QPoint &p : m_movXcgSele)
        p.setX(int(qint64(p.x()) * newNeedles / oldNeedles));
}

void QProjectDoc::remapMovXcgSele(int line, int countAbove, int countBelow)
{
    const int shift = countAbove + countBelow;
    if (shift == 0)
        return;
    QList<QPoint> out;
    for (QPoint p : m_movXcgSele) {
        if (p.y() >= line) {
            // A deletion takes away the selections on the deleted lines.
            if (shift < 0 && p.y() < line - shift)
                continue;
            p.setY(p.y() + shift);
        }
        out.append(p);
    }
    m_movXcgSele = out;
}

// ---- file records

namespace {
enum : quint32 {
    TagWords = orvDocTag("WRDS"),
    TagMatrix = orvDocTag("MTRX"),
    TagScheme = orvDocTag("SCHM"),
    TagSkel = orvDocTag("SKEL"),
    TagScs = orvDocTag("SCSZ"),
    TagFree = orvDocTag("FREE"),
    TagEla = orvDocTag("ELAB"),
    TagSetup = orvDocTag("SETP"),
    TagGuiMap = orvDocTag("GMAP"),
    TagCarico = orvDocTag("CARI"),
    TagScarico = orvDocTag("SCAR"),
    TagStepInfo = orvDocTag("STEP"),
    TagModules = orvDocTag("MODA"),
    TagVellKnit = orvDocTag("VKNT"),
    TagVellAli = orvDocTag("VALI"),
    TagPlanes = orvDocTag("PLNS"),
};
} // namespace

void QProjectDoc::write(QOrvDocWriter &w) const
{
    w.writeBlock(TagMachine, [this](QOrvDocWriter &b) { orvDocWriteMachineInfo(b, m_machineInfo); });
    w.writeBlock(TagInfo, [this](QOrvDocWriter &b) { m_docInfo.write(b); });
    w.writeBlock(TagWords, [this](QOrvDocWriter &b) {
        b.u32(m_modeWord);
        b.u32(m_status);
        b.u32(m_revision);
        b.string(m_title);
        b.intVector(QVector<int>(m_mapPatCol.cbegin(), m_mapPatCol.cend()));
        b.u32(quint32(m_movXcgSele.size()));
        for (const QPoint &p : m_movXcgSele) {
            b.i32(p.x());
            b.i32(p.y());
        }
    });
    w.writeBlock(TagMatrix, [this](QOrvDocWriter &b) { m_matrix.write(b); });
    w.writeBlock(TagCommands, [this](QOrvDocWriter &b) { m_commands.write(b); });
    w.writeBlock(TagScheme, [this](QOrvDocWriter &b) { m_scheme.write(b); });
    w.writeBlock(TagSkel, [this](QOrvDocWriter &b) { m_skel.write(b); });
    w.writeBlock(TagScs, [this](QOrvDocWriter &b) { m_scs.write(b); });
    w.writeBlock(TagFree, [this](QOrvDocWriter &b) { m_freeMode.write(b); });
    w.writeBlock(TagEla, [this](QOrvDocWriter &b) { m_dataEla.write(b); });
    w.writeBlock(TagSetup, [this](QOrvDocWriter &b) { m_setup.write(b); });
    w.writeBlock(TagGuiSetup, [this](QOrvDocWriter &b) { m_guiSetup.write(b); });
    w.writeBlock(TagGuiMap, [this](QOrvDocWriter &b) { m_guiMap.write(b); });
    w.writeBlock(TagCarico, [this](QOrvDocWriter &b) { m_carico.write(b); });
    w.writeBlock(TagScarico, [this](QOrvDocWriter &b) { m_scarico.write(b); });
    w.writeBlock(TagStepInfo, [this](QOrvDocWriter &b) { m_stepInfo.write(b); });
    w.writeBlock(TagModules, [this](QOrvDocWriter &b) { m_moduleAssoc.write(b); });
    w.writeBlock(TagVellKnit, [this](QOrvDocWriter &b) { m_vellKnit.write(b); });
    w.writeBlock(TagVellAli, [this](QOrvDocWriter &b) { m_vellAli.write(b); });
    w.writeBlock(TagPlanes, [this](QOrvDocWriter &b) {
        b.byteVector(m_planeMgl);
        b.i32(m_planeMglStamp);
        b.u16Vector(m_planeGuiMov);
        b.byteVector(m_planeDisMgl);
    });
    w.writeBlock(TagArchive, [this](QOrvDocWriter &b) { m_archive.write(b); });
    w.blocks(m_unknownBlocks);
}

bool QProjectDoc::read(QOrvDocReader &r)
{
    return r.readBlocks(
        {
            {TagMachine, [this](QOrvDocReader &b) { orvDocReadMachineInfo(b, m_machineInfo); }},
            {TagInfo, [this](QOrvDocReader &b) { m_docInfo.read(b); }},
            {TagWords,
             [this](QOrvDocReader &b) {
                 m_modeWord = b.u32();
                 m_status = b.u32();
                 m_revision = b.u32();
                 m_title = b.string(4096);
                 const QVector<int> cols = b.intVector(256);
                 m_mapPatCol = QList<int>(cols.cbegin(), cols.cend());
                 m_movXcgSele.clear();
                 const quint32 n = b.count(8, 1u << 24);
                 for (quint32 i = 0; i < n && b.ok(); ++i) {
                     const int x = b.i32();
                     m_movXcgSele.append(QPoint(x, b.i32()));
                 }
             }},
            {TagMatrix, [this](QOrvDocReader &b) { m_matrix.read(b); }},
            {TagCommands, [this](QOrvDocReader &b) { m_commands.read(b); }},
            {TagScheme, [this](QOrvDocReader &b) { m_scheme.read(b); }},
            {TagSkel, [this](QOrvDocReader &b) { m_skel.read(b); }},
            {TagScs, [this](QOrvDocReader &b) { m_scs.read(b); }},
            {TagFree, [this](QOrvDocReader &b) { m_freeMode.read(b); }},
            {TagEla, [this](QOrvDocReader &b) { m_dataEla.read(b); }},
            {TagSetup, [this](QOrvDocReader &b) { m_setup.read(b); }},
            {TagGuiSetup, [this](QOrvDocReader &b) { m_guiSetup.read(b); }},
            {TagGuiMap, [this](QOrvDocReader &b) { m_guiMap.read(b); }},
            {TagCarico, [this](QOrvDocReader &b) { m_carico.read(b); }},
            {TagScarico, [this](QOrvDocReader &b) { m_scarico.read(b); }},
            {TagStepInfo, [this](QOrvDocReader &b) { m_stepInfo.read(b); }},
            {TagModules, [this](QOrvDocReader &b) { m_moduleAssoc.read(b); }},
            {TagVellKnit, [this](QOrvDocReader &b) { m_vellKnit.read(b); }},
            {TagVellAli, [this](QOrvDocReader &b) { m_vellAli.read(b); }},
            {TagPlanes,
             [this](QOrvDocReader &b) {
                 m_planeMgl = b.byteVector();
                 m_planeMglStamp = b.i32();
                 m_planeGuiMov = b.u16Vector();
                 m_planeDisMgl = b.byteVector();
             }},
            {TagArchive, [this](QOrvDocReader &b) { m_archive.read(b); }},
        },
        &m_unknownBlocks);
}
