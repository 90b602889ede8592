#include "freemodesequence.h"

#include "support/commandlinks.h"
#include "support/demomachine.h"
#include "support/freemodestate.h"
#include "support/keptsettings.h"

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
#include "qdlgcmdalifree.h"
#include "qdlgcmddevicestep.h"
#include "qdlgcmddevicevel.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qdlgcmdmotmglfree.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgfreemodedocimport.h"
#include "qdlgrepositorybrowser.h"
#include "qdlgfreecmdreport.h"
#include "qfreecommandguard.h"
#include "qfreefaultmap.h"
#include "qfreemodedoc.h"
#include "qcommandalim.h"
#include "qcommandmotmgl.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandomachine.h"
#include "qprojectscheme.h"
#include "qprojectsetup.h"
#include "projectwindow/qdockbuildart.h"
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
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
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
// The operations that play every command of the editor's menus and every
// field of its dialogs. Their bytes are values that no input kept before
// them (the seeds and findings of fuzz/corpus/freemode_ops_fuzzer, the
// rows of tst_freemodesequences) used as an operation byte, so those play
// as they did; each value names one operation for good.
enum NewerOp {
    OpLayPoint = OpCount, // "Inserisci" of a point of any device type, with its dialog's fields
    OpLayGuide,           // "Inserisci" of a yarn guide with every field of its editor
    OpModifyField,        // "Modifica" of a point (any type) or a feeder: number, value or side
    OpDeleteOrView,       // "Elimina" or "Visualizza" of a point of any type or a feeder
    OpStepEdit,           // "Inserisci", "Modifica", "Elimina" of a step command
    OpStripEdit,          // the same of a strip, the feeder strips' editor over all steps
    OpRestoreRow,         // the report's "Ripristina" of a row, then its close
    OpReset,              // free-command mode started again from the project's commands
    OpBuildSave,          // the article build's save
    OpImportOther,        // steps of another project imported, its reconciliation answered
    OpFixture             // the sequence goes on from a fixture, one whose data hold faults at the entry
};
int newerOperation(int byte)
{
    switch (byte) {
    case 214: case 228: return OpLayPoint;
    case 215: case 229: return OpLayGuide;
    case 216: case 230: return OpModifyField;
    case 217: case 232: return OpDeleteOrView;
    case 218: case 235: return OpStepEdit;
    case 219: case 236: return OpStripEdit;
    case 221: case 239: return OpRestoreRow;
    case 223: return OpReset;
    case 224: return OpBuildSave;
    case 225: case 240: return OpImportOther;
    case 226: case 241: return OpFixture;
    default: return -1;
    }
}

// What the move editor asks, in needles: a few needles either way, and
// whole turns of the cylinder (lines).
int g_offset = 2;
// The yarn guide the insert editor lays: its clamp choice and feeder exit.
int g_guideClamp = 2, g_guideFeeder = 0;
// What the program said (messages, questions, advisors) since the last
// operation began: answered with their defaults, named when a rule breaks.
QStringList g_said;
// The fields a command's editor enters (spin boxes by name; empty: the
// value kAccepted alone), and those the editor held when accepted.
QMap<QString, int> g_fieldsToEnter;
QMap<QString, int> g_fieldsEntered;
const char *const kDialogFields[] = {"spnNumber", "spnValue", "spnSide", "spnSecondValue", "spnValueSelector"};
// The stitch-motor strip's editor: the feed whose quotas are entered (-1
// none) and every feed's quotas it held when accepted.
int g_quotaFeed = -1, g_quotaIni = 0, g_quotaFin = 0;
QList<QPair<int, int>> g_quotasEntered;
// The feeder strips' editor: 0 a row added, 1 the first row's initial
// value changed, 2 every row cleared; on another listed step when asked;
// the row (feed, feeder, at work, initial, final); the step index shown at
// the OK and its rows as entered.
int g_aliEdit = 0;
bool g_aliOtherStep = false;
int g_aliRow[5] = {1, 1, 1, 0, 0};
int g_aliShown = -1;
QList<QList<int>> g_aliRows;
// The answer to the import's question on the yarn guides (0: the default).
int g_importAnswer = 0;
// The guide insert editor's fields as the editor read them at the last lay.
GuideFields g_guideEntered;
// The fields the next guide lay enters (the first operations' lay: guide 3
// of value kAccepted, side 0, the clamp and feeder chosen above).
GuideFields g_guideToEnter;
bool g_guideToEnterSet = false;

// The insert editor fills its form with the fields to enter and is
// accepted; what it read is kept.
std::function<int(QDlgCmdFreeGuiInsert &)> layGuideHook()
{
    return [](QDlgCmdFreeGuiInsert &d) {
        const GuideFields f = g_guideToEnterSet ? g_guideToEnter
                                                : GuideFields{3, kAccepted, 0, g_guideClamp, g_guideFeeder,
                                                              g_guideFeeder ? kAccepted : 0};
        d.setCmdInfo(f.number, f.value, f.side, f.clamp, f.feederType, f.feederValue);
        d.getCmdInfo(g_guideEntered.number, g_guideEntered.value, g_guideEntered.side, g_guideEntered.clamp,
                     g_guideEntered.feederType, g_guideEntered.feederValue);
        return 1;
    };
}

QVariant answerPrompt(const QOrvandoPromptRequest &r)
{
    g_said << r.title + QStringLiteral(": ") + r.text;
    return QVariant();
}

// Guide kinds whose clamps and feeder exit follow the guide (and take the
// set-up of its number).
bool hasDependents(int guideKind)
{
    return guideKind == 1 || guideKind == 2 || (guideKind >= 6 && guideKind <= 12 && guideKind != 8);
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
        if (g_importAnswer != 0 && r.advisor == QLatin1String("execFreeCmdModeAdvisor")
            && r.caseNo == QOrvandoMessageBox::eFreeCmdImportQuestion)
            return g_importAnswer;
        return int(r.defaultButton);
    });
    QOrvandoPrompt::setTestHook(answerPrompt);
    auto edit = [](QDlgCmdDevice &d) {
        g_fieldsEntered.clear();
        if (d.isMoveMode()) {
            d.setOffset(g_offset);
            return 1;
        }
        // The fields to enter, else the value alone (the first operations).
        if (g_fieldsToEnter.isEmpty())
            d.setField(QStringLiteral("spnValue"), kAccepted);
        for (auto it = g_fieldsToEnter.cbegin(); it != g_fieldsToEnter.cend(); ++it)
            d.setField(it.key(), it.value());
        for (const char *name : kDialogFields)
            if (const QSpinBox *spin = d.field(QLatin1String(name)))
                g_fieldsEntered.insert(QLatin1String(name), spin->value());
        return 1;
    };
    QDlgCmdDevice::setTestHook(edit);
    QDlgCmdDeviceMppFree::setTestHook([edit](QDlgCmdDeviceMppFree &d) { return edit(d); });
    QDlgCmdDeviceCamFree::setTestHook([edit](QDlgCmdDeviceCamFree &d) { return edit(d); });
    QDlgCmdDeviceGuiFree::setTestHook([edit](QDlgCmdDeviceGuiFree &d) { return edit(d); });
    QDlgCmdDeviceFeeder::setTestHook([edit](QDlgCmdDeviceFeeder &d) { return edit(d); });
    QDlgCmdDeviceVel::setTestHook([edit](QDlgCmdDeviceVel &d) { return edit(d); });
    QDlgCmdDeviceStep::setTestHook([edit](QDlgCmdDeviceStep &d) { return edit(d); });
    QDlgCmdFreeGuiInsert::setTestHook(layGuideHook());
    // The stitch-motor strip's editor: a feed's quotas entered, every
    // feed's read back.
    QDlgCmdMotMglFree::setTestHook([](QDlgCmdMotMglFree &d) {
        g_quotasEntered.clear();
        if (d.isViewOnly())
            return 1;
        if (g_quotaFeed >= 0 && g_quotaFeed < d.feeds())
            d.setQuota(g_quotaFeed, g_quotaIni, g_quotaFin);
        for (int f = 0; f < d.feeds(); ++f)
            g_quotasEntered << qMakePair(d.quotaIni(f), d.quotaFin(f));
        return 1;
    });
    // The feeder strips' editor: a row added, a value changed or every row
    // cleared on the step shown (another listed one first when asked);
    // the rows of the step shown at the OK read back.
    QDlgCmdAliFree::setTestHook([](QDlgCmdAliFree &d) {
        g_aliRows.clear();
        g_aliShown = -1;
        if (d.isViewOnly())
            return 1;
        if (g_aliOtherStep && d.editableStrips().size() > 1)
            d.showIndex((d.currentIndex() + 1) % int(d.editableStrips().size()));
        QTableWidget *table = d.table();
        if (g_aliEdit == 0 || (g_aliEdit == 1 && table->rowCount() == 0))
            d.addRow(g_aliRow[0], g_aliRow[1], g_aliRow[2] != 0, g_aliRow[3], g_aliRow[4]);
        else if (g_aliEdit == 1 && table->item(0, QDlgCmdAli::eColIni))
            table->item(0, QDlgCmdAli::eColIni)->setText(QString::number(g_aliRow[3]));
        else if (g_aliEdit == 2)
            d.clearRows();
        g_aliShown = d.currentIndex();
        for (int r = 0; r < table->rowCount(); ++r) {
            auto number = [table, r](int c) {
                const QTableWidgetItem *item = table->item(r, c);
                return item ? item->text().trimmed().toInt() : 0;
            };
            const QTableWidgetItem *work = table->item(r, QDlgCmdAli::eColWork);
            g_aliRows << QList<int>{number(QDlgCmdAli::eColFeed), number(QDlgCmdAli::eColFeeder),
                                     work && work->checkState() == Qt::Checked ? 1 : 0,
                                     number(QDlgCmdAli::eColIni), number(QDlgCmdAli::eColFin)};
        }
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
    QDlgCmdDeviceVel::setTestHook({});
    QDlgCmdDeviceStep::setTestHook({});
    QDlgCmdMotMglFree::setTestHook({});
    QDlgCmdAliFree::setTestHook({});
    QDlgCmdFreeGuiInsert::setTestHook({});
    QDlgFreeModeDocExport::setTestHook({});
    QDlgFreeModeDocImport::setTestHook({});
    QDlgRepositoryBrowser::setTestHook({});
    QOrvandoPrompt::setTestHook({});
}

// The demo machine's configuration takes the small cylinders the
// sequences play on (the needle counts a new size goes to), as it takes
// its real ones: a new size is derived as the project window derives it.
bool smallCylinders(const int (&sizes)[3], QString *error)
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
                for (int n : sizes)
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
        if (newerOperation(b) >= 0)
            return newerOperation(b);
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


FreeModeSequence::FreeModeSequence(Pace pace, int steps, int needles)
    : m_pace(pace)
    , m_steps(steps)
    , m_needles{needles, needles * 3 / 2, needles * 2}
{
    m_dir.reset(new QTemporaryDir);
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    if (!setUpDemoMachine(&m_error))
        return;
    if (!smallCylinders(m_needles, &m_error))
        return;
    if (!prepareFixture() && m_error.isEmpty())
        m_error = QStringLiteral("the project could not be made");
    if (m_error.isEmpty() && !prepareOtherProject() && m_error.isEmpty())
        m_error = QStringLiteral("the other project's steps could not be exported");
    if (m_error.isEmpty() && !prepareFaultFixture() && m_error.isEmpty())
        m_error = QStringLiteral("the fixture with faults could not be made");
    m_settings.reset(new KeptSettings);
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

// The demo derived to its needles (64), its drawing cut to its steps (12), a clamp and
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
    const int keep = m_steps * m_feeds;
    if (!regenerate(m_w, m_needles[0], keep, keep - rows, &m_error))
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
    return true;
}

// The fixture with other devices on the yarn guides of feeds 5 to 8
// (clamp 2 and a Spin exit of number 2), elaborated, taken into free mode
// and confirmed; its steps from the fourth exported. Imported into the fixture, the
// guides of feeds 1 to 4 come as the fixture's own; the others' clamps and
// exits take the fixture's numbers and feeder type, and a guide whose
// number the fixture no longer sets up on its feed brings its clamp and
// exit as the set-up's or, where another guide of the feed uses them,
// without them (the import asks).
bool FreeModeSequence::prepareOtherProject()
{
    QMainWindow host;
    host.resize(1000, 700);
    QProjectChildWindow *w = hostedProjectWindow(&host, m_scene.get());
    if (!w->loadFile(m_fixture)) {
        m_error = QStringLiteral("the fixture does not open for the other project");
        return false;
    }
    QProjectDoc *p = w->projectDoc();
    QProjectGuiSetup *setup = p->refProjectGuiSetup();
    for (int feed = 5; feed <= p->projectFeeds(); ++feed)
        for (int guide : setup->listGuiSetupGuis(feed)) {
            setup->setGuiPinza(feed, guide, 2);
            setup->setGuiAlim(feed, guide, QProjectSetup::AlimVMap, 2);
        }
    QOrvandoAut aut(w->orvandoDoc());
    if (!aut.projectElaborate(false)) {
        m_error = QStringLiteral("the other project does not elaborate: ") + aut.lastError();
        return false;
    }
    const QString archive = m_dir->filePath(QStringLiteral("archivio-altro"));
    QDir().mkpath(archive);
    p->setProjArchDir(archive);
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(false, true) || !w->commitFreeMode()) {
        m_error = QStringLiteral("the other project's free-command mode does not start");
        return false;
    }
    m_otherFile = m_dir->filePath(QStringLiteral("altro.ofm"));
    const QString path = m_otherFile;
    // From its fourth step on: the guides of number 2 come in the first
    // steps of the file.
    const int steps = p->projectElaSteps() - 3;
    QDlgFreeModeDocExport::setTestHook([steps](QDlgFreeModeDocExport &d) {
        d.setSteps(4, steps);
        d.setMemo(QStringLiteral("altro"));
        return 1;
    });
    QOrvandoPrompt::setTestHook([path](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(path) : QVariant();
    });
    const bool exported = w->freeModeManager()->exportFreeModeDoc();
    QDlgFreeModeDocExport::setTestHook({});
    QOrvandoPrompt::setTestHook({});
    w->exitFreeMode();
    if (!exported || !QFileInfo::exists(path)) {
        m_error = QStringLiteral("the other project's steps are not exported");
        return false;
    }
    return true;
}

// The fixture with free-mode data that hold faults the mode's entry lets
// in, as a project of an earlier version may: a guide's opening clamp moved
// without the guide following (the guide names an empty place, the clamp
// names a guide that does not name it), a guide changed to name its feeder
// exit a step above, where none stands (its exit then names no guide's),
// and a guide's clamps with their sides swapped.
bool FreeModeSequence::prepareFaultFixture()
{
    QMainWindow host;
    host.resize(1000, 700);
    QProjectChildWindow *w = hostedProjectWindow(&host, m_scene.get());
    if (!w->loadFile(m_fixture)) {
        m_error = QStringLiteral("the fixture does not open for the faults");
        return false;
    }
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(false, true) || !w->commitFreeMode()) {
        m_error = QStringLiteral("free-command mode does not start on the fixture");
        return false;
    }
    w->exitFreeMode();
    QProjectFreeMode &P = *w->projectDoc()->refFreeMode();
    QCommand &C = P.freeCommands;
    const int F = m_feeds;
    auto guideAt = [&C](int line) -> QCommandDevice * {
        for (const auto &ln : C.listCommandPoint(kGuide))
            if (ln.first == line) {
                QCommandDevice *g = C.refCommandPoint(kGuide, ln.second, ln.first);
                if (g->hasPointPinzaAp() && g->hasPointPinzaCh() && g->hasPointAliExi())
                    return g;
            }
        return nullptr;
    };
    QCommandDevice *g0 = guideAt(0);
    QCommandDevice *g1 = guideAt(1);
    QCommandDevice *g2 = guideAt(2);
    if (!g0 || !g1 || !g2) {
        m_error = QStringLiteral("the fixture has no guides with clamps and exits on its first lines");
        return false;
    }
    // The opening clamp of the first, moved a needle on; its guide stays.
    const QPoint open(g0->getAgoPzAp(), g0->getLinePzAp());
    const QCommandDevice clamp(*C.refCommandPoint(kClamp, open.x(), open.y()));
    P.movedGenerated.insertCommandPoint(kClamp, open.x(), open.y(), new QCommandDevice(clamp));
    C.clearCommandPoint(kClamp, open.x(), open.y());
    auto *moved = new QCommandDevice(clamp);
    moved->needle = open.x() + 1;
    moved->userFlag = 2;
    moved->change = 2;
    moved->formerNeedle = open.x();
    moved->formerLine = open.y();
    C.insertCommandPoint(kClamp, moved->needle, moved->line, moved);
    // The second guide changed to name its exit a step above.
    P.modifiedGenerated.insertCommandPoint(kGuide, g1->needle, g1->line, new QCommandDevice(*g1));
    g1->setPointAliExi(g1->getAgoAliExi(), g1->getLineAliExi() + F);
    g1->userFlag = 2;
    g1->change = 3;
    // The third guide's clamps, their sides swapped.
    for (const QPoint &at : {QPoint(g2->getAgoPzAp(), g2->getLinePzAp()), QPoint(g2->getAgoPzCh(), g2->getLinePzCh())}) {
        QCommandDevice *c = C.refCommandPoint(kClamp, at.x(), at.y());
        P.modifiedGenerated.insertCommandPoint(kClamp, at.x(), at.y(), new QCommandDevice(*c));
        c->side = 1 - c->side;
        c->userFlag = 2;
        c->change = 3;
    }
    QProjectDoc probe(*w->projectDoc());
    probe.setFreeCmdMode(false);
    if (QFreeCommandGuard::faults(probe).size() < 4) {
        m_error = QStringLiteral("the faults planted in the fixture are not found by the check");
        return false;
    }
    m_faultFixture = m_dir->filePath(QStringLiteral("fixture-faults.orv"));
    return QOrvandoDoc::saveProjectFile(m_faultFixture, *w->projectDoc(), &m_error);
}

bool FreeModeSequence::open(const QString &fixture)
{
    m_pMain.reset();
    if (!m_settings || !m_settings->putBack())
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
    m_stateBeforeImport.reset();
    m_movedIn.clear();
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
    CarriedPlaces placed;
    const QString carried = carriedByMap(source, *p->refFreeMode(), map, &placed);
    if (!carried.isEmpty())
        return fail(QStringLiteral("the carry does not follow its map:\n  ") + carried);
    m_carryFaults.reset(new QFreeFaultMap(carryFaultMap(placed, map)));
    m_movedIn.clear();
    m_importLines.clear();
    // The derivation wrote the derived file.
    if (m_pace == EveryOperation && !readBack(target))
        return false;
    m_readBackDue = m_pace != EveryOperation;
    return reenter();
}

struct FreeModeSequence::Before
{
    int W = 0; // needles
    int E = 0; // elaborated lines
    int T = 0; // elaborated steps
    int F = 1; // feeds
    QFreeFaults faults0;
    QStringList bad0;
    FreeState state0;
    FreeState committed0;
};

bool FreeModeSequence::apartFrom(const Before &b, const QSet<QPoint> &named, const QSet<QPoint> &filled)
{
    const FreeState now = FreeState::ofWork(*work());
    QString changed = changedApart(b.state0, now, named, filled);
    if (changed.isEmpty())
        changed = stepsChangedApart(b.state0, now, [](const StepPlace &) { return false; });
    if (!changed.isEmpty())
        return fail(QStringLiteral("changed where the operation did not act:\n  ") + changed);
    return true;
}

bool FreeModeSequence::setupAsBefore(const Before &b)
{
    if (!(*work()->refProjectGuiSetup() == b.state0.setup))
        return fail(QStringLiteral("the yarn-guide set-up changed: ") + setupDiff(b.state0.setup, *work()->refProjectGuiSetup()));
    return true;
}

bool FreeModeSequence::refusedWithWord(const Before &b, const QString &what)
{
    const QString changed = sameState(b.state0, FreeState::ofWork(*work()));
    if (!changed.isEmpty())
        return fail(what + QStringLiteral(" is refused, yet the work copy changed:\n  ") + changed);
    if (g_said.isEmpty())
        return fail(what + QStringLiteral(" did nothing and said nothing"));
    return true;
}

bool FreeModeSequence::deletionOfMovedRefused(const Before &b, const QCommandDevice &was)
{
    // The manager refuses it with its advisor before the editor runs.
    if (!refusedWithWord(b, QStringLiteral("the deletion of a command moved in free mode")))
        return false;
    if (!g_said.join(QLatin1Char(' ')).contains(
            QStringLiteral("execFreeCmdModeAdvisor %1").arg(int(QOrvandoMessageBox::eFreeCmdMovedNotDeletable))))
        return fail(QStringLiteral("the deletion of a moved command (change %1) is refused without its word").arg(was.change));
    return true;
}

QSet<QPoint> FreeModeSequence::guideOfMoved(const Before &b, bool feeder, const QCommandDevice &d)
{
    // The guide a moved clamp, motor point or feeder exit belongs to: at
    // its link (a motor point only when linked to a guide), a feeder
    // exit's else at its master place.
    const QCommand &C0 = b.state0.commands;
    if (d.linkNeedle >= 0 && d.linkLine >= 0 && (feeder || d.type != kMotor || d.linkedGuide != 0)
        && C0.hasCommandPoint(kGuide, d.linkNeedle, d.linkLine))
        return {QPoint(d.linkNeedle, d.linkLine)};
    if (feeder && d.masterNeedle >= 0 && d.masterLine >= 0 && C0.hasCommandPoint(kGuide, d.masterNeedle, d.masterLine))
        return {QPoint(d.masterNeedle, d.masterLine)};
    return {};
}

bool FreeModeSequence::guideFollowsItsDevice(const Before &b, bool feeder, const QCommandDevice &d, QPoint from, QPoint to)
{
    // The guide it belongs to names it where it went, by its side (a
    // feeder: as its exit), whatever that field named before; the rest of
    // the guide as it was, but what named the place it left.
    const QSet<QPoint> guide = guideOfMoved(b, feeder, d);
    if (guide.isEmpty())
        return true;
    const QPoint g = *guide.begin();
    QCommandDevice expected(*b.state0.commands.refCommandPoint(kGuide, g.x(), g.y()));
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(expected, false, kGuide, &b.state0.setup))
        if (p.needle == from.x() && p.line == from.y() && p.feeder == feeder
            && (p.type == d.type || (feeder && p.type == QNamedPlaces::AnyFeeder)))
            QNamedPlaces::set(expected, p.field, to.x(), to.y());
    const QNamedPlaces::Field field = feeder                  ? QNamedPlaces::FeederExit
                                      : d.type == kClamp      ? (d.side == 1 ? QNamedPlaces::ClampOpen : QNamedPlaces::ClampClose)
                                                              : (d.side == 1 ? QNamedPlaces::MotorEntry : QNamedPlaces::MotorExit);
    if (feeder || d.side == 0 || d.side == 1)
        QNamedPlaces::set(expected, field, to.x(), to.y());
    const QCommandDevice *is = work()->refCommands()->refCommandPoint(kGuide, g.x(), g.y());
    if (!is || wholeKey(*is) != wholeKey(expected))
        return fail(QStringLiteral("the guide at (%1, %2) does not name its moved device where it went: ").arg(g.x()).arg(g.y())
                    + (is ? fieldDiff(expected, *is) : QStringLiteral("gone")));
    return true;
}

bool FreeModeSequence::setupAfterDeletion(const Before &b)
{
    // A guide's deletion drops its number's set-up on its feed with the
    // last guide of that number there; any other deletion keeps it.
    QProjectGuiSetup expected = b.state0.setup;
    const QCommand &C = *work()->refCommands();
    for (const auto &[w, d] : placedCommands(b.state0.commands)) {
        if (w.feeder || w.type != kGuide || C.refCommandPoint(kGuide, w.needle, w.line)
            || !hasDependents(d->guideKind))
            continue;
        bool another = false;
        for (const auto &ln : C.listCommandPoint(kGuide)) {
            const QCommandDevice *g = C.refCommandPoint(kGuide, ln.second, ln.first);
            if (g && g->number == d->number && ln.first % b.F == d->feed - 1)
                another = true;
        }
        if (!another) {
            expected.clrGuiPinza(d->feed, d->number);
            expected.clrGuiAlim(d->feed, d->number);
        }
    }
    if (!(*work()->refProjectGuiSetup() == expected))
        return fail(QStringLiteral("the yarn-guide set-up after the deletion is not the one the deletion leaves: ")
                    + setupDiff(expected, *work()->refProjectGuiSetup()));
    return true;
}

bool FreeModeSequence::step(Bytes &in)
{
    QProjectFreeModeManager *manager = m_w->freeModeManager();
    const int F = m_feeds;
    g_said.clear();
    // Free mode is left only inside an operation that comes back to it.
    if (!m_w->isFreeModeActive())
        return fail(QStringLiteral("free-command mode is not active"));
    Before before;
    before.W = work()->projectNeedles();
    before.E = work()->projectElaLines();
    before.T = work()->projectElaSteps();
    before.F = F;
    const int W = before.W;
    const int E = before.E;
    const int T = before.T;
    const QCommand &C = *work()->refCommands();

    // What holds before.
    before.faults0 = QAutEngine::freeCommandFaultList(*work());
    before.bad0 = badLinks(*work()->refCommands());
    before.state0 = FreeState::ofWork(*work());
    before.committed0 = FreeState::ofCommitted(*project()->refFreeMode());
    const QFreeFaults &faults0 = before.faults0;
    const QStringList &bad0 = before.bad0;
    const FreeState &state0 = before.state0;
    const FreeState &committed0 = before.committed0;
    m_carryFaults.reset();
    m_opMoves.clear();

    // Outside the places the operation names nothing changed but what named
    // them; nothing at all when it names none.
    auto apart = [&](const QSet<QPoint> &named, const QSet<QPoint> &filled) -> bool {
        return apartFrom(before, named, filled);
    };
    auto setupKept = [&]() -> bool { return setupAsBefore(before); };
    // Nothing changed: what the program refused, it said why.
    auto refused = [&](const QString &what) -> bool { return refusedWithWord(before, what); };
    auto placesOf = [](const QCmdChangePointList &l) {
        QSet<QPoint> out;
        for (const QCmdChangePoint &c : l)
            out << c.second;
        return out;
    };
    auto recordsKeptAt = [&](QPoint at) -> bool { return recordsKept(before, at); };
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
    auto deletedWhole = [&](bool feeder, int type, QPoint at) -> bool {
        return FreeModeSequence::deletedWhole(before, feeder, type, at);
    };

    bool lineMap = false; // the operation moves lines: faults compared by the carry's map
    bool entered = false; // free mode started again: its faults are the new entry's
    g_fieldsToEnter.clear();
    g_guideToEnterSet = false;
    g_importAnswer = 0;
    g_quotaFeed = -1;
    const int op = in.operation();
    switch (op) {
    case 0: { // lay a point
        const int type = QList<int>{kMotor, kGuide, kClamp}[in.take(3)];
        const QPoint at(in.wide(W), in.wide(E));
        QCmdChangePointList removed, laid;
        if (type == kGuide) {
            g_guideClamp = in.take(3);
            g_guideFeeder = in.take(2);
            g_guideEntered = GuideFields();
            laid = m_w->insertGuiFreeFreeMode(type, at, removed);
            m_log << QStringLiteral("lay point 2 at (%1, %2) clamp %3 feeder %4: %5 laid, %6 removed")
                         .arg(at.x()).arg(at.y()).arg(g_guideClamp).arg(g_guideFeeder).arg(laid.size()).arg(removed.size());
            if (!removed.isEmpty())
                return fail(QStringLiteral("a guide's lay removed commands"));
            QList<QPoint> places;
            for (const QCmdChangePoint &c : std::as_const(laid))
                places << c.second;
            if (!judgeGuideLay(before, at, g_guideEntered, places))
                return false;
            break;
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
        if (op == 1 && !changed.isEmpty()) {
            m_movedIn.remove(qMakePair(type, at));
            m_movedIn.insert(qMakePair(type, changed.first().second));
            m_opMoves.append({false, type, at, changed.first().second});
        }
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
            // A changed command moved is recorded too, a clamp as a motor
            // point: unrecorded, a changed clamp's change record stayed at
            // a place another command could take, and the report's restore
            // put it back over that one.
            const bool record = was.userFlag != 2 || was.change == 3;
            if (changed != QCmdChangePointList{QCmdChangePoint(qMakePair(1, type), to)})
                return fail(QStringLiteral("the move reports other places than (%1, %2)").arg(to.x()).arg(to.y()));
            if (!movedWhole(false, type, at, to, record) || !guideFollowsItsDevice(before, false, was, at, to)
                || !apart(QSet<QPoint>{at, to} + guideOfMoved(before, false, was), {to}) || !setupKept())
                return false;
        } else if (was.change == 2) {
            if (!deletionOfMovedRefused(before, was))
                return false;
        } else {
            for (const QCmdChangePoint &c : std::as_const(changed))
                if (!deletedWhole(c.first.first == 6, c.first.second, c.second))
                    return false;
            if (!deletedWhole(false, type, at) || !apart(placesOf(changed) + placesOf(removed) + QSet<QPoint>{at}, {})
                || !setupAfterDeletion(before))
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
        if (op == 3 && !changed.isEmpty()) {
            m_movedIn.remove(qMakePair(-f.type - 1, f.at));
            m_movedIn.insert(qMakePair(-f.type - 1, changed.first().second));
            m_opMoves.append({true, f.type, f.at, changed.first().second});
        }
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
            if (!movedWhole(true, f.type, f.at, to, was.userFlag != 2) || !guideFollowsItsDevice(before, true, was, f.at, to)
                || !apart(QSet<QPoint>{f.at, to} + guideOfMoved(before, true, was), {to}) || !setupKept())
                return false;
        } else if (was.change == 2) {
            if (!deletionOfMovedRefused(before, was))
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
        // The file holds the committed steps exported.
        {
            std::unique_ptr<QFreeModeDoc> file(m_w->workDoc()->loadFreeModeDoc(path));
            QSet<int> fileLines;
            for (int r = 0; r < count * F; ++r)
                if (!someFeeds || feeds.contains(r % F + 1))
                    fileLines << r;
            const QStringList written =
                file ? linesContent(*file->refCommands(), fileLines, (into - 1) * F, kImportWrites) : QStringList();
            if (!file || written != exportedContent)
                return fail(QStringLiteral("the file exported does not hold the committed steps:\n  ")
                            + listDiff(exportedContent, written));
        }
        // The lines hold the steps exported as the reconciliation of their
        // yarn guides with the work copy's set-up leaves them (the same
        // commands while the two set-ups agree).
        if (!judgeImport(before, path, into, count, feeds, imported, false))
            return false;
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
        // A command the import laid that was moved off its lines since: the
        // undo takes it back wherever it stands, or it stays and names
        // nothing it named on the lines given back, and the undo says so.
        QSet<QPoint> movedOff;
        if (m_stateBeforeImport)
            for (const auto &[w, d] : placedCommands(state0.commands)) {
                if (lines.contains(w.line) || d->getOption(QCommandDevice::OptImported) != 1)
                    continue;
                const QCommandDevice *was = commandAt(m_stateBeforeImport->commands, w.feeder, w.type, w.at());
                if (!was || withoutNamedPlaces(*was, w.feeder, w.type) != withoutNamedPlaces(*d, w.feeder, w.type))
                    movedOff << w.at();
            }
        for (const QPoint &q : std::as_const(movedOff))
            for (const auto &[w, d] : placedCommands(state0.commands)) {
                if (w.at() != q)
                    continue;
                const QCommandDevice *is = commandAt(now.commands, w.feeder, w.type, q);
                if (!is)
                    continue;
                if (withoutNamedPlaces(*is, w.feeder, w.type) != withoutNamedPlaces(*d, w.feeder, w.type))
                    return fail(QStringLiteral("the undo changed the imported %1 moved off its lines: ").arg(w.text())
                                + fieldDiff(*d, *is));
                if (wholeKey(*is) != wholeKey(*d) && g_said.isEmpty())
                    return fail(QStringLiteral("the undo made the imported %1 moved off its lines name other places "
                                               "without a word: ").arg(w.text()) + fieldDiff(*d, *is));
            }
        auto onLines = [lines, movedOff](QPoint p) { return lines.contains(p.y()) || movedOff.contains(p); };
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
        m_stateBeforeImport.reset();
        m_movedIn.clear();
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
        int N1 = m_needles[in.take(3)];
        if (N1 == N0)
            N1 = m_needles[(std::find(std::begin(m_needles), std::end(m_needles), N0) - std::begin(m_needles) + 1) % 3];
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
        QDlgCmdFreeGuiInsert::setTestHook(layGuideHook());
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
        // What moved: the guide, and (moved, not laid again) what it took
        // along, in the order the editor took them out and put them back.
        m_opMoves.append({false, kGuide, from, at});
        if (removed.size() == added.size())
            for (int i = 1; i < removed.size(); ++i)
                if (removed.at(i).first == added.at(i).first)
                    m_opMoves.append({removed.at(i).first.first == 6, removed.at(i).first.second, removed.at(i).second,
                                      added.at(i).second});
        for (const QNamedPlaces::Move &m : std::as_const(m_opMoves))
            m_movedIn.insert(qMakePair(m.feeder ? -m.type - 1 : m.type, m.to));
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
        // Laid again, it is the guide the insert editor makes of its
        // number, feed, value, side and mark (an imported one loses what
        // else it carried); moved, the same guide.
        QCommandDevice fresh;
        fresh.cmdKind = QCommandDevice::KindPoint;
        fresh.type = kGuide;
        fresh.userFlag = 2;
        fresh.pointKind = 2;
        fresh.number = fresh.numberCopy = was.number;
        fresh.value = fresh.valueCopy = was.value;
        fresh.side = was.side;
        fresh.needle = fresh.refNeedle = fresh.refNeedle2 = at.x();
        fresh.line = fresh.refLine = fresh.refLine2 = at.y();
        fresh.guideKind = was.side == 0 ? 2 : was.side == 1 ? 1 : 4;
        fresh.feed = at.y() % F + 1;
        fresh.guideSpare = 2;
        fresh.change = was.change;
        if (core(expected) != core(*is) && !(laidHere && core(fresh) == core(*is)))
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
        // It keeps every device it named: its clamps (their number and
        // side) and its feeder exit (its type, number and values), moved
        // with it or laid again.
        {
            const QList<QNamedPlaces::Place> now = QNamedPlaces::of(*is, false, kGuide, work()->refProjectGuiSetup());
            for (const QNamedPlaces::Place &p : QNamedPlaces::of(was, false, kGuide, &state0.setup)) {
                if (p.field != QNamedPlaces::ClampOpen && p.field != QNamedPlaces::ClampClose && p.field != QNamedPlaces::FeederExit)
                    continue;
                int t0 = -1;
                const QCommandDevice *x0 = nullptr;
                for (int t : p.feeder ? state0.commands.listCommandFeedersId() : QList<int>{p.type})
                    if (!x0 && (!p.feeder || p.type == QNamedPlaces::AnyFeeder || p.type == t))
                        if ((x0 = commandAt(state0.commands, p.feeder, t, QPoint(p.needle, p.line))))
                            t0 = t;
                if (!x0)
                    continue;
                const QCommandDevice *x1 = nullptr;
                for (const QNamedPlaces::Place &q : now)
                    if (q.field == p.field)
                        x1 = commandAt(C, p.feeder, t0, QPoint(q.needle, q.line));
                if (!x1 || x1->number != x0->number || (!p.feeder && x1->side != x0->side)
                    || (p.feeder && (x1->value != x0->value || x1->secondValue != x0->secondValue)))
                    return fail(QStringLiteral("the guide brought lost its %1 (%2 %3 at (%4, %5), number %6)")
                                    .arg(QNamedPlaces::fieldName(p.field))
                                    .arg(p.feeder ? QStringLiteral("feeder") : QStringLiteral("point")).arg(t0)
                                    .arg(p.needle).arg(p.line).arg(x0->number)
                                + (x1 ? QStringLiteral(": ") + fieldDiff(*x0, *x1) : QString()));
            }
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
    case OpLayPoint:
        if (!layPoint(in, before))
            return false;
        break;
    case OpLayGuide:
        if (!layGuide(in, before))
            return false;
        break;
    case OpModifyField:
        if (!modifyField(in, before))
            return false;
        break;
    case OpDeleteOrView:
        if (!deleteOrView(in, before))
            return false;
        break;
    case OpStepEdit:
        if (!editStep(in, before))
            return false;
        break;
    case OpStripEdit:
        if (!editStrip(in, before))
            return false;
        break;
    case OpRestoreRow:
        if (!restoreRow(in, before))
            return false;
        break;
    case OpReset:
        // The faults now are those of the mode's new entry, which its OK
        // lets in.
        if (!resetFreeMode(before))
            return false;
        entered = true;
        break;
    case OpBuildSave:
        lineMap = true;
        if (!saveBuild(before))
            return false;
        break;
    case OpImportOther:
        if (!importOther(in, before))
            return false;
        break;
    case OpFixture: {
        // The sequence goes on from a fixture: the plain one, or the one
        // whose free-mode data hold faults the mode's entry lets in.
        const bool faults = in.take(2);
        m_log << (faults ? QStringLiteral("from the fixture with faults at the entry") : QStringLiteral("from the fixture"));
        m_pMain.reset();
        m_w = nullptr;
        const bool opened = open(faults ? m_faultFixture : m_fixture);
        if (!opened)
            return false;
        m_importLines.clear();
        m_stateBeforeImport.reset();
        m_movedIn.clear();
        m_readBackDue = false;
        entered = true;
        break;
    }
    }

    if (!m_w->isFreeModeActive())
        return fail(QStringLiteral("free-command mode is not active after the operation"));
    // The committed data changed: the file read back holds them. Most
    // operations leave them as they were, which is asked first without
    // copying them: two copies of the committed sets for each operation
    // cost more than the comparison.
    const QProjectFreeMode &committed1 = *project()->refFreeMode();
    const bool committedAsBefore = committed1.freeCommands == committed0.commands
        && committed1.movedGenerated == committed0.moved && committed1.deletedGenerated == committed0.deleted
        && committed1.modifiedGenerated == committed0.modified && committed1.guiSetup == committed0.setup;
    if (!lineMap && !committedAsBefore
        && !(FreeState::ofCommitted(committed1).commands == committed0.commands
             && sameState(FreeState::ofCommitted(committed1), committed0).isEmpty())) {
        if (m_pace == EveryOperation) {
            if (!savedAndReadBack())
                return false;
        } else {
            m_readBackDue = true;
        }
    }
    // The check holds relative to before.
    const QFreeFaults faults1 = QAutEngine::freeCommandFaultList(*work());
    const QStringList bad1 = badLinks(*work()->refCommands());
    if (entered) {
        Q_UNUSED(faults1);
    } else if (lineMap) {
        // Each fault after the carry is one of before where the carry put
        // its command (as this driver finds each edit's counterpart); the
        // faults of the commands the elaboration regenerates count by kind
        // (what is wrong, the command's family and type, the field).
        const QFreeFaults nk = m_carryFaults ? m_carryFaults->newFaults(faults0, faults1)
                                             : QFreeCommandGuard::newFaults(faults0, faults1, true);
        if (!nk.isEmpty())
            return fail(QStringLiteral("new faults: ") + QAutEngine::faultTexts(nk).join(QStringLiteral("; ")));
        if (bad1.size() > bad0.size())
            return fail(QStringLiteral("new bad links: ") + bad1.join(QStringLiteral("; ")));
    } else {
        // Each fault after is one of before, where its command and the
        // places it names went by the operation's moves.
        const QFreeFaults nk = QFreeFaultMap::moves(m_opMoves).newFaults(faults0, faults1);
        if (!nk.isEmpty())
            return fail(QStringLiteral("new faults: ") + QAutEngine::faultTexts(nk).join(QStringLiteral("; ")));
        const QSet<QString> nb = QSet<QString>(bad1.begin(), bad1.end()) - QSet<QString>(bad0.begin(), bad0.end());
        if (!nb.isEmpty())
            return fail(QStringLiteral("new bad links: ") + listed(nb) + QStringLiteral("\nbad links before: ")
                        + bad0.join(QStringLiteral("; ")));
    }
    return true;
}


// ---------------------------------------------------------------- shared judges

bool FreeModeSequence::recordsKept(const Before &b, QPoint at)
{
    const FreeState now = FreeState::ofWork(*work());
    auto on = [at](const QCommand &set) {
        QStringList out;
        for (const auto &[w, d] : placedCommands(set))
            if (w.at() == at)
                out << w.text() + QLatin1Char(' ') + wholeKey(*d);
        return out;
    };
    if (on(now.moved) != on(b.state0.moved) || on(now.deleted) != on(b.state0.deleted)
        || on(now.modified) != on(b.state0.modified))
        return fail(QStringLiteral("the records at (%1, %2) changed").arg(at.x()).arg(at.y()));
    return true;
}

bool FreeModeSequence::deletedWhole(const Before &b, bool feeder, int type, QPoint at)
{
    const QCommandDevice *was = commandAt(b.state0.commands, feeder, type, at);
    if (!was)
        return true;
    if (commandAt(*work()->refCommands(), feeder, type, at))
        return fail(QStringLiteral("the deleted %1 is still there").arg(CommandPlace{feeder, type, at.x(), at.y()}.text()));
    if (was->userFlag == 2 && was->change == 1)
        return recordsKept(b, at);
    const QCommandDevice *r = commandAt(work()->refFreeMode()->deletedGenerated, feeder, type, at);
    if (!r || withoutNamedPlaces(*r, feeder, type) != withoutNamedPlaces(*was, feeder, type))
        return fail(QStringLiteral("the deleted %1 has no record of it").arg(CommandPlace{feeder, type, at.x(), at.y()}.text())
                    + (r ? QStringLiteral(": ") + fieldDiff(*was, *r) : QString()));
    return true;
}

bool FreeModeSequence::stepsApart(const Before &b, const QList<QPair<int, QPair<int, int>>> &named)
{
    const FreeState now = FreeState::ofWork(*work());
    QString changed = changedApart(b.state0, now, [](QPoint) { return false; }, [](QPoint) { return false; });
    if (changed.isEmpty())
        changed = stepsChangedApart(b.state0, now, [&named](const StepPlace &p) {
            return named.contains(qMakePair(p.kind, qMakePair(p.type, p.step)));
        });
    if (changed.isEmpty() && !(*work()->refProjectGuiSetup() == b.state0.setup))
        changed = QStringLiteral("the yarn-guide set-up: ") + setupDiff(b.state0.setup, *work()->refProjectGuiSetup());
    if (!changed.isEmpty())
        return fail(QStringLiteral("changed where the step or strip edit did not act:\n  ") + changed);
    return true;
}

namespace {

// The point device types of the machine's command catalogue.
const int kPointTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 15, 16, 17, 18, 19};
constexpr int kPointTypeCount = int(sizeof(kPointTypes) / sizeof(kPointTypes[0]));
// Values the editors are given: a plain one, the smallest, none, one
// over a field's range (the editor keeps it in range), a negative one.
const int kValues[] = {kAccepted, 1, 0, 100000, -3};
// The strips the command grid shows: the stitch motor and the feeders.
const int kStripTypes[] = {0, 1, 5, 6, 8, 9};
// The feeder types of the catalogue.
const int kFeederTypes[] = {1, 5, 6, 8, 9};

// The line a drawing cell's menu lays a device on (the view's own rule:
// some devices serve only some feeds of a step).
int layLine(int type, int line, int feeds)
{
    auto adjusted = [feeds](int t, int l, bool insert) {
        const int p = l % feeds;
        switch (t) {
        case 7:
            return p % 2 == 0 ? l + 1 : l;
        case 8:
        case 17:
            return l - p;
        case 10:
        case 18:
            return (p == 0 || p == 1 || p == 4 || p == 5) ? l - p : l + 2 - p;
        case 15:
            return insert ? (p == 4 ? l : l + 4 - p) : l;
        default:
            return l;
        }
    };
    const bool opensAdjusted = type == 7 || type == 8 || type == 17 || type == 10 || type == 18;
    return adjusted(type, opensAdjusted ? adjusted(type, line, false) : line, true);
}

// The guide numbers of the yarn guides on a feed (0-based line rest).
QList<int> guideNumbersOnFeed(const QCommand &c, int feeds, int rest)
{
    QList<int> out;
    for (const auto &ln : c.listCommandPoint(2))
        if (ln.first % feeds == rest)
            if (const QCommandDevice *g = c.refCommandPoint(2, ln.second, ln.first))
                if (!out.contains(g->number))
                    out << g->number;
    std::sort(out.begin(), out.end());
    return out;
}

// The places of a guide's clamps as the insert editor lays them: each
// from its needle on the guide's line, a needle past the width a feed
// cycle above, the first free place to the right.
QList<QPoint> clampPlacesOf(const QCommand &c, QPoint at, int clamp, int width, int feeds)
{
    QList<QPoint> out;
    const QPair<int, int> needles = QAutEngine::clampNeedles(at.x(), clamp);
    for (int needle0 : {needles.first, needles.second}) {
        int needle = needle0;
        int line = at.y();
        bool placed = false;
        for (int tries = 0; tries < width && !placed; ++tries) {
            while (needle >= width) {
                needle -= width;
                line += feeds;
            }
            while (needle < 0) {
                needle += width;
                line -= feeds;
            }
            if (!c.hasCommandPoint(3, needle, line) && !out.contains(QPoint(needle, line)))
                placed = true;
            else
                ++needle;
        }
        out << (placed ? QPoint(needle, line) : QPoint(-1, -1));
    }
    return out;
}

// The fields of a command as its editor held them at the OK.
void enterFields(QCommandDevice &d, const QMap<QString, int> &fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (it.key() == QLatin1String("spnNumber"))
            d.number = it.value();
        else if (it.key() == QLatin1String("spnValue"))
            d.value = it.value();
        else if (it.key() == QLatin1String("spnSide"))
            d.side = it.value();
        else if (it.key() == QLatin1String("spnSecondValue"))
            d.secondValue = it.value();
        else if (it.key() == QLatin1String("spnValueSelector"))
            d.valueSelector = it.value();
    }
}

QString pointsText(const QList<QPoint> &l)
{
    QStringList out;
    for (const QPoint &p : l)
        out << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return out.join(QStringLiteral(" "));
}

// The yarn guides that name a place by a field of theirs (a clamp, a
// feeder exit, a motor point; the manual-slave copies too).
QList<QPoint> guidesNaming(const QCommand &c, const QProjectGuiSetup *setup, bool feeder, int type, QPoint at)
{
    QList<QPoint> out;
    for (const auto &ln : c.listCommandPoint(2)) {
        const QCommandDevice *g = c.refCommandPoint(2, ln.second, ln.first);
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*g, false, 2, setup))
            if (p.feeder == feeder && (p.type == type || (feeder && p.type == QNamedPlaces::AnyFeeder))
                && p.needle == at.x() && p.line == at.y() && p.field != QNamedPlaces::Master
                && p.field != QNamedPlaces::SlaveMaster && p.field != QNamedPlaces::Link)
                out << QPoint(ln.second, ln.first);
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------- lay a point of any device type

bool FreeModeSequence::layPoint(Bytes &in, const Before &b)
{
    const int type = kPointTypes[in.take(kPointTypeCount)];
    const QPoint cell(in.wide(b.W), in.wide(b.E));
    if (type == kGuide)
        return layGuideAt(in, b, cell);
    const int value = kValues[in.take(5)];
    const int number = type == 1 ? 1 + in.take(9) : QList<int>{1, 2, 3, 7}[in.take(4)];
    const int side = in.take(2);
    const QPoint at(cell.x(), layLine(type, cell.y(), b.F));
    // What the drawing's menu offers: the device of the second and sixth
    // feeds only there, no cam in a zone of four feeds.
    const int p = cell.y() % b.F;
    if (type == 4 && p != 1 && p != 5) {
        m_log << QStringLiteral("lay point 4 at (%1, %2): not offered on feed %3").arg(at.x()).arg(at.y()).arg(p + 1);
        return true;
    }
    if (type == 1) {
        const QProjectScheme *scheme = work()->refScheme();
        if (scheme->clusterFeedsOrg(3, at.y() / qMax(1, scheme->linesPerCluster) + 1) == 4) {
            m_log << QStringLiteral("lay cam at (%1, %2): a zone of four feeds").arg(at.x()).arg(at.y());
            return true;
        }
    }
    g_fieldsToEnter.clear();
    g_fieldsToEnter.insert(QStringLiteral("spnValue"), value);
    g_fieldsToEnter.insert(QStringLiteral("spnNumber"), number);
    g_fieldsToEnter.insert(QStringLiteral("spnSide"), side);
    g_fieldsEntered.clear();
    const QCmdChangePointList laid = m_w->insertCommandPointFreeMode(type, at);
    QList<QPoint> places;
    for (const QCmdChangePoint &c : laid)
        places << c.second;
    m_log << QStringLiteral("lay point %1 at (%2, %3) number %4 value %5 side %6: laid %7")
                 .arg(type).arg(at.x()).arg(at.y()).arg(number).arg(value).arg(side).arg(pointsText(places));
    const QCommand &C = *work()->refCommands();
    if (commandAt(b.state0.commands, false, type, at))
        return refusedWithWord(b, QStringLiteral("a lay on a place taken"));
    if (at.y() >= b.E)
        return laid.isEmpty() ? refusedWithWord(b, QStringLiteral("a lay off the drawing"))
                              : fail(QStringLiteral("a point was laid off the drawing"));
    if (laid.isEmpty())
        return fail(QStringLiteral("nothing was laid; the program said: ") + said());
    for (const QCmdChangePoint &c : laid)
        if (c.first != qMakePair(1, type))
            return fail(QStringLiteral("the lay of a point %1 reports a command of kind %2 type %3")
                            .arg(type).arg(c.first.first).arg(c.first.second));
    if (type == 1) {
        // The elaboration lays the cam and its partners (a hook chain's
        // links) a step apart on its needle, up to a place taken or the
        // drawing's end; each the user's, laid in free mode.
        const int count = number >= 7 ? number - 5 : 2;
        QList<QPoint> expected;
        for (int k = 0; k < count; ++k) {
            const QPoint q(at.x(), at.y() + k * b.F);
            if (q.y() >= b.E || (k > 0 && b.state0.commands.hasCommandPoint(1, q.x(), q.y())))
                break;
            expected << q;
        }
        if (places != expected)
            return fail(QStringLiteral("the cams laid stand at %1, not at %2").arg(pointsText(places), pointsText(expected)));
        for (const QPoint &q : std::as_const(places)) {
            const QCommandDevice *cam = C.refCommandPoint(1, q.x(), q.y());
            if (!cam || cam->userFlag != 2 || cam->change != 1 || cam->number != g_fieldsEntered.value(QStringLiteral("spnNumber")))
                return fail(QStringLiteral("a cam laid is not the one entered: ") + (cam ? wholeKey(*cam) : QStringLiteral("none")));
            if (!recordsKept(b, q))
                return false;
        }
        if (C.refCommandPoint(1, at.x(), at.y())->value != g_fieldsEntered.value(QStringLiteral("spnValue")))
            return fail(QStringLiteral("the cam laid has not the value entered"));
    } else {
        if (places != QList<QPoint>{at})
            return fail(QStringLiteral("the lay reports %1").arg(pointsText(places)));
        QCommandDevice expected;
        expected.cmdKind = QCommandDevice::KindPoint;
        expected.type = type;
        expected.needle = at.x();
        expected.line = at.y();
        if (type == kClamp)
            expected.number = 1;
        if (QMacCommand *catalogue = m_w->workDoc()->refMachine()->refMacCommand())
            if (QMacDeviceInfo *info = catalogue->refDeviceInfo(1, type))
                expected.pointKind = info->m_nPointKind;
        enterFields(expected, g_fieldsEntered);
        expected.userFlag = 2;
        expected.change = 1;
        const QCommandDevice *is = C.refCommandPoint(type, at.x(), at.y());
        if (!is || wholeKey(*is) != wholeKey(expected))
            return fail(QStringLiteral("the point laid is not the one entered: ")
                        + (is ? fieldDiff(expected, *is) : QStringLiteral("none there")));
        if (!recordsKept(b, at))
            return false;
    }
    const QSet<QPoint> set(places.cbegin(), places.cend());
    return apartFrom(b, set, set) && setupAsBefore(b);
}

// ---------------------------------------------------------------- lay a yarn guide with every field

bool FreeModeSequence::layGuide(Bytes &in, const Before &b)
{
    const QPoint cell(in.wide(b.W), in.wide(b.E));
    return layGuideAt(in, b, cell);
}

bool FreeModeSequence::layGuideAt(Bytes &in, const Before &b, QPoint at)
{
    // The editor's fields: a number the guides of the feed use, or another;
    // a clamp and a feeder as the set-up holds them for the number, none,
    // or other ones.
    const int feed = at.y() % b.F + 1;
    const QList<int> used = guideNumbersOnFeed(b.state0.commands, b.F, feed - 1);
    const int pick = in.take(256);
    GuideFields f;
    f.number = !used.isEmpty() && pick < 160 ? used.at(pick % used.size()) : 1 + pick % 8;
    f.value = kValues[in.take(5)];
    f.side = in.take(3);
    const QProjectGuiSetup &S0 = b.state0.setup;
    const int clamp0 = S0.getGuiPinza(feed, f.number);
    const int type0 = S0.getGuiAlimTipo(feed, f.number);
    const int value0 = type0 ? S0.getGuiAlim(feed, f.number, type0) : 0;
    const int clampChoice = in.take(3);
    f.clamp = clampChoice == 0 ? 0 : clampChoice == 1 ? (clamp0 ? clamp0 : 1) : (clamp0 == 2 ? 3 : 2);
    const int typeChoice = in.take(3);
    const int otherType = kFeederTypes[in.take(5)];
    f.feederType = typeChoice == 0 ? 0 : typeChoice == 1 ? (type0 ? type0 : 6) : (otherType == type0 ? 5 : otherType);
    const int valueChoice = in.take(3);
    f.feederValue = f.feederType == 0 ? 0 : valueChoice == 0 ? (value0 ? value0 : 1) : valueChoice == 1 ? 2 : 64;
    g_guideToEnter = f;
    g_guideToEnterSet = true;
    g_guideEntered = GuideFields();
    QCmdChangePointList removed;
    const QCmdChangePointList laid = m_w->insertGuiFreeFreeMode(kGuide, at, removed);
    g_guideToEnterSet = false;
    QList<QPoint> places;
    for (const QCmdChangePoint &c : laid)
        places << c.second;
    m_log << QStringLiteral("lay guide at (%1, %2): number %3 value %4 side %5 clamp %6 feeder %7 %8: laid %9")
                 .arg(at.x()).arg(at.y()).arg(g_guideEntered.number).arg(g_guideEntered.value).arg(g_guideEntered.side)
                 .arg(g_guideEntered.clamp).arg(g_guideEntered.feederType).arg(g_guideEntered.feederValue)
                 .arg(pointsText(places));
    if (!removed.isEmpty())
        return fail(QStringLiteral("a guide's lay removed commands"));
    return judgeGuideLay(b, at, g_guideEntered, places);
}

bool FreeModeSequence::judgeGuideLay(const Before &b, QPoint at, const GuideFields &f, const QList<QPoint> &laid)
{
    const QCommand &C = *work()->refCommands();
    const QProjectGuiSetup &S0 = b.state0.setup;
    const QProjectGuiSetup &S1 = *work()->refProjectGuiSetup();
    // A place taken is refused: what stands there stays.
    if (commandAt(b.state0.commands, false, kGuide, at))
        return refusedWithWord(b, QStringLiteral("a lay on a place taken"));
    const int feed = at.y() % b.F + 1;
    const int kind = f.side == 0 ? 2 : f.side == 1 ? 1 : 4;
    // The guides of its number already on its feed use the set-up's clamp
    // and feeder for (feed, number): a lay that names others would change
    // their devices. It is refused with a word, or laid with the set-up the
    // number has and a word that the other choice was not taken.
    // (A guide of kind 4 takes nothing from the set-up.)
    QList<QPoint> others;
    for (const auto &ln : b.state0.commands.listCommandPoint(kGuide)) {
        const QCommandDevice *g = b.state0.commands.refCommandPoint(kGuide, ln.second, ln.first);
        if (ln.first % b.F == feed - 1 && g->number == f.number && hasDependents(g->guideKind))
            others << QPoint(ln.second, ln.first);
    }
    const int clamp0 = S0.getGuiPinza(feed, f.number);
    const int type0 = S0.getGuiAlimTipo(feed, f.number);
    const int value0 = type0 ? S0.getGuiAlim(feed, f.number, type0) : 0;
    const bool otherClamp = f.clamp != 0 && f.clamp != clamp0;
    const bool otherFeeder = f.feederType != 0 && (f.feederType != type0 || f.feederValue != value0);
    const bool conflict = kind != 4 && !others.isEmpty() && (otherClamp || otherFeeder);
    // The set-up the lay leaves (the editor's steps 4 and 5).
    QProjectGuiSetup expected = S0;
    if (kind != 4 && !conflict) {
        if (f.clamp != 0) {
            expected.addGuiSetup(feed, f.number);
            expected.setGuiPinza(feed, f.number, f.clamp);
        }
        if (f.feederType != 0) {
            expected.addGuiSetup(feed, f.number);
            expected.setGuiAlim(feed, f.number, f.feederType, f.feederValue);
        }
    }
    const int clamp = kind == 4 ? 0 : expected.getGuiPinza(feed, f.number);
    const QList<QPoint> clamps =
        clamp ? clampPlacesOf(b.state0.commands, at, clamp, work()->getWidth(), b.F) : QList<QPoint>{};
    // A clamp past the last line is off the drawing: the lay is refused
    // with a word, as a move there is.
    for (const QPoint &c : clamps)
        if (c.y() >= b.E || (c.y() < 0 && c.x() >= 0)) {
            if (!laid.isEmpty())
                return fail(QStringLiteral("a guide laid at (%1, %2) has its clamp at (%3, %4), off the drawing's %5 lines")
                                .arg(at.x()).arg(at.y()).arg(c.x()).arg(c.y()).arg(b.E));
            return refusedWithWord(b, QStringLiteral("a guide whose clamp would stand off the drawing"));
        }
    if (conflict) {
        const QString what = QStringLiteral("a guide of number %1 on feed %2, which the guides at %3 use with clamp %4 "
                                            "and feeder type %5 number %6, laid with clamp %7 and feeder type %8 number %9")
                                 .arg(f.number).arg(feed).arg(pointsText(others)).arg(clamp0).arg(type0).arg(value0)
                                 .arg(f.clamp).arg(f.feederType).arg(f.feederValue);
        if (laid.isEmpty())
            return refusedWithWord(b, what);
        if (!(S1 == S0))
            return fail(what + QStringLiteral(": their set-up changed: ") + setupDiff(S0, S1));
        if (g_said.isEmpty())
            return fail(what + QStringLiteral(", laid with the set-up they use without a word"));
    }
    if (laid.isEmpty())
        return fail(QStringLiteral("no guide was laid; the program said: ") + said());
    if (!(S1 == expected))
        return fail(QStringLiteral("the set-up after the guide's lay is not the one the editor writes: ")
                    + setupDiff(expected, S1));
    // The guide as entered, naming its clamps (and their manual-slave
    // copies: a lay is the user's).
    QCommandDevice guide;
    guide.cmdKind = QCommandDevice::KindPoint;
    guide.type = kGuide;
    guide.userFlag = 2;
    guide.pointKind = 2;
    guide.number = f.number;
    guide.value = f.value;
    guide.side = f.side;
    guide.needle = at.x();
    guide.line = at.y();
    guide.guideKind = kind;
    guide.feed = feed;
    guide.numberCopy = f.number;
    guide.valueCopy = f.value;
    guide.refNeedle = guide.refNeedle2 = at.x();
    guide.refLine = guide.refLine2 = at.y();
    guide.guideSpare = 2;
    guide.change = 1;
    QList<QPoint> expectedPlaces{at};
    for (int k = 0; k < clamps.size(); ++k) {
        const QPoint c = clamps.at(k);
        if (c.x() < 0)
            continue;
        expectedPlaces << c;
        QNamedPlaces::set(guide, k == 0 ? QNamedPlaces::ClampOpen : QNamedPlaces::ClampClose, c.x(), c.y());
        QNamedPlaces::set(guide, k == 0 ? QNamedPlaces::SlaveClampOpen : QNamedPlaces::SlaveClampClose, c.x(), c.y());
        QCommandDevice point;
        point.cmdKind = QCommandDevice::KindPoint;
        point.type = kClamp;
        point.userFlag = 2;
        point.pointKind = 1;
        point.number = clamp;
        point.side = k == 0 ? 1 : 0;
        point.linkedGuide = f.number;
        point.linkNeedle = point.masterNeedle = at.x();
        point.linkLine = point.masterLine = at.y();
        point.clampSpare = 0;
        point.change = 1;
        point.masterNumber = f.number;
        point.needle = c.x();
        point.line = c.y();
        const QCommandDevice *is = C.refCommandPoint(kClamp, c.x(), c.y());
        if (!is || wholeKey(*is) != wholeKey(point))
            return fail(QStringLiteral("the guide's clamp at (%1, %2) is not the one it lays: ").arg(c.x()).arg(c.y())
                        + (is ? fieldDiff(point, *is) : QStringLiteral("none there")));
    }
    const QCommandDevice *is = C.refCommandPoint(kGuide, at.x(), at.y());
    if (!is || wholeKey(*is) != wholeKey(guide))
        return fail(QStringLiteral("the guide laid is not the one entered: ") + (is ? fieldDiff(guide, *is) : QStringLiteral("none there")));
    if (laid != expectedPlaces)
        return fail(QStringLiteral("the lay reports %1, not %2").arg(pointsText(laid), pointsText(expectedPlaces)));
    for (const QPoint &q : expectedPlaces)
        if (!recordsKept(b, q))
            return false;
    const QSet<QPoint> set(expectedPlaces.cbegin(), expectedPlaces.cend());
    return apartFrom(b, set, set);
}

// ---------------------------------------------------------------- "Modifica" of a field

bool FreeModeSequence::modifyField(Bytes &in, const Before &b)
{
    const int which = in.take(kPointTypeCount + 1);
    const int pick = in.wide(65536);
    const int field = in.take(3);
    const int value = kValues[in.take(5)];
    const bool feeder = which == kPointTypeCount;
    const QCommand &C = *work()->refCommands();
    const QList<Placed> all = feeder ? feedersOf(C) : pointsOf(C, kPointTypes[which]);
    if (all.isEmpty())
        return true;
    const Placed chosen = all.at(pick % all.size());
    const int type = chosen.type;
    const QPoint at = chosen.at;
    const QCommandDevice was(*commandAt(C, feeder, type, at));
    static const char *const names[] = {"spnNumber", "spnValue", "spnSide"};
    g_fieldsToEnter.clear();
    g_fieldsToEnter.insert(QLatin1String(names[field]), field == 2 ? (value == kAccepted ? 1 - was.side : value & 1) : value);
    g_fieldsEntered.clear();
    const QList<QPoint> changed = feeder ? m_w->modifyCommandFeederFreeMode(type, at) : m_w->modifyCommandPointFreeMode(type, at);
    m_log << QStringLiteral("change %1 %2 at (%3, %4): %5 := %6, %7 changed")
                 .arg(feeder ? QStringLiteral("feeder") : QStringLiteral("point"))
                 .arg(type).arg(at.x()).arg(at.y()).arg(QLatin1String(names[field]))
                 .arg(g_fieldsToEnter.first()).arg(changed.size());
    // A feeder command and a cam are not changed: nothing happens.
    if (feeder || type == 1) {
        if (!changed.isEmpty())
            return fail(QStringLiteral("a feeder or a cam was changed"));
        const QString same = sameState(b.state0, FreeState::ofWork(*work()));
        if (!same.isEmpty())
            return fail(QStringLiteral("\"Modifica\" of a feeder or a cam changed the work copy:\n  ") + same);
        return true;
    }
    QCommandDevice expected(was);
    enterFields(expected, g_fieldsEntered);
    // A field other commands rely on: a clamp's side or number, a motor
    // point's side, where a guide names it; a guide's number, which its
    // clamps, exit and set-up entry follow. Such a change may be refused
    // with a word; taken, the check must find no fault it adds.
    const bool named = !guidesNaming(b.state0.commands, &b.state0.setup, false, type, at).isEmpty();
    const bool dependent = (type == kClamp && named && (expected.side != was.side || expected.number != was.number))
                           || (type == kMotor && named && expected.side != was.side)
                           || (type == kGuide && expected.number != was.number);
    if (changed.isEmpty()) {
        if (dependent)
            return refusedWithWord(b, QStringLiteral("a change of a field other commands rely on"));
        return fail(QStringLiteral("the change was not taken; the program said: ") + said());
    }
    const QCommandDevice *is = C.refCommandPoint(type, at.x(), at.y());
    if (changed != QList<QPoint>{at} || !is)
        return fail(QStringLiteral("the change reports other places, or the command is gone; the program said: ") + said());
    expected.userFlag = 2;
    if (was.userFlag != 2)
        expected.change = 3;
    if (wholeKey(expected) != wholeKey(*is))
        return fail(QStringLiteral("the changed command is not the one entered: ") + fieldDiff(expected, *is));
    const QCommandDevice *r = work()->refFreeMode()->modifiedGenerated.refCommandPoint(type, at.x(), at.y());
    if (was.userFlag != 2 ? !r || wholeKey(*r) != wholeKey(was) : !recordsKept(b, at))
        return fail(QStringLiteral("the changed generated command has no record of it"));
    // Changed where it stands: not one moved in since it was changed.
    m_movedIn.remove(qMakePair(type, at));
    return apartFrom(b, {at}, {at}) && setupAsBefore(b);
}

// ---------------------------------------------------------------- "Elimina" and "Visualizza"

bool FreeModeSequence::deleteOrView(Bytes &in, const Before &b)
{
    const int which = in.take(kPointTypeCount + 1);
    const int pick = in.wide(65536);
    const bool view = in.take(4) == 0;
    const bool feeder = which == kPointTypeCount;
    const QCommand &C = *work()->refCommands();
    const QList<Placed> all = feeder ? feedersOf(C) : pointsOf(C, kPointTypes[which]);
    if (all.isEmpty())
        return true;
    const Placed chosen = all.at(pick % all.size());
    const int type = chosen.type;
    const QPoint at = chosen.at;
    const QCommandDevice was(*commandAt(C, feeder, type, at));
    if (view) {
        if (feeder)
            m_w->viewCommandFeederFreeMode(type, at);
        else
            m_w->viewCommandPointFreeMode(type, at);
        m_log << QStringLiteral("view %1 %2 at (%3, %4)").arg(feeder ? QStringLiteral("feeder") : QStringLiteral("point"))
                     .arg(type).arg(at.x()).arg(at.y());
        const QString same = sameState(b.state0, FreeState::ofWork(*work()));
        if (!same.isEmpty())
            return fail(QStringLiteral("\"Visualizza\" changed the work copy:\n  ") + same);
        return true;
    }
    const QCmdChangePointList changed =
        feeder ? m_w->deleteCommandFeederFreeMode(type, at) : m_w->deleteCommandPointFreeMode(type, at);
    QList<QPoint> places;
    for (const QCmdChangePoint &c : changed)
        places << c.second;
    m_log << QStringLiteral("delete %1 %2 at (%3, %4): %5").arg(feeder ? QStringLiteral("feeder") : QStringLiteral("point"))
                 .arg(type).arg(at.x()).arg(at.y()).arg(pointsText(places));
    if (was.change == 2)
        return deletionOfMovedRefused(b, was);
    // What goes: a hook cam's chain, a cam and its partner, a guide with
    // its clamps and feeder exit, else the command alone.
    QList<QPair<int, QPoint>> expected; // (feeder: -type - 1, point: type; place)
    const QCommand &C0 = b.state0.commands;
    if (!feeder && type == 1 && was.number >= 7 && was.number <= 9) {
        const QCommandDevice *first = &was;
        QSet<QPoint> seen{at};
        while (first->linkNeedle >= 0 && first->linkLine >= 0) {
            const QPoint back(first->linkNeedle, first->linkLine);
            const QCommandDevice *previous = C0.refCommandPoint(1, back.x(), back.y());
            if (!previous || seen.contains(back))
                break;
            seen << back;
            first = previous;
        }
        QPoint look(first->refNeedle >= 0 ? first->refNeedle : first->needle, first->refLine >= 0 ? first->refLine : first->line);
        QSet<QPoint> done;
        for (;;) {
            const QCommandDevice *found = nullptr;
            QPoint there;
            for (int k = 0; k < 10 && !found; ++k) {
                const QPoint q(look.x() + k, look.y());
                const QCommandDevice *c = q.x() < b.W ? C0.refCommandPoint(1, q.x(), q.y()) : nullptr;
                if (c && c->number == was.number) {
                    found = c;
                    there = q;
                }
            }
            if (!found || done.contains(there))
                break;
            done << there;
            expected << qMakePair(1, there);
            if (found->nextNeedle < 0 || found->nextLine < 0)
                break;
            const QCommandDevice *next = C0.refCommandPoint(1, found->nextNeedle, found->nextLine);
            if (!next)
                break;
            look = QPoint(next->refNeedle >= 0 ? next->refNeedle : found->nextNeedle,
                          next->refLine >= 0 ? next->refLine : found->nextLine);
        }
    } else if (!feeder && type == 1) {
        expected << qMakePair(1, at);
        if (was.linkNeedle >= 0 && was.linkLine >= 0 && C0.hasCommandPoint(1, was.linkNeedle, was.linkLine))
            expected << qMakePair(1, QPoint(was.linkNeedle, was.linkLine));
    } else if (!feeder && type == kGuide) {
        expected << qMakePair(kGuide, at);
        if (hasDependents(was.guideKind)) {
            if (b.state0.setup.hasGuiPinza(was.feed, was.number)) {
                if (was.hasPointPinzaAp() && C0.hasCommandPoint(kClamp, was.getAgoPzAp(), was.getLinePzAp()))
                    expected << qMakePair(kClamp, QPoint(was.getAgoPzAp(), was.getLinePzAp()));
                if (was.hasPointPinzaCh() && C0.hasCommandPoint(kClamp, was.getAgoPzCh(), was.getLinePzCh()))
                    expected << qMakePair(kClamp, QPoint(was.getAgoPzCh(), was.getLinePzCh()));
            }
            const int exitType = b.state0.setup.getGuiAlimTipo(was.feed, was.number);
            if (was.hasPointAliExi() && exitType != 0 && C0.hasCommandFeeder(exitType, was.getAgoAliExi(), was.getLineAliExi()))
                expected << qMakePair(-exitType - 1, QPoint(was.getAgoAliExi(), was.getLineAliExi()));
        }
    } else {
        expected << qMakePair(feeder ? -type - 1 : type, at);
    }
    QList<QPair<int, QPoint>> reported;
    for (const QCmdChangePoint &c : changed)
        reported << qMakePair(c.first.first == 6 ? -c.first.second - 1 : c.first.second, c.second);
    auto sorted = [](QList<QPair<int, QPoint>> l) {
        std::sort(l.begin(), l.end(), [](const QPair<int, QPoint> &x, const QPair<int, QPoint> &y) {
            return std::make_tuple(x.first, x.second.y(), x.second.x()) < std::make_tuple(y.first, y.second.y(), y.second.x());
        });
        return l;
    };
    if (sorted(reported) != sorted(expected)) {
        QStringList e, r;
        for (const auto &x : expected)
            e << QStringLiteral("%1@(%2, %3)").arg(x.first).arg(x.second.x()).arg(x.second.y());
        for (const auto &x : reported)
            r << QStringLiteral("%1@(%2, %3)").arg(x.first).arg(x.second.x()).arg(x.second.y());
        return fail(QStringLiteral("the deletion took %1, not %2").arg(r.join(QLatin1Char(' ')), e.join(QLatin1Char(' '))));
    }
    QSet<QPoint> named;
    for (const auto &x : expected) {
        if (!deletedWhole(b, x.first < 0, x.first < 0 ? -x.first - 1 : x.first, x.second))
            return false;
        named << x.second;
    }
    return apartFrom(b, named, {}) && setupAfterDeletion(b);
}

// ---------------------------------------------------------------- step commands

bool FreeModeSequence::editStep(Bytes &in, const Before &b)
{
    const int type = in.take(9);
    const int step = in.wide(65536) % qMax(1, b.T);
    const bool remove = in.take(2);
    const int value = kValues[in.take(5)];
    const int second = kValues[in.take(5)];
    const int selector = 1 + in.take(2);
    const QCommand &C = *work()->refCommands();
    const QCommandDevice *current = C.refCommandStep(type, step);
    const QCommandDevice was = current ? *current : QCommandDevice();
    const QMacDeviceInfo *device = m_w->workDoc()->refMachine()->refMacCommand()->refDeviceInfo(3, type);
    // The command grid's menu: a protected project (or one under SCS
    // control) shows a step command its device does not let be edited
    // there; none is offered where a type-7 command is missing, and a
    // type-7 one is not deleted.
    const bool restricted = work()->refFreeMode()->scsIsModeControl() || work()->isProtectedMode();
    QString what;
    if (restricted && device && !device->m_bEditProtectedFree)
        what = QStringLiteral("shown only");
    else if (!current && type == 7)
        what = QStringLiteral("not offered");
    else if (current && remove && type == 7)
        what = QStringLiteral("not deletable");
    if (!what.isEmpty()) {
        m_log << QStringLiteral("step command %1 at step %2: %3").arg(type).arg(step).arg(what);
        return true;
    }
    g_fieldsToEnter.clear();
    g_fieldsToEnter.insert(QStringLiteral("spnValue"), value);
    g_fieldsToEnter.insert(QStringLiteral("spnSecondValue"), second);
    g_fieldsToEnter.insert(QStringLiteral("spnValueSelector"), selector);
    g_fieldsEntered.clear();
    const QString action = !current ? QStringLiteral("insert") : remove ? QStringLiteral("delete") : QStringLiteral("change");
    const QCmdChangeStepList changes = !current ? m_w->insertCommandStepFreeMode(type, step)
                                       : remove ? m_w->deleteCommandStepFreeMode(type, step)
                                                : m_w->editCommandStepFreeMode(type, step);
    m_log << QStringLiteral("%1 step command %2 at step %3: value %4 second %5 selector %6, %7 changed")
                 .arg(action).arg(type).arg(step).arg(value).arg(second).arg(selector).arg(changes.size());
    const QCmdChangeStepList one{QCmdChangeStep(qMakePair(3, type), step)};
    const QCommandDevice *is = C.refCommandStep(type, step);
    const QProjectFreeMode &fm = *work()->refFreeMode();
    if (!current) {
        // A new command, the dialog's fields (none for a stop), laid in
        // free mode.
        QCommandDevice expected;
        expected.cmdKind = QCommandDevice::KindStep;
        expected.type = expected.deviceType = type;
        if (type != 1)
            enterFields(expected, g_fieldsEntered);
        if (type == 0)
            expected.valueSelector = 1;
        expected.userFlag = 2;
        expected.change = 1;
        if (changes != one || !is || wholeKey(*is) != wholeKey(expected))
            return fail(QStringLiteral("the step command inserted is not the one entered: ")
                        + (is ? fieldDiff(expected, *is) : QStringLiteral("none")));
    } else if (remove) {
        if (changes != one || is)
            return fail(QStringLiteral("the step command is not deleted"));
        const QCommandDevice *r = fm.deletedGenerated.refCommandStep(type, step);
        const QCommandDevice *r0 = b.state0.deleted.refCommandStep(type, step);
        if (was.userFlag == 2 && was.change == 1 ? ((r == nullptr) != (r0 == nullptr) || (r && wholeKey(*r) != wholeKey(*r0)))
                                                 : (!r || wholeKey(*r) != wholeKey(was)))
            return fail(QStringLiteral("the deleted step command's record is not the command deleted"));
    } else if (type == 1) {
        // A stop has nothing to change.
        if (!changes.isEmpty())
            return fail(QStringLiteral("a stop was changed"));
    } else {
        QCommandDevice expected(was);
        enterFields(expected, g_fieldsEntered);
        if (type == 0) {
            expected.cmdKind = QCommandDevice::KindStep;
            expected.type = expected.deviceType = 0;
            expected.valueSelector = 1;
        } else {
            expected.cmdKind = QCommandDevice::KindStep;
            expected.type = expected.deviceType = type;
        }
        expected.userFlag = 2;
        // The speed is recorded once; the other kinds again when changed
        // before (the record then holds the state before the last change).
        const bool record = type == 0 ? was.userFlag != 2 : (was.userFlag != 2 || was.change == 3);
        expected.change = record ? 3 : was.change;
        if (changes != one || !is || wholeKey(*is) != wholeKey(expected))
            return fail(QStringLiteral("the changed step command is not the one entered: ")
                        + (is ? fieldDiff(expected, *is) : QStringLiteral("none")));
        const QCommandDevice *r = fm.modifiedGenerated.refCommandStep(type, step);
        const QCommandDevice *r0 = b.state0.modified.refCommandStep(type, step);
        if (record ? (!r || wholeKey(*r) != wholeKey(was))
                   : ((r == nullptr) != (r0 == nullptr) || (r && wholeKey(*r) != wholeKey(*r0))))
            return fail(QStringLiteral("the changed step command's record is not the command before the change"));
    }
    return stepsApart(b, {qMakePair(3, qMakePair(type, step))});
}

// ---------------------------------------------------------------- strips

namespace {

QString motorText(const QCommandMotMgl *m)
{
    if (!m)
        return QStringLiteral("none");
    QString out = QStringLiteral("userFlag=%1 change=%2 flags=%3").arg(m->userFlag).arg(m->change).arg(m->flags);
    for (int feed : m->listCadCyl())
        out += QStringLiteral(" quota%1=(%2, %3)").arg(feed).arg(m->getQuotaIni(feed)).arg(m->getQuotaFin(feed));
    return out + QStringLiteral(" option101=%1").arg(m->getCmdOption(QCommandDevice::OptImported));
}

} // namespace

bool FreeModeSequence::editStrip(Bytes &in, const Before &b)
{
    const int type = kStripTypes[in.take(6)];
    const int step = in.wide(65536) % qMax(1, b.T);
    const int action = in.take(3); // where one stands: 0 change, 1 delete, 2 view
    g_quotaFeed = in.take(b.F);
    g_quotaIni = kValues[in.take(5)];
    g_quotaFin = kValues[in.take(5)];
    g_aliEdit = in.take(3);
    g_aliOtherStep = in.take(4) == 0;
    g_aliRow[0] = 1 + in.take(b.F);
    g_aliRow[1] = 1 + in.take(4);
    g_aliRow[2] = in.take(2);
    g_aliRow[3] = g_quotaIni;
    g_aliRow[4] = g_quotaFin;
    const QCommand &C = *work()->refCommands();
    QCommand *set = work()->refCommands();
    const int rows = work()->heightShowPlane() / b.F;
    const bool exists = type == 0 ? C.refCommandStrip(step) != nullptr : C.refCommandStrip(type, step) != nullptr;
    QString what;
    if (!exists && type == 0 && work()->refStepInfo()->hasStepOption(step, 1))
        what = QStringLiteral("not offered");
    else if (exists && action == 1 && type == 0
             && (C.refCommandStrip(step)->flags & (QCommandMotMgl::FlagNoDeleteFree1 | QCommandMotMgl::FlagReference)))
        what = QStringLiteral("not deletable");
    if (!what.isEmpty()) {
        m_log << QStringLiteral("strip %1 at step %2: %3").arg(type).arg(step).arg(what);
        return true;
    }
    const QCommandMotMgl motor0 = type == 0 && exists ? *C.refCommandStrip(step) : QCommandMotMgl();
    const QCommandMotMgl *previous0 = type == 0 ? C.refPrevCommandMotMgl(step) : nullptr;
    const QCommandMotMgl previousMotor = previous0 ? *previous0 : QCommandMotMgl();
    const bool hadPrevious = previous0 != nullptr;
    QString verb;
    QCmdChangeStepList changes;
    if (!exists) {
        verb = QStringLiteral("insert");
        changes = m_w->insertCommandStripFreeMode(type, step, rows);
    } else if (action == 1) {
        verb = QStringLiteral("delete");
        changes = m_w->deleteCommandStripFreeMode(type, step);
    } else if (action == 2 && type != 0) {
        // The feeder strips' editor opened to be seen.
        verb = QStringLiteral("view");
        changes = m_w->editCommandAlimFreeMode(type, set, step, 1, rows);
    } else {
        verb = QStringLiteral("change");
        changes = m_w->editCommandStripFreeMode(type, step, rows);
    }
    QStringList steps;
    for (const QCmdChangeStep &c : changes)
        steps << QString::number(c.second);
    m_log << QStringLiteral("%1 strip %2 at step %3%4: steps %5 changed")
                 .arg(verb).arg(type).arg(step)
                 .arg(type == 0 ? QStringLiteral(" quota %1 (%2, %3)").arg(g_quotaFeed).arg(g_quotaIni).arg(g_quotaFin)
                                : QStringLiteral(" edit %1 row (%2, %3, %4, %5, %6)%7")
                                      .arg(g_aliEdit).arg(g_aliRow[0]).arg(g_aliRow[1]).arg(g_aliRow[2]).arg(g_aliRow[3])
                                      .arg(g_aliRow[4]).arg(g_aliOtherStep ? QStringLiteral(" on another step") : QString()))
                 .arg(steps.join(QLatin1Char(' ')));
    const QProjectFreeMode &fm = *work()->refFreeMode();
    QList<QPair<int, QPair<int, int>>> named;
    for (const QCmdChangeStep &c : changes) {
        if (c.first != qMakePair(2, type))
            return fail(QStringLiteral("the strip edit reports another command"));
        named << qMakePair(2, qMakePair(type, c.second));
    }
    if (verb == QLatin1String("view")) {
        if (!changes.isEmpty())
            return fail(QStringLiteral("the feeder strips shown only were changed"));
        return stepsApart(b, {});
    }
    if (verb == QLatin1String("delete")) {
        if (changes != QCmdChangeStepList{QCmdChangeStep(qMakePair(2, type), step)})
            return fail(QStringLiteral("the strip is not deleted"));
        const bool inserted = type == 0 ? motor0.userFlag == 2 && motor0.change == 1
                                        : b.state0.commands.refCommandStrip(type, step)->userFlag == 2
                                              && b.state0.commands.refCommandStrip(type, step)->change == 1;
        const std::map<StepPlace, QString> records = placedSteps(fm.deletedGenerated);
        const std::map<StepPlace, QString> records0 = placedSteps(b.state0.deleted);
        const std::map<StepPlace, QString> was = placedSteps(b.state0.commands);
        const StepPlace here{2, type, step};
        const auto r = records.find(here);
        if (C.hasCommandStrip(type, step) || (type == 0 && C.refCommandStrip(step)))
            return fail(QStringLiteral("the deleted strip is still there"));
        if (inserted ? (records.count(here) != records0.count(here) || (r != records.end() && r->second != records0.at(here)))
                     : (r == records.end() || r->second != was.at(here)))
            return fail(QStringLiteral("the deleted strip's record is not the strip deleted"));
        return stepsApart(b, named);
    }
    if (type == 0) {
        // The stitch-motor strip: the one there (an insert: the last one
        // before, its import mark dropped), the feeds' quotas as entered.
        if (changes != QCmdChangeStepList{QCmdChangeStep(qMakePair(2, 0), step)})
            return fail(QStringLiteral("the stitch-motor strip's edit reports other steps"));
        QCommandMotMgl expected = exists ? motor0 : hadPrevious ? previousMotor : QCommandMotMgl();
        if (!exists)
            expected.removeCmdOption(QCommandDevice::OptImported);
        for (int f = 0; f < g_quotasEntered.size(); ++f) {
            if (g_quotasEntered.at(f).first == 0 && g_quotasEntered.at(f).second == 0)
                expected.removeQuota(f);
            else
                expected.setQuota(f, g_quotasEntered.at(f).first, g_quotasEntered.at(f).second);
        }
        expected.userFlag = 2;
        const bool record = exists && motor0.userFlag != 2;
        expected.change = !exists ? 1 : record ? 3 : motor0.change;
        const QCommandMotMgl *is = C.refCommandStrip(step);
        if (!is || *is != expected)
            return fail(QStringLiteral("the stitch-motor strip is not the one entered: %1, expected %2").arg(motorText(is), motorText(&expected)));
        const QCommandMotMgl *r = fm.modifiedGenerated.refCommandStrip(step);
        const QCommandMotMgl *r0 = b.state0.modified.refCommandStrip(step);
        if (record ? (!r || *r != motor0) : ((r == nullptr) != (r0 == nullptr) || (r && *r != *r0)))
            return fail(QStringLiteral("the stitch-motor strip's record is not the strip before the change"));
        return stepsApart(b, named);
    }
    // The feeder strips' editor over every listed step: what it marked
    // inserted or changed replaces the strip there, the strip before kept
    // in the record when it was not the user's; the step shown at the OK
    // holds the rows entered.
    QList<int> listed;
    for (int i = 0; i < rows; ++i)
        if (i == step || b.state0.commands.refCommandStrip(type, i))
            listed << i;
    for (const QCmdChangeStep &c : changes) {
        const QCommandAlim *is = C.refCommandStrip(type, c.second);
        const QCommandAlim *before = b.state0.commands.refCommandStrip(type, c.second);
        if (!listed.contains(c.second) || !is || is->userFlag != 2 || (is->change != 1 && is->change != 3))
            return fail(QStringLiteral("the feeder strip at step %1 is not marked the user's").arg(c.second));
        const QCommandAlim first = before ? *before : QCommandAlim();
        const QCommandAlim *r = fm.modifiedGenerated.refCommandStrip(type, c.second);
        const QCommandAlim *r0 = b.state0.modified.refCommandStrip(type, c.second);
        if (first.userFlag != 2 ? (!r || *r != first) : ((r == nullptr) != (r0 == nullptr) || (r && *r != *r0)))
            return fail(QStringLiteral("the feeder strip's record at step %1 is not the strip before the edit").arg(c.second));
    }
    if (g_aliShown >= 0 && g_aliShown < listed.size()) {
        const int shown = listed.at(g_aliShown);
        const QCommandAlim *is = C.refCommandStrip(type, shown);
        const bool stored = std::any_of(changes.cbegin(), changes.cend(), [shown](const QCmdChangeStep &c) { return c.second == shown; });
        if (stored) {
            // As the editor stores a table: a row of feeder 0 dropped, a
            // later row of the same feeder over an earlier one.
            QMap<QPair<int, int>, QString> rowsByFeeder;
            for (const QList<int> &row : std::as_const(g_aliRows))
                if (row.at(1) != 0)
                    rowsByFeeder.insert(qMakePair(row.at(0) - 1, row.at(1)),
                                        QStringLiteral("%1.%2=%3(%4, %5, 0)").arg(row.at(0) - 1).arg(row.at(1))
                                            .arg(row.at(2) ? QStringLiteral("work") : QStringLiteral("relax"))
                                            .arg(row.at(3)).arg(row.at(4)));
            QStringList want = rowsByFeeder.values(), got;
            for (int feed : is->listCad())
                for (int feeder : is->listAlim(feed))
                    got << QStringLiteral("%1.%2=%3(%4, %5, %6)").arg(feed).arg(feeder)
                               .arg(is->isStatusWork(feed, feeder) ? QStringLiteral("work") : QStringLiteral("relax"))
                               .arg(is->getValueIni(feed, feeder)).arg(is->getValueFin(feed, feeder)).arg(is->getValue3(feed, feeder));
            want.sort();
            got.sort();
            if (want != got)
                return fail(QStringLiteral("the feeder strip at step %1 holds %2, not the rows entered %3")
                                .arg(shown).arg(got.join(QLatin1Char(' ')), want.join(QLatin1Char(' '))));
        }
    }
    return stepsApart(b, named);
}

// ---------------------------------------------------------------- the report's "Ripristina"

namespace {

// A report row's command: kind (1 point, 6 feeder, 3 step, 2 strip), type,
// needle or step, line, change (2 moved, 3 changed, 4 deleted).
struct ReportRow
{
    int kind = 0, type = 0, place = 0, line = 0, change = 0;
    QString text() const
    {
        return QStringLiteral("kind %1 type %2 at (%3, %4) change %5").arg(kind).arg(type).arg(place).arg(line).arg(change);
    }
};

// The row's data as the report keeps it for its "Ripristina".
bool rowOf(const QDlgFreeCmdReport &report, int row, ReportRow *out)
{
    const QTableWidget *table = report.findChild<QTableWidget *>();
    const QTableWidgetItem *item = table ? table->item(row, 0) : nullptr;
    const QVariantList v = item ? item->data(Qt::UserRole + 1).toList() : QVariantList();
    if (v.size() < 5)
        return false;
    *out = ReportRow{v.at(0).toInt(), v.at(1).toInt(), v.at(2).toInt(), v.at(3).toInt(), v.at(4).toInt()};
    return true;
}

QString deviceText(const QCommandDevice &d, bool feeder, int type)
{
    return withoutNamedPlaces(d, feeder, type);
}

} // namespace

bool FreeModeSequence::restoreRow(Bytes &in, const Before &b)
{
    const int pick = in.take(256);
    const bool two = in.take(4) == 0;
    const QSet<QPair<int, QPoint>> movedIn = m_movedIn;
    QDlgFreeCmdReport *report = m_w->freeModeManager() ? m_w->freeModeManager()->m_pDlgReport : nullptr;
    if (!report || !m_w->showFreeCmdReport())
        return fail(QStringLiteral("the report does not open"));
    QList<int> restorable;
    for (int r = 0; r < report->rowCount(); ++r)
        if (report->isRestorable(r))
            restorable << r;
    QList<int> rows;
    QList<ReportRow> data;
    if (!restorable.isEmpty()) {
        rows << restorable.at(pick % restorable.size());
        if (two && restorable.size() > 1)
            rows << restorable.at((pick + 1) % restorable.size());
        for (int r : std::as_const(rows)) {
            ReportRow d;
            if (!rowOf(*report, r, &d))
                return fail(QStringLiteral("a restorable row of the report names no command"));
            data << d;
        }
    }
    const QCommand &C0 = b.state0.commands;
    // What the rows' edits took along: a guide with its clamps and feeder
    // exit (the guide of a clamp or exit row too). Those leave with the row
    // and come back as they were; a command of the user's that stands
    // elsewhere, or at a place the group goes back to without leaving
    // with it, stays.
    QSet<QPair<int, QPoint>> leaving; // (point type or -feeder type - 1, place)
    QSet<QPair<int, QPoint>> backTo;
    auto key = [](bool feeder, int type, QPoint at) { return qMakePair(feeder ? -type - 1 : type, at); };
    auto groupOf = [&](const QCommandDevice &d, bool feeder, int type, QPoint at) {
        QList<QPair<int, QPoint>> out{key(feeder, type, at)};
        QPoint guide(-1, -1);
        if (!feeder && type == kGuide)
            guide = at;
        else if (d.masterNeedle >= 0 && d.masterLine >= 0)
            guide = QPoint(d.masterNeedle, d.masterLine);
        const QCommandDevice *g = guide.x() >= 0 ? C0.refCommandPoint(kGuide, guide.x(), guide.y()) : nullptr;
        if (g) {
            out << key(false, kGuide, guide);
            for (const QNamedPlaces::Place &p : QNamedPlaces::of(*g, false, kGuide, &b.state0.setup))
                if (p.field == QNamedPlaces::ClampOpen || p.field == QNamedPlaces::ClampClose || p.field == QNamedPlaces::FeederExit)
                    for (int t : p.feeder ? C0.listCommandFeedersId() : QList<int>{p.type})
                        if ((!p.feeder || p.type == QNamedPlaces::AnyFeeder || p.type == t)
                            && commandAt(C0, p.feeder, t, QPoint(p.needle, p.line)))
                            out << key(p.feeder, t, QPoint(p.needle, p.line));
        }
        return out;
    };
    for (const ReportRow &r : std::as_const(data)) {
        if (r.kind != 1 && r.kind != 6)
            continue;
        const bool feeder = r.kind == 6;
        const QPoint at(r.place, r.line);
        if (r.change == 2 || r.change == 3) {
            const QCommandDevice *d = commandAt(C0, feeder, r.type, at);
            if (!d)
                return fail(QStringLiteral("the report's row %1 names no command").arg(r.text()));
            for (const auto &m : groupOf(*d, feeder, r.type, at)) {
                const QCommandDevice *x = commandAt(C0, m.first < 0, m.first < 0 ? -m.first - 1 : m.first, m.second);
                if (m == key(feeder, r.type, at) || (x && x->change == 2)) {
                    leaving << m;
                    if (x && x->change == 2 && x->formerNeedle >= 0)
                        backTo << qMakePair(m.first, QPoint(x->formerNeedle, x->formerLine));
                }
            }
            if (r.change == 3)
                backTo << key(feeder, r.type, at);
        } else {
            backTo << key(feeder, r.type, at);
            if (const QCommandDevice *rec = commandAt(b.state0.deleted, feeder, r.type, at))
                for (const QNamedPlaces::Place &p : QNamedPlaces::of(*rec, feeder, r.type, &b.state0.setup))
                    if (p.field == QNamedPlaces::ClampOpen || p.field == QNamedPlaces::ClampClose
                        || p.field == QNamedPlaces::FeederExit || p.field == QNamedPlaces::SlaveClampOpen
                        || p.field == QNamedPlaces::SlaveClampClose || p.field == QNamedPlaces::SlaveFeederExit
                        || p.field == QNamedPlaces::Master)
                        backTo << qMakePair(p.feeder ? (p.type == QNamedPlaces::AnyFeeder ? -1000 : -p.type - 1) : p.type,
                                            QPoint(p.needle, p.line));
        }
    }
    const int back = rows.isEmpty() ? 0 : report->restoreRows(rows);
    const QLabel *noteLabel = report->findChild<QLabel *>(QStringLiteral("labelRestoreNote"));
    const QString note = noteLabel && !noteLabel->isHidden() ? noteLabel->text() : QString();
    QStringList texts;
    for (const ReportRow &r : std::as_const(data))
        texts << r.text();
    m_log << QStringLiteral("restore %1 of %2 rows (%3): %4 back%5")
                 .arg(rows.size()).arg(restorable.size()).arg(texts.join(QStringLiteral("; "))).arg(back)
                 .arg(note.isEmpty() ? QString() : QStringLiteral(", note: ") + note);
    const FreeState afterRestore = FreeState::ofWork(*work());
    m_opMoves = report->m_listMoved;
    // The report closed, as the user closes it: the set-up keeps only the
    // entries whose guides stand.
    report->reject();
    m_movedIn.clear();
    if (rows.isEmpty())
        return true;
    const FreeState now = FreeState::ofWork(*work());
    const QCommand &C = now.commands;
    // The set-up: an entry stays only where a guide of its feed and number
    // stands, and as it was unless the restore gave it back.
    for (int feed : now.setup.listGuiSetupCads())
        for (int guide : now.setup.listGuiSetupGuis(feed)) {
            bool stands = false;
            for (const auto &ln : C.listCommandPoint(kGuide)) {
                const QCommandDevice *g = C.refCommandPoint(kGuide, ln.second, ln.first);
                stands = stands || (g->feed == feed && g->number == guide);
            }
            if (!stands)
                return fail(QStringLiteral("the report closed keeps the set-up entry (%1, %2) no guide uses").arg(feed).arg(guide));
            // An entry a deletion emptied may be given back; one in use stays.
            const bool inUse = b.state0.setup.getGuiPinza(feed, guide) != 0 || b.state0.setup.getGuiAlimTipo(feed, guide) != 0;
            if (inUse
                && (now.setup.getGuiPinza(feed, guide) != b.state0.setup.getGuiPinza(feed, guide)
                    || now.setup.getGuiAlimTipo(feed, guide) != b.state0.setup.getGuiAlimTipo(feed, guide)))
                return fail(QStringLiteral("the restore changed the set-up entry (%1, %2)").arg(feed).arg(guide));
        }
    if (back == 0) {
        // Nothing came back: the work copy is as it was, and the note says why.
        QString changed = changedApart(b.state0, afterRestore, [](QPoint) { return false; }, [](QPoint) { return false; });
        if (changed.isEmpty())
            changed = stepsChangedApart(b.state0, afterRestore, [](const StepPlace &) { return false; });
        if (!changed.isEmpty())
            return fail(QStringLiteral("the restore put nothing back, yet the work copy changed:\n  ") + changed);
        if (note.isEmpty())
            return fail(QStringLiteral("the restore of %1 put nothing back and said nothing").arg(texts.join(QStringLiteral("; "))));
        return true;
    }
    // Each row came back out of its record, or the note tells it did not.
    for (const ReportRow &r : std::as_const(data)) {
        if (r.kind == 3 || r.kind == 2) {
            const std::map<StepPlace, QString> records =
                placedSteps(r.change == 4 ? now.deleted : now.modified);
            const std::map<StepPlace, QString> records0 =
                placedSteps(r.change == 4 ? b.state0.deleted : b.state0.modified);
            const StepPlace here{r.kind, r.type, r.place};
            const auto rec0 = records0.find(here);
            if (rec0 == records0.end())
                return fail(QStringLiteral("the row %1 has no record").arg(r.text()));
            if (records.count(here)) {
                if (note.isEmpty())
                    return fail(QStringLiteral("the row %1 did not come back, and the note does not say so").arg(r.text()));
                continue;
            }
            const std::map<StepPlace, QString> is = placedSteps(C);
            const auto it = is.find(here);
            if (it == is.end() || it->second != rec0->second)
                return fail(QStringLiteral("the row %1 came back as %2, not as its record %3")
                                .arg(r.text(), it == is.end() ? QStringLiteral("nothing") : it->second, rec0->second));
            continue;
        }
        const bool feeder = r.kind == 6;
        const QPoint at(r.place, r.line);
        const QCommandDevice *d0 = commandAt(C0, feeder, r.type, at);
        QPoint home = at;
        const QCommand *records = &b.state0.deleted;
        if (r.change == 2) {
            home = QPoint(d0->formerNeedle, d0->formerLine);
            records = &b.state0.moved;
        } else if (r.change == 3) {
            records = &b.state0.modified;
        }
        const QCommandDevice *rec = commandAt(*records, feeder, r.type, home);
        if (!rec)
            return fail(QStringLiteral("the row %1 has no record at (%2, %3)").arg(r.text()).arg(home.x()).arg(home.y()));
        const QCommand &recordsNow = r.change == 2 ? now.moved : r.change == 3 ? now.modified : now.deleted;
        if (commandAt(recordsNow, feeder, r.type, home)) {
            if (note.isEmpty())
                return fail(QStringLiteral("the row %1 did not come back, and the note does not say so").arg(r.text()));
            continue;
        }
        // A "Modificato" row goes back only over the command changed at its
        // place, never over one a move brought there since.
        if (r.change == 3 && movedIn.contains(key(feeder, r.type, at)))
            return fail(QStringLiteral("the row %1 went back over the command moved there since it was changed: ").arg(r.text())
                        + deviceText(*d0, feeder, r.type));
        const QCommandDevice *is = commandAt(C, feeder, r.type, home);
        QCommandDevice expected(*rec);
        if (r.change == 4 && !feeder && r.type == kGuide)
            for (QNamedPlaces::Field f : {QNamedPlaces::SlaveClampOpen, QNamedPlaces::SlaveClampClose, QNamedPlaces::SlaveFeederExit})
                QNamedPlaces::clear(expected, f);
        if (!is || deviceText(*is, feeder, r.type) != deviceText(expected, feeder, r.type))
            return fail(QStringLiteral("the row %1 came back as %2, not as its record: %3")
                            .arg(r.text(), is ? fieldDiff(expected, *is) : QStringLiteral("nothing"), wholeKey(*rec)));
    }
    // A command of the user's that does not leave with a row stays where it
    // stood, a place a row goes back to included.
    for (const auto &[w, d] : placedCommands(C0)) {
        if (d->userFlag != 2 || leaving.contains(key(w.feeder, w.type, w.at())))
            continue;
        if (backTo.contains(key(w.feeder, w.type, w.at())) && d->change == 3)
            continue; // the changed command itself, put back out of its record
        const QCommandDevice *is = commandAt(C, w.feeder, w.type, w.at());
        if (!is || is->userFlag != 2 || deviceText(*is, w.feeder, w.type) != deviceText(*d, w.feeder, w.type))
            return fail(QStringLiteral("the restore replaced or took the user's %1 (%2), which does not leave with its rows")
                            .arg(w.text(), is ? fieldDiff(*d, *is) : QStringLiteral("gone")));
    }
    return true;
}

// ---------------------------------------------------------------- reset and the article build's save

bool FreeModeSequence::resetFreeMode(const Before &b)
{
    // As the main window's "Reset": out of the mode, a new work copy,
    // the mode started afresh from the project's commands.
    m_w->exitFreeMode();
    m_w->snapshotFreeModeDoc();
    m_w->enterFreeMode(true, false);
    if (QDlgFreeCmdReport *report = m_w->freeModeManager()->m_pDlgReport)
        if (report->isVisible())
            report->reject();
    m_log << QStringLiteral("reset free-command mode");
    m_importLines.clear();
    m_movedIn.clear();
    if (!m_w->isFreeModeActive())
        return fail(QStringLiteral("free-command mode is not active after its reset"));
    // The committed data stay until the next OK; the work copy holds the
    // project's commands and no record.
    const QString committed = sameState(b.committed0, FreeState::ofCommitted(*project()->refFreeMode()));
    if (!committed.isEmpty())
        return fail(QStringLiteral("the reset changed the committed data:\n  ") + committed);
    const FreeState now = FreeState::ofWork(*work());
    for (const QCommand *record : {&now.moved, &now.deleted, &now.modified})
        if (!placedCommands(*record).empty() || !placedSteps(*record).empty())
            return fail(QStringLiteral("the work copy keeps a record after the reset"));
    FreeState own;
    own.commands = *project()->refCommands();
    own.setup = now.setup;
    const QString changed = changedApart(own, now, [](QPoint) { return false; }, [](QPoint) { return false; });
    if (!changed.isEmpty())
        return fail(QStringLiteral("after the reset the work copy is not the project's commands:\n  ") + changed);
    if (m_w->freeModeManager()->canUndoImport())
        return fail(QStringLiteral("an import can be undone after the reset"));
    return true;
}

bool FreeModeSequence::saveBuild(const Before &b)
{
    Q_UNUSED(b);
    if (!leaveForCarry())
        return false;
    QProjectDoc *p = project();
    // The free-mode data follow a new confirmation in a protected project:
    // protected as the user protects it.
    if (!p->modeScsCtrlOrProtected())
        p->setProtectedMode(true);
    const QProjectFreeMode source(*p->refFreeMode());
    const int stamp = p->refDataEla()->elaStamp;
    const bool confirmed = p->hasProjectCommandConfirmed();
    m_w->snapshotFreeModeDoc();
    emit m_w->dockBuildArt()->signalSaveBuildArt();
    m_log << QStringLiteral("the article build's save: %1 carry notes").arg(p->refFreeMode()->carryNotes.size());
    if (!confirmed)
        return reenter();
    if (p->refDataEla()->elaStamp != stamp + 1 || p->refFreeMode()->elaStamp != stamp + 1)
        return fail(QStringLiteral("the article build's save left the stamps %1 and %2, not %3")
                        .arg(p->refDataEla()->elaStamp).arg(p->refFreeMode()->elaStamp).arg(stamp + 1));
    const QFreeCarryMap map = QFreeCarryMap::sameSize(p->projectNeedles());
    QList<QPair<CommandPlace, CommandPlace>> placed;
    const QString carried = carriedByMap(source, *p->refFreeMode(), map, &placed);
    if (!carried.isEmpty())
        return fail(QStringLiteral("the article build's save does not carry the free-mode data by its map:\n  ") + carried);
    m_carryFaults.reset(new QFreeFaultMap(carryFaultMap(placed, map)));
    m_readBackDue = true;
    return reenter();
}

// ---------------------------------------------------------------- imports

namespace {

// The import's reconciliation of a file's yarn guides with the work copy's
// set-up H, on the file's commands S of the chosen lines (its steps, with
// the departures its code notes: every dangling field of those lines is
// named no more first, a clamp or exit that names no guide names the guide
// that names it, and a feeder moved to the project's type over another
// guide's exit is left out). `asks`: clamps or feeders of a number the
// project uses were left out, and the import asks.
struct Reconciled
{
    QCommand commands;
    QProjectGuiSetup setup;
    bool asks = false;
};

void dropDangling(QCommand &S, const QSet<int> &lines, const QProjectGuiSetup *setup)
{
    for (bool feeder : {false, true})
        for (int type : feeder ? S.listCommandFeedersId() : S.listCommandPointsId())
            for (const auto &at : feeder ? S.listCommandFeeder(type) : S.listCommandPoint(type)) {
                if (!lines.contains(at.first))
                    continue;
                QCommandDevice *d = feeder ? S.refCommandFeeder(type, at.second, at.first) : S.refCommandPoint(type, at.second, at.first);
                for (const QNamedPlaces::Place &p : QNamedPlaces::of(*d, feeder, type, setup))
                    if (!lines.contains(p.line) || !QNamedPlaces::standsIn(S, p))
                        QNamedPlaces::clear(*d, p.field);
            }
}

Reconciled reconcile(QCommand S, const QProjectGuiSetup &G, QProjectGuiSetup H, const QSet<int> &lines)
{
    dropDangling(S, lines, &G);
    for (const auto &at : S.listCommandPoint(2)) {
        if (!lines.contains(at.first))
            continue;
        const QCommandDevice *guide = S.refCommandPoint(2, at.second, at.first);
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*guide, false, 2, &G)) {
            if (p.field != QNamedPlaces::ClampOpen && p.field != QNamedPlaces::ClampClose && p.field != QNamedPlaces::FeederExit)
                continue;
            QCommandDevice *d = nullptr;
            if (!p.feeder)
                d = S.refCommandPoint(p.type, p.needle, p.line);
            else
                for (int type : S.listCommandFeedersId())
                    if (!d && (p.type == QNamedPlaces::AnyFeeder || p.type == type))
                        d = S.refCommandFeeder(type, p.needle, p.line);
            if (!d || d->linkLine >= 0 || d->masterLine >= 0)
                continue;
            if (!p.feeder)
                QNamedPlaces::set(*d, QNamedPlaces::Link, at.second, at.first);
            QNamedPlaces::set(*d, QNamedPlaces::Master, at.second, at.first);
        }
    }
    bool asks = false;
    QList<QCommand::LineNeedle> guides;
    for (const auto &at : S.listCommandPoint(2))
        if (lines.contains(at.first))
            guides << at;
    std::sort(guides.begin(), guides.end());
    for (const auto &at : std::as_const(guides)) {
        QCommandDevice *p = S.refCommandPoint(2, at.second, at.first);
        if (!p)
            continue;
        const int c = p->feed;
        const int g = p->number;
        const int x = G.getGuiPinza(c, g);
        const int y = H.getGuiPinza(c, g);
        if (x != 0) {
            if (y != 0 && y != x) {
                if (p->hasPointPinzaAp())
                    if (QCommandDevice *k = S.refCommandPoint(3, p->getAgoPzAp(), p->getLinePzAp()))
                        k->number = y;
                if (p->hasPointPinzaCh())
                    if (QCommandDevice *k = S.refCommandPoint(3, p->getAgoPzCh(), p->getLinePzCh()))
                        k->number = y;
            } else if (y == 0) {
                if (!H.listCadPinze(c).contains(x)) {
                    H.addGuiPinza(c, g, x);
                } else {
                    if (p->hasPointPinzaAp()) {
                        S.clearCommandPoint(3, p->getAgoPzAp(), p->getLinePzAp());
                        p->clearPointPzAp();
                        asks = true;
                    }
                    if (p->hasPointPinzaCh()) {
                        S.clearCommandPoint(3, p->getAgoPzCh(), p->getLinePzCh());
                        p->clearPointPzCh();
                        asks = true;
                    }
                }
            }
        }
        const int t = G.getGuiAlimTipo(c, g);
        const int u = G.getGuiAlim(c, g, t);
        const int t2 = H.getGuiAlimTipo(c, g);
        const int u2 = t2 ? H.getGuiAlim(c, g, t2) : 0;
        if (u == 0 || (u2 == u && t2 == t))
            continue;
        if (u2 != 0) {
            if (p->hasPointAliExi()) {
                const int needle = p->getAgoAliExi();
                const int line = p->getLineAliExi();
                if (QCommandDevice *feeder = S.refCommandFeeder(t, needle, line)) {
                    if (t2 != t && S.hasCommandFeeder(t2, needle, line)) {
                        S.clearCommandFeeder(t, needle, line);
                        p->clearPointAliExi();
                        asks = true;
                        continue;
                    }
                    feeder->number = u2;
                    if (t2 != t) {
                        const QCommandDevice moved = *feeder;
                        *S.addCommandFeeder(t2, needle, line) = moved;
                        S.refCommandFeeder(t2, needle, line)->type = t2;
                        S.clearCommandFeeder(t, needle, line);
                    }
                }
            }
        } else if (!H.listCadAliTipo(t, c).contains(u)) {
            H.addGuiAlim(c, g, u, t);
        } else if (p->hasPointAliExi()) {
            S.clearCommandFeeder(t, p->getAgoAliExi(), p->getLineAliExi());
            p->clearPointAliExi();
            asks = true;
        }
    }
    return Reconciled{S, H, asks};
}

// The steps and strips of a file's first `count` steps as the import lays
// them at step `first` (from 0): each the user's, laid, marked imported.
std::map<StepPlace, QString> importedSteps(const QCommand &file, int count, int first)
{
    QCommand marked;
    for (int k : file.listCommandStepsId())
        for (int s : file.listCommandStep(k))
            if (s < count) {
                auto *d = new QCommandDevice(*file.refCommandStep(k, s));
                if (d->userFlag == 0 || d->userFlag == 1) {
                    d->userFlag = 2;
                    d->change = 1;
                }
                d->setOption(QCommandDevice::OptImported, 1);
                marked.insertCommandStep(k, s + first, d);
            }
    for (int id : file.listCommandStripsId())
        for (int s : file.listCommandStrip(id)) {
            if (s >= count)
                continue;
            if (id == 0) {
                auto *m = new QCommandMotMgl(*file.refCommandStrip(s));
                if (m->userFlag == 0 || m->userFlag == 1) {
                    m->userFlag = 2;
                    m->change = 1;
                }
                m->setCmdOption(QCommandDevice::OptImported, 1);
                marked.insertCommandStrip(s + first, m);
            } else {
                auto *a = new QCommandAlim(*file.refCommandStrip(id, s));
                if (a->userFlag == 0 || a->userFlag == 1) {
                    a->userFlag = 2;
                    a->change = 1;
                }
                a->setCmdOption(QCommandDevice::OptImported, 1);
                marked.insertCommandStrip(id, s + first, a);
            }
        }
    return placedSteps(marked);
}

} // namespace

bool FreeModeSequence::judgeImport(const Before &b, const QString &path, int into, int count, const QList<int> &feeds,
                                   bool imported, bool refusedByNo)
{
    const int F = b.F;
    std::unique_ptr<QFreeModeDoc> file(m_w->workDoc()->loadFreeModeDoc(path));
    if (!file)
        return fail(QStringLiteral("the file exported does not read back"));
    const int d = (into - 1) * F;
    QSet<int> fileLines, lines;
    for (int r = 0; r < count * F; ++r)
        if (feeds.isEmpty() || feeds.contains(r % F + 1)) {
            fileLines << r;
            lines << d + r;
        }
    const Reconciled model = reconcile(*file->refCommands(), *file->refProjectGuiSetup(), b.state0.setup, fileLines);
    const FreeState now = FreeState::ofWork(*work());
    if (model.asks && g_importAnswer == QMessageBox::No) {
        // Refused: nothing is imported; what the reconciliation added to
        // the set-up before the question stays.
        if (imported)
            return fail(QStringLiteral("the import went on after its question was answered No"));
        QString changed = changedApart(b.state0, now, [](QPoint) { return false; }, [](QPoint) { return false; });
        if (changed.isEmpty())
            changed = stepsChangedApart(b.state0, now, [](const StepPlace &) { return false; });
        if (!changed.isEmpty())
            return fail(QStringLiteral("the import answered No changed the work copy:\n  ") + changed);
        if (!(now.setup == model.setup))
            return fail(QStringLiteral("the import answered No leaves the set-up changed by [%1], not by what its "
                                       "reconciliation added before the question [%2]")
                            .arg(setupDiff(b.state0.setup, now.setup), setupDiff(b.state0.setup, model.setup)));
        return true;
    }
    Q_UNUSED(refusedByNo);
    if (!imported)
        return refusedWithWord(b, QStringLiteral("the import"));
    m_importFirst = d;
    m_importLast = d + count * F - 1;
    m_importLines = lines;
    m_beforeImport = linesContent(b.state0.commands, lines) + recordsOn(b.state0, lines);
    m_afterImport = linesContent(now.commands, lines) + recordsOn(now, lines);
    m_stateBeforeImport.reset(new FreeState(b.state0));
    m_movedIn.clear();
    // Outside its lines nothing changed but the places that named what it
    // replaced.
    auto onLines = [lines](QPoint p) { return lines.contains(p.y()); };
    const QString changed = changedApart(b.state0, now, onLines, onLines);
    if (!changed.isEmpty())
        return fail(QStringLiteral("the import changed outside its lines:\n  ") + changed);
    // On them, the file's commands as its reconciliation leaves them, each
    // the user's, laid and imported.
    for (const auto &[w, c] : placedCommands(now.commands))
        if (lines.contains(w.line) && (c->userFlag != 2 || c->change != 1 || c->getOption(QCommandDevice::OptImported) != 1))
            return fail(QStringLiteral("an imported command is not marked laid and imported: ") + w.text() + QLatin1Char(' ') + wholeKey(*c));
    const QStringList expected = linesContent(model.commands, fileLines, d, kImportWrites);
    const QStringList is = linesContent(now.commands, lines, 0, kImportWrites);
    if (is != expected)
        return fail(QStringLiteral("the imported lines are not the file's steps as its reconciliation leaves them:\n  ")
                    + listDiff(expected, is));
    if (!(now.setup == model.setup))
        return fail(QStringLiteral("the set-up after the import is not the one its reconciliation leaves: ")
                    + setupDiff(model.setup, now.setup));
    // Without chosen feeds the steps and strips of its steps are the file's.
    const int s0 = into - 1;
    auto inSteps = [s0, count, &feeds](const StepPlace &p) { return feeds.isEmpty() && p.step >= s0 && p.step < s0 + count; };
    const QString apart = stepsChangedApart(b.state0, now, inSteps);
    if (!apart.isEmpty())
        return fail(QStringLiteral("the import changed steps outside its own:\n  ") + apart);
    if (feeds.isEmpty()) {
        const std::map<StepPlace, QString> want = importedSteps(*file->refCommands(), count, s0);
        std::map<StepPlace, QString> got;
        for (const auto &[p, text] : placedSteps(now.commands))
            if (inSteps(p))
                got.emplace(p, text);
        if (want != got) {
            QStringList w, g;
            for (const auto &[p, text] : want)
                w << p.text() + QStringLiteral(": ") + text;
            for (const auto &[p, text] : got)
                g << p.text() + QStringLiteral(": ") + text;
            return fail(QStringLiteral("the imported steps are not the file's:\n  ") + listDiff(w, g));
        }
    }
    return true;
}

bool FreeModeSequence::importOther(Bytes &in, const Before &b)
{
    const int count = 1 + in.take(3);
    const int into = 1 + in.take(qMax(1, b.T - count + 1));
    const bool someFeeds = in.take(2);
    const bool no = in.take(2);
    const QList<int> feeds = someFeeds ? QList<int>{2, 3} : QList<int>{};
    if (m_otherFile.isEmpty())
        return fail(QStringLiteral("no other project's steps were exported"));
    QProjectFreeModeManager *manager = m_w->freeModeManager();
    const QString path = m_otherFile;
    const QString dir = QFileInfo(path).absolutePath();
    QDlgRepositoryBrowser::setTestHook([dir, path](QDlgRepositoryBrowser &br) {
        br.browse(dir);
        return br.selectDoc(path) ? 1 : 0;
    });
    QDlgFreeModeDocImport::setTestHook([into, count, feeds](QDlgFreeModeDocImport &d) {
        d.setSteps(into, count);
        d.setFeeds(feeds);
        return 1;
    });
    g_importAnswer = no ? int(QMessageBox::No) : int(QMessageBox::Yes);
    const bool imported = manager->importFreeModeDoc();
    const bool asked = g_said.join(QLatin1Char(' ')).contains(
        QStringLiteral("execFreeCmdModeAdvisor %1").arg(int(QOrvandoMessageBox::eFreeCmdImportQuestion)));
    m_log << QStringLiteral("import another project's steps 1..%1 into %2..%3%4%5: %6")
                 .arg(count).arg(into).arg(into + count - 1)
                 .arg(someFeeds ? QStringLiteral(" feeds 2, 3") : QString())
                 .arg(asked ? (no ? QStringLiteral(", asked, No") : QStringLiteral(", asked, Yes")) : QString())
                 .arg(imported ? QStringLiteral("imported") : QStringLiteral("refused"));
    if (!judgeImport(b, path, into, count, feeds, imported, asked && no))
        return false;
    g_importAnswer = 0;
    return true;
}

} // namespace testsupport
