/*
 * Keeps the current user's settings in two native QSettings stores: one holds preferences,
 * folders, the chosen machine and the switches, the other the versions, a message and the list of
 * machines. Each access opens its own settings object, and writes are synced before returning, so
 * nothing is held between calls except the session machine. That one lives in memory for this run
 * and comes before the stored machine when the path or name is asked for. Some values are tidied
 * or checked on reading too, because a store can be edited from outside.
 */
#include "qorvandoregistry.h"
#include "qorvandocom.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {

const char *const kOrg = "Tavesi S.p.A.";
const char *const kApp = "Orvando";
const char *const kEnv = "OrvandoEnv";

// Gives a new object on each call, owned by the caller; the callers here put it in a
// QScopedPointer. The organisation and application names choose the file, so changing either loses
// sight of what users have saved.
QSettings *appSettings()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kOrg),
                         QString::fromLatin1(kApp));
}

// Same format, scope and organisation as appSettings, but another application name, so writing a
// key here leaves the same key in the other store alone.
QSettings *envSettings()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kOrg),
                         QString::fromLatin1(kEnv));
}

// An absent key gives def, which is an invalid QVariant unless the caller passes one. getLanguage
// relies on that to tell a language never chosen from a stored 0.
QVariant readValue(const char *key, const QVariant &def = QVariant())
{
    QScopedPointer<QSettings> s(appSettings());
    return s->value(QString::fromLatin1(key), def);
}

void writeValue(const char *key, const QVariant &value)
{
    QScopedPointer<QSettings> s(appSettings());
    s->setValue(QString::fromLatin1(key), value);
    // Writes the change out now instead of leaving it to the event loop or the destructor, so
    // another process reading the store can see it.
    s->sync();
}

QString readString(const char *key)
{
    return readValue(key).toString();
}

// Brings whatever type the store hands back to a list, since the ini format does not keep a list
// of one apart from a plain string. A saved list holding just "a" comes back as the string "a" and
// becomes a list of one again; an empty string gives an empty list, not a list with one empty
// entry.
QStringList readList(const char *key)
{
    const QVariant v = readValue(key);
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList();
    // A single stored entry reads back as a plain string.
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString();
        return s.isEmpty() ? QStringList() : QStringList(s);
    }
    // An absent key ends here as well: its invalid variant converts to an empty list.
    return v.toStringList();
}

// The machine path is kept absolute, cleaned and without a trailing separator;
// the file-system root is no machine folder and reads as empty.
QString normaliseMachinePath(const QString &raw)
{
    QString p = raw.trimmed();
    if (p.isEmpty())
        return QString();
    p = QDir::fromNativeSeparators(p);
    // A relative path is taken from the current directory, then dots and doubled separators are
    // resolved in the text: /mac/a/../b/ becomes /mac/b.
    p = QDir::cleanPath(QFileInfo(p).absoluteFilePath());
    // cleanPath has already dropped an ordinary trailing separator but leaves the one of the root,
    // so "/" becomes the empty string here.
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// Gives the key under which a switch is kept. Despite the Environment prefix these keys belong to
// the application store, because environmentSwitch and setEnvironmentSwitch go through readValue
// and writeValue. Renaming a key resets that switch to off for existing users.
const char *switchKey(QOrvandoRegistry::eEnvSwitch which)
{
    switch (which) {
    case QOrvandoRegistry::eEnvEnblZelvor: return "Environment/EnblZelvor";
    case QOrvandoRegistry::eEnvEnblBrimelDbgDev: return "Environment/EnblBrimelDbgDev";
    case QOrvandoRegistry::eEnvEnblDebugInfo: return "Environment/EnblDebugInfo";
    case QOrvandoRegistry::eEnvEnblResizeShowErr: return "Environment/EnblResizeShowErr";
    case QOrvandoRegistry::eEnvEnblBrowserExpand: return "Environment/EnblBrowserExpand";
    case QOrvandoRegistry::eEnvSimulScsAcquire: return "Environment/SimulScsAcquire";
    case QOrvandoRegistry::eEnvEnblGaugeForDebug: return "Environment/EnblGaugeForDebug";
    case QOrvandoRegistry::eEnvEnblStitchViewSpecial: return "Environment/EnblStitchViewSpecial";
    case QOrvandoRegistry::eEnvEnblPlaneGuiShowMov: return "Environment/EnblPlaneGuiShowMov";
    case QOrvandoRegistry::eEnvEnblPlaneCmdShowColorId: return "Environment/EnblPlaneCmdShowColorId";
    }
    // Reached just for a value outside the enumeration.
    return "Environment/Unknown";
}

// The machine of this run only (see setSessionMachine).
struct SessionMachine
{
    // Kept apart from path, because a session machine with an empty path must still hide the
    // stored one.
    bool active = false;
    QString path;
    QString name;
};

// One instance for the whole process, made at first use and shared by all registry objects and the
// static calls.
SessionMachine &sessionMachine()
{
    static SessionMachine s;
    return s;
}

} // namespace

QOrvandoRegistry::QOrvandoRegistry() = default;
QOrvandoRegistry::~QOrvandoRegistry() = default;

QString QOrvandoRegistry::organizationName() { return QString::fromLatin1(kOrg); }
QString QOrvandoRegistry::applicationName() { return QString::fromLatin1(kApp); }
QString QOrvandoRegistry::environmentName() { return QString::fromLatin1(kEnv); }

// Builds the paths by hand, without opening a store, so a file listed here need not exist. The
// names come from the same constants as appSettings and envSettings, which keeps the list in step
// with them. Elsewhere than on such a Unix the list is empty.
QStringList QOrvandoRegistry::storeFiles()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Where the toolkit keeps a user's native settings here: an ini file per
    // application in the organisation's folder, the organisation's own file
    // beside that folder, and "<file>.lock" while one is written.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return {};
    const QString org = base + QLatin1Char('/') + organizationName();
    const QString app = org + QLatin1Char('/') + applicationName() + QStringLiteral(".conf");
    const QString env = org + QLatin1Char('/') + environmentName() + QStringLiteral(".conf");
    const QString lock = QStringLiteral(".lock");
    return {app, app + lock, env, env + lock, org + QStringLiteral(".conf")};
#else
    return {};
#endif
}

namespace {
// Whether a write of the store is kept: a key written and taken away
// again, each synced and its status read. A file that can be opened for
// writing may still not be replaced, which every write of the toolkit does
// (a link into /proc, as root: the check of isWritable passes, every sync
// fails, and nothing said so).
bool keepsWrites(QSettings &s)
{
    // What the toolkit could not read it would not write back either way.
    if (s.status() != QSettings::NoError)
        return true;
    // This key belongs to the probe: a value already under it is overwritten and then removed.
    const QString key = QStringLiteral("Store/Written");
    s.setValue(key, true);
    s.sync();
    // Read before the key is removed, so that both syncs have to succeed, the one that adds the
    // key and the one that takes it away.
    const bool kept = s.status() == QSettings::NoError;
    s.remove(key);
    s.sync();
    return kept && s.status() == QSettings::NoError;
}
} // namespace

QString QOrvandoRegistry::unwritableStoreFile()
{
    // The application store is tried first and the first store to fail is the one named, so a
    // failure of both reports just that one. An empty result means both passed.
    for (QSettings *(*make)() : {appSettings, envSettings}) {
        QScopedPointer<QSettings> s(make());
        // The toolkit makes the folder and tries a temporary file beside the
        // settings file, or opens it for writing; then a write tells.
        if (!s->isWritable() || !keepsWrites(*s))
            return s->fileName();
    }
    return QString();
}

// ---- machine

QString QOrvandoRegistry::machinePath()
{
    if (sessionMachine().active)
        return sessionMachine().path;
    return storedMachinePath();
}

QString QOrvandoRegistry::getMachinePath() const { return machinePath(); }

void QOrvandoRegistry::setMachinePath(const QString &path)
{
    // The session has to end here, or machinePath would go on returning its path and hide the one
    // being stored.
    endSessionMachine();
    writeValue("Machine/Path", normaliseMachinePath(path));
}

QString QOrvandoRegistry::getMachineName() const
{
    const SessionMachine &s = sessionMachine();
    // A session machine set without a name falls through to the stored name, even though the path
    // still comes from the session.
    if (s.active && !s.name.isEmpty())
        return s.name;
    return storedMachineName();
}

void QOrvandoRegistry::setMachineName(const QString &name)
{
    // Drops just the session's name, so that getMachineName returns the new one; a session path
    // stays in force until setMachinePath or endSessionMachine.
    sessionMachine().name.clear();
    writeValue("Machine/Name", name);
}

// Overrides the machine for this run without writing to a store, so the next start finds the
// stored machine unchanged. A second call replaces the first. An empty path still counts as a
// session machine, and machinePath then returns empty.
void QOrvandoRegistry::setSessionMachine(const QString &path, const QString &name)
{
    SessionMachine &s = sessionMachine();
    s.active = true;
    s.path = normaliseMachinePath(path);
    s.name = name;
}

bool QOrvandoRegistry::hasSessionMachine() { return sessionMachine().active; }
// Replaces the whole structure, so no old path or name is left for a later session to pick up.
void QOrvandoRegistry::endSessionMachine() { sessionMachine() = SessionMachine(); }
// Normalised on reading as well as on writing, so a value edited by hand comes out in the same
// form.
QString QOrvandoRegistry::storedMachinePath() { return normaliseMachinePath(readString("Machine/Path")); }
QString QOrvandoRegistry::storedMachineName() { return readString("Machine/Name"); }
QString QOrvandoRegistry::getLastMachine() const { return readString("Machine/LastMachine"); }
void QOrvandoRegistry::setLastMachine(const QString &name) { writeValue("Machine/LastMachine", name); }

QString QOrvandoRegistry::getLastCfg() const { return readString("LastProject/Cfg"); }
void QOrvandoRegistry::setLastCfg(const QString &cfg) { writeValue("LastProject/Cfg", cfg); }
QString QOrvandoRegistry::getLastGauge() const { return readString("LastProject/Gauge"); }
void QOrvandoRegistry::setLastGauge(const QString &gauge) { writeValue("LastProject/Gauge", gauge); }
QString QOrvandoRegistry::getLastDiametro() const { return readString("LastProject/Diametro"); }
void QOrvandoRegistry::setLastDiametro(const QString &diameter) { writeValue("LastProject/Diametro", diameter); }
QString QOrvandoRegistry::getLastNeedles() const { return readString("LastProject/Needles"); }
void QOrvandoRegistry::setLastNeedles(const QString &needles) { writeValue("LastProject/Needles", needles); }

// ---- environment

static QString envString(const char *key, const QString &def)
{
    // The default stands in for an absent key alone; a stored empty string is returned as it is.
    QScopedPointer<QSettings> s(envSettings());
    return s->value(QString::fromLatin1(key), def).toString();
}

static void setEnvString(const char *key, const QString &value)
{
    QScopedPointer<QSettings> s(envSettings());
    s->setValue(QString::fromLatin1(key), value);
    s->sync();
}

// Needed and installed versions both default to the running program's own, so they agree until one
// of them has been written.
QString QOrvandoRegistry::getOrvandoEnvVersNeeded() const
{
    return envString("Versions/Needed", QOrvandoCom::productSoftwareMMR());
}

QString QOrvandoRegistry::getOrvandoEnvVersInst() const
{
    return envString("Versions/Installed", QOrvandoCom::productSoftwareMMR());
}

void QOrvandoRegistry::setOrvandoEnvVersNeeded(const QString &version) { setEnvString("Versions/Needed", version); }
void QOrvandoRegistry::setOrvandoEnvVersInst(const QString &version) { setEnvString("Versions/Installed", version); }
void QOrvandoRegistry::setOrvandoEnvMsg(const QString &text) { setEnvString("Messages/AlreadyRunning", text); }
QString QOrvandoRegistry::getOrvandoEnvMsg() const { return envString("Messages/AlreadyRunning", QString()); }

// ---- folders

QStringList QOrvandoRegistry::getProjectsPathList() const { return readList("Folders/ProjectsList"); }
void QOrvandoRegistry::setProjectsPathList(const QStringList &list) { writeValue("Folders/ProjectsList", list); }
QString QOrvandoRegistry::getProjectsPath() const { return readString("Folders/Projects"); }
void QOrvandoRegistry::setProjectsPath(const QString &path) { writeValue("Folders/Projects", path); }
QStringList QOrvandoRegistry::getRepositoryPathList() const { return readList("Folders/RepositoryList"); }
void QOrvandoRegistry::setRepositoryPathList(const QStringList &list) { writeValue("Folders/RepositoryList", list); }
QString QOrvandoRegistry::getRepositoryPath() const { return readString("Folders/Repository"); }
void QOrvandoRegistry::setRepositoryPath(const QString &path) { writeValue("Folders/Repository", path); }
QStringList QOrvandoRegistry::getProjectLinkPathList() const { return readList("Folders/ProjectLinkList"); }
void QOrvandoRegistry::setProjectLinkPathList(const QStringList &list) { writeValue("Folders/ProjectLinkList", list); }
QString QOrvandoRegistry::getProjectLinkPath() const { return readString("Folders/ProjectLink"); }
void QOrvandoRegistry::setProjectLinkPath(const QString &path) { writeValue("Folders/ProjectLink", path); }
int QOrvandoRegistry::getLastBrowserMode() const { return readValue("Browser/Mode", 0).toInt(); }
void QOrvandoRegistry::setLastBrowserMode(int mode) { writeValue("Browser/Mode", mode); }

void QOrvandoRegistry::loadRecentFileList(QStringList &list) const
{
    list = readList("RecentFiles/List");
    // Trims from the end, as saveRecentFileList does, so a longer list written by other means is
    // cut to the same first entries.
    while (list.size() > maxRecentFiles)
        list.removeLast();
}

void QOrvandoRegistry::saveRecentFileList(const QStringList &list)
{
    writeValue("RecentFiles/List", list.mid(0, maxRecentFiles));
}

// Each argument is changed just when its key is present, so the caller can fill in defaults first
// and keep them on a first start. The result tells whether the window was maximized, false when
// nothing was saved.
bool QOrvandoRegistry::loadMainWndPlacement(QPoint &pos, QSize &size, QByteArray &state) const
{
    QScopedPointer<QSettings> s(appSettings());
    s->beginGroup(QStringLiteral("MainWindow"));
    if (s->contains(QStringLiteral("Pos")))
        pos = s->value(QStringLiteral("Pos")).toPoint();
    if (s->contains(QStringLiteral("Size")))
        size = s->value(QStringLiteral("Size")).toSize();
    if (s->contains(QStringLiteral("State")))
        state = s->value(QStringLiteral("State")).toByteArray();
    const bool maximized = s->value(QStringLiteral("Maximized"), false).toBool();
    s->endGroup();
    return maximized;
}

void QOrvandoRegistry::saveMainWndPlacement(const QPoint &pos, const QSize &size, const QByteArray &state,
                                            bool maximized)
{
    QScopedPointer<QSettings> s(appSettings());
    // Group and key names must match those in loadMainWndPlacement. The four values go out
    // together in one sync.
    s->beginGroup(QStringLiteral("MainWindow"));
    s->setValue(QStringLiteral("Pos"), pos);
    s->setValue(QStringLiteral("Size"), size);
    s->setValue(QStringLiteral("State"), state);
    s->setValue(QStringLiteral("Maximized"), maximized);
    s->endGroup();
    s->sync();
}

int QOrvandoRegistry::getGridColor() const
{
    const int k = readValue("View/GridColor", 0).toInt();
    // setGridColor stores the key unchecked, so the range is kept here: 0 to 16 pass, while 17 or
    // -1 gives 0. Text that is no number also reads as 0.
    return (k < 0 || k > 16) ? 0 : k;
}

void QOrvandoRegistry::setGridColor(int key) { writeValue("View/GridColor", key); }
bool QOrvandoRegistry::getShowOverview() const { return readValue("View/ShowOverview", true).toBool(); }
void QOrvandoRegistry::setShowOverview(bool show) { writeValue("View/ShowOverview", show); }

QString QOrvandoRegistry::getExportBmpPath() const { return readString("Folders/ExportBmp"); }
void QOrvandoRegistry::setExportBmpPath(const QString &path) { writeValue("Folders/ExportBmp", path); }
QString QOrvandoRegistry::getImportBmpPath() const { return readString("Folders/ImportBmp"); }
void QOrvandoRegistry::setImportBmpPath(const QString &path) { writeValue("Folders/ImportBmp", path); }
QString QOrvandoRegistry::getHddPath() const { return readString("Folders/Hdd"); }
void QOrvandoRegistry::setHddPath(const QString &path) { writeValue("Folders/Hdd", path); }
QString QOrvandoRegistry::getUsbPath() const { return readString("Folders/Usb"); }
void QOrvandoRegistry::setUsbPath(const QString &path) { writeValue("Folders/Usb", path); }
QString QOrvandoRegistry::usbPath() const { return getUsbPath(); }
void QOrvandoRegistry::updateUsbPath(const QString &path) { setUsbPath(path); }

QOrvandoRegistry::eLanguageType QOrvandoRegistry::getLanguage() const
{
    const QVariant stored = readValue("Language/Code");
    // Nothing stored means no language was chosen yet, which is different from an unknown code,
    // read as Italian below.
    if (!stored.isValid())
        return eLangNone;
    bool ok = false;
    const int v = stored.toInt(&ok);
    // Text that does not convert is treated as 0: "abc" gives Italian, just as the unknown code 5
    // does.
    switch (ok ? v : 0) {
    case -1: return eLangNone;
    case 2: return eLangSpanish;
    case 4: return eLangEnglish;
    case 7: return eLangChineseSimplified;
    // A code no language button gives (another version's, a hand-edited
    // file) is Italian, the language of the texts; applying it stores 0.
    default: return eLangItalian;
    }
}

// The cast picks the int overload, which checks the code; without it this function would call
// itself without end.
void QOrvandoRegistry::setLanguage(eLanguageType language) { setLanguage(int(language)); }

void QOrvandoRegistry::setLanguage(int language)
{
    // Codes we do not know are stored as Italian, the language of the texts.
    if (language != 0 && language != 2 && language != 4 && language != 7)
        language = 0;
    writeValue("Language/Code", language);
}

// ---- switches

bool QOrvandoRegistry::environmentSwitch(eEnvSwitch which) { return readValue(switchKey(which), false).toBool(); }
// Stored at once, and the named readers below open the store afresh on each call, so they see the
// change without a restart.
void QOrvandoRegistry::setEnvironmentSwitch(eEnvSwitch which, bool on) { writeValue(switchKey(which), on); }
bool QOrvandoRegistry::environmentEnblZelvor() { return environmentSwitch(eEnvEnblZelvor); }
bool QOrvandoRegistry::environmentEnblBrimelDbgDev() { return environmentSwitch(eEnvEnblBrimelDbgDev); }
bool QOrvandoRegistry::environmentEnblDebugInfo() { return environmentSwitch(eEnvEnblDebugInfo); }
bool QOrvandoRegistry::environmentEnblResizeShowErr() { return environmentSwitch(eEnvEnblResizeShowErr); }
bool QOrvandoRegistry::environmentEnblBrowserExpand() { return environmentSwitch(eEnvEnblBrowserExpand); }
bool QOrvandoRegistry::environmentSimulScsAcquire() { return environmentSwitch(eEnvSimulScsAcquire); }
bool QOrvandoRegistry::environmentEnblGaugeForDebug() { return environmentSwitch(eEnvEnblGaugeForDebug); }
bool QOrvandoRegistry::environmentEnblStitchViewSpecial() { return environmentSwitch(eEnvEnblStitchViewSpecial); }
bool QOrvandoRegistry::environmentEnblPlaneGuiShowMov() { return environmentSwitch(eEnvEnblPlaneGuiShowMov); }
bool QOrvandoRegistry::environmentEnblPlaneCmdShowColorId() { return environmentSwitch(eEnvEnblPlaneCmdShowColorId); }

// ---- machines

QMap<QString, QString> QOrvandoRegistry::machineList()
{
    QMap<QString, QString> out;
    QScopedPointer<QSettings> s(envSettings());
    s->beginGroup(QStringLiteral("Machines"));
    // Taken inside the Machines group, so these are the bare machine names, and the values below
    // are read relative to that group too.
    const QStringList names = s->childGroups();
    for (const QString &name : names)
        out.insert(name, s->value(name + QStringLiteral("/PathMac")).toString());
    s->endGroup();
    return out;
}

void QOrvandoRegistry::registerMachine(const QString &name, const QString &path)
{
    // The name becomes part of the settings key, where a slash would start a nested group and
    // machineList would not find the machine under its full name. A refused name is dropped
    // without telling the caller.
    if (!QOrvandoCom::isSafePathName(name))
        return;
    QScopedPointer<QSettings> s(envSettings());
    // Must match the layout machineList reads, Machines/<name>/PathMac. Registering a name again
    // replaces its path.
    s->setValue(QStringLiteral("Machines/") + name + QStringLiteral("/PathMac"), normaliseMachinePath(path));
    s->sync();
}
