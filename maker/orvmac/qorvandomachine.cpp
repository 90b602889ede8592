/*
 * Loads a knitting machine from its folder, holds its current layout and installs the
 * demonstration machine. readDescription() reads and checks the configuration list and the
 * description into the caller's variables; verifyMachineFiles() discards the result, while
 * loadMachine() copies it into the members and fills layout values not yet set.
 * loadMachineLayout() then checks gauge, diameter and needles against the configuration and takes
 * its feeds. Failures return false and leave their text in m_strError. Stitch pictures are drawn
 * from the loaded catalogue and cached until the next load.
 */
#include "qorvandomachine.h"
#include "qmachinedescription.h"

#include "qorvandocom.h"
#include "qorvandofilewriter.h"
#include "qorvandoregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

namespace {

const char *const kDemoResource = ":/orvmac/demo";
const char *const kDemoName = "RX4-LIN7";

QString dataFile(const QString &machine, const QString &file)
{
    return machine + QOrvandoCom::machineDataFolder() + file;
}

bool insideOrAt(const QString &folder, const QString &path)
{
    // Cleaning folds ".." and double slashes first. The slash added before the prefix test keeps
    // /m/RX40 from counting as inside /m/RX4.
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

} // namespace

QOrvandoMachine::QOrvandoMachine(QObject *parent)
    : QObject(parent),
      m_pMacSetting(new QMacSetting),
      m_pMacParameter(new QMacParameter),
      m_pMacCommand(new QMacCommand),
      m_pMacYarns(new QMacYarns),
      m_pMacStitches(new QMacStitches),
      m_pMacRuleSpeed(new QMacRuleSpeed)
{
}

QOrvandoMachine::~QOrvandoMachine()
{
    delete m_pMacSetting;
    delete m_pMacParameter;
    delete m_pMacCommand;
    delete m_pMacYarns;
    delete m_pMacStitches;
    delete m_pMacRuleSpeed;
    // May still be null when no configuration was ever taken over; deleting null does nothing.
    delete m_pMacConfig;
}

QString QOrvandoMachine::machinePath() const
{
    // A path set on this object wins over the registered one. Trailing slashes are cut because
    // callers append folder texts that bring their own; a lone "/" is kept.
    QString p = m_strMachinePath.isEmpty() ? QOrvandoRegistry::machinePath() : m_strMachinePath;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// Stores the reason and returns false, so a caller can record the error and leave in one
// statement.
bool QOrvandoMachine::fail(const QString &why)
{
    m_strError = why;
    return false;
}

QString QOrvandoMachine::cfgListPath() const
{
    if (!m_strCfgFilePath.isEmpty())
        return m_strCfgFilePath;
    return dataFile(machinePath(), QOrvandoCom::machineConfigFile());
}

QString QOrvandoMachine::descriptionPath() const
{
    const QString m = machinePath();
    // A path set by setPathMachineFile() comes first, then the one named by the current
    // configuration, then the default file in the data folder. readDescription() follows the same
    // order, but with the configuration it is just choosing.
    QString p = m_files.value(QMachineCfg::eMachineFileDescription).first;
    if (p.isEmpty() && m_pMacConfig)
        p = m_pMacConfig->getPathMachineFile(QMachineCfg::eMachineFileDescription);
    if (p.isEmpty())
        p = dataFile(m, QOrvandoCom::machineDescriptionFile());
    return p;
}

QString QOrvandoMachine::getName() const
{
    return m_strName;
}

QString QOrvandoMachine::getPathMachineFile(int kind) const
{
    return m_files.value(kind).first;
}

bool QOrvandoMachine::loadMachineCfg(const QString &path)
{
    m_strError.clear();
    QString folder = machinePath();
    // A list read from elsewhere names its files relative to its own machine folder.
    const QFileInfo fi(path);
    // mid(1) drops the first character of the folder text, so the rest is compared with the list's
    // parent directory name plus a slash. On a match the machine folder is one level above that
    // directory.
    if (fi.dir().dirName() + QLatin1Char('/') == QOrvandoCom::machineDataFolder().mid(1))
        folder = QDir::cleanPath(fi.absoluteDir().absolutePath() + QStringLiteral("/.."));
    // Read into locals first. A failed read empties the configuration list, so findMachineCfg()
    // finds nothing from the earlier list, while the machine name stays as it was.
    QList<QMachineCfg> cfgs;
    QString name;
    if (!QMachineDescription::readConfigurations(path, folder, &name, &cfgs, &m_strError)) {
        m_cfgs.clear();
        return false;
    }
    m_cfgs = cfgs;
    m_strName = name;
    return true;
}

// Each element is a new copy that the caller must delete; changing one does not affect the
// machine's own list.
QList<QMachineCfg *> QOrvandoMachine::listMachineCfg() const
{
    QList<QMachineCfg *> out;
    for (const QMachineCfg &c : m_cfgs)
        out.append(new QMachineCfg(c));
    return out;
}

const QMachineCfg *QOrvandoMachine::findMachineCfg(const QString &name) const
{
    // Returns a pointer into m_cfgs, valid only until that list is changed; the first of several
    // equal names wins.
    for (const QMachineCfg &c : m_cfgs)
        if (c.m_strNameCfg == name)
            return &c;
    return nullptr;
}

void QOrvandoMachine::setfMacConfig(const QMachineCfg &cfg)
{
    // An existing object is overwritten in place, so a pointer to it held elsewhere stays valid
    // after a change of configuration.
    if (m_pMacConfig)
        *m_pMacConfig = cfg;
    else
        m_pMacConfig = new QMachineCfg(cfg);
}

void QOrvandoMachine::setPathMachineCfgFile(const QString &path, const QString &version)
{
    m_strCfgFilePath = path;
    m_strCfgFileVersion = version;
}

void QOrvandoMachine::setPathMachineFile(int kind, const QString &path, const QString &version)
{
    m_files.insert(kind, qMakePair(path, version));
}

QMachineInfo QOrvandoMachine::machineInfo() const
{
    QMachineInfo info;
    info.m_strMachineName = m_strName;
    info.m_strNameCfg = m_strNameCfg;
    info.m_nGauge = m_nGauge;
    info.m_nDiameter = m_nDiameter;
    info.m_nNeedles = m_nNeedles;
    info.m_nFeeds = m_nFeeds;
    // This flag comes from the current configuration, not from a member of the machine, so it is
    // false while no configuration is set.
    info.m_bCaduteVariabili = m_pMacConfig ? m_pMacConfig->m_bCaduteVariabili : false;
    info.m_hashCadConfig = m_hashConfigCad;
    return info;
}

void QOrvandoMachine::applyMachineInfo(const QMachineInfo &info)
{
    // An empty name keeps the current one, but the other values are taken as they are. Zeros and
    // an empty label table count as unset, and loadMachine() fills them from the configuration.
    if (!info.m_strMachineName.isEmpty())
        m_strName = info.m_strMachineName;
    m_strNameCfg = info.m_strNameCfg;
    m_nGauge = info.m_nGauge;
    m_nDiameter = info.m_nDiameter;
    m_nNeedles = info.m_nNeedles;
    m_nFeeds = info.m_nFeeds;
    m_hashConfigCad = info.m_hashCadConfig;
}

bool QOrvandoMachine::applyMachineCfg(const QString &name)
{
    const QMachineCfg *cfg = findMachineCfg(name);
    // An unknown name changes nothing.
    if (!cfg)
        return false;
    const QMachineCfg copy = *cfg; // setfMacConfig may not alias the list
    m_strNameCfg = copy.m_strNameCfg;
    m_nFeeds = copy.m_nFeeds;
    m_hashConfigCad = copy.m_hashConfigCad;
    setfMacConfig(copy);
    // The parameter object keeps its own feed count, which must follow m_nFeeds.
    m_pMacParameter->setCountCadLav(copy.m_nFeeds);
    return true;
}

// Changes no member but m_strError, which is why both the check and the load can use it. *chosen
// is written only after the last test; *cfgs and *data may already hold something when it fails.
bool QOrvandoMachine::readDescription(QList<QMachineCfg> *cfgs, QMachineCfg *chosen, QMachineDescriptionData *data)
{
    m_strError.clear();
    const QString m = machinePath();
    if (m.isEmpty())
        return fail(tr("nessuna cartella macchina impostata"));
    if (!QFileInfo(m).isDir())
        return fail(tr("%1: cartella macchina mancante").arg(QDir::toNativeSeparators(m)));
    QString name;
    if (!QMachineDescription::readConfigurations(cfgListPath(), m, &name, cfgs, &m_strError))
        return false;
    const QMachineCfg *cfg = nullptr;
    // With no configuration name set, the first one in the list is taken; otherwise the name must
    // match exactly.
    for (const QMachineCfg &c : *cfgs)
        if (m_strNameCfg.isEmpty() || c.m_strNameCfg == m_strNameCfg) {
            cfg = &c;
            break;
        }
    if (!cfg)
        return fail(tr("configurazione \"%1\" sconosciuta alla macchina").arg(m_strNameCfg));
    // Every file the configuration names must be there, inside the machine folder.
    for (auto it = cfg->m_files.constBegin(); it != cfg->m_files.constEnd(); ++it) {
        const QString p = it.value().first;
        // Tested before existence, so a path outside the machine folder is refused whether or not
        // the file is there.
        if (!insideOrAt(m, p))
            return fail(tr("%1: fuori dalla cartella macchina").arg(QDir::toNativeSeparators(p)));
        if (!QFileInfo::exists(p))
            return fail(tr("%1: file mancante").arg(QDir::toNativeSeparators(p)));
    }
    QString desc = m_files.value(QMachineCfg::eMachineFileDescription).first;
    if (desc.isEmpty())
        desc = cfg->getPathMachineFile(QMachineCfg::eMachineFileDescription);
    if (desc.isEmpty())
        desc = dataFile(m, QOrvandoCom::machineDescriptionFile());
    // Needed besides the loop above, which covers only the files the configuration names: this
    // path may come from setPathMachineFile() or be the default.
    if (!insideOrAt(m, desc))
        return fail(tr("%1: fuori dalla cartella macchina").arg(QDir::toNativeSeparators(desc)));
    if (!QMachineDescription::readMachine(desc, data, &m_strError))
        return false;
    // The list and the description each carry a machine name; they must agree, or the
    // configurations of one machine would be combined with the settings of another.
    if (data->name != name)
        return fail(tr("%1: macchina \"%2\", le configurazioni sono per \"%3\"")
                        .arg(QDir::toNativeSeparators(desc), data->name, name));
    *chosen = *cfg;
    return true;
}

bool QOrvandoMachine::verifyMachineFiles()
{
    // These are thrown away, so a check leaves the loaded machine as it is, apart from the error
    // text.
    QList<QMachineCfg> cfgs;
    QMachineCfg chosen;
    QMachineDescriptionData data;
    return readDescription(&cfgs, &chosen, &data);
}

bool QOrvandoMachine::loadMachine()
{
    // Cleared first: after a failed reload the old values are still in the members, but
    // loadMachineLayout() will try to load again.
    m_bLoaded = false;
    QList<QMachineCfg> cfgs;
    QMachineCfg chosen;
    QMachineDescriptionData data;
    if (!readDescription(&cfgs, &chosen, &data))
        return false;

    // Everything read: take it over.
    m_cfgs = cfgs;
    m_strName = data.name;
    m_strNameCfg = chosen.m_strNameCfg;
    setfMacConfig(chosen);
    // A value set beforehand, for example by applyMachineInfo(), is kept; only a missing one comes
    // from the configuration. The same holds for the label table, gauge, diameter and needles
    // below.
    if (m_nFeeds <= 0)
        m_nFeeds = chosen.m_nFeeds;
    if (m_hashConfigCad.isEmpty())
        m_hashConfigCad = chosen.m_hashConfigCad;
    if (m_nGauge <= 0 || m_nDiameter <= 0 || m_nNeedles <= 0) {
        // value(0) takes the first item of a list, or 0 when the list is empty. A value can
        // therefore stay 0 here, and loadMachineLayout() refuses it.
        const int g = chosen.listFinezze().value(0);
        const int d = chosen.listDiametri(g).value(0);
        if (m_nGauge <= 0)
            m_nGauge = g;
        if (m_nDiameter <= 0)
            m_nDiameter = d;
        // Comes last because the needle counts depend on the final gauge and diameter.
        if (m_nNeedles <= 0)
            m_nNeedles = chosen.aghi(m_nGauge, m_nDiameter).value(0);
    }
    m_nDiameterThreshold = data.diameterThreshold;
    m_ucMacFlags = quint8(data.flags);
    *m_pMacSetting = data.setting;
    *m_pMacParameter = data.parameter;
    // Must follow the parameter copy, which overwrites the count. With m_nFeeds 48 and 24 in the
    // description the count becomes 48; with m_nFeeds still 0 it becomes 24.
    m_pMacParameter->setCountCadLav(m_nFeeds > 0 ? m_nFeeds : data.feedsPerStep);
    *m_pMacCommand = data.command;
    *m_pMacYarns = data.yarns;
    *m_pMacStitches = data.stitches;
    *m_pMacRuleSpeed = data.speed;
    // These were drawn with the old catalogue's colours. Pointers returned by pixmapStitchMglPnt()
    // end here.
    m_stitchPictures.clear();
    m_bLoaded = true;
    return true;
}

bool QOrvandoMachine::loadMachineLayout()
{
    m_strError.clear();
    // Loads on demand, so the caller need not call loadMachine() first; its error text is then the
    // one reported.
    if (!m_bLoaded && !loadMachine())
        return false;
    const QMachineCfg *cfg = findMachineCfg(m_strNameCfg);
    if (!cfg)
        return fail(tr("configurazione \"%1\" sconosciuta alla macchina").arg(m_strNameCfg));
    if (m_nNeedles <= 0 || m_nDiameter <= 0 || m_nGauge <= 0)
        return fail(tr("finezza, diametro e aghi devono essere impostati"));
    // The three values must be valid together: each may occur in the configuration and still not
    // form a layout with the other two.
    if (!cfg->hasLayout(m_nGauge, m_nDiameter, m_nNeedles))
        return fail(tr("finezza %1, diametro %2, aghi %3: non è una disposizione di \"%4\"")
                        .arg(m_nGauge)
                        .arg(m_nDiameter)
                        .arg(m_nNeedles)
                        .arg(m_strNameCfg));
    // Unlike loadMachine(), this replaces feeds and labels already set, so they match the checked
    // configuration. Nothing is changed here until all checks have passed.
    m_nFeeds = cfg->m_nFeeds;
    m_hashConfigCad = cfg->m_hashConfigCad;
    m_pMacParameter->setCountCadLav(m_nFeeds);
    return true;
}

// ---- stitches

int QOrvandoMachine::stitchSpecialViewSize(int zoom) const
{
    // Zoom is used directly as a pixel size: 2 becomes 4, 20 stays 20 and 100 becomes 64.
    return qBound(4, zoom, 64);
}

QPixmap QOrvandoMachine::pixmapStitchMglPntSpecial(int size, int value) const
{
    // Pixmaps need a running QGuiApplication; without one, or for a size outside 1..512, the
    // result is a null pixmap.
    if (size <= 0 || size > 512 || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QPixmap();
    const QRgb rgb = m_pMacStitches->hasStitch(value) ? m_pMacStitches->stitchColor(value) : qRgb(255, 255, 255);
    QPixmap pm(size, size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(QColor::fromRgb(rgb));
    // A one-pixel outline reaches one pixel beyond the given width and height, so size - 1 keeps
    // the right and bottom edges inside the picture.
    p.drawRect(0, 0, size - 1, size - 1);
    // Smaller cells show only the colour, as a number would not be readable. Size 16 gives 8-pixel
    // digits; size 10 gives 6, the lower limit.
    if (size >= 10) {
        QFont f = p.font();
        f.setPixelSize(qMax(6, size / 2));
        p.setFont(f);
        // Dark cells get white digits and light ones black, split at grey 128.
        p.setPen(qGray(rgb) < 128 ? Qt::white : Qt::black);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::number(value));
    }
    return pm;
}

const QPixmap *QOrvandoMachine::pixmapStitchMglPnt(int code) const
{
    if (!m_pMacStitches->hasStitch(code) || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    // Drawn at 16 pixels on first use and then reused. The machine owns the picture, and the
    // caller must not delete it.
    auto it = m_stitchPictures.find(code);
    if (it == m_stitchPictures.end())
        it = m_stitchPictures.emplace(code, pixmapStitchMglPntSpecial(16, code)).first;
    return &it->second;
}

bool QOrvandoMachine::isStitchImageAlways(int stitch) const
{
    return m_pMacStitches->isStitchImageAlways(stitch);
}

QString QOrvandoMachine::stitchTextMglPnt(int code) const
{
    return m_pMacStitches->stitchText(code);
}

QRgb QOrvandoMachine::stitchColorMglPnt(int code) const
{
    return m_pMacStitches->stitchColor(code);
}

// ---- demo machine

namespace {

// The file src copied as the file dst with the permissions given, whole or
// not at all; the reason of a failure, naming the file.
QString copyInto(const QString &src, const QString &dst, QFileDevice::Permissions permissions)
{
    QFile source(src);
    // Opened before the writer is called, so a source that cannot be read leaves an existing
    // destination untouched.
    if (!source.open(QIODevice::ReadOnly))
        return QOrvandoMachine::tr("%1: impossibile scrivere il file (%2)")
            .arg(QDir::toNativeSeparators(dst), source.errorString());
    // An install cut short is made anew at the next start (the machine is
    // registered only at its end): no sync.
    return QOrvandoFileWriter::write(
        dst,
        [&source](QIODevice &out) {
            char buffer[1 << 16];
            for (;;) {
                const qint64 n = source.read(buffer, sizeof buffer);
                // A read error or a short write ends the copy with false; only a read of 0 bytes,
                // the end of the file, counts as complete.
                if (n < 0 || (n > 0 && out.write(buffer, n) != n))
                    return false;
                if (n == 0)
                    return true;
            }
        },
        permissions, QOrvandoFileWriter::WorkingCopy);
}

} // namespace

QString QOrvandoMachine::demoMachineName()
{
    return QString::fromLatin1(kDemoName);
}

// The target is refused or created first, then come the embedded files, the empty work folders and
// the optional programs. A failure returns at once and leaves what was already made in place;
// running it again replaces the files and accepts existing folders.
bool QOrvandoMachine::installDemoMachine(const QString &targetFolder, QString *error)
{
    auto failWith = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (targetFolder.trimmed().isEmpty())
        return failWith(tr("nessuna cartella di destinazione"));
    // Made absolute and clean before the checks, so a relative path or one with ".." is judged by
    // where it really leads.
    const QString target = QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath());
    if (QDir(target).isRoot())
        return failWith(tr("%1: la cartella radice non può essere una cartella macchina").arg(QDir::toNativeSeparators(target)));
    // The start-up empties folders below the machine path: never the source
    // tree this library was built from (its build tree is fine), nor the
    // root of a source checkout.
#if defined(ORVMAC_SOURCE_TREE) && defined(ORVMAC_BUILD_TREE)
    if (insideOrAt(QStringLiteral(ORVMAC_SOURCE_TREE), target) && !insideOrAt(QStringLiteral(ORVMAC_BUILD_TREE), target))
        return failWith(tr("%1: si trova dentro i sorgenti del programma").arg(QDir::toNativeSeparators(target)));
#endif
    // Matches a file as well as a folder, since a linked Git worktree has a .git file.
    if (QFileInfo::exists(target + QStringLiteral("/.git")))
        return failWith(tr("%1: è una copia dei sorgenti del programma").arg(QDir::toNativeSeparators(target)));
    // file-act: the machine folder itself, where the user or the first start names it
    if (!QDir().mkpath(target))
        return failWith(tr("%1: impossibile creare la cartella").arg(QDir::toNativeSeparators(target)));

    // The files carried in the library.
    const QString root = QString::fromLatin1(kDemoResource);
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    int copied = 0;
    while (it.hasNext()) {
        const QString src = it.next();
        // Cuts the resource root and its slash: ":/orvmac/demo/a/b" becomes "a/b", which is then
        // placed below the target.
        const QString rel = src.mid(root.size() + 1);
        // A skipped name does not count as copied, so if every name were skipped the install would
        // fail below.
        if (!QMachineDescription::isSafeRelativePath(rel))
            continue;
        const QString dst = target + QLatin1Char('/') + rel;
        // file-act: the machine's own folders, made empty at its install; the files go through the writer
        if (!QDir().mkpath(QFileInfo(dst).absolutePath()))
            return failWith(tr("%1: impossibile creare la cartella").arg(QDir::toNativeSeparators(QFileInfo(dst).absolutePath())));
        // Through the one writer: a file there is replaced whole, a link
        // there is replaced, never written through (removed, then copied by
        // name, a file made a link in between was written through).
        const QString failed = copyInto(src, dst, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        if (!failed.isEmpty())
            return failWith(failed);
        ++copied;
    }
    // Without this test a library lacking the embedded files would register a machine made only of
    // empty folders.
    if (copied == 0)
        return failWith(tr("la macchina dimostrativa manca dalla libreria"));

    // The work folders the start-up cleans, and the default archive folders.
    const QStringList folders = {
        QOrvandoCom::projectArchFolder(),
        QOrvandoCom::machineCodeFolder(),
        QOrvandoCom::machineCodeFolder() + QOrvandoCom::machineCodeDisFolder(),
        QOrvandoCom::machineCodeFolder() + QOrvandoCom::machineCodeCodFolder(),
        QOrvandoCom::machineCodeFolderSl() + QLatin1Char('/') + QOrvandoCom::machineD3pDirSr(),
        QOrvandoCom::machineCodeFolderSl() + QLatin1Char('/') + QOrvandoCom::machineD3pChainDirSr(),
        QOrvandoCom::machineCodeFolderSl() + QLatin1Char('/') + QOrvandoCom::machineD3pDisDirSr(),
        QOrvandoCom::machineCodeFolderSl() + QOrvandoCom::machineD3pCodDirSlSr(),
        QStringLiteral("/Code/D3P/Disegni/Dev"),
        QStringLiteral("/Code/D3P/Disegni/Dbg"),
        QStringLiteral("/Code/D3P/Carcol/DevDis"),
        QLatin1Char('/') + QOrvandoCom::projectsDefFolder(),
        QLatin1Char('/') + QOrvandoCom::repositoryDefFolder(),
        QLatin1Char('/') + QOrvandoCom::projectLinkDefFolder(),
        QOrvandoCom::appExeFolder() + QOrvandoCom::appExeMshellFolder(),
        // Stands for the machine itself: the shell program sends programs
        // there and receives from there (no real machine connection).
        QStringLiteral("/Macchina"),
    };
    for (const QString &f : folders) {
        // Joining the folder texts can double a slash; cleaning removes it and folds any "..", so
        // the test below sees the final path.
        const QString p = QDir::cleanPath(target + f);
        // file-act: the machine's own work folders, made empty at its install
        if (!insideOrAt(target, p) || !QDir().mkpath(p))
            return failWith(tr("%1: impossibile creare la cartella").arg(QDir::toNativeSeparators(p)));
    }

    // The shell program and the SCS converter, when built beside this program.
    const QString shellFolder = target + QOrvandoCom::appExeFolder() + QOrvandoCom::appExeMshellFolder();
    // The program's folder is only known once an application object exists; otherwise appDir stays
    // empty and both programs are skipped.
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    for (const QString &exe : {QOrvandoCom::muvoraShellProcess(), QOrvandoCom::scsImportProcess()}) {
        const QString src = appDir + QLatin1Char('/') + exe;
        // The two programs are optional: a missing one is passed over, while a failed copy of a
        // present one ends the install.
        if (appDir.isEmpty() || !QFileInfo(src).isFile())
            continue;
        const QString dst = shellFolder + QLatin1Char('/') + exe;
        // The execute bits are needed here, unlike for the data files above, so that the copies
        // can be started.
        const QString failed = copyInto(src, dst,
                                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (!failed.isEmpty())
            return failWith(failed);
    }

    QOrvandoRegistry::registerMachine(demoMachineName(), target);
    // Cleared on success, so a text left from an earlier attempt is not taken for a failure.
    if (error)
        error->clear();
    return true;
}
