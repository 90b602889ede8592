#include "freemodesequence.h"

#include "support/commandlinks.h"
#include "support/demomachine.h"
#include "support/freemodestate.h"
#include "support/projectsreadonce.h"

#include "auxplanes/qprojectcreatesizefreecmd.h"
#include "commands/qprojectfreemodemanager.h"
#include "core/qorvandoprompt.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qautengine.h"
#include "qcommand.h"
#include "qcommanddevice.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicecamfree.h"
#include "qdlgcmddevicefeeder.h"
#include "qdlgcmddeviceguifree.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgfreemodedocimport.h"
#include "qdlgrepositorybrowser.h"
#include "qfreecommandguard.h"
#include "qmatrixpixel.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qnamedplaces.h"
#include "qprojectfreemode.h"
#include "qprojectimage.h"
#include "auxplanes/qrankshift.h"
#include "tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMetaObject>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace testsupport {

namespace {
constexpr int kMotor = 0, kGuide = 2, kClamp = 3;
constexpr int kAccepted = 77;
constexpr int kMaxOps = 24;
// The operations of the first bytes' decoding (an operation byte modulo
// 13); the byte values 243 to 249, which the seeds and the findings kept
// never use as an operation byte, are the later ones: each of those
// decodes as it did before they came.
constexpr int kFirstOps = 13;
constexpr int kLaterOpsFirst = 243;
constexpr int kLaterOpsLast = 249;
enum LaterOp { OpModify = kFirstOps, OpBringGuide, OpDrawingSize, OpNewSizeAdapted, OpCount };
const int kNeedles[] = {64, 96, 128};

// What the move editor asks, in needles: a few needles either way, and
// whole turns of the cylinder (lines).
int g_offset = 2;
// The yarn guide the insert editor lays: its clamp choice and feeder exit.
int g_guideClamp = 2, g_guideFeeder = 0;
// What the program said (messages, questions, advisors) since the last
// operation began: answered with their defaults, named when a rule breaks.
QStringList g_said;

QVariant answerPrompt(const QOrvandoPromptRequest &r)
{
    g_said << r.title + QStringLiteral(": ") + r.text;
    return QVariant();
}

QString listed(const QSet<QString> &s)
{
    QStringList l(s.begin(), s.end());
    l.sort();
    return l.join(QStringLiteral("; "));
}

// The drawing of the project at `needles` needles, with `count` lines at
// `position` inserted (repeating that line) or deleted (negative), and
// elaborated again with its free-mode data cleared, as the size derivation
// leaves it before the carry (as tests/auxplanes/freemodecarryfixture.cpp).
bool regenerate(QProjectChildWindow *w, int needles, int position, int count, QString *why)
{
    QProjectDoc *p = w->projectDoc();
    QMatrixPixel *m = p->refMatrixPixel();
    const int N0 = m->columns();
    const int R0 = m->rows();
    const int N1 = needles;
    const int R1 = R0 + count;
    auto oldLine = [&](int L) {
        return count >= 0 ? (L < position ? L : L < position + count ? position : L - count)
                          : (L < position ? L : L - count);
    };
    QByteArray planes[QMatrixPixel::PlaneCount];
    for (int pl = 0; pl < QMatrixPixel::PlaneCount; ++pl) {
        const QByteArray old = m->planeData(pl);
        if (old.isEmpty())
            continue;
        planes[pl] = QByteArray(qsizetype(N1) * R1, 0);
        for (int L = 0; L < R1; ++L) {
            const int from = qBound(0, oldLine(L), R0 - 1);
            const char *src = old.constData() + qsizetype(R0 - 1 - from) * N0;
            char *dst = planes[pl].data() + qsizetype(R1 - 1 - L) * N1;
            for (int c = 0; c < N1; ++c)
                dst[c] = src[qint64(c) * N0 / N1];
        }
    }
    p->refMachineInfo()->setNeedles(N1);
    if (!m->resizeMatrixPixel(N1, R1)) {
        *why = QStringLiteral("the drawing could not be resized");
        return false;
    }
    for (int pl = 0; pl < QMatrixPixel::PlaneCount; ++pl)
        if (!planes[pl].isEmpty() && !m->setPlaneData(pl, planes[pl])) {
            *why = QStringLiteral("a plane could not be set");
            return false;
        }
    p->refFreeMode()->clearFreeMode();
    p->compileHeader();
    QOrvandoAut aut(w->orvandoDoc());
    if (!aut.projectElaborate(false)) {
        *why = aut.lastError();
        return false;
    }
    return true;
}

void setHooks()
{
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        // A box with no case is known by its text.
        g_said << r.advisor + QLatin1Char(' ') + QString::number(r.caseNo)
                      + (r.caseNo < 0 && !r.message.isEmpty() ? QStringLiteral(": ") + r.message : QString());
        return int(r.defaultButton);
    });
    QOrvandoPrompt::setTestHook(answerPrompt);
    auto edit = [](QDlgCmdDevice &d) {
        if (d.isMoveMode())
            d.setOffset(g_offset);
        else
            d.setField(QStringLiteral("spnValue"), kAccepted);
        return 1;
    };
    QDlgCmdDevice::setTestHook(edit);
    QDlgCmdDeviceMppFree::setTestHook([edit](QDlgCmdDeviceMppFree &d) { return edit(d); });
    QDlgCmdDeviceCamFree::setTestHook([edit](QDlgCmdDeviceCamFree &d) { return edit(d); });
    QDlgCmdDeviceGuiFree::setTestHook([edit](QDlgCmdDeviceGuiFree &d) { return edit(d); });
    QDlgCmdDeviceFeeder::setTestHook([edit](QDlgCmdDeviceFeeder &d) { return edit(d); });
    QDlgCmdFreeGuiInsert::setTestHook([](QDlgCmdFreeGuiInsert &d) {
        d.setCmdInfo(3, kAccepted, 0, g_guideClamp, g_guideFeeder, g_guideFeeder ? kAccepted : 0);
        return 1;
    });
}

void clearHooks()
{
    QOrvandoMessageBox::setTestHook({});
    QDlgCmdDevice::setTestHook({});
    QDlgCmdDeviceMppFree::setTestHook({});
    QDlgCmdDeviceCamFree::setTestHook({});
    QDlgCmdDeviceGuiFree::setTestHook({});
    QDlgCmdDeviceFeeder::setTestHook({});
    QDlgCmdFreeGuiInsert::setTestHook({});
    QDlgFreeModeDocExport::setTestHook({});
    QDlgFreeModeDocImport::setTestHook({});
    QDlgRepositoryBrowser::setTestHook({});
    QOrvandoPrompt::setTestHook({});
}

// The demo machine's configuration takes the small cylinders the
// sequences play on (the needle counts a new size goes to), as it takes
// its real ones: a new size is derived as the project window derives it.
bool smallCylinders(QString *error)
{
    QFile file(machinePath() + QStringLiteral("/Data/configurations.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the machine's configurations do not open");
        return false;
    }
    QJsonObject top = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray configurations = top.value(QStringLiteral("configurations")).toArray();
    bool added = false;
    for (int c = 0; c < configurations.size(); ++c) {
        QJsonObject cfg = configurations[c].toObject();
        QJsonArray layout = cfg.value(QStringLiteral("layout")).toArray();
        for (int g = 0; g < layout.size(); ++g) {
            QJsonObject gauge = layout[g].toObject();
            QJsonArray diameters = gauge.value(QStringLiteral("diameters")).toArray();
            for (int d = 0; d < diameters.size(); ++d) {
                QJsonObject diameter = diameters[d].toObject();
                if (diameter.value(QStringLiteral("diameter")).toInt() != 13)
                    continue;
                QJsonArray needles = diameter.value(QStringLiteral("needles")).toArray();
                for (int n : kNeedles)
                    if (!needles.contains(n))
                        needles.append(n);
                diameter.insert(QStringLiteral("needles"), needles);
                diameters[d] = diameter;
                added = true;
            }
            gauge.insert(QStringLiteral("diameters"), diameters);
            layout[g] = gauge;
        }
        cfg.insert(QStringLiteral("layout"), layout);
        configurations[c] = cfg;
    }
    top.insert(QStringLiteral("configurations"), configurations);
    if (!added || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(QJsonDocument(top).toJson()) < 0) {
        *error = QStringLiteral("the machine's configurations do not take the small cylinders");
        return false;
    }
    return true;
}

struct Placed
{
    int type;
    QPoint at;
};

QList<Placed> pointsOf(const QCommand &c, int type)
{
    QList<Placed> out;
    for (const auto &ln : c.listCommandPoint(type))
        out.append({type, QPoint(ln.second, ln.first)});
    return out;
}

QList<Placed> feedersOf(const QCommand &c)
{
    QList<Placed> out;
    for (int t : c.listCommandFeedersId())
        for (const auto &ln : c.listCommandFeeder(t))
            out.append({t, QPoint(ln.second, ln.first)});
    return out;
}
} // namespace

struct FreeModeSequence::Bytes
{
    const QByteArray &data;
    int at = 0;
    bool done() const { return at >= data.size(); }
    // The next byte taken modulo n (0 past the end).
    int take(int n)
    {
        if (n <= 1)
            return 0;
        const int b = at < data.size() ? uchar(data[at]) : 0;
        ++at;
        return b % n;
    }
    // The operation a byte names.
    int operation()
    {
        const int b = take(256);
        return b >= kLaterOpsFirst && b <= kLaterOpsLast ? kFirstOps + (b - kLaterOpsFirst) % (OpCount - kFirstOps)
                                                          : b % kFirstOps;
    }
    // A number 0..n-1 from two bytes, for needles and lines.
    int wide(int n)
    {
        const int hi = take(256), lo = take(256);
        return n <= 1 ? 0 : ((hi << 8) | lo) % n;
    }
};

struct FreeModeSequence::Start
{
    QProjectDoc project;
    QProjectDoc work;
};

namespace {
// The program's settings (QOrvandoRegistry's two stores), which a window
// writes as it works (folders, recent files): put back for each sequence
// as they were when the fixture was made.
const char *const kSettingsOrg = "Tavesi S.p.A.";
const char *const kSettingsApps[] = {"Orvando", "OrvandoEnv"};

QList<QMap<QString, QVariant>> settingsNow()
{
    QList<QMap<QString, QVariant>> out;
    for (const char *app : kSettingsApps) {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kSettingsOrg), QLatin1String(app));
        QMap<QString, QVariant> values;
        for (const QString &key : s.allKeys())
            values.insert(key, s.value(key));
        out << values;
    }
    return out;
}

bool putSettingsBack(const QList<QMap<QString, QVariant>> &kept)
{
    if (settingsNow() == kept)
        return true;
    int i = 0;
    for (const char *app : kSettingsApps) {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kSettingsOrg), QLatin1String(app));
        s.clear();
        const QMap<QString, QVariant> &values = kept.value(i++);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s.setValue(it.key(), it.value());
        s.sync();
        if (s.status() != QSettings::NoError)
            return false;
    }
    return settingsNow() == kept;
}
} // namespace

FreeModeSequence::FreeModeSequence(Pace pace, Opening opening)
    : m_pace(pace), m_opening(opening)
{
    m_dir.reset(new QTemporaryDir);
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    if (!setUpDemoMachine(&m_error))
        return;
    if (!smallCylinders(&m_error))
        return;
    if (!prepareFixture() && m_error.isEmpty())
        m_error = QStringLiteral("the project could not be made");
    m_settings = settingsNow();
}

FreeModeSequence::~FreeModeSequence()
{
    m_pMain.reset();
    m_scene.reset();
    clearHooks();
}

bool FreeModeSequence::ready(QString *error) const
{
    if (error)
        *error = m_error;
    return m_error.isEmpty();
}

QProjectDoc *FreeModeSequence::work() const
{
    return m_w->workProjectDoc();
}

QProjectDoc *FreeModeSequence::project() const
{
    return m_w->projectDoc();
}

// The demo derived to 64 needles, its drawing cut to 12 steps, a clamp and
// an Ultrafeeder exit on every yarn guide, elaborated; kept in a file that
// each sequence opens afresh.
bool FreeModeSequence::prepareFixture()
{
    m_scene.reset(new QGraphicsScene);
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1000, 700);
    m_w = hostedProjectWindow(m_pMain.get(), m_scene.get());
    if (!m_w->loadFile(machinePath() + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv"))) {
        m_error = QStringLiteral("the demo project does not open");
        return false;
    }
    m_feeds = project()->projectFeeds();
    const int rows = project()->getHeight();
    const int keep = 12 * m_feeds;
    if (!regenerate(m_w, kNeedles[0], keep, keep - rows, &m_error))
        return false;
    if (!clampsAndFeedersOnEveryGuide(m_w)) {
        m_error = QStringLiteral("the clamps and feeders could not be elaborated");
        return false;
    }
    *project()->refFreeMode() = QProjectFreeMode();
    m_fixture = m_dir->filePath(QStringLiteral("fixture.orv"));
    if (!QOrvandoDoc::saveProjectFile(m_fixture, *project(), &m_error))
        return false;
    m_pMain.reset();
    m_w = nullptr;
    return keepFixture(m_fixture);
}

// Reading the fixture's file was most of a short sequence's time under the
// sanitizers (its commands a field at a time through the inflater, every
// comparison traced for the fuzzer): the file is read once, and each
// sequence's new window is handed a copy of what that read gave, for the
// copy the sequence opens (the same bytes). The window, its views and all
// it builds from the project are still made afresh for each sequence, and
// sameStart() holds each sequence's start to the first one's.
bool FreeModeSequence::keepFixture(const QString &fixture)
{
    if (m_opening != FixtureReadOnce)
        return true;
    if (!m_reads)
        m_reads.reset(new ProjectsReadOnce);
    if (!m_reads->keep(fixture)) {
        m_error = QStringLiteral("the fixture %1 cannot be read").arg(fixture);
        return false;
    }
    return true;
}

bool FreeModeSequence::open(const QString &fixture)
{
    m_pMain.reset();
    if (!putSettingsBack(m_settings))
        return fail(QStringLiteral("the program's settings cannot be put back"));
    m_scene.reset(new QGraphicsScene);
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1000, 700);
    m_w = hostedProjectWindow(m_pMain.get(), m_scene.get());
    // A copy of its own, which the save writes.
    m_file = m_dir->filePath(QStringLiteral("progetto.orv"));
    QFile::remove(m_file);
    const bool loaded = QFile::copy(fixture, m_file) && m_w->loadFile(m_file);
    if (!loaded)
        return fail(QStringLiteral("the fixture does not open"));
    const QString archive = m_dir->filePath(QStringLiteral("archivio"));
    QDir(archive).removeRecursively();
    QDir().mkpath(archive);
    project()->setProjArchDir(archive);
    m_derived = 0;
    m_w->snapshotFreeModeDoc();
    if (!m_w->enterFreeMode(false, true))
        return fail(QStringLiteral("free-command mode does not start"));
    if (!m_w->commitFreeMode())
        return fail(QStringLiteral("free-command mode's OK refuses the fixture: ")
                    + QAutEngine::freeCommandFaults(*work()).join(QStringLiteral("; ")));
    return sameStart(fixture);
}

bool FreeModeSequence::fail(const QString &why)
{
    if (m_failure.isEmpty()) {
        m_failure = why;
        if (!g_said.isEmpty())
            m_failure += QStringLiteral("\nthe program said: ") + g_said.join(QStringLiteral(" | "));
    }
    return false;
}

bool FreeModeSequence::play(const QByteArray &bytes, QString *failure)
{
    m_log.clear();
    m_failure.clear();
    m_importFirst = m_importLast = -1;
    m_importLines.clear();
    m_readBackDue = false;
    // What the editors enter, as before the first sequence: no sequence
    // plays with what the one before left there.
    g_offset = 2;
    g_guideClamp = 2;
    g_guideFeeder = 0;
    g_said.clear();
    bool ok = m_error.isEmpty() ? true : fail(m_error);
    if (ok) {
        setHooks();
        ok = open(m_fixture);
        Bytes in{bytes};
        for (int n = 0; ok && n < kMaxOps && !in.done(); ++n)
            ok = step(in);
        // The checks left for the end.
        if (ok && m_readBackDue) {
            m_log << QStringLiteral("(end) save and read back");
            ok = savedAndReadBack();
        }
        clearHooks();
    }
    m_pMain.reset();
    m_scene.reset();
    QCoreApplication::sendPostedEvents();
    m_w = nullptr;
    if (!ok && failure)
        *failure = m_failure + QStringLiteral("\nafter:\n  ") + m_log.join(QStringLiteral("\n  "));
    return ok;
}

namespace {

// The drawing's ranks inserted or deleted as the main window's resize does
// for the rank tool, before the tool hands the change to the project
// window (changeDimensions): the engine's planes, the rulers and the side
// columns.
bool resizeDrawing(QProjectChildWindow *w, int height, int row, int count, int operation)
{
    QProjectDoc *p = w->projectDoc();
    QProjectImage *image = w->projectImage();
    if (!p || !image)
        return false;
    const int colours[4] = {0, 0, 0, 0};
    quint32 result = 0;
    if (ToolsResizeDocument(image->toolsDoc(), p->getWidth(), height, row, count, operation, false, image->arPlane,
                            colours, false, true, false, &result)
        != 0)
        return false;
    image->importImagePlane();
    w->setRulersRange(p->getWidth(), height, int(result));
    w->resizeSchemeView(height, row, false, true);
    w->resizeSkelView(height, row, false, true);
    w->resizeScsView(height, row, false, true);
    return true;
}

QString said()
{
    return g_said.isEmpty() ? QStringLiteral("nothing") : g_said.join(QStringLiteral(" | "));
}

const QCommandDevice *commandAt(const QCommand &set, bool feeder, int type, QPoint at)
{
    return feeder ? set.refCommandFeeder(type, at.x(), at.y()) : set.refCommandPoint(type, at.x(), at.y());
}

// Every field of a command but the places it names.
QString withoutNamedPlaces(const QCommandDevice &d, bool feeder, int type)
{
    QCommandDevice c(d);
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(d, feeder, type))
        QNamedPlaces::clear(c, p.field);
    return wholeKey(c);
}

// The user's commands of a state and its records.
FreeState editsOf(const FreeState &s)
{
    FreeState out(s);
    out.commands.clearCommands();
    for (const auto &entry : placedCommands(s.commands)) {
        const CommandPlace &w = entry.first;
        if (entry.second->userFlag != 2)
            continue;
        auto *copy = new QCommandDevice(*entry.second);
        if (w.feeder)
            out.commands.insertCommandFeeder(w.type, w.needle, w.line, copy);
        else
            out.commands.insertCommandPoint(w.type, w.needle, w.line, copy);
    }
    return out;
}

// Whether two states hold the same commands and records, field by field.
QString sameState(const FreeState &a, const FreeState &b)
{
    const QString apart = changedApart(a, b, [](QPoint) { return false; }, [](QPoint) { return false; });
    if (!apart.isEmpty())
        return apart;
    return a.setup == b.setup ? QString() : QStringLiteral("the yarn-guide set-up differs");
}

// The fields an import writes anew on each command it brings: its line,
// its free-mode marks and the places it names (which follow the line or
// are named no more).
const QStringList kImportWrites = {
    QStringLiteral("line"), QStringLiteral("userFlag"), QStringLiteral("change"), QStringLiteral("refLine"),
    QStringLiteral("refNeedle"), QStringLiteral("refLine2"), QStringLiteral("refNeedle2"),
    QStringLiteral("formerLine"), QStringLiteral("formerNeedle"), QStringLiteral("linkLine"),
    QStringLiteral("linkNeedle"), QStringLiteral("nextLine"), QStringLiteral("nextNeedle"),
    QStringLiteral("masterLine"), QStringLiteral("masterNeedle"), QStringLiteral("slaveMasterLine"),
    QStringLiteral("slaveMasterNeedle"), QStringLiteral("line2"), QStringLiteral("line3"),
    QStringLiteral("hasSlavePos2"), QStringLiteral("slaveLine2"), QStringLiteral("slaveNeedle2"),
    QStringLiteral("clampOpen"), QStringLiteral("clampClose"), QStringLiteral("feederExit"),
    QStringLiteral("motorEntry"), QStringLiteral("motorExit"), QStringLiteral("slaveClampOpen"),
    QStringLiteral("slaveClampClose"), QStringLiteral("slaveFeederExit"), QStringLiteral("option101")};

// The places a set's commands name.
const QStringList kNamedPlaceFields = {
    QStringLiteral("linkLine"), QStringLiteral("linkNeedle"), QStringLiteral("nextLine"),
    QStringLiteral("nextNeedle"), QStringLiteral("masterLine"), QStringLiteral("masterNeedle"),
    QStringLiteral("slaveMasterLine"), QStringLiteral("slaveMasterNeedle"), QStringLiteral("clampOpen"),
    QStringLiteral("clampClose"), QStringLiteral("feederExit"), QStringLiteral("motorEntry"),
    QStringLiteral("motorExit"), QStringLiteral("slaveClampOpen"), QStringLiteral("slaveClampClose"),
    QStringLiteral("slaveFeederExit")};

QStringList recordsOn(const FreeState &s, const QSet<int> &lines)
{
    QStringList out;
    out << linesContent(s.moved, lines) << QStringLiteral("--") << linesContent(s.deleted, lines)
        << QStringLiteral("--") << linesContent(s.modified, lines);
    return out;
}

QString listDiff(const QStringList &expected, const QStringList &is)
{
    QStringList lost, added;
    for (const QString &e : expected)
        if (!is.contains(e))
            lost << e;
    for (const QString &e : is)
        if (!expected.contains(e))
            added << e;
    return QStringLiteral("missing: %1\n  not expected: %2")
        .arg(lost.join(QStringLiteral("\n    ")), added.join(QStringLiteral("\n    ")));
}

} // namespace

// Each sequence on a fixture starts from the state the first one started
// from: the project and its work copy whole, field by field.
bool FreeModeSequence::sameStart(const QString &fixture)
{
    std::shared_ptr<Start> &start = m_starts[fixture];
    if (!start) {
        start = std::make_shared<Start>();
        start->project = *project();
        start->work = *work();
        return true;
    }
    if (!(*project() == start->project) || !(*work() == start->work)) {
        const QString differs = sameState(FreeState::ofWork(start->work), FreeState::ofWork(*work()));
        return fail(QStringLiteral("the sequence does not start from the state the first one on %1 started from%2")
                        .arg(fixture, differs.isEmpty() ? QString() : QStringLiteral(":\n  ") + differs));
    }
    return true;
}

bool FreeModeSequence::readBack(const QString &file)
{
    QString why;
    QProjectDoc reread;
    if (!QOrvandoDoc::loadProjectFile(file, reread, &why))
        return fail(QStringLiteral("the file does not read back: ") + why);
    const QProjectFreeMode &is = *reread.refFreeMode();
    const QProjectFreeMode &was = *project()->refFreeMode();
    if (!(is == was)) {
        const QString state = sameState(FreeState::ofCommitted(was), FreeState::ofCommitted(is));
        return fail(QStringLiteral("the free-mode data read back differ from the committed ones%1")
                        .arg(state.isEmpty() ? QString() : QStringLiteral(":\n  ") + state));
    }
    m_readBackDue = false;
    return true;
}

bool FreeModeSequence::savedAndReadBack()
{
    // A project opened from outside the projects folder is saved with a
    // name: the same one.
    const QString file = project()->getPathFileName().isEmpty() ? m_file : project()->getPathFileName();
    QOrvandoPrompt::setTestHook([file](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(file) : answerPrompt(r);
    });
    const bool saved = m_w->save();
    QOrvandoPrompt::setTestHook(answerPrompt);
    if (!saved)
        return fail(QStringLiteral("the save fails"));
    return readBack(file);
}

bool FreeModeSequence::reenter()
{
    m_w->snapshotFreeModeDoc();
    if (!m_w->enterFreeMode(false, true))
        return fail(QStringLiteral("free-command mode does not start again"));
    // The work copy is the committed data.
    const QString differs = sameState(FreeState::ofCommitted(*project()->refFreeMode()), FreeState::ofWork(*work()));
    if (!differs.isEmpty())
        return fail(QStringLiteral("entered again, the work copy is not the committed data:\n  ") + differs);
    if (!m_w->commitFreeMode())
        return fail(QStringLiteral("free-command mode's OK refuses what it took before: ")
                    + QAutEngine::freeCommandFaults(*work()).join(QStringLiteral("; ")));
    return true;
}

bool FreeModeSequence::leaveForCarry()
{
    // What the OK refuses cannot be carried: the faults were found before.
    if (!m_w->commitFreeMode())
        return fail(QStringLiteral("free-command mode's OK refuses before the carry: ")
                    + QAutEngine::freeCommandFaults(*work()).join(QStringLiteral("; ")));
    m_w->exitFreeMode();
    return true;
}

QString FreeModeSequence::nextDerivedFile()
{
    // A new size is never written under the project's own name.
    return m_dir->filePath(QStringLiteral("progetto-%1.orv").arg(++m_derived % 2));
}

// kind: 0 a new size (needles, adapted ranks or not), 1 the drawing's size
// ("Dimensione disegno": count ranks more, or fewer when negative), 2 and 3
// ranks inserted or deleted with the rank tool (count at position).
bool FreeModeSequence::derive(int kind, int needles, int position, int count, bool adaptRanks)
{
    QProjectDoc *p = project();
    const int F = m_feeds;
    const int h0 = p->getHeight();
    const int N0 = p->projectNeedles();
    const int diameter = p->refMachineInfo()->getDiameter();
    const QProjectFreeMode source(*p->refFreeMode());
    // Ranks change with the derivation only in a protected project (or one
    // under SCS control): protected as the user protects it.
    if (!p->modeScsCtrlOrProtected())
        p->setProtectedMode(true);
    const QString target = nextDerivedFile();
    QFile::remove(target);
    QOrvandoPrompt::setTestHook([target](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(target) : answerPrompt(r);
    });
    m_w->snapshotSourceDoc();
    bool done = false;
    if (kind == 0) {
        done = m_w->createNewSize(QStringLiteral("progetto"), diameter, needles, adaptRanks);
    } else if (kind == 1) {
        done = m_w->changeDimensions(h0, 1, 0, count, 0);
    } else {
        const bool insert = kind == 2;
        // The engine's row of the clicked rank, counted from the top.
        const int t = h0 - position;
        const bool resized = insert ? resizeDrawing(m_w, h0 + count, t, count, TOOLS_RESIZE_INSERT_COPY)
                                    : resizeDrawing(m_w, h0 - count, t - count, count, TOOLS_RESIZE_DELETE);
        if (!resized) {
            QOrvandoPrompt::setTestHook(answerPrompt);
            return fail(QStringLiteral("the drawing's ranks could not be changed"));
        }
        done = m_w->changeDimensions(h0, kind, position, count, 0);
    }
    QOrvandoPrompt::setTestHook(answerPrompt);
    if (!done && kind == 3 && said().contains(QStringLiteral("eliminazione rifiutata"))) {
        // Ranks that carry a strip command or a zone's start are not
        // deleted: the program says so, and the project stays as it was.
        m_log.last() += QStringLiteral(": refused");
        if (p->getHeight() != h0 || p->projectNeedles() != N0)
            return fail(QStringLiteral("the deletion is refused, yet the drawing is %1 x %2")
                            .arg(p->projectNeedles())
                            .arg(p->getHeight()));
        const QString changed =
            sameState(FreeState::ofCommitted(source), FreeState::ofCommitted(*p->refFreeMode()));
        if (!changed.isEmpty())
            return fail(QStringLiteral("the deletion is refused, yet the free-mode data changed:\n  ") + changed);
        if (QFileInfo::exists(target))
            return fail(QStringLiteral("the deletion is refused, yet %1 was written").arg(target));
        return reenter();
    }
    if (!done)
        return fail(QStringLiteral("the derivation failed; the program said: ") + said());
    m_file = target;
    if (p->getPathFileName() != target)
        return fail(QStringLiteral("the derived project is not %1 but %2").arg(target, p->getPathFileName()));
    // The carry by its own map.
    const int h1 = p->getHeight();
    if (kind == 1 && h1 == h0)
        return fail(QStringLiteral("the drawing kept its %1 ranks").arg(h0));
    QFreeCarryMap map;
    if (kind >= 2) {
        const QRankShift shift(kind == 2, position, count, 0, F, p->getCaricoLines(), p->getCaricoSize());
        map = QFreeCarryMap::resize(N0, shift);
    } else {
        map = QFreeCarryMap::newSize(N0, kind == 0 ? p->projectNeedles() : N0,
                                     QFreeCarryMap::stretch(h0, h1, F, p->getCaricoSize()));
    }
    m_log.last() += QStringLiteral(": %1 x %2 -> %3 x %4, %5 carry notes")
                        .arg(N0)
                        .arg(h0)
                        .arg(p->projectNeedles())
                        .arg(h1)
                        .arg(p->refFreeMode()->carryNotes.size());
    const QString carried = carriedByMap(source, *p->refFreeMode(), map);
    if (!carried.isEmpty())
        return fail(QStringLiteral("the carry does not follow its map:\n  ") + carried);
    // The derivation wrote the derived file.
    if (m_pace == EveryOperation && !readBack(target))
        return false;
    m_readBackDue = m_pace != EveryOperation;
    return reenter();
}

bool FreeModeSequence::step(Bytes &in)
{
    QProjectFreeModeManager *manager = m_w->freeModeManager();
    const int F = m_feeds;
    g_said.clear();
    // Free mode is left only inside an operation that comes back to it.
    if (!m_w->isFreeModeActive())
        return fail(QStringLiteral("free-command mode is not active"));
    const int W = work()->projectNeedles();
    const int E = work()->projectElaLines();
    const int T = work()->projectElaSteps();
    const QCommand &C = *work()->refCommands();

    // What holds before.
    const QStringList faults0 = QAutEngine::freeCommandFaults(*work());
    const QStringList faultKeys0 = QFreeCommandGuard::faultKeys(*work());
    const QStringList bad0 = badLinks(*work()->refCommands());
    const FreeState state0 = FreeState::ofWork(*work());
    const FreeState committed0 = FreeState::ofCommitted(*project()->refFreeMode());

    // Outside the places the operation names nothing changed but what named
    // them; nothing at all when it names none.
    auto apart = [&](const QSet<QPoint> &named, const QSet<QPoint> &filled) -> bool {
        const QString changed = changedApart(state0, FreeState::ofWork(*work()), named, filled);
        if (!changed.isEmpty())
            return fail(QStringLiteral("changed where the operation did not act:\n  ") + changed);
        return true;
    };
    auto setupKept = [&]() -> bool {
        if (!(*work()->refProjectGuiSetup() == state0.setup))
            return fail(QStringLiteral("the yarn-guide set-up changed"));
        return true;
    };
    // Nothing changed: what the program refused, it said why.
    auto refused = [&](const QString &what) -> bool {
        const QString changed = sameState(state0, FreeState::ofWork(*work()));
        if (!changed.isEmpty())
            return fail(what + QStringLiteral(" is refused, yet the work copy changed:\n  ") + changed);
        if (g_said.isEmpty())
            return fail(what + QStringLiteral(" did nothing and said nothing"));
        return true;
    };
    auto placesOf = [](const QCmdChangePointList &l) {
        QSet<QPoint> out;
        for (const QCmdChangePoint &c : l)
            out << c.second;
        return out;
    };
    auto recordsKeptAt = [&](QPoint at) -> bool {
        const FreeState now = FreeState::ofWork(*work());
        const QSet<int> line{at.y()};
        auto on = [at](const QCommand &set) {
            QStringList out;
            for (const auto &[w, d] : placedCommands(set))
                if (w.at() == at)
                    out << w.text() + QLatin1Char(' ') + wholeKey(*d);
            return out;
        };
        if (on(now.moved) != on(state0.moved) || on(now.deleted) != on(state0.deleted)
            || on(now.modified) != on(state0.modified))
            return fail(QStringLiteral("the records at (%1, %2) changed").arg(at.x()).arg(at.y()));
        return true;
    };
    // A command the user moved: the one that stood at `from`, at `to`, and
    // its record.
    auto movedWhole = [&](bool feeder, int type, QPoint from, QPoint to, bool record) -> bool {
        const QCommandDevice *was = commandAt(state0.commands, feeder, type, from);
        const QCommandDevice *is = commandAt(*work()->refCommands(), feeder, type, to);
        if (commandAt(*work()->refCommands(), feeder, type, from))
            return fail(QStringLiteral("a command still stands where it was moved from"));
        if (!is)
            return fail(QStringLiteral("no command stands at (%1, %2), where it was moved").arg(to.x()).arg(to.y()));
        QCommandDevice expected(*was);
        expected.needle = to.x();
        expected.line = to.y();
        expected.userFlag = 2;
        if (record) {
            expected.change = 2;
            expected.formerNeedle = from.x();
            expected.formerLine = from.y();
        }
        if (withoutNamedPlaces(expected, feeder, type) != withoutNamedPlaces(*is, feeder, type))
            return fail(QStringLiteral("the moved command is not the one moved: ") + fieldDiff(expected, *is));
        const QCommandDevice *r = commandAt(work()->refFreeMode()->movedGenerated, feeder, type, from);
        if (record && (!r || wholeKey(*r) != wholeKey(*was)))
            return fail(QStringLiteral("the moved generated command has no record at (%1, %2)").arg(from.x()).arg(from.y()));
        return record || recordsKeptAt(from);
    };
    // A command deleted, and its record when it was not laid in free mode.
    auto deletedWhole = [&](bool feeder, int type, QPoint at) -> bool {
        const QCommandDevice *was = commandAt(state0.commands, feeder, type, at);
        if (!was)
            return true;
        if (commandAt(*work()->refCommands(), feeder, type, at))
            return fail(QStringLiteral("the deleted %1 is still there").arg(CommandPlace{feeder, type, at.x(), at.y()}.text()));
        if (was->userFlag == 2 && was->change == 1)
            return recordsKeptAt(at);
        const QCommandDevice *r = commandAt(work()->refFreeMode()->deletedGenerated, feeder, type, at);
        if (!r || withoutNamedPlaces(*r, feeder, type) != withoutNamedPlaces(*was, feeder, type))
            return fail(QStringLiteral("the deleted %1 has no record of it").arg(CommandPlace{feeder, type, at.x(), at.y()}.text())
                        + (r ? QStringLiteral(": ") + fieldDiff(*was, *r) : QString()));
        return true;
    };

    bool lineMap = false; // the operation moves lines: faults compared by kind
    const int op = in.operation();
    switch (op) {
    case 0: { // lay a point
        const int type = QList<int>{kMotor, kGuide, kClamp}[in.take(3)];
        const QPoint at(in.wide(W), in.wide(E));
        QCmdChangePointList removed, laid;
        if (type == kGuide) {
            g_guideClamp = in.take(3);
            g_guideFeeder = in.take(2);
            laid = m_w->insertGuiFreeFreeMode(type, at, removed);
        } else {
            laid = m_w->insertCommandPointFreeMode(type, at);
        }
        m_log << QStringLiteral("lay point %1 at (%2, %3)%4: %5 laid, %6 removed")
                     .arg(type).arg(at.x()).arg(at.y())
                     .arg(type == kGuide ? QStringLiteral(" clamp %1 feeder %2").arg(g_guideClamp).arg(g_guideFeeder)
                                         : QString())
                     .arg(laid.size()).arg(removed.size());
        // A place taken is refused: what stands there stays.
        if (commandAt(state0.commands, false, type, at)) {
            if (!refused(QStringLiteral("a lay on a place taken")))
                return false;
            break;
        }
        const QCommandDevice *d = C.refCommandPoint(type, at.x(), at.y());
        if (laid.isEmpty() || !d)
            return fail(QStringLiteral("nothing was laid; the program said: ") + said());
        if (d->userFlag != 2 || d->change != 1 || d->value != kAccepted
            || (type == kGuide && (d->number != 3 || d->side != 0 || d->feed != at.y() % F + 1)))
            return fail(QStringLiteral("the laid command is not the one entered: ") + wholeKey(*d));
        for (const QCmdChangePoint &c : std::as_const(laid)) {
            const QCommandDevice *x = commandAt(C, c.first.first == 6, c.first.second, c.second);
            if (!x)
                return fail(QStringLiteral("the %1 %2 reported at (%3, %4) is not there")
                                .arg(c.first.first).arg(c.first.second).arg(c.second.x()).arg(c.second.y()));
            if (c.second != at && (x->masterNeedle != at.x() || x->masterLine != at.y()))
                return fail(QStringLiteral("a command laid with the guide does not name it: ") + wholeKey(*x));
            if (!recordsKeptAt(c.second))
                return false;
        }
        if (!apart(placesOf(laid) + placesOf(removed) + QSet<QPoint>{at}, placesOf(laid))
            || (type != kGuide && !setupKept()))
            return false;
        break;
    }
    case 1:
    case 2: { // move or delete a point
        const int type = QList<int>{kMotor, kGuide, kClamp}[in.take(3)];
        const QList<Placed> all = pointsOf(C, type);
        if (all.isEmpty())
            return true;
        const QPoint at = all[in.wide(all.size())].at;
        QCmdChangePointList removed, changed;
        const int offsets[] = {1, -1, 2, -3, 5, W, -W, 2 * W, F * W};
        g_offset = offsets[in.take(9)];
        const QCommandDevice was(*C.refCommandPoint(type, at.x(), at.y()));
        if (op == 1)
            changed = m_w->moveCommandPointFreeMode(type, at, removed);
        else
            changed = m_w->deleteCommandPointFreeMode(type, at);
        m_log << QStringLiteral("%1 point %2 at (%3, %4)%5: %6 changed, %7 removed")
                     .arg(op == 1 ? QStringLiteral("move") : QStringLiteral("delete"))
                     .arg(type).arg(at.x()).arg(at.y())
                     .arg(op == 1 ? QStringLiteral(" by %1").arg(g_offset) : QString())
                     .arg(changed.size()).arg(removed.size());
        if (op == 1) {
            // The move editor moves clamps and stitch-motor points; a guide
            // is brought with the insert editor.
            if (type == kGuide) {
                const QString same = sameState(state0, FreeState::ofWork(*work()));
                if (!same.isEmpty())
                    return fail(QStringLiteral("a yarn guide's move changed the work copy:\n  ") + same);
                break;
            }
            const QPoint to = shiftedPlace(at, g_offset, W, F);
            if (to.y() < 0 || to.y() >= E) {
                if (!refused(QStringLiteral("a move off the drawing")))
                    return false;
                break;
            }
            if (commandAt(state0.commands, false, type, to)) {
                if (!refused(QStringLiteral("a move onto a place taken")))
                    return false;
                break;
            }
            const bool record = was.userFlag != 2 || (type == kMotor && was.change == 3);
            if (changed != QCmdChangePointList{QCmdChangePoint(qMakePair(1, type), to)})
                return fail(QStringLiteral("the move reports other places than (%1, %2)").arg(to.x()).arg(to.y()));
            if (!movedWhole(false, type, at, to, record) || !apart({at, to}, {to}) || !setupKept())
                return false;
        } else {
            for (const QCmdChangePoint &c : std::as_const(changed))
                if (!deletedWhole(c.first.first == 6, c.first.second, c.second))
                    return false;
            if (!deletedWhole(false, type, at) || !apart(placesOf(changed) + placesOf(removed) + QSet<QPoint>{at}, {})
                || !setupKept())
                return false;
        }
        break;
    }
    case 3:
    case 4: { // move or delete a feeder exit
        const QList<Placed> all = feedersOf(C);
        if (all.isEmpty())
            return true;
        const Placed f = all[in.wide(all.size())];
        QCmdChangePointList removed, changed;
        const int offsets[] = {1, -1, 2, -3, 5, W, -W, 2 * W, F * W};
        g_offset = offsets[in.take(9)];
        const QCommandDevice was(*C.refCommandFeeder(f.type, f.at.x(), f.at.y()));
        if (op == 3)
            changed = m_w->moveCommandFeederFreeMode(f.type, f.at, removed);
        else
            changed = m_w->deleteCommandFeederFreeMode(f.type, f.at);
        m_log << QStringLiteral("%1 feeder %2 at (%3, %4)%5: %6 changed, %7 removed")
                     .arg(op == 3 ? QStringLiteral("move") : QStringLiteral("delete"))
                     .arg(f.type).arg(f.at.x()).arg(f.at.y())
                     .arg(op == 3 ? QStringLiteral(" by %1").arg(g_offset) : QString())
                     .arg(changed.size()).arg(removed.size());
        if (op == 3) {
            const QPoint to = shiftedPlace(f.at, g_offset, W, F);
            if (to.y() < 0 || to.y() >= E) {
                if (!refused(QStringLiteral("a move off the drawing")))
                    return false;
                break;
            }
            if (commandAt(state0.commands, true, f.type, to)) {
                if (!refused(QStringLiteral("a move onto a place taken")))
                    return false;
                break;
            }
            if (changed != QCmdChangePointList{QCmdChangePoint(qMakePair(6, f.type), to)})
                return fail(QStringLiteral("the move reports other places than (%1, %2)").arg(to.x()).arg(to.y()));
            if (!movedWhole(true, f.type, f.at, to, was.userFlag != 2) || !apart({f.at, to}, {to}) || !setupKept())
                return false;
        } else if (!deletedWhole(true, f.type, f.at) || !apart({f.at}, {}) || !setupKept()) {
            return false;
        }
        break;
    }
    case 5: { // export committed steps and import them elsewhere
        const int count = 1 + in.take(3);
        const int from = 1 + in.take(qMax(1, T - count + 1));
        const int into = 1 + in.take(qMax(1, T - count + 1));
        const bool someFeeds = in.take(2);
        const QList<int> feeds = someFeeds ? QList<int>{1, 3} : QList<int>{};
        const QString path = m_dir->filePath(QStringLiteral("passi.ofm"));
        QFile::remove(path);
        QDlgFreeModeDocExport::setTestHook([from, count](QDlgFreeModeDocExport &d) {
            d.setSteps(from, count);
            d.setMemo(QStringLiteral("passi"));
            return 1;
        });
        QOrvandoPrompt::setTestHook([path](const QOrvandoPromptRequest &r) {
            return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(path) : QVariant();
        });
        // What the export takes: the committed steps.
        QSet<int> exported, lines;
        for (int r = 0; r < count * F; ++r)
            if (!someFeeds || feeds.contains(r % F + 1)) {
                exported << (from - 1) * F + r;
                lines << (into - 1) * F + r;
            }
        const QStringList exportedContent = linesContent(project()->refFreeMode()->freeCommands, exported,
                                                         (into - from) * F, kImportWrites);
        const bool exported_ = manager->exportFreeModeDoc();
        const QString dir = QFileInfo(path).absolutePath();
        QDlgRepositoryBrowser::setTestHook([dir, path](QDlgRepositoryBrowser &b) {
            b.browse(dir);
            return b.selectDoc(path) ? 1 : 0;
        });
        QDlgFreeModeDocImport::setTestHook([into, count, feeds](QDlgFreeModeDocImport &d) {
            d.setSteps(into, count);
            d.setFeeds(feeds);
            return 1;
        });
        const bool imported = exported_ && manager->importFreeModeDoc();
        QOrvandoPrompt::setTestHook(answerPrompt);
        m_log << QStringLiteral("export steps %1..%2, import into %3..%4%5: %6")
                     .arg(from).arg(from + count - 1).arg(into).arg(into + count - 1)
                     .arg(someFeeds ? QStringLiteral(" feeds 1, 3") : QString())
                     .arg(imported ? QStringLiteral("imported") : exported_ ? QStringLiteral("refused")
                                                                            : QStringLiteral("not exported"));
        if (!exported_)
            return fail(QStringLiteral("the export fails; the program said: ") + said());
        if (!imported) {
            if (!refused(QStringLiteral("the import")))
                return false;
            break;
        }
        m_importFirst = (into - 1) * F;
        m_importLast = (into - 1 + count) * F - 1;
        m_importLines = lines;
        m_beforeImport = linesContent(state0.commands, lines) + recordsOn(state0, lines);
        const FreeState now = FreeState::ofWork(*work());
        m_afterImport = linesContent(now.commands, lines) + recordsOn(now, lines);
        // Outside its lines nothing changed but the places that named what
        // it replaced.
        auto onLines = [lines](QPoint p) { return lines.contains(p.y()); };
        const QString changed = changedApart(state0, now, onLines, onLines);
        if (!changed.isEmpty())
            return fail(QStringLiteral("the import changed outside its lines:\n  ") + changed);
        // On them, the steps exported, each command the user's, laid.
        for (const auto &[w, d] : placedCommands(now.commands))
            if (lines.contains(w.line) && (d->userFlag != 2 || d->change != 1 || d->getOption(QCommandDevice::OptImported) != 1))
                return fail(QStringLiteral("an imported command is not marked laid and imported: ") + w.text() + QLatin1Char(' ') + wholeKey(*d));
        // The file's yarn-guide set-up is the committed one: when the work
        // copy's differs, the import reconciles the two, and its commands
        // are not the file's alone.
        if (committed0.setup == state0.setup) {
            const QStringList is = linesContent(now.commands, lines, 0, kImportWrites);
            if (is != exportedContent)
                return fail(QStringLiteral("the imported lines are not the steps exported:\n  ") + listDiff(exportedContent, is));
        }
        break;
    }
    case 6: { // undo the import
        if (!manager->canUndoImport())
            return true;
        const QSet<int> lines = m_importLines;
        const bool untouched = linesContent(C, lines) + recordsOn(state0, lines) == m_afterImport;
        const bool undone = manager->restoreSnapshot();
        m_log << QStringLiteral("undo import (lines %1..%2): %3")
                     .arg(m_importFirst).arg(m_importLast).arg(undone ? QStringLiteral("undone") : QStringLiteral("refused"));
        if (!undone)
            return fail(QStringLiteral("the import's undo is refused"));
        const FreeState now = FreeState::ofWork(*work());
        auto onLines = [lines](QPoint p) { return lines.contains(p.y()); };
        // What the import moved in from elsewhere goes, with the records of
        // moves made before it: the records are compared on its lines.
        const QString changed = changedApart(state0, now, onLines, onLines, false);
        if (!changed.isEmpty())
            return fail(QStringLiteral("the undo changed outside the import's lines:\n  ") + changed);
        // Untouched since the import, the lines hold again what they held
        // before it, but for places named there that are empty now.
        if (untouched) {
            auto strip = [](const QStringList &l) {
                QStringList out;
                for (const QString &s : l) {
                    QStringList f = s.split(QLatin1Char(' '));
                    f.erase(std::remove_if(f.begin(), f.end(), [](const QString &x) {
                                return kNamedPlaceFields.contains(x.left(x.indexOf(QLatin1Char('='))));
                            }),
                            f.end());
                    out << f.join(QLatin1Char(' '));
                }
                return out;
            };
            const QStringList expected = strip(m_beforeImport);
            const QStringList is = strip(linesContent(now.commands, lines) + recordsOn(now, lines));
            if (is != expected)
                return fail(QStringLiteral("the undo does not give the lines back as they were:\n  ") + listDiff(expected, is));
        }
        m_importLines.clear();
        break;
    }
    case 7: { // Apply
        QMetaObject::invokeMethod(m_w, "slotApplyDockCommandFreeMode", Qt::DirectConnection);
        m_log << QStringLiteral("Apply");
        // Apply builds the generated commands again from the stitch plane:
        // the user's edits and the records stay, and a generated command
        // built again at its place names the user's commands it named.
        const FreeState now = FreeState::ofWork(*work());
        const QString changed = sameState(editsOf(state0), editsOf(now));
        if (!changed.isEmpty())
            return fail(QStringLiteral("Apply changed the edits:\n  ") + changed);
        for (const auto &entry : placedCommands(state0.commands)) {
            const CommandPlace &w = entry.first;
            const QCommandDevice *is = commandAt(now.commands, w.feeder, w.type, w.at());
            if (entry.second->userFlag == 2 || !is || is->userFlag == 2)
                continue;
            const QList<QNamedPlaces::Place> fields = QNamedPlaces::of(*is, w.feeder, w.type, &now.setup);
            for (const QNamedPlaces::Place &n : QNamedPlaces::of(*entry.second, w.feeder, w.type, &state0.setup)) {
                const QCommandDevice *user = nullptr;
                for (int t : n.feeder ? now.commands.listCommandFeedersId() : QList<int>{n.type})
                    if (!user && (!n.feeder || n.type == QNamedPlaces::AnyFeeder || n.type == t))
                        user = commandAt(now.commands, n.feeder, t, QPoint(n.needle, n.line));
                const bool kept = std::any_of(fields.cbegin(), fields.cend(), [&n](const QNamedPlaces::Place &f) {
                    return f.field == n.field && f.needle == n.needle && f.line == n.line;
                });
                if (user && user->userFlag == 2 && !kept)
                    return fail(QStringLiteral("Apply built %1 again naming no more the user's command at (%2, %3)")
                                    .arg(w.text())
                                    .arg(n.needle)
                                    .arg(n.line));
            }
        }
        break;
    }
    case 8: { // OK
        QMetaObject::invokeMethod(m_w, "slotSaveDockCommandFreeMode", Qt::DirectConnection);
        m_log << QStringLiteral("OK");
        const FreeState now = FreeState::ofWork(*work());
        QString changed = sameState(state0, now);
        if (!changed.isEmpty())
            return fail(QStringLiteral("the OK changed the work copy:\n  ") + changed);
        changed = sameState(now, FreeState::ofCommitted(*project()->refFreeMode()));
        if (!changed.isEmpty())
            return fail(QStringLiteral("the OK did not commit the work copy (faults: %1):\n  ")
                            .arg(QAutEngine::freeCommandFaults(*work()).join(QStringLiteral("; ")))
                        + changed);
        break;
    }
    case 9: { // leave, keeping or not, and come back
        const bool keep = in.take(2);
        m_log << QStringLiteral("leave %1").arg(keep ? QStringLiteral("keeping") : QStringLiteral("without keeping"));
        if (keep && !m_w->commitFreeMode())
            return fail(QStringLiteral("free-command mode's OK refuses at leaving: ")
                        + QAutEngine::freeCommandFaults(*work()).join(QStringLiteral("; ")));
        const FreeState expected = keep ? state0 : committed0;
        m_w->exitFreeMode();
        const QString changed = sameState(expected, FreeState::ofCommitted(*project()->refFreeMode()));
        if (!changed.isEmpty())
            return fail(QStringLiteral("left, the project does not hold what it should:\n  ") + changed);
        if (!reenter())
            return false;
        break;
    }
    case 10: { // ranks inserted or deleted with the rank tool
        if (!leaveForCarry())
            return false;
        const int rows = project()->getHeight();
        const int count = F * (1 + in.take(2));
        const bool insert = rows - count < 6 * F || (rows + count <= 16 * F && in.take(2));
        int position = F * in.take(rows / F);
        // The rank clicked is the one under `position`: it is a rank of the
        // drawing, and a deletion takes ranks the drawing holds.
        position = qBound(F, position, insert ? rows : rows - count);
        m_log << QStringLiteral("%1 %2 ranks at %3").arg(insert ? QStringLiteral("insert") : QStringLiteral("delete"))
                     .arg(count).arg(position);
        lineMap = true;
        if (!derive(insert ? 2 : 3, 0, position, count, false))
            return false;
        break;
    }
    case 11:                 // a new size
    case OpNewSizeAdapted: { // a new size, its ranks adapted to the needles
        if (!leaveForCarry())
            return false;
        const bool adapted = op == OpNewSizeAdapted;
        const int N0 = project()->projectNeedles();
        int N1 = kNeedles[in.take(3)];
        if (N1 == N0)
            N1 = kNeedles[(std::find(std::begin(kNeedles), std::end(kNeedles), N0) - std::begin(kNeedles) + 1) % 3];
        m_log << (adapted ? QStringLiteral("new size %1 needles, ranks adapted") : QStringLiteral("new size %1 needles"))
                     .arg(N1);
        lineMap = true;
        if (!derive(0, N1, 0, 0, adapted))
            return false;
        break;
    }
    case 12: // save and read back
        m_log << QStringLiteral("save and read back");
        if (!savedAndReadBack())
            return false;
        break;
    case OpModify: { // "Modifica": a command changed in place
        const int type = QList<int>{kMotor, kGuide, kClamp}[in.take(3)];
        const QList<Placed> all = pointsOf(C, type);
        if (all.isEmpty())
            return true;
        const QPoint at = all[in.wide(all.size())].at;
        const QCommandDevice was(*C.refCommandPoint(type, at.x(), at.y()));
        const QList<QPoint> changed = m_w->modifyCommandPointFreeMode(type, at);
        m_log << QStringLiteral("change point %1 at (%2, %3): %4 changed").arg(type).arg(at.x()).arg(at.y()).arg(changed.size());
        const QCommandDevice *is = C.refCommandPoint(type, at.x(), at.y());
        if (changed != QList<QPoint>{at} || !is)
            return fail(QStringLiteral("the change reports other places, or the command is gone; the program said: ") + said());
        QCommandDevice expected(was);
        expected.value = kAccepted;
        expected.userFlag = 2;
        if (was.userFlag != 2)
            expected.change = 3;
        if (wholeKey(expected) != wholeKey(*is))
            return fail(QStringLiteral("the changed command is not the one entered: ") + fieldDiff(expected, *is));
        const QCommandDevice *r = work()->refFreeMode()->modifiedGenerated.refCommandPoint(type, at.x(), at.y());
        if (was.userFlag != 2 ? !r || wholeKey(*r) != wholeKey(was) : !recordsKeptAt(at))
            return fail(QStringLiteral("the changed generated command has no record of it"));
        if (!apart({at}, {at}) || !setupKept())
            return false;
        break;
    }
    case OpBringGuide: { // the insert editor brings the guide before or after to a cell
        const QPoint at(in.wide(W), in.wide(E));
        const int result = in.take(2) ? QDlgCmdFreeGuiInsert::eResultBringAfter : QDlgCmdFreeGuiInsert::eResultBringBefore;
        const int pick = in.take(256);
        QPoint from(-1, -1);
        QDlgCmdFreeGuiInsert::setTestHook([result, pick, &from](QDlgCmdFreeGuiInsert &d) {
            const QDlgCmdFreeGuiInsert::GuideStates &list =
                result == QDlgCmdFreeGuiInsert::eResultBringBefore ? d.guideStatesBefore() : d.guideStatesAfter();
            if (list.isEmpty())
                return 0;
            if (!d.selectGuide(result, list.at(pick % list.size()).first.first))
                return 0;
            from = d.selectedPoint();
            return result;
        });
        QCmdChangePointList removed;
        const QCmdChangePointList added = m_w->insertGuiFreeFreeMode(kGuide, at, removed);
        QDlgCmdFreeGuiInsert::setTestHook([](QDlgCmdFreeGuiInsert &d) {
            d.setCmdInfo(3, kAccepted, 0, g_guideClamp, g_guideFeeder, g_guideFeeder ? kAccepted : 0);
            return 1;
        });
        m_log << QStringLiteral("bring the guide %1 from (%2, %3) to (%4, %5): %6 added, %7 removed")
                     .arg(result == QDlgCmdFreeGuiInsert::eResultBringBefore ? QStringLiteral("before") : QStringLiteral("after"))
                     .arg(from.x()).arg(from.y()).arg(at.x()).arg(at.y()).arg(added.size()).arg(removed.size());
        if (commandAt(state0.commands, false, kGuide, at)) {
            if (!refused(QStringLiteral("a guide brought onto a guide")))
                return false;
            break;
        }
        if (from.x() < 0) {
            // No guide to bring: the editor was left.
            const QString same = sameState(state0, FreeState::ofWork(*work()));
            if (!same.isEmpty())
                return fail(QStringLiteral("the editor left without a choice changed the work copy:\n  ") + same);
            break;
        }
        if (added.isEmpty()) {
            if (!refused(QStringLiteral("the guide's move")))
                return false;
            break;
        }
        const QCommandDevice was(*state0.commands.refCommandPoint(kGuide, from.x(), from.y()));
        const QCommandDevice *is = C.refCommandPoint(kGuide, at.x(), at.y());
        if (!is || C.hasCommandPoint(kGuide, from.x(), from.y()))
            return fail(QStringLiteral("the guide is not at the cell, or still where it was"));
        QCommandDevice expected(was);
        expected.needle = at.x();
        expected.line = at.y();
        const bool laidHere = was.userFlag == 2 && was.change == 1;
        const bool record = !laidHere && (was.userFlag != 2 || was.change == 3);
        if (record) {
            expected.change = 2;
            expected.formerNeedle = from.x();
            expected.formerLine = from.y();
        }
        expected.userFlag = 2;
        QStringList skip{QStringLiteral("refLine"), QStringLiteral("refNeedle"), QStringLiteral("refLine2"),
                         QStringLiteral("refNeedle2")};
        auto core = [&skip](const QCommandDevice &d) {
            QStringList f = commandFields(d);
            f.erase(std::remove_if(f.begin(), f.end(), [&skip](const QString &x) {
                        const QString name = x.left(x.indexOf(QLatin1Char('=')));
                        return skip.contains(name) || kNamedPlaceFields.contains(name);
                    }),
                    f.end());
            return f.join(QLatin1Char(' '));
        };
        // A guide laid in free mode is laid again at the cell, its own
        // records and places made anew.
        if (!laidHere)
            skip.clear();
        if (core(expected) != core(*is))
            return fail(QStringLiteral("the guide brought is not the one chosen: ") + fieldDiff(expected, *is));
        const QCommandDevice *r = work()->refFreeMode()->movedGenerated.refCommandPoint(kGuide, from.x(), from.y());
        if (record && (!r || wholeKey(*r) != wholeKey(was)))
            return fail(QStringLiteral("the guide brought has no record of where it stood"));
        // Each clamp and feeder exit that went with it stands where the
        // guide names it, naming the guide.
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*is, false, kGuide, work()->refProjectGuiSetup())) {
            if (p.field != QNamedPlaces::ClampOpen && p.field != QNamedPlaces::ClampClose && p.field != QNamedPlaces::FeederExit)
                continue;
            const QCommandDevice *x = nullptr;
            for (int t : p.feeder ? C.listCommandFeedersId() : QList<int>{p.type})
                if (!x && (!p.feeder || p.type == QNamedPlaces::AnyFeeder || p.type == t))
                    x = commandAt(C, p.feeder, t, QPoint(p.needle, p.line));
            if (!x || x->masterNeedle != at.x() || x->masterLine != at.y())
                return fail(QStringLiteral("the guide brought names (%1, %2), which does not name it back").arg(p.needle).arg(p.line));
        }
        if (!apart(placesOf(added) + placesOf(removed) + QSet<QPoint>{at, from}, placesOf(added)) || !setupKept())
            return false;
        break;
    }
    case OpDrawingSize: { // "Dimensione disegno": the drawing's ranks, other than they are
        const int rows = project()->getHeight();
        const int steps = 1 + in.take(4);
        const bool more = rows - steps * F < 6 * F || (rows + steps * F <= 16 * F && in.take(2));
        const int count = (more ? 1 : -1) * steps * F;
        if (!leaveForCarry())
            return false;
        m_log << QStringLiteral("drawing size: %1 ranks").arg(rows + count);
        lineMap = true;
        if (!derive(1, 0, 0, count, false))
            return false;
        break;
    }
    }

    if (!m_w->isFreeModeActive())
        return fail(QStringLiteral("free-command mode is not active after the operation"));
    // The committed data changed: the file read back holds them.
    if (!lineMap && !(FreeState::ofCommitted(*project()->refFreeMode()).commands == committed0.commands
                      && sameState(FreeState::ofCommitted(*project()->refFreeMode()), committed0).isEmpty())) {
        if (m_pace == EveryOperation) {
            if (!savedAndReadBack())
                return false;
        } else {
            m_readBackDue = true;
        }
    }
    // The check holds relative to before.
    const QStringList faults1 = QAutEngine::freeCommandFaults(*work());
    const QStringList bad1 = badLinks(*work()->refCommands());
    if (lineMap) {
        // The program's own guard judges each fault where the carry's map
        // put its command; here no kind of fault (what is wrong, the
        // command's family and type, the field) is found more often.
        QStringList texts1;
        const QStringList keys1 = QFreeCommandGuard::faultKeys(*work(), &texts1);
        const QStringList nk = QFreeCommandGuard::newFaults(faultKeys0, keys1, texts1, true);
        if (!nk.isEmpty())
            return fail(QStringLiteral("new faults: ") + nk.join(QStringLiteral("; ")));
        if (bad1.size() > bad0.size())
            return fail(QStringLiteral("new bad links: ") + bad1.join(QStringLiteral("; ")));
    } else {
        const QSet<QString> nf = QSet<QString>(faults1.begin(), faults1.end()) - QSet<QString>(faults0.begin(), faults0.end());
        if (!nf.isEmpty())
            return fail(QStringLiteral("new faults: ") + listed(nf));
        const QSet<QString> nb = QSet<QString>(bad1.begin(), bad1.end()) - QSet<QString>(bad0.begin(), bad0.end());
        if (!nb.isEmpty())
            return fail(QStringLiteral("new bad links: ") + listed(nb) + QStringLiteral("\nbad links before: ")
                        + bad0.join(QStringLiteral("; ")));
    }
    return true;
}

} // namespace testsupport
