/*
 * Hands out fixed values (folder parts, file extensions, version, default colours, translated
 * plane names) and does the small computations that go with them on versions, names, paths and
 * needle positions. Machine folders are built from the registry's machine path at each call, so
 * they are empty while that path is empty. The path builders let a name in only once
 * isSafePathName accepts it, and isPathInside compares both paths after cleanAbs has normalised
 * them. The default palettes are a cache behind one mutex, filled up front by
 * initPalettePlaneDefault or plane by plane on first request, so no order of calls is needed.
 */
#include "qorvandocom.h"
#include "qorvandoregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

int QOrvandoCom::m_nProjNameMaxLength = 64;
int QOrvandoCom::m_nPatternRowsDef = 200;
int QOrvandoCom::m_nMachineCodeEnvIdent = 0x4C4E37; // "LN7"
int QOrvandoCom::m_nCmdPlaneMinZoomLevel = 8;
int QOrvandoCom::m_nCmdIconMinZoomLevel = 12;
int QOrvandoCom::m_nCmdIconMinZoomFactor = 12;
double QOrvandoCom::m_nCmdStripFontFactor = 0.6;
double QOrvandoCom::m_nOpacityHalf = 0.5;
double QOrvandoCom::m_nOpacityOne = 1.0;
QColor QOrvandoCom::m_colorHighLightRows(255, 200, 0);
QColor QOrvandoCom::m_colorHighLightStep(0, 170, 255);
QColor QOrvandoCom::m_colorHighLightLine(255, 80, 80);
QColor QOrvandoCom::m_colorHighLightScheme(120, 200, 120);
QColor QOrvandoCom::m_colorHighLightSkel(200, 120, 200);
QColor QOrvandoCom::m_colorStripSCS(255, 170, 60);

namespace {

struct LibVersion
{
    quint32 version;
    const char *date;
};

// One version for every stand-in of this build.
const quint32 kVersion = (1u << 24) | (0u << 16) | 0u;
const char *const kDate = "2024-06-01";

// Held for every access to palettes. buildPalette takes no lock and touches no shared state, so it
// can run while this is held.
QMutex paletteMutex;
// One palette for each plane, 0 to 6. An entry stays empty until it is built, which
// palettePlaneDefault recognises by its size not being 256.
QVector<QRgb> palettes[7];

QVector<QRgb> buildPalette(int plane)
{
    QVector<QRgb> pal(256);
    for (int i = 0; i < 256; ++i) {
        // A plain ramp with a few recognisable first entries; the machine's
        // colours replace them once a machine is loaded.
        const int g = 255 - i;
        // Runs from white at 0 to black at 255. Only entries from 8 on keep their grey (8 gives
        // 247), since the first eight are overwritten below.
        pal[i] = qRgb(g, g, g);
    }
    static const QRgb firsts[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 160, 0),
                                  qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(0, 200, 200), qRgb(200, 0, 200)};
    // The same eight colours, rotated by the plane number so that planes differ: entry 1 is black
    // in plane 0, red in plane 1 and green in plane 2.
    for (int i = 0; i < 8; ++i)
        pal[i] = firsts[(i + plane) % 8];
    // Entry 0 is white in every plane, whatever the rotation put there (black in plane 1, for
    // instance), so this has to come after the loop.
    pal[0] = qRgb(255, 255, 255);
    return pal;
}

QString machineRoot()
{
    return QOrvandoRegistry::machinePath();
}

// Joins as plain text, so rel must bring its own leading slash. Without a machine path the answer
// is empty; otherwise "/Code/D3P" would come out as a folder at the root of the file system.
QString underMachine(const QString &rel)
{
    const QString m = machineRoot();
    if (m.isEmpty())
        return QString();
    return m + rel;
}

QString cleanAbs(const QString &p)
{
    QFileInfo fi(p);
    QString abs = QDir::cleanPath(fi.absoluteFilePath());
    // Links can be resolved only for something that exists, as canonicalFilePath is empty
    // otherwise. A path with nothing there keeps its cleaned absolute text.
    if (fi.exists()) {
        const QString canon = fi.canonicalFilePath();
        if (!canon.isEmpty())
            abs = canon;
    }
    return abs;
}

} // namespace

void QOrvandoCom::intTranslatableStrings()
{
    // Every text of this class goes through tr() when asked for, so a newly
    // installed translator applies at once; only the palettes are cached.
}

// Rebuilds all seven under one lock, so a reader never sees some planes renewed and others not
// yet.
void QOrvandoCom::initPalettePlaneDefault()
{
    QMutexLocker lock(&paletteMutex);
    for (int p = 0; p < 7; ++p)
        palettes[p] = buildPalette(p);
}

QVector<QRgb> QOrvandoCom::palettePlaneDefault(int plane)
{
    // A plane out of range is answered with plane 0 rather than refused, which also keeps the
    // index inside the array.
    if (plane < 0 || plane > 6)
        plane = 0;
    QMutexLocker lock(&paletteMutex);
    if (palettes[plane].size() != 256)
        palettes[plane] = buildPalette(plane);
    // The copy is taken while the lock is still held. QVector detaches on write, so a caller that
    // changes its copy leaves the cache as it was.
    return palettes[plane];
}

// Fills all three numbers whatever the text holds: a part that is missing, negative, too large for
// an int or no number counts as 0, and parts after the third are ignored. "2.x" gives 2, 0, 0.
static void parseMMR(const QString &s, int out[3])
{
    const QStringList parts = s.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i) {
        out[i] = 0;
        if (i < parts.size()) {
            bool ok = false;
            const int v = parts.at(i).trimmed().toInt(&ok);
            out[i] = ok && v > 0 ? v : 0;
        }
    }
}

// Gives 1 when needed is newer than installed, -1 when it is older, 0 when equal. Parts are
// compared as numbers, the first difference deciding: 1.10.0 against 1.9.5 gives 1, though as text
// it would sort lower. "1.0" equals "1.0.0".
int QOrvandoCom::compareVersionMMR(const QString &needed, const QString &installed)
{
    int a[3], b[3];
    parseMMR(needed, a);
    parseMMR(installed, b);
    for (int i = 0; i < 3; ++i) {
        if (a[i] > b[i])
            return 1;
        if (a[i] < b[i])
            return -1;
    }
    return 0;
}

QString QOrvandoCom::productSoftwareMMR()
{
    return formatVersion(kVersion);
}

QString QOrvandoCom::productDate()
{
    return QString::fromLatin1(kDate);
}

QString QOrvandoCom::orvandoDate()
{
    return QString::fromLatin1(kDate);
}

// The name must match exactly, case included. 0 means an unknown library, and getOrvDate relies on
// that, so kVersion must not become 0.
quint32 QOrvandoCom::getOrvVersion(const QString &libName)
{
    static const char *const names[] = {"Orvando", "OrvExt", "OrvDoc", "OrvMac", "OrvAut",
                                        "OrvCod", "OrvCom", "OrvImg", "OrvLib", "Tools"};
    for (const char *n : names)
        if (libName == QLatin1String(n))
            return kVersion;
    return 0;
}

QString QOrvandoCom::getOrvDate(const QString &libName)
{
    return getOrvVersion(libName) ? QString::fromLatin1(kDate) : QString();
}

QString QOrvandoCom::formatVersion(quint32 packed)
{
    // The top 8 bits, the next 8 and the low 16 are the three numbers: 0x01020003 gives "1.2.3".
    return QStringLiteral("%1.%2.%3").arg(packed >> 24).arg((packed >> 16) & 0xff).arg(packed & 0xffff);
}

// ---- folder parts

QString QOrvandoCom::projectsDefFolder() { return QStringLiteral("Projects"); }
QString QOrvandoCom::repositoryDefFolder() { return QStringLiteral("Repository"); }
QString QOrvandoCom::projectLinkDefFolder() { return QStringLiteral("ProjectLink"); }
// The leading slash belongs to the value, so it is appended directly to a root that has none at
// its end.
QString QOrvandoCom::projectArchFolder() { return QStringLiteral("/ProjectArch"); }
QString QOrvandoCom::machineCodeFolder() { return QStringLiteral("/Code"); }
QString QOrvandoCom::machineCodeDisFolder() { return QStringLiteral("/Dis"); }
QString QOrvandoCom::machineCodeCodFolder() { return QStringLiteral("/Cod"); }
QString QOrvandoCom::machineCodeFolderSl() { return QStringLiteral("/Code"); }
QString QOrvandoCom::machineCodeDisFolderSl() { return QStringLiteral("/Dis"); }
QString QOrvandoCom::machineCodeCodFolderSl() { return QStringLiteral("/Cod"); }
QString QOrvandoCom::machineCodeFolderSlSr() { return QStringLiteral("/Code/"); }
QString QOrvandoCom::machineCodeCodFolderSlSr() { return QStringLiteral("/Cod/"); }
QString QOrvandoCom::machineCodeDisFolderSlSr() { return QStringLiteral("/Dis/"); }
// With only a trailing slash, this and the next one start a relative path instead of continuing a
// root.
QString QOrvandoCom::machineCodeCodFolderSr() { return QStringLiteral("Cod/"); }
QString QOrvandoCom::machineCodeDisFolderSr() { return QStringLiteral("Dis/"); }
QString QOrvandoCom::machineD3pDir() { return QString(); }
QString QOrvandoCom::machineD3pRootDir() { return underMachine(QStringLiteral("/Code/D3P")); }
QString QOrvandoCom::machineD3pDisegniDir() { return underMachine(QStringLiteral("/Code/D3P/Disegni")); }
QString QOrvandoCom::machineD3pDisegniDevDir() { return underMachine(QStringLiteral("/Code/D3P/Disegni/Dev")); }
QString QOrvandoCom::machineD3pDisegniDbgDir() { return underMachine(QStringLiteral("/Code/D3P/Disegni/Dbg")); }
QString QOrvandoCom::machineD3pDisDir() { return underMachine(QStringLiteral("/Code/D3P/Dis")); }
QString QOrvandoCom::machineD3pCodDir() { return underMachine(QStringLiteral("/Code/D3P/Cod")); }
QString QOrvandoCom::machineD3pChainDir() { return underMachine(QStringLiteral("/Code/D3P/Chain")); }
QString QOrvandoCom::machineD3pCarcolDevDis() { return underMachine(QStringLiteral("/Code/D3P/Carcol/DevDis")); }
QString QOrvandoCom::machineD3pCodDirSlSr() { return QStringLiteral("/D3P/Cod/"); }
QString QOrvandoCom::machineD3pDirSr() { return QStringLiteral("D3P/"); }
QString QOrvandoCom::machineD3pChainDirSr() { return QStringLiteral("D3P/Chain/"); }
QString QOrvandoCom::machineD3pDisDirSr() { return QStringLiteral("D3P/Dis/"); }
QString QOrvandoCom::appExeFolder() { return QStringLiteral("/App"); }
QString QOrvandoCom::appExeMshellFolder() { return QStringLiteral("/MuvoraShell"); }

QString QOrvandoCom::muvoraShellProcess()
{
#ifdef Q_OS_WIN
    return QStringLiteral("muvora-shell.exe");
#else
    return QStringLiteral("muvora-shell");
#endif
}

QString QOrvandoCom::scsImportProcess()
{
#ifdef Q_OS_WIN
    return QStringLiteral("scs-converter.exe");
#else
    return QStringLiteral("scs-converter");
#endif
}

QString QOrvandoCom::machineResourceFolder() { return QStringLiteral("/Resources/"); }
QString QOrvandoCom::machineDataFolder() { return QStringLiteral("/Data/"); }
QString QOrvandoCom::machineConfigFile() { return QStringLiteral("configurations.json"); }
QString QOrvandoCom::machineDescriptionFile() { return QStringLiteral("machine.json"); }

// For root "/m/", name "A", gauge 16 and diameter 4 this gives "/m/A/16-GG/4-DIAM". With an empty
// or refused name that level is left out: "/m/16-GG/4-DIAM".
QString QOrvandoCom::makeConfigGaugeDiamPath(const QString &root, const QString &cfgName, int gauge, int diameter)
{
    QString r = root;
    while (r.size() > 1 && (r.endsWith(QLatin1Char('/')) || r.endsWith(QLatin1Char('\\'))))
        r.chop(1);
    // A configuration name that is no plain folder name stays out of the path.
    const QString cfg = isSafePathName(cfgName) ? cfgName : QString();
    QString p = r;
    if (!cfg.isEmpty())
        p += QLatin1Char('/') + cfg;
    p += QStringLiteral("/%1-GG/%2-DIAM").arg(gauge).arg(diameter);
    return p;
}

// ---- extensions

QString QOrvandoCom::projectFilesExt() { return QStringLiteral(".orv"); }
QString QOrvandoCom::projectFilesFilter() { return QStringLiteral("*.orv"); }
QString QOrvandoCom::concatenateFilesExt() { return QStringLiteral(".ocn"); }
QString QOrvandoCom::concatenateFilesFilter() { return QStringLiteral("*.ocn"); }
QString QOrvandoCom::freeModeFilesExt() { return QStringLiteral(".ofm"); }
QString QOrvandoCom::codeFilesExt() { return QStringLiteral(".cod"); }
QString QOrvandoCom::codeCnFilesExt() { return QStringLiteral(".ccn"); }
QString QOrvandoCom::lockFilesExt() { return QStringLiteral(".lck"); }
QString QOrvandoCom::devDisFilesExt() { return QStringLiteral(".ddv"); }
QString QOrvandoCom::sockFilesExt() { return QStringLiteral(".sck"); }
QString QOrvandoCom::pskFilesExt() { return QStringLiteral(".psk"); }
QString QOrvandoCom::scoFilesExt() { return QStringLiteral(".sco"); }
QString QOrvandoCom::corrFilesExt() { return QStringLiteral(".cor"); }
QString QOrvandoCom::scsFilesExt() { return QStringLiteral(".scs"); }
QString QOrvandoCom::moduleMglFilesExt() { return QStringLiteral(".mmg"); }
QString QOrvandoCom::moduleMglFilesFilter() { return QStringLiteral("*.mmg"); }
QString QOrvandoCom::freeModeCodePrefix() { return QStringLiteral("FM_"); }
QString QOrvandoCom::prefixProjectDoc() { return QStringLiteral("Progetto"); }

// ---- names

QString QOrvandoCom::namesInvalidChars()
{
    return QStringLiteral("\\/:*?\"<>|");
}

// Control characters count as invalid too, though namesInvalidChars does not list them. An empty
// name passes, so emptiness is for the caller to check.
bool QOrvandoCom::projectNameContainsInvalidChars(const QString &name)
{
    const QString bad = namesInvalidChars();
    for (const QChar c : name)
        if (bad.contains(c) || c.unicode() < 0x20)
            return true;
    return false;
}

// True when the name does not survive a round trip through Latin-1: "Café" does, Cyrillic letters
// do not. A question mark is refused even when typed, since it is also what toLatin1 puts in place
// of a character it cannot hold.
bool QOrvandoCom::projectNameHasIllegalLanguage(const QString &name)
{
    const QByteArray l1 = name.toLatin1();
    return l1.contains('?') || l1.size() != name.size() || QString::fromLatin1(l1) != name;
}

// Accepts one path level only, so a name cannot climb out of its folder or add levels: "..", "a/b"
// and "C:" are refused, "..a" passes. Characters such as * or ? are left to
// projectNameContainsInvalidChars.
bool QOrvandoCom::isSafePathName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.trimmed().isEmpty())
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        // Backslash and colon are refused on every platform, not only where they separate folders
        // or drives.
        if (u < 0x20 || u == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
    }
    return true;
}

// An empty result means refused, so callers must test for it before using the path. Works on the
// text alone and never looks at the disk: "/data//" and "x" give "/data/x".
QString QOrvandoCom::safeChildPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || !isSafePathName(name))
        return QString();
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f + QLatin1Char('/') + name;
}

bool QOrvandoCom::isPathInside(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString f = cleanAbs(folder);
    const QString p = cleanAbs(path);
    // The folder itself does not count as inside; a path within it must be longer.
    if (f.isEmpty() || p.size() <= f.size())
        return false;
    // The closing slash makes the match end at a whole level; without it "/data/project2" would
    // pass as inside "/data/proj". A root folder already ends with one.
    const QString prefix = f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
    return p.startsWith(prefix);
}

bool QOrvandoCom::isInsideMachinePath(const QString &path)
{
    const QString m = machineRoot();
    return !m.isEmpty() && isPathInside(m, path);
}

// ---- texts

QString QOrvandoCom::nameCylinderPlane() { return tr("Piano Cilindro"); }
QString QOrvandoCom::nameVellKnitPlane() { return tr("Piano VellKnit"); }
QString QOrvandoCom::nameVellMapPlane() { return tr("Piano VellMap"); }
QString QOrvandoCom::nameVellShapePlane() { return tr("Piano VellShape"); }
QString QOrvandoCom::nameStitchPlane() { return tr("Piano Maglia"); }
QString QOrvandoCom::cmdStripBlendFont() { return QStringLiteral("Monospace"); }
QString QOrvandoCom::cmdStripBlendEndVal() { return QStringLiteral("<"); }

// ---- geometry

int QOrvandoCom::degreeFromNeedle(int needle, int width, bool fromRight)
{
    // Also keeps the modulo and the division below from dividing by zero.
    if (width <= 0)
        return 0;
    // The angle turned through by needle needles (so a distance of 0 is 0°);
    // counted from the left edge the cylinder turns the other way round.
    long long n = needle % width;
    // In C++ the remainder keeps the sign of the needle: -1 of 100 gives -1, which becomes 99
    // here.
    if (n < 0)
        n += width;
    // Needle 25 of 100 is 90° from the right and 270° from the left. The second modulo brings
    // needle 0 back from width to 0.
    if (!fromRight)
        n = (width - n) % width;
    // Fractions of a degree are cut off, so needle 1 of 400 gives 0. As n is below width, the
    // result lies between 0 and 359.
    return int((n * 360) / width) % 360;
}

void QOrvandoCom::normaNeedleLineOfs(int &needle, int &line, int offset, int needles, int feeds, int mode)
{
    Q_UNUSED(mode);
    if (needles < 1 || feeds < 1)
        return;
    long long n = (long long)needle + offset;
    long long turns = 0;
    if (n >= needles) {
        turns = n / needles;
        n %= needles;
    } else if (n < 0) {
        // Rounds the turns up, since even one needle below 0 means a whole turn back: with 400
        // needles, -5 gives -1 turn and needle 395, while -400 gives -1 turn and needle 0.
        turns = -((-n + needles - 1) / needles);
        n -= turns * needles;
    }
    needle = int(n);
    // Each wrap around the cylinder moves the line by one whole feed cycle.
    line = int(line + turns * feeds);
}

int QOrvandoCom::stitchViewMinZoomLevel()
{
    return 16;
}
