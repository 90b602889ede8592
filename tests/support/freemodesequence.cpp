#include "freemodesequence.h"

#include "support/commandlinks.h"
#include "support/demomachine.h"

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
#include "qmatrixpixel.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMetaObject>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace testsupport {

namespace {
constexpr int kMotor = 0, kGuide = 2, kClamp = 3;
constexpr int kAccepted = 77;
constexpr int kMaxOps = 24;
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

// One user edit or record, as a line that names it.
QString editKey(const char *what, int type, int needle, int line, const QCommandDevice *d)
{
    return QStringLiteral("%1 %2 at (%3, %4) change %5 value %6")
        .arg(QLatin1String(what)).arg(type).arg(needle).arg(line).arg(d->change).arg(d->value);
}

struct Edit
{
    QString key;
    QPoint at;
};

// The user's edits of a command set (laid, moved or changed commands) and
// the records of the generated ones they replaced.
QList<Edit> editsOf(const QCommand &c, const QProjectFreeMode &fm)
{
    QList<Edit> out;
    auto add = [&out](const QCommand &set, const char *points, const char *feeders, bool all) {
        for (int t : set.listCommandPointsId())
            for (const auto &ln : set.listCommandPoint(t)) {
                const QCommandDevice *d = set.refCommandPoint(t, ln.second, ln.first);
                if (d && (all || d->userFlag == 2))
                    out.append({editKey(points, t, ln.second, ln.first, d), QPoint(ln.second, ln.first)});
            }
        for (int t : set.listCommandFeedersId())
            for (const auto &ln : set.listCommandFeeder(t)) {
                const QCommandDevice *d = set.refCommandFeeder(t, ln.second, ln.first);
                if (d && (all || d->userFlag == 2))
                    out.append({editKey(feeders, t, ln.second, ln.first, d), QPoint(ln.second, ln.first)});
            }
    };
    add(c, "point", "feeder", false);
    add(fm.movedGenerated, "moved point", "moved feeder", true);
    add(fm.deletedGenerated, "deleted point", "deleted feeder", true);
    add(fm.modifiedGenerated, "modified point", "modified feeder", true);
    return out;
}

QSet<QString> keys(const QList<Edit> &edits, const std::function<bool(QPoint)> &keep = {})
{
    QSet<QString> out;
    for (const Edit &e : edits)
        if (!keep || keep(e.at))
            out.insert(e.key);
    return out;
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
        g_said << r.advisor + QLatin1Char(' ') + QString::number(r.caseNo);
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
    // A number 0..n-1 from two bytes, for needles and lines.
    int wide(int n)
    {
        const int hi = take(256), lo = take(256);
        return n <= 1 ? 0 : ((hi << 8) | lo) % n;
    }
};

FreeModeSequence::FreeModeSequence()
{
    m_dir.reset(new QTemporaryDir);
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    if (!setUpDemoMachine(&m_error))
        return;
    if (!prepareFixture() && m_error.isEmpty())
        m_error = QStringLiteral("the project could not be made");
}

FreeModeSequence::~FreeModeSequence()
{
    m_pMain.reset();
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
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1000, 700);
    m_w = hostedProjectWindow(m_pMain.get(), &m_scene);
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
    return true;
}

bool FreeModeSequence::open()
{
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1000, 700);
    m_w = hostedProjectWindow(m_pMain.get(), &m_scene);
    // A copy of its own, which the save writes.
    m_file = m_dir->filePath(QStringLiteral("progetto.orv"));
    QFile::remove(m_file);
    const bool loaded = QFile::copy(m_fixture, m_file) && m_w->loadFile(m_file);
    if (!loaded)
        return fail(QStringLiteral("the fixture does not open"));
    const QString archive = m_dir->filePath(QStringLiteral("archivio"));
    QDir(archive).removeRecursively();
    QDir().mkpath(archive);
    project()->setProjArchDir(archive);
    m_w->snapshotFreeModeDoc();
    if (!m_w->enterFreeMode(false, true))
        return fail(QStringLiteral("free-command mode does not start"));
    if (!m_w->commitFreeMode())
        return fail(QStringLiteral("free-command mode's OK refuses the fixture: ")
                    + QAutEngine::freeCommandFaults(*work()).join(QStringLiteral("; ")));
    return true;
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
    bool ok = m_error.isEmpty() ? true : fail(m_error);
    if (ok) {
        setHooks();
        ok = open();
        Bytes in{bytes};
        for (int n = 0; ok && n < kMaxOps && !in.done(); ++n)
            ok = step(in);
        clearHooks();
    }
    m_pMain.reset();
    m_w = nullptr;
    if (!ok && failure)
        *failure = m_failure + QStringLiteral("\nafter:\n  ") + m_log.join(QStringLiteral("\n  "));
    return ok;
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
    const QStringList bad0 = badLinks(C);
    const QList<Edit> edits0 = editsOf(C, *work()->refFreeMode());

    // Edits outside `lines` as before (by key).
    auto keptOutside = [&](int first, int last) -> bool {
        auto outside = [first, last](QPoint at) { return at.y() < first || at.y() > last; };
        const QSet<QString> before = keys(edits0, outside);
        const QSet<QString> after = keys(editsOf(*work()->refCommands(), *work()->refFreeMode()), outside);
        const QSet<QString> lost = before - after;
        if (!lost.isEmpty())
            return fail(QStringLiteral("edits outside lines %1..%2 lost: %3").arg(first).arg(last).arg(listed(lost)));
        return true;
    };
    auto keptAll = [&](const QList<Edit> &expected) -> bool {
        const QSet<QString> before = keys(expected);
        const QSet<QString> after = keys(editsOf(*work()->refCommands(), *work()->refFreeMode()));
        if (before != after)
            return fail(QStringLiteral("edits lost: %1; edits added: %2")
                            .arg(listed(before - after), listed(after - before)));
        return true;
    };
    // Edits not at a place the operation names, as before.
    auto keptApart = [&](const QList<QPoint> &places) -> bool {
        auto apart = [&places](QPoint at) { return !places.contains(at); };
        const QSet<QString> lost =
            keys(edits0, apart) - keys(editsOf(*work()->refCommands(), *work()->refFreeMode()));
        if (!lost.isEmpty())
            return fail(QStringLiteral("edits elsewhere lost: %1").arg(listed(lost)));
        return true;
    };
    auto placesOf = [](const QCmdChangePointList &l) {
        QList<QPoint> out;
        for (const QCmdChangePoint &c : l)
            out << c.second;
        return out;
    };
    // Every command an edit reports stands where it says.
    auto standing = [&](const QCmdChangePointList &changed) -> bool {
        const QCommand &now = *work()->refCommands();
        for (const QCmdChangePoint &c : changed) {
            const bool feeder = c.first.first == 6;
            const QCommandDevice *d = feeder ? now.refCommandFeeder(c.first.second, c.second)
                                             : now.refCommandPoint(c.first.second, c.second);
            if (!d)
                return fail(QStringLiteral("the %1 %2 reported at (%3, %4) is not there")
                                .arg(feeder ? QStringLiteral("feeder") : QStringLiteral("point"))
                                .arg(c.first.second).arg(c.second.x()).arg(c.second.y()));
        }
        return true;
    };
    // Re-enters free mode from the committed data; its OK must take them.
    auto reenter = [&]() -> bool {
        m_w->snapshotFreeModeDoc();
        if (!m_w->enterFreeMode(false, true))
            return fail(QStringLiteral("free-command mode does not start again"));
        if (!m_w->commitFreeMode())
            return fail(QStringLiteral("free-command mode's OK refuses: ")
                        + QAutEngine::freeCommandFaults(*work()).join(QStringLiteral("; ")));
        return true;
    };

    bool lineMap = false; // the operation moves lines: faults compared by count
    const int op = in.take(13);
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
        if (!standing(laid) || !keptApart(placesOf(laid) + placesOf(removed) + QList<QPoint>{at}))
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
        if (op == 1)
            changed = m_w->moveCommandPointFreeMode(type, at, removed);
        else
            changed = m_w->deleteCommandPointFreeMode(type, at);
        m_log << QStringLiteral("%1 point %2 at (%3, %4)%5: %6 changed, %7 removed")
                     .arg(op == 1 ? QStringLiteral("move") : QStringLiteral("delete"))
                     .arg(type).arg(at.x()).arg(at.y())
                     .arg(op == 1 ? QStringLiteral(" by %1").arg(g_offset) : QString())
                     .arg(changed.size()).arg(removed.size());
        if ((op == 1 && !standing(changed)) || !keptApart(placesOf(changed) + placesOf(removed) + QList<QPoint>{at}))
            return false;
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
        if (op == 3)
            changed = m_w->moveCommandFeederFreeMode(f.type, f.at, removed);
        else
            changed = m_w->deleteCommandFeederFreeMode(f.type, f.at);
        m_log << QStringLiteral("%1 feeder %2 at (%3, %4)%5: %6 changed, %7 removed")
                     .arg(op == 3 ? QStringLiteral("move") : QStringLiteral("delete"))
                     .arg(f.type).arg(f.at.x()).arg(f.at.y())
                     .arg(op == 3 ? QStringLiteral(" by %1").arg(g_offset) : QString())
                     .arg(changed.size()).arg(removed.size());
        if ((op == 3 && !standing(changed)) || !keptApart(placesOf(changed) + placesOf(removed) + QList<QPoint>{f.at}))
            return false;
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
        const bool exported = manager->exportFreeModeDoc();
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
        const bool imported = exported && manager->importFreeModeDoc();
        QOrvandoPrompt::setTestHook(answerPrompt);
        m_log << QStringLiteral("export steps %1..%2, import into %3..%4%5: %6")
                     .arg(from).arg(from + count - 1).arg(into).arg(into + count - 1)
                     .arg(someFeeds ? QStringLiteral(" feeds 1, 3") : QString())
                     .arg(imported ? QStringLiteral("imported") : exported ? QStringLiteral("refused")
                                                                           : QStringLiteral("not exported"));
        if (imported) {
            m_importFirst = (into - 1) * F;
            m_importLast = (into - 1 + count) * F - 1;
        }
        if (!keptOutside(imported ? m_importFirst : E, imported ? m_importLast : E))
            return false;
        break;
    }
    case 6: { // undo the import
        if (!manager->canUndoImport())
            return true;
        const bool undone = manager->restoreSnapshot();
        m_log << QStringLiteral("undo import (lines %1..%2): %3")
                     .arg(m_importFirst).arg(m_importLast).arg(undone ? QStringLiteral("undone") : QStringLiteral("refused"));
        if (!keptOutside(m_importFirst, m_importLast))
            return false;
        break;
    }
    case 7: // Apply
        QMetaObject::invokeMethod(m_w, "slotApplyDockCommandFreeMode", Qt::DirectConnection);
        m_log << QStringLiteral("Apply");
        if (!keptAll(edits0))
            return false;
        break;
    case 8: { // OK
        QMetaObject::invokeMethod(m_w, "slotSaveDockCommandFreeMode", Qt::DirectConnection);
        m_log << QStringLiteral("OK");
        if (!keptAll(edits0))
            return false;
        break;
    }
    case 9: { // leave, keeping or not, and come back
        const bool keep = in.take(2);
        bool committed = false;
        if (keep)
            committed = m_w->commitFreeMode();
        const QProjectFreeMode &P = *project()->refFreeMode();
        const QList<Edit> expected = editsOf(P.freeCommands, P);
        m_w->exitFreeMode();
        m_log << QStringLiteral("leave %1%2").arg(keep ? QStringLiteral("keeping") : QStringLiteral("without keeping"))
                     .arg(keep && !committed ? QStringLiteral(" (OK refused)") : QString());
        if (!reenter() || !keptAll(expected))
            return false;
        break;
    }
    case 10:
    case 11: { // ranks inserted or deleted; a new size
        if (!m_w->commitFreeMode())
            return true; // what cannot be confirmed is not carried
        m_w->exitFreeMode();
        QProjectDoc *p = project();
        const QProjectFreeMode source(*p->refFreeMode());
        // The user's commands, not their records: a moved command on deleted
        // ranks goes with its record and is named once.
        const QProjectFreeMode none;
        const int before = int(keys(editsOf(source.freeCommands, none)).size());
        const int rows = p->getHeight();
        const int N0 = p->projectNeedles();
        QProjectCreateSizeFreeCmd run;
        QString why;
        if (op == 10) {
            const int count = F * (1 + in.take(2));
            const bool insert = rows - count < 6 * F || (rows + count <= 16 * F && in.take(2));
            const int position = F * in.take(rows / F);
            m_log << QStringLiteral("%1 %2 ranks at %3").arg(insert ? QStringLiteral("insert") : QStringLiteral("delete"))
                         .arg(count).arg(position);
            if (!regenerate(m_w, N0, position, insert ? count : -count, &why))
                return fail(QStringLiteral("the ranks could not be changed: ") + why);
            run.init(m_w->orvandoDoc(), nullptr, p, p->refScs(), const_cast<QProjectFreeMode *>(&source));
            run.setSizeParams(0, N0, rows, 0, p->getHeight());
            run.setResizeParams(insert ? 2 : 3, position, count, 0, F);
            run.runResize();
        } else {
            int N1 = kNeedles[in.take(3)];
            if (N1 == N0)
                N1 = kNeedles[(std::find(std::begin(kNeedles), std::end(kNeedles), N0) - std::begin(kNeedles) + 1) % 3];
            m_log << QStringLiteral("new size %1 needles").arg(N1);
            if (!regenerate(m_w, N1, 0, 0, &why))
                return fail(QStringLiteral("the new size could not be made: ") + why);
            run.init(m_w->orvandoDoc(), nullptr, p, p->refScs(), const_cast<QProjectFreeMode *>(&source));
            run.setSizeParams(0, N0, rows, 0, rows);
            run.runCreateSize();
        }
        lineMap = true;
        const QProjectFreeMode &P = *p->refFreeMode();
        const int after = int(keys(editsOf(P.freeCommands, none)).size());
        const int notes = int(run.notCarried().size());
        if (after + notes < before)
            return fail(QStringLiteral("%1 edits before the carry, %2 after it and %3 carry notes")
                            .arg(before).arg(after).arg(notes));
        if (!reenter())
            return false;
        break;
    }
    case 12: { // save and read back
        QString why;
        m_log << QStringLiteral("save and read back");
        // A project opened from outside the projects folder is saved with a
        // name: the same one.
        const QString file = m_file;
        QOrvandoPrompt::setTestHook([file](const QOrvandoPromptRequest &r) {
            return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(file) : answerPrompt(r);
        });
        const bool saved = m_w->save();
        QOrvandoPrompt::setTestHook(answerPrompt);
        if (!saved)
            return fail(QStringLiteral("the save fails"));
        QProjectDoc reread;
        if (!QOrvandoDoc::loadProjectFile(m_file, reread, &why))
            return fail(QStringLiteral("the file does not read back: ") + why);
        const QProjectFreeMode &is = *reread.refFreeMode();
        const QProjectFreeMode &was = *project()->refFreeMode();
        if (!(is == was)) {
            const QSet<QString> a = keys(editsOf(was.freeCommands, was));
            const QSet<QString> b = keys(editsOf(is.freeCommands, is));
            return fail(QStringLiteral("the free-mode data read back differ from the committed ones%1%2")
                            .arg(is.freeCommands == was.freeCommands ? QString() : QStringLiteral(" (commands)"))
                            .arg(a == b ? QString()
                                        : QStringLiteral(": lost %1; added %2").arg(listed(a - b), listed(b - a))));
        }
        break;
    }
    }

    if (!m_w->isFreeModeActive())
        return fail(QStringLiteral("free-command mode is not active after the operation"));
    // The check holds relative to before.
    const QStringList faults1 = QAutEngine::freeCommandFaults(*work());
    const QStringList bad1 = badLinks(*work()->refCommands());
    if (lineMap) {
        if (faults1.size() > faults0.size())
            return fail(QStringLiteral("new faults: ") + faults1.join(QStringLiteral("; ")));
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
