// Machine description files, format version 1.
//
// Both files are UTF-8 JSON text, at most 4 MiB, meant to be edited by hand.
// Unknown members are ignored; every member read is checked for its type
// and range, and a file that breaks a rule is refused as a whole.
//
// <machine>/Data/configurations.json
//   { "format": "OrvandoMachineConfigurations", "version": 1,
//     "machine": "<machine name>",
//     "configurations": [                          1..64 entries
//       { "name": "LIN7-8-4",                      a plain folder name, unique
//         "image": "LIN7-8-4/config.png",          relative to the machine folder
//         "description": "...", "features": "...",
//         "feeds": 8,                              feeds per step, 1..64
//         "variableFeeds": true,
//         "feedLabels": { "4": [1, 3, 5, 7] },     ruler of n feeds -> labels;
//                                                  n 1..64, up to 64 labels
//         "layout": [ { "gauge": 28,               1..32 gauges, 1..100
//                       "diameters": [ { "diameter": 13,     1..64 per gauge, 1..100
//                                        "needles": [1152] } ] } ],  1..16 counts, 1..9999
//         "files": [ { "kind": 1, "path": "Data/machine.json", "version": "1.0.0" } ] } ] }
//                                                  kinds 1..2, paths relative
//
// <machine>/Data/machine.json
//   { "format": "OrvandoMachine", "version": 1,
//     "name": "RX4-LIN7", "flags": 16 (0..255), "feedsPerStep": 8 (1..64),
//     "diameterThreshold": 14 (0..100),
//     "speedRule": { "minimum": 20, "maximum": 400 },
//     "limits": { "schemeMinItemLen", "schemeMinDistance", "skelHookOffset",
//                 "skelMinItemLen", "skelClearance", "skelMinFreeAbove",
//                 "skelLowestStart", "minBorderSteps" }     ints 0..1000
//     "planes": [ { "plane": 0..6 (each once), "default": palette index,
//                   "colors": [ { "id": 0..254 (unique, ascending), "order": int,
//                                 "rgb": "#rrggbb", "user": bool, "attributes": 0..0xffff,
//                                 "msg": text, "pal": file, "dis": file,
//                                 "code": stitch code -1..255, "w": 1..256, "h": 1..256 } ] } ],
//                                                  up to 255 colours a plane
//     "stitches": [ { "code": 0..255 (unique), "text", "rgb", "selection": bool,
//                     "always": bool } ],          up to 256
//     "devices": [ { "kind": 1..4, "type": 0..63, "id": 0..9999 (unique),
//                    "name", "short", "device", "help", "rgb", "states": 0..16,
//                    "pointKind": 0..3, "dock": [row, column],
//                    "flags": [ "present", "insert", "point1", "point2", "filter",
//                               "control", "editProtected", "editProtectedFree",
//                               "columnShown", "drawShown", "movable", "highlight",
//                               "highlightProtected", "highlightProtectedFree" ],
//                    "sim": ["#rrggbb", ...] up to 32,
//                    "combo0"/"combo1": { "values": [int], "strings": [text] } same length <= 64,
//                    "slider0"/"slider1": [min, max, value, step] } ],
//                  the strip devices (kind 2) first, then exactly 29 devices of
//                  kinds 1, 3 and 4; (kind, type) unique
//     "feeders": [ devices of kind 6 ],            up to 64
//     "yarns": { "guides": 0..256, "groups": [ { "id", "name", "guides": [int] } ],
//                "positions": { "1": "Alto", ... } },
//     "article": { "scheme": [ { "id", "icon", "image", "name", "rgb" } ],
//                  "skeleton": [ { "id", "icon", "image", "name", "rgb1", "rgb2" } ] },
//     "scs": { "icon", "image", "colors": ["#rrggbb", ...] at least 2 } }
//   Texts are at most 1024 characters; file names are relative and stay
//   inside their folder (no "..", no absolute path).

#include "qmachinedescription.h"

#include "qorvandocom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace {

// 4194304 bytes. A file of exactly this size still passes, as both tests in readJson() use a
// strict comparison.
const qint64 kMaxFileSize = 4 * 1024 * 1024;
// Compared with QString::size(), which counts UTF-16 units, so a character beyond the basic plane
// counts as two.
const int kMaxDescriptionText = 1024;

// The range is checked on the double before any cast: converting a double
// outside the integer range (1e300, NaN) is undefined behaviour.
bool wholeInRange(double d, int lo, int hi)
{
    // NaN fails the comparisons and 7.5 fails the floor test, since floor gives 7. A number
    // written as 8.0 passes and is read as 8.
    return d >= lo && d <= hi && d == std::floor(d);
}

// Reasons reach the user (a machine that cannot be loaded): they are
// translated; key names, paths and values stay as they are in the file.
QString missing(const char *key)
{
    return QMachineDescription::tr("manca \"%1\"").arg(QLatin1String(key));
}

QString badColour(const QString &s)
{
    // The quoted text is cut to 16 characters, because a wrong value may be as long as the file
    // allows.
    return QMachineDescription::tr("il colore \"%1\" non è nella forma #rrggbb").arg(s.left(16));
}

QString twice(const char *key, int value)
{
    return QMachineDescription::tr("\"%1\" %2 compare due volte").arg(QLatin1String(key), QString::number(value));
}

// Typed, checked access to JSON values. Its methods return false on failure after recording a
// reason, so callers chain them with || and the chain stops at the first bad member. The where
// argument names the place in the file, such as devices[3], and becomes the start of the message.
class Reader
{
public:
    explicit Reader(QString *error) : m_error(error) {}

    bool fail(const QString &where, const QString &what)
    {
        // Only the first reason is kept, because a text already present is not overwritten. The
        // caller therefore has to pass in an empty string, or null when no reason is wanted. Both
        // parts go in with one arg() call, so a sequence like %2 inside a file name is not taken
        // for a placeholder.
        if (m_error && m_error->isEmpty())
            *m_error = QMachineDescription::tr("%1: %2").arg(where, what);
        return false;
    }

    // The default applies only when the member is absent, and it is not checked against lo and hi.
    // A member written as null is present, so it is refused as not being a number.
    bool integer(const QJsonObject &o, const char *key, int lo, int hi, int *out, const QString &where,
                 bool required = true, int def = 0)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) {
            if (required)
                return fail(where, missing(key));
            *out = def;
            return true;
        }
        if (!v.isDouble())
            return fail(where, QMachineDescription::tr("\"%1\" non è un numero").arg(QLatin1String(key)));
        if (!wholeInRange(v.toDouble(), lo, hi))
            return fail(where, QMachineDescription::tr("\"%1\" è fuori dall'intervallo %2..%3")
                                   .arg(QLatin1String(key)).arg(lo).arg(hi));
        *out = int(v.toDouble());
        return true;
    }

    // For list elements, which have no key of their own; the caller puts the position into where.
    bool intValue(const QJsonValue &v, int lo, int hi, int *out, const QString &where)
    {
        if (!v.isDouble())
            return fail(where, QMachineDescription::tr("non è un numero"));
        if (!wholeInRange(v.toDouble(), lo, hi))
            return fail(where, QMachineDescription::tr("valore fuori dall'intervallo %1..%2").arg(lo).arg(hi));
        *out = int(v.toDouble());
        return true;
    }

    // Here required tests presence only: an empty text passes even when it is required. An absent
    // optional text empties *out, so a value set beforehand does not survive, unlike in rgb().
    bool text(const QJsonObject &o, const char *key, QString *out, const QString &where, bool required = false)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) {
            if (required)
                return fail(where, missing(key));
            out->clear();
            return true;
        }
        if (!v.isString())
            return fail(where, QMachineDescription::tr("\"%1\" non è un testo").arg(QLatin1String(key)));
        const QString s = v.toString();
        if (s.size() > kMaxDescriptionText)
            return fail(where, QMachineDescription::tr("\"%1\" è troppo lungo").arg(QLatin1String(key)));
        *out = s;
        return true;
    }

    // An empty name passes and stands for no file. Callers that cannot do without a path have to
    // test for emptiness themselves, as readConfiguration() does for its files list.
    bool fileName(const QJsonObject &o, const char *key, QString *out, const QString &where)
    {
        if (!text(o, key, out, where))
            return false;
        if (!out->isEmpty() && !QMachineDescription::isSafeRelativePath(*out))
            return fail(where, QMachineDescription::tr("\"%1\" esce dalla sua cartella").arg(QLatin1String(key)));
        return true;
    }

    bool boolean(const QJsonObject &o, const char *key, bool *out, const QString &where, bool def = false)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) {
            *out = def;
            return true;
        }
        if (!v.isBool())
            return fail(where, QMachineDescription::tr("\"%1\" non è né true né false").arg(QLatin1String(key)));
        *out = v.toBool();
        return true;
    }

    bool rgbValue(const QJsonValue &v, QRgb *out, const QString &where)
    {
        if (!v.isString())
            return fail(where, QMachineDescription::tr("il colore non è un testo"));
        const QString s = v.toString();
        // Seven characters leave at most six hexadecimal digits, so the parsed number cannot reach
        // the top byte, which is filled with full opacity below. For example, #ff8000 parses to
        // 0xff8000 and is stored as 0xffff8000.
        if (s.size() != 7 || !s.startsWith(QLatin1Char('#')))
            return fail(where, badColour(s));
        bool ok = false;
        const uint x = s.mid(1).toUInt(&ok, 16);
        if (!ok)
            return fail(where, badColour(s));
        *out = 0xff000000u | x;
        return true;
    }

    bool rgb(const QJsonObject &o, const char *key, QRgb *out, const QString &where, bool required = false)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) {
            if (required)
                return fail(where, missing(key));
            // *out is left alone, so the initial value of the member being read serves as the
            // default, such as 0xff808080 for a device's m_rgb.
            return true;
        }
        return rgbValue(v, out, where + QLatin1Char('.') + QLatin1String(key));
    }

    // maxCount bounds the loops that callers run over the result. An absent optional list and an
    // empty one look the same to the caller.
    bool array(const QJsonObject &o, const char *key, int maxCount, QJsonArray *out, const QString &where,
               bool required = true)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) {
            if (required)
                return fail(where, missing(key));
            *out = QJsonArray();
            return true;
        }
        if (!v.isArray())
            return fail(where, QMachineDescription::tr("\"%1\" non è un elenco").arg(QLatin1String(key)));
        *out = v.toArray();
        if (out->size() > maxCount)
            return fail(where, QMachineDescription::tr("\"%1\" ha più di %2 voci").arg(QLatin1String(key)).arg(maxCount));
        return true;
    }

    // An undefined value is not an object and fails too, so callers test isUndefined() first when
    // a section is optional.
    bool object(const QJsonValue &v, QJsonObject *out, const QString &where)
    {
        if (!v.isObject())
            return fail(where, QMachineDescription::tr("non è un oggetto"));
        *out = v.toObject();
        return true;
    }

    // There is no optional form: callers pass the result of value() directly, and an absent
    // member, being undefined, is refused as not a list. An empty list passes, so callers that
    // need entries check for that afterwards.
    bool intList(const QJsonValue &v, int maxCount, int lo, int hi, QVector<int> *out, const QString &where)
    {
        if (!v.isArray())
            return fail(where, QMachineDescription::tr("non è un elenco"));
        const QJsonArray a = v.toArray();
        if (a.size() > maxCount)
            return fail(where, QMachineDescription::tr("più di %1 voci").arg(maxCount));
        out->clear();
        for (int i = 0; i < a.size(); ++i) {
            int x = 0;
            // The position is added to the place, so a bad third entry is reported as [2] after
            // the list's name.
            if (!intValue(a[i], lo, hi, &x, where + QStringLiteral("[%1]").arg(i)))
                return false;
            out->append(x);
        }
        return true;
    }

private:
    // Not owned and may be null; it has to outlive the reader.
    QString *m_error;
};

// Does the checks common to both file types, from the cheapest to the dearest: existence, plain
// file, size, JSON syntax, format name and version. Reasons recorded here already begin with the
// path, so callers return them unchanged instead of passing them through failInFile().
bool readJson(const QString &path, const char *format, QJsonObject *root, QString *error)
{
    Reader r(error);
    const QString shown = QDir::toNativeSeparators(path);
    QFile f(path);
    if (!f.exists())
        return r.fail(shown, QMachineDescription::tr("file mancante"));
    // Only a plain file: opening a pipe in its place would wait for a writer forever.
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return r.fail(shown, QMachineDescription::tr("il file non può essere letto"));
    if (f.size() > kMaxFileSize)
        return r.fail(shown, QMachineDescription::tr("file troppo grande"));
    // A buffer of the file's size, not of the limit: a description is a few
    // kB, and each project opened reads two. A file that grew since reads as
    // cut short, which the parser refuses.
    const QByteArray data = f.read(f.size() + 1);
    // The read asks for one byte more than the current size, so a file at the limit that has just
    // grown can return 4194305 bytes. This second test catches that case.
    if (data.size() > kMaxFileSize)
        return r.fail(shown, QMachineDescription::tr("file troppo grande"));
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &pe);
    if (pe.error != QJsonParseError::NoError)
        return r.fail(shown, QMachineDescription::tr("JSON non valido alla posizione %1: %2")
                                 .arg(QString::number(pe.offset), pe.errorString()));
    if (!doc.isObject())
        return r.fail(shown, QMachineDescription::tr("non è un oggetto JSON"));
    *root = doc.object();
    // A format member that is absent or not a text reads as an empty string and is refused with
    // the same message.
    if (root->value(QStringLiteral("format")).toString() != QLatin1String(format))
        return r.fail(shown, QMachineDescription::tr("non è un file %1").arg(QLatin1String(format)));
    int version = 0;
    // The range is deliberately wider than the one accepted version: a file marked 2 passes here
    // and gets the message about an unsupported version below, rather than one about a number out
    // of range.
    if (!r.integer(*root, "version", 1, 1000000, &version, shown))
        return false;
    if (version != QMachineDescription::formatVersion)
        return r.fail(shown, QMachineDescription::tr("la versione di formato %1 non è letta da questo programma")
                                 .arg(version));
    return true;
}

// Paired by position with targets[] in readDevice(): movable is entry 10 in both. A name added,
// removed or moved here needs the same change there, because the index found in this table is used
// directly on the other.
const char *const kFlagNames[] = {"present", "insert", "point1", "point2", "filter", "control", "editProtected",
                                  "editProtectedFree", "columnShown", "drawShown", "movable", "highlight",
                                  "highlightProtected", "highlightProtectedFree"};

// Fills one device from its JSON entry. *d must be newly constructed: an absent rgb or dock leaves
// the member as it was, so values from an earlier device would show through. Rules that span
// several devices, such as unique ids, are left to readDevices().
bool readDevice(Reader &r, const QJsonValue &v, bool feeder, QMacDeviceInfo *d, const QString &where)
{
    QJsonObject o;
    if (!r.object(v, &o, where))
        return false;
    // Feeders must be kind 6 and columns 1 to 4, so neither list can hold a device of the other;
    // kind 5 is refused in both.
    const int minKind = feeder ? 6 : 1;
    const int maxKind = feeder ? 6 : 4;
    if (!r.integer(o, "kind", minKind, maxKind, &d->m_nKind, where) || !r.integer(o, "type", 0, 63, &d->m_nType, where)
        || !r.integer(o, "id", 0, 9999, &d->m_nId, where) || !r.text(o, "name", &d->m_strName, where, true)
        || !r.text(o, "short", &d->m_strShort, where) || !r.text(o, "device", &d->m_strDevice, where)
        || !r.text(o, "help", &d->m_strHelpKey, where) || !r.rgb(o, "rgb", &d->m_rgb, where)
        || !r.integer(o, "states", 0, 16, &d->m_nStates, where, false, 1)
        || !r.integer(o, "pointKind", 0, 3, &d->m_nPointKind, where, false, 0))
        return false;
    // text() leaves an absent member empty, so this fallback covers both a missing short name and
    // one written as an empty text.
    if (d->m_strShort.isEmpty())
        d->m_strShort = d->m_strName;
    if (d->m_strDevice.isEmpty())
        d->m_strDevice = d->m_strName;

    QJsonArray dock;
    if (!r.array(o, "dock", 2, &dock, where, false))
        return false;
    // An empty list counts as no dock cell, and row and column keep their initial -1.
    if (!dock.isEmpty()) {
        // When a number is out of range, as in [70, 2], intValue() has already recorded its reason
        // and the message below is dropped. The message about the required form therefore appears
        // only for a list of the wrong length.
        if (dock.size() != 2 || !r.intValue(dock[0], 0, 63, &d->m_nDockRow, where + QStringLiteral(".dock"))
            || !r.intValue(dock[1], 0, 63, &d->m_nDockColumn, where + QStringLiteral(".dock")))
            return r.fail(where, QMachineDescription::tr("\"%1\" deve essere [riga, colonna]").arg(QLatin1String("dock")));
    }

    QJsonArray flags;
    if (!r.array(o, "flags", 32, &flags, where, false))
        return false;
    bool *targets[] = {&d->m_bPresent, &d->m_bInsert, &d->m_bPointFlag1, &d->m_bPointFlag2, &d->m_bFilter,
                       &d->m_bControl, &d->m_bEditProtected, &d->m_bEditProtectedFree, &d->m_bColumnShown,
                       &d->m_bDrawShown, &d->m_bMovable, &d->m_bHighlightable, &d->m_bHighlightProtected,
                       &d->m_bHighlightProtectedFree};
    // A flag is on only if the file names it. The true defaults in the class do not count for
    // devices read here: an entry without a flags list ends with all of these off, including
    // present and insert.
    for (bool *t : targets)
        *t = false;
    for (const QJsonValue &f : flags) {
        if (!f.isString())
            return r.fail(where, QMachineDescription::tr("una voce di \"%1\" non è un testo").arg(QLatin1String("flags")));
        // Names are matched exactly, including case. An unknown name refuses the file, so a
        // misspelt flag is reported instead of silently staying off. Naming a flag twice just sets
        // it again.
        bool known = false;
        for (int i = 0; i < int(sizeof(kFlagNames) / sizeof(kFlagNames[0])); ++i) {
            if (f.toString() == QLatin1String(kFlagNames[i])) {
                *targets[i] = true;
                known = true;
            }
        }
        if (!known)
            return r.fail(where, QMachineDescription::tr("indicatore sconosciuto \"%1\"").arg(f.toString().left(32)));
    }
    // This member has no name in the flags list, so it is set separately and starts as true for
    // each device.
    d->m_bAvailable = true;

    QJsonArray sim;
    if (!r.array(o, "sim", 32, &sim, where, false))
        return false;
    d->m_simColors.clear();
    for (int i = 0; i < sim.size(); ++i) {
        QRgb c = 0;
        if (!r.rgbValue(sim[i], &c, where + QStringLiteral(".sim")))
            return false;
        d->m_simColors.append(c);
    }

    // Reads combo0 with slider0, then combo1 with slider1. An absent member leaves its list empty,
    // which getComboDataValues() returns as it is and getSliderData() reports as false.
    for (int set = 0; set < 2; ++set) {
        const QString ck = QStringLiteral("combo%1").arg(set);
        const QJsonValue cv = o.value(ck);
        d->m_comboValues[set].clear();
        d->m_comboStrings[set].clear();
        if (!cv.isUndefined()) {
            QJsonObject co;
            if (!r.object(cv, &co, where + QLatin1Char('.') + ck))
                return false;
            // Once a combo member exists, its values list is required, as intList() refuses an
            // absent one; strings is required as well.
            if (!r.intList(co.value(QStringLiteral("values")), 64, -100000, 100000, &d->m_comboValues[set],
                           where + QLatin1Char('.') + ck))
                return false;
            QJsonArray strings;
            if (!r.array(co, "strings", 64, &strings, where + QLatin1Char('.') + ck))
                return false;
            for (const QJsonValue &s : strings) {
                // The length limit is repeated here because text() reads members by key and cannot
                // be used on list elements.
                if (!s.isString() || s.toString().size() > kMaxDescriptionText)
                    return r.fail(where + QLatin1Char('.') + ck,
                                  QMachineDescription::tr("una voce di \"%1\" non è un testo valido")
                                      .arg(QLatin1String("strings")));
                d->m_comboStrings[set].append(s.toString());
            }
            // The two lists are read side by side by index, so entry i of one must have its
            // partner in the other. Three values with two strings are refused.
            if (d->m_comboStrings[set].size() != d->m_comboValues[set].size())
                return r.fail(where + QLatin1Char('.') + ck,
                              QMachineDescription::tr("\"%1\" e \"%2\" hanno un numero diverso di voci")
                                  .arg(QLatin1String("values"), QLatin1String("strings")));
        }
        const QString sk = QStringLiteral("slider%1").arg(set);
        const QJsonValue sv = o.value(sk);
        d->m_slider[set].clear();
        if (!sv.isUndefined()) {
            if (!r.intList(sv, 4, -100000, 100000, &d->m_slider[set], where + QLatin1Char('.') + sk))
                return false;
            // intList() has only enforced the upper limit of four, so this catches shorter lists
            // such as [0, 10, 5]. getSliderData() relies on exactly four entries.
            if (d->m_slider[set].size() != 4)
                return r.fail(where + QLatin1Char('.') + sk,
                              QMachineDescription::tr("deve essere [minimo, massimo, valore, passo]"));
        }
    }
    return true;
}

// Passes each plane's palette to the setting as soon as that plane has been checked. If a later
// plane fails, the earlier ones are already stored, so the caller must discard the setting. Planes
// the file does not list are not touched.
bool readPlanes(Reader &r, const QJsonObject &root, QMacSetting *setting)
{
    QJsonArray planes;
    if (!r.array(root, "planes", QMacSetting::ePlaneCount, &planes, QStringLiteral("planes")))
        return false;
    QSet<int> seen;
    for (int pi = 0; pi < planes.size(); ++pi) {
        const QString where = QStringLiteral("planes[%1]").arg(pi);
        QJsonObject po;
        if (!r.object(planes[pi], &po, where))
            return false;
        int plane = 0, def = 0;
        if (!r.integer(po, "plane", 0, QMacSetting::ePlaneCount - 1, &plane, where)
            || !r.integer(po, "default", 0, 255, &def, where, false, 0))
            return false;
        // The plane number comes from the entry and not from its position: planes[0] may describe
        // plane 3. Without this test a second entry for a plane would be handed to
        // setPlaneColors() again.
        if (seen.contains(plane))
            return r.fail(where, twice("plane", plane));
        seen.insert(plane);
        QJsonArray colors;
        if (!r.array(po, "colors", 255, &colors, where))
            return false;
        QVector<QMacSetting::ColorEntry> entries;
        // Starts below the smallest allowed id, so that a first entry with id 0 passes the
        // ascending test.
        int lastId = -1;
        for (int ci = 0; ci < colors.size(); ++ci) {
            const QString cw = where + QStringLiteral(".colors[%1]").arg(ci);
            QJsonObject co;
            if (!r.object(colors[ci], &co, cw))
                return false;
            QMacSetting::ColorEntry e;
            int attr = 0;
            // An absent order defaults to the entry's position, so the third colour gets 2. Other
            // defaults are user true, code -1 and a 12 by 12 image, while id and rgb must be
            // given.
            if (!r.integer(co, "id", 0, 254, &e.id, cw) || !r.integer(co, "order", 0, 1000, &e.order, cw, false, ci)
                || !r.rgb(co, "rgb", &e.rgb, cw, true) || !r.boolean(co, "user", &e.user, cw, true)
                || !r.integer(co, "attributes", 0, 0xffff, &attr, cw, false, 0) || !r.text(co, "msg", &e.msg, cw)
                || !r.fileName(co, "pal", &e.bmpPntPal, cw) || !r.fileName(co, "dis", &e.bmpPntDis, cw)
                || !r.integer(co, "code", -1, 255, &e.code, cw, false, -1)
                || !r.integer(co, "w", 1, 256, &e.imageWidth, cw, false, 12)
                || !r.integer(co, "h", 1, 256, &e.imageHeight, cw, false, 12))
                return false;
            // One comparison enforces both uniqueness and order: ids 0, 2, 5 pass, while 0, 2, 2
            // and 0, 2, 1 both fail at the third entry.
            if (e.id <= lastId)
                return r.fail(cw, QMachineDescription::tr("i valori \"%1\" devono essere unici e crescenti")
                                      .arg(QLatin1String("id")));
            lastId = e.id;
            // Read as an int within 0..0xffff, so the conversion to unsigned loses nothing.
            e.attributes = quint32(attr);
            entries.append(e);
        }
        setting->setPlaneColors(plane, entries, def);
    }
    return true;
}

// Collects both lists in local vectors and hands them over in one call at the end, so *command
// keeps its previous devices when any entry is refused.
bool readDevices(Reader &r, const QJsonObject &root, QMacCommand *command)
{
    QJsonArray devices, feeders;
    if (!r.array(root, "devices", 256, &devices, QStringLiteral("devices"))
        || !r.array(root, "feeders", 64, &feeders, QStringLiteral("feeders"), false))
        return false;
    QVector<QMacDeviceInfo> columns, feeds;
    QSet<int> ids;
    QSet<QPair<int, int>> keys;
    // Set by the first device that is not a strip; a strip after that is an error. Kinds 2, 2, 1,
    // 3, 2 fail at devices[4]. The order matters because columns are addressed by position and the
    // strips are expected to fill the indexes from 0 to getEnumCmdStripCount() - 1.
    bool pastStrips = false;
    int others = 0;
    for (int i = 0; i < devices.size(); ++i) {
        const QString where = QStringLiteral("devices[%1]").arg(i);
        QMacDeviceInfo d;
        if (!readDevice(r, devices[i], false, &d, where))
            return false;
        if (d.m_nKind == QMacDeviceInfo::eKindStrip) {
            if (pastStrips)
                return r.fail(where, QMachineDescription::tr("i dispositivi striscia devono venire per primi"));
        } else {
            pastStrips = true;
            ++others;
        }
        // refDeviceInfoById() returns the first match, so a second device with the same id could
        // not be reached through it.
        if (ids.contains(d.m_nId))
            return r.fail(where, twice("id", d.m_nId));
        // The pair is the key of refDeviceInfo(kind, type) and indexOfDeviceInfo(), which also
        // stop at the first match. The same type under two different kinds is allowed.
        if (keys.contains(qMakePair(d.m_nKind, d.m_nType)))
            return r.fail(where, QMachineDescription::tr("la coppia \"%1\" %2, \"%3\" %4 compare due volte")
                              .arg(QLatin1String("kind"), QString::number(d.m_nKind), QLatin1String("type"),
                                   QString::number(d.m_nType)));
        ids.insert(d.m_nId);
        keys.insert(qMakePair(d.m_nKind, d.m_nType));
        columns.append(d);
    }
    // Strips are not counted here, so their number is free within the limit of 256 entries: a file
    // with 5 strips needs 34 devices in all.
    if (others != QMacCommand::eDeviceColumns)
        return r.fail(QStringLiteral("devices"),
                      QMachineDescription::tr("%1 colonne di dispositivi, ne sono attese %2")
                          .arg(others).arg(int(QMacCommand::eDeviceColumns)));
    for (int i = 0; i < feeders.size(); ++i) {
        const QString where = QStringLiteral("feeders[%1]").arg(i);
        QMacDeviceInfo d;
        if (!readDevice(r, feeders[i], true, &d, where))
            return false;
        // The id set still holds the ids of the columns, so a feeder may not reuse one of them.
        // refDeviceInfoById() searches the columns first and would return the column instead.
        if (ids.contains(d.m_nId))
            return r.fail(where, twice("id", d.m_nId));
        // Feeders are all kind 6, which no column can have, so a clash here is between two feeders
        // and the message needs to name only the type.
        if (keys.contains(qMakePair(d.m_nKind, d.m_nType)))
            return r.fail(where, twice("type", d.m_nType));
        ids.insert(d.m_nId);
        keys.insert(qMakePair(d.m_nKind, d.m_nType));
        feeds.append(d);
    }
    command->setDevices(columns, feeds);
    return true;
}

// Reads the sections one after another straight into *out, so after a failure it is partly filled
// and must be thrown away; readMachine() passes a local object for this. Planes and devices are
// required, while speedRule, limits, stitches, feeders, yarns, article and scs may be absent.
bool readMachineBody(Reader &r, const QJsonObject &root, QMachineDescriptionData *out)
{
    const QString top = QStringLiteral("machine");
    if (!r.text(root, "name", &out->name, top, true) || !r.integer(root, "flags", 0, 255, &out->flags, top, false, 0)
        || !r.integer(root, "feedsPerStep", 1, 64, &out->feedsPerStep, top)
        || !r.integer(root, "diameterThreshold", 0, 100, &out->diameterThreshold, top, false, 0))
        return false;
    // Has to pass the same check that isSafeRelativePath() applies to each part of a path, so a
    // name with path meaning is refused as well as an unsuitable text.
    if (!QOrvandoCom::isSafePathName(out->name))
        return r.fail(top, QMachineDescription::tr("il nome della macchina non è un nome semplice"));
    // The parameter object gets the feeds per step as well, after the range 1..64 has been
    // checked.
    out->parameter.setCountCadLav(out->feedsPerStep);

    const QJsonValue sv = root.value(QStringLiteral("speedRule"));
    // Without this section the speed object keeps the values it was constructed with. When the
    // section is present, both of its members are required.
    if (!sv.isUndefined()) {
        QJsonObject so;
        if (!r.object(sv, &so, QStringLiteral("speedRule"))
            || !r.integer(so, "minimum", 0, 100000, &out->speed.m_nMinimum, QStringLiteral("speedRule"))
            || !r.integer(so, "maximum", 0, 100000, &out->speed.m_nMaximum, QStringLiteral("speedRule")))
            return false;
        // Equal values are accepted, which allows one single speed.
        if (out->speed.m_nMinimum > out->speed.m_nMaximum)
            return r.fail(QStringLiteral("speedRule"), QMachineDescription::tr("\"%1\" supera \"%2\"")
                                                           .arg(QLatin1String("minimum"), QLatin1String("maximum")));
    }

    const QJsonValue lv = root.value(QStringLiteral("limits"));
    // Leaving out the section differs from writing an empty one. Without it the setting keeps its
    // own initial values; with it, each absent member is set to the default given below, 0 for
    // skelHookOffset and 1 for the others.
    if (!lv.isUndefined()) {
        QJsonObject lo;
        const QString w = QStringLiteral("limits");
        QMacSetting &s = out->setting;
        if (!r.object(lv, &lo, w) || !r.integer(lo, "schemeMinItemLen", 0, 1000, &s.m_nSchemeMinItemLen, w, false, 1)
            || !r.integer(lo, "schemeMinDistance", 0, 1000, &s.m_nSchemeMinDistance, w, false, 1)
            || !r.integer(lo, "skelHookOffset", 0, 1000, &s.m_nSkelHookOffset, w, false, 0)
            || !r.integer(lo, "skelMinItemLen", 0, 1000, &s.m_nSkelMinItemLen, w, false, 1)
            || !r.integer(lo, "skelClearance", 0, 1000, &s.m_nSkelClearance, w, false, 1)
            || !r.integer(lo, "skelMinFreeAbove", 0, 1000, &s.m_nSkelMinFreeAbove, w, false, 1)
            || !r.integer(lo, "skelLowestStart", 0, 1000, &s.m_nSkelLowestStart, w, false, 1)
            || !r.integer(lo, "minBorderSteps", 0, 1000, &s.m_nMinBorderSteps, w, false, 1))
            return false;
    }

    if (!readPlanes(r, root, &out->setting))
        return false;

    QJsonArray stitches;
    if (!r.array(root, "stitches", 256, &stitches, QStringLiteral("stitches"), false))
        return false;
    for (int i = 0; i < stitches.size(); ++i) {
        const QString w = QStringLiteral("stitches[%1]").arg(i);
        QJsonObject so;
        QMacStitches::Stitch s;
        if (!r.object(stitches[i], &so, w) || !r.integer(so, "code", 0, 255, &s.code, w) || !r.text(so, "text", &s.text, w)
            || !r.rgb(so, "rgb", &s.rgb, w) || !r.boolean(so, "selection", &s.selectionLav, w)
            || !r.boolean(so, "always", &s.imageAlways, w))
            return false;
        // Duplicates are looked up among the stitches added so far, so this test has to come
        // before addStitch().
        if (out->stitches.hasStitch(s.code))
            return r.fail(w, twice("code", s.code));
        out->stitches.addStitch(s);
    }

    if (!readDevices(r, root, &out->command))
        return false;

    const QJsonValue yv = root.value(QStringLiteral("yarns"));
    if (!yv.isUndefined()) {
        const QString w = QStringLiteral("yarns");
        QJsonObject yo;
        int guides = 0;
        QJsonArray groups;
        if (!r.object(yv, &yo, w) || !r.integer(yo, "guides", 0, 256, &guides, w, false, 0)
            || !r.array(yo, "groups", 64, &groups, w, false))
            return false;
        // Called whenever the section exists, with 0 if the number of guides is not given.
        out->yarns.setCountGuides(guides);
        for (int i = 0; i < groups.size(); ++i) {
            const QString gw = w + QStringLiteral(".groups[%1]").arg(i);
            QJsonObject go;
            QMacYarnGroup g;
            // id and guides are required in a group, though the guides list may be empty; the name
            // may be absent.
            if (!r.object(groups[i], &go, gw) || !r.integer(go, "id", 0, 1000, &g.m_nId, gw)
                || !r.text(go, "name", &g.m_strName, gw)
                || !r.intList(go.value(QStringLiteral("guides")), 256, 0, 256, &g.m_vGuides, gw))
                return false;
            // A non-null result means that a group with this id was added earlier in the loop.
            if (out->yarns.refYarnGroup(g.m_nId))
                return r.fail(gw, twice("id", g.m_nId));
            out->yarns.addGroup(g);
        }
        const QJsonValue pv = yo.value(QStringLiteral("positions"));
        if (!pv.isUndefined()) {
            QJsonObject po;
            if (!r.object(pv, &po, w + QStringLiteral(".positions")))
                return false;
            if (po.size() > 16)
                return r.fail(w, QMachineDescription::tr("troppe voci in \"%1\"").arg(QLatin1String("positions")));
            // JSON member names are texts, so the position number is parsed from the key: "1"
            // becomes 1, while "x" and "16" are refused. The limit of 16 members above matches the
            // 16 positions from 0 to 15.
            for (auto it = po.begin(); it != po.end(); ++it) {
                bool ok = false;
                const int pos = it.key().toInt(&ok);
                if (!ok || pos < 0 || pos > 15 || !it.value().isString() || it.value().toString().size() > kMaxDescriptionText)
                    return r.fail(w, QMachineDescription::tr("posizione \"%1\" non valida").arg(it.key().left(16)));
                out->yarns.setPositionText(pos, it.value().toString());
            }
        }
    }

    const QJsonValue av = root.value(QStringLiteral("article"));
    if (!av.isUndefined()) {
        const QString w = QStringLiteral("article");
        QJsonObject ao;
        QJsonArray scheme, skel;
        if (!r.object(av, &ao, w) || !r.array(ao, "scheme", 64, &scheme, w, false)
            || !r.array(ao, "skeleton", 64, &skel, w, false))
            return false;
        // Points into *out, so the items added below are stored there directly.
        QMacArticle *article = out->parameter.refArticle();
        for (int i = 0; i < scheme.size(); ++i) {
            const QString iw = w + QStringLiteral(".scheme[%1]").arg(i);
            QJsonObject io;
            QMacArticleSchemeItem it;
            if (!r.object(scheme[i], &io, iw) || !r.integer(io, "id", 0, 1000, &it.id, iw)
                || !r.fileName(io, "icon", &it.icon, iw) || !r.fileName(io, "image", &it.image, iw)
                || !r.text(io, "name", &it.name, iw) || !r.rgb(io, "rgb", &it.rgb, iw))
                return false;
            // addSchemeItem() would replace the earlier item without notice, so a repeated id has
            // to be caught first.
            if (article->refArticleSchemeItem(it.id))
                return r.fail(iw, twice("id", it.id));
            article->addSchemeItem(it);
        }
        for (int i = 0; i < skel.size(); ++i) {
            const QString iw = w + QStringLiteral(".skeleton[%1]").arg(i);
            QJsonObject io;
            QMacArticleItem it;
            if (!r.object(skel[i], &io, iw) || !r.integer(io, "id", 0, 1000, &it.id, iw)
                || !r.fileName(io, "icon", &it.icon, iw) || !r.fileName(io, "image", &it.image, iw)
                || !r.text(io, "name", &it.name, iw) || !r.rgb(io, "rgb1", &it.rgb1, iw) || !r.rgb(io, "rgb2", &it.rgb2, iw))
                return false;
            // Checked against skeleton items only: the two catalogues are separate maps, so scheme
            // item 3 and skeleton item 3 can exist together.
            if (article->refArticleSkelItem(it.id))
                return r.fail(iw, twice("id", it.id));
            article->addSkelItem(it);
        }
    }

    const QJsonValue scv = root.value(QStringLiteral("scs"));
    if (!scv.isUndefined()) {
        const QString w = QStringLiteral("scs");
        QJsonObject so;
        QJsonArray colors;
        // The members are written in place, before the whole section has been checked; a failure
        // below leaves them partly set in *out.
        QMacScs *scs = out->parameter.refScs();
        if (!r.object(scv, &so, w) || !r.fileName(so, "icon", &scs->icon, w) || !r.fileName(so, "image", &scs->image, w)
            || !r.array(so, "colors", 64, &colors, w))
            return false;
        // Together with the limit passed to array(), this admits 2 to 64 colours. Since colors is
        // a required member, a section without it is refused earlier.
        if (colors.size() < 2)
            return r.fail(w, QMachineDescription::tr("servono almeno due colori"));
        for (const QJsonValue &c : colors) {
            QRgb x = 0;
            if (!r.rgbValue(c, &x, w + QStringLiteral(".colors")))
                return false;
            scs->colors.append(x);
        }
    }
    return true;
}

// Fills a newly constructed *cfg from one entry of the list. Picture and file paths are stored
// with machineFolder in front; cfgPath and cfgVersion are stored as given and describe the list
// file itself. Uniqueness of the name is checked by the caller, which sees all entries.
bool readConfiguration(Reader &r, const QJsonValue &v, const QString &machineFolder, const QString &cfgPath,
                       const QString &cfgVersion, QMachineCfg *cfg, const QString &where)
{
    QJsonObject o;
    if (!r.object(v, &o, where) || !r.text(o, "name", &cfg->m_strNameCfg, where, true)
        || !r.text(o, "description", &cfg->m_strDescription, where) || !r.text(o, "features", &cfg->m_strFeatures, where)
        || !r.integer(o, "feeds", 1, 64, &cfg->m_nFeeds, where)
        || !r.boolean(o, "variableFeeds", &cfg->m_bCaduteVariabili, where))
        return false;
    // The configuration name becomes a folder of the machine.
    if (!QOrvandoCom::isSafePathName(cfg->m_strNameCfg))
        return r.fail(where, QMachineDescription::tr("il nome non è un semplice nome di cartella"));
    QString image;
    if (!r.fileName(o, "image", &image, where))
        return false;
    // An empty name stays empty instead of turning into the bare folder path. Otherwise
    // LIN7-8-4/config.png becomes the machine folder, a slash and that text; whether the picture
    // exists is not tested here.
    cfg->m_strImage = image.isEmpty() ? QString() : machineFolder + QLatin1Char('/') + image;

    const QJsonValue lv = o.value(QStringLiteral("feedLabels"));
    if (!lv.isUndefined()) {
        QJsonObject lo;
        if (!r.object(lv, &lo, where + QStringLiteral(".feedLabels")))
            return false;
        if (lo.size() > 64)
            return r.fail(where, QMachineDescription::tr("troppe voci in \"%1\"").arg(QLatin1String("feedLabels")));
        for (auto it = lo.begin(); it != lo.end(); ++it) {
            bool ok = false;
            // The number of feeds is the member's name in the file, so it has to be parsed: "4":
            // [1, 3, 5, 7] stores the four labels under key 4. A key such as "a", "0" or "65"
            // refuses the file.
            const int n = it.key().toInt(&ok);
            if (!ok || n < 1 || n > 64)
                return r.fail(where, QMachineDescription::tr("voce \"%1\" di \"%2\" non valida")
                                         .arg(it.key().left(16), QLatin1String("feedLabels")));
            QVector<int> labels;
            if (!r.intList(it.value(), 64, 0, 9999, &labels, where + QStringLiteral(".feedLabels.") + it.key()))
                return false;
            cfg->m_hashConfigCad.insert(n, labels);
        }
    }

    QJsonArray layout;
    if (!r.array(o, "layout", 32, &layout, where))
        return false;
    // Empty lists are refused at all three levels, here and below for diameters and needles. Each
    // gauge from listFinezze() therefore has at least one diameter, and each diameter at least one
    // needle count.
    if (layout.isEmpty())
        return r.fail(where, QMachineDescription::tr("nessuna finezza"));
    for (int gi = 0; gi < layout.size(); ++gi) {
        const QString gw = where + QStringLiteral(".layout[%1]").arg(gi);
        QJsonObject go;
        int gauge = 0;
        QJsonArray diameters;
        if (!r.object(layout[gi], &go, gw) || !r.integer(go, "gauge", 1, 100, &gauge, gw)
            || !r.array(go, "diameters", 64, &diameters, gw))
            return false;
        // Inserting a gauge a second time would replace all diameters stored under it, so the
        // repetition is refused. One gauge must list all its diameters in a single entry.
        if (cfg->m_layout.contains(gauge))
            return r.fail(gw, twice("gauge", gauge));
        if (diameters.isEmpty())
            return r.fail(gw, QMachineDescription::tr("nessun diametro"));
        // Built up separately and inserted once all diameters of the gauge are checked. Gauge 28
        // with diameter 13 and needles [1152] ends up so that hasLayout(28, 13, 1152) is true.
        QMap<int, QList<int>> byDiameter;
        for (int di = 0; di < diameters.size(); ++di) {
            const QString dw = gw + QStringLiteral(".diameters[%1]").arg(di);
            QJsonObject dobj;
            int diameter = 0;
            QVector<int> needles;
            if (!r.object(diameters[di], &dobj, dw) || !r.integer(dobj, "diameter", 1, 100, &diameter, dw)
                || !r.intList(dobj.value(QStringLiteral("needles")), 16, 1, 9999, &needles, dw))
                return false;
            if (needles.isEmpty())
                return r.fail(dw, QMachineDescription::tr("nessun numero di aghi"));
            if (byDiameter.contains(diameter))
                return r.fail(dw, twice("diameter", diameter));
            // The needle counts keep the order of the file, whereas gauges and diameters are
            // sorted by their maps.
            byDiameter.insert(diameter, QList<int>(needles.begin(), needles.end()));
        }
        cfg->m_layout.insert(gauge, byDiameter);
    }

    QJsonArray files;
    if (!r.array(o, "files", 8, &files, where, false))
        return false;
    for (int fi = 0; fi < files.size(); ++fi) {
        const QString fw = where + QStringLiteral(".files[%1]").arg(fi);
        QJsonObject fo;
        int kind = 0;
        QString path, version;
        if (!r.object(files[fi], &fo, fw) || !r.integer(fo, "kind", 1, 2, &kind, fw) || !r.fileName(fo, "path", &path, fw)
            || !r.text(fo, "version", &version, fw))
            return false;
        // fileName() accepts an empty name, but here it would store the machine folder with a
        // trailing slash as the file's path.
        if (path.isEmpty())
            return r.fail(fw, QMachineDescription::tr("nessun percorso"));
        // The map is keyed by kind, so a later entry of the same kind replaces the earlier one.
        cfg->m_files.insert(kind, qMakePair(machineFolder + QLatin1Char('/') + path, version));
    }
    cfg->m_strCfgFilePath = cfgPath;
    cfg->m_strCfgFileVersion = cfgVersion;
    return true;
}

} // namespace

// Takes paths with forward slashes only, such as Data/machine.json, and has isSafePathName() judge
// each part separately. An empty path is refused, so callers for which a file is optional test for
// that first, as fileName() does.
bool QMachineDescription::isSafeRelativePath(const QString &rel)
{
    // A leading slash would make the path absolute. A backslash separates folders on Windows, yet
    // the split below would leave it inside a part, so it is refused outright.
    if (rel.isEmpty() || rel.startsWith(QLatin1Char('/')) || rel.contains(QLatin1Char('\\')))
        return false;
    const QStringList parts = rel.split(QLatin1Char('/'));
    for (const QString &p : parts)
        if (!QOrvandoCom::isSafePathName(p))
            return false;
    return true;
}

namespace {

// A reason found inside a file's contents, with the file it is in.
bool failInFile(const QString &path, QString *error)
{
    // Turns a reason such as "devices[3]: ..." into one that starts with the file's path. Use it
    // only for reasons that do not name the file yet; those from readJson() already do and would
    // show the path twice.
    if (error && !error->isEmpty())
        *error = QMachineDescription::tr("%1: %2").arg(QDir::toNativeSeparators(path), *error);
    return false;
}

} // namespace

// Reads the whole list or nothing: *machineName and *out are written only after every entry has
// passed. machineName and error may be null, out may not. A non-null *error should be empty on
// entry, as Reader does not replace an existing text.
bool QMachineDescription::readConfigurations(const QString &path, const QString &machineFolder, QString *machineName,
                                             QList<QMachineCfg> *out, QString *error)
{
    QJsonObject root;
    if (!readJson(path, "OrvandoMachineConfigurations", &root, error))
        return false;
    Reader r(error);
    const QString shown = QDir::toNativeSeparators(path);
    QString name;
    if (!r.text(root, "machine", &name, shown, true))
        return false;
    QJsonArray list;
    if (!r.array(root, "configurations", 64, &list, shown))
        return false;
    if (list.isEmpty())
        return r.fail(shown, QMachineDescription::tr("nessuna configurazione"));
    // The version recorded for the configuration file is its format number as text; readJson() has
    // already made sure that the file carries this one.
    const QString version = QString::number(formatVersion);
    QList<QMachineCfg> cfgs;
    QSet<QString> names;
    for (int i = 0; i < list.size(); ++i) {
        QMachineCfg cfg;
        // Places inside an entry start with configurations[i] and lack the path, so failInFile()
        // adds it. The other failures here pass the path as the place and return directly.
        if (!readConfiguration(r, list[i], machineFolder, path, version, &cfg, QStringLiteral("configurations[%1]").arg(i)))
            return failInFile(path, error);
        // The name also serves as a folder name, so two configurations with the same one would
        // share a folder.
        if (names.contains(cfg.m_strNameCfg))
            return r.fail(shown, QMachineDescription::tr("la configurazione \"%1\" compare due volte")
                                     .arg(cfg.m_strNameCfg));
        names.insert(cfg.m_strNameCfg);
        cfgs.append(cfg);
    }
    if (machineName)
        *machineName = name;
    *out = cfgs;
    return true;
}

// Succeeds or fails as a whole, like readConfigurations(): *out is assigned only at the end and
// must not be null, while error may be.
bool QMachineDescription::readMachine(const QString &path, QMachineDescriptionData *out, QString *error)
{
    QJsonObject root;
    if (!readJson(path, "OrvandoMachine", &root, error))
        return false;
    Reader r(error);
    // Takes the partly read values if the body fails, which keeps *out as the caller had it. Being
    // new for each call, it also gives the members absent from the file their initial values
    // instead of those of a machine read before.
    QMachineDescriptionData data;
    if (!readMachineBody(r, root, &data))
        return failInFile(path, error);
    *out = data;
    return true;
}
