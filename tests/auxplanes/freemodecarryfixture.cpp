/*
 * Prepares the demo project for carrying free-mode edits from one size to another. The window
 * makers load the project and enter free-command mode, regenerate() rebuilds drawing and commands
 * at a new size, and carryRanks() runs the carry on the result. setUp() installs hooks that accept
 * every command editor, and tearDown() removes them. The feeds that demoWindow() notes are used
 * later by carryRanks(), so a window must be opened first.
 */
#include "freemodecarryfixture.h"

#include "support/demomachine.h"

#include "auxplanes/qprojectcreatesizefreecmd.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicecamfree.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgcmddevicestep.h"
#include "qdlgcmddevicevel.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

using namespace freemodecarry;

namespace freemodecarry {

QCommandDevice *device(int kind, int type, int needle, int line, int number)
{
    // Nothing here keeps the command; it belongs to the caller.
    auto *d = new QCommandDevice();
    d->cmdKind = kind;
    d->type = type;
    d->needle = needle;
    d->line = line;
    d->deviceNumber = number;
    return d;
}

QList<int> reasons(const QList<Note> &notes)
{
    // One entry per note, in the same order and with repeats, so tests can compare the whole list.
    QList<int> out;
    for (const Note &n : notes)
        out << n.reason;
    return out;
}

} // namespace freemodecarry

bool FreeModeCarryFixture::setUpOnce(QString *error)
{
    return testsupport::setUpDemoMachine(error);
}

void FreeModeCarryFixture::setUp()
{
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) { return int(r.defaultButton); });
    // A move dialog gets an offset of 2 needles, any other the value 77; returning 1 accepts it.
    auto edit = [](QDlgCmdDevice &d) {
        if (d.isMoveMode())
            d.setOffset(kOffset);
        else
            d.setField(QStringLiteral("spnValue"), kAccepted);
        return 1;
    };
    QDlgCmdDevice::setTestHook(edit);
    // These dialogs have hooks of their own with their own parameter type, so each wraps the
    // shared edit.
    QDlgCmdDeviceMppFree::setTestHook([edit](QDlgCmdDeviceMppFree &d) { return edit(d); });
    QDlgCmdDeviceCamFree::setTestHook([edit](QDlgCmdDeviceCamFree &d) { return edit(d); });
    QDlgCmdDeviceVel::setTestHook([edit](QDlgCmdDeviceVel &d) { return edit(d); });
    QDlgCmdDeviceStep::setTestHook([edit](QDlgCmdDeviceStep &d) { return edit(d); });
}

void FreeModeCarryFixture::tearDown()
{
    QOrvandoMessageBox::setTestHook({});
    QDlgCmdDevice::setTestHook({});
    QDlgCmdDeviceMppFree::setTestHook({});
    QDlgCmdDeviceCamFree::setTestHook({});
    QDlgCmdDeviceVel::setTestHook({});
    QDlgCmdDeviceStep::setTestHook({});
    m_pMain.reset();
}

QProjectChildWindow *FreeModeCarryFixture::demoWindow()
{
    // Destroys the main window of an earlier call, so a test has one at a time.
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1200, 800);
    QProjectChildWindow *w = testsupport::hostedProjectWindow(m_pMain.get(), &m_scene);
    const QString demo = testsupport::machinePath() + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv");
    if (!w->loadFile(demo))
        return nullptr;
    m_nFeeds = w->projectDoc()->projectFeeds();
    return w;
}

QProjectChildWindow *FreeModeCarryFixture::freeModeWindow()
{
    QProjectChildWindow *w = demoWindow();
    if (!w)
        return nullptr;
    // Its free-mode data as the sample was saved with: resumed.
    w->snapshotFreeModeDoc();
    // Data must already be there, because false as the first argument resumes it; guidesWindow()
    // passes true to start afresh.
    if (!w->projectDoc()->refFreeMode()->hasData || !w->enterFreeMode(false, true))
        return nullptr;
    return w;
}

QProjectChildWindow *FreeModeCarryFixture::guidesWindow()
{
    QProjectChildWindow *w = demoWindow();
    if (!w)
        return nullptr;
    // Placed before the snapshot and the entry into free mode, so that both meet the project with
    // its clamps and feeders.
    if (!testsupport::clampsAndFeedersOnEveryGuide(w))
        return nullptr;
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(true, true))
        return nullptr;
    return w;
}

bool FreeModeCarryFixture::freeModeOk(QProjectChildWindow *w)
{
    // An active session is left first, so that the snapshot and the resumed session start from the
    // project's own state.
    if (w->isFreeModeActive())
        w->exitFreeMode();
    w->snapshotFreeModeDoc();
    return w->enterFreeMode(false, true) && w->commitFreeMode();
}

void FreeModeCarryFixture::carryRanks(QProjectCreateSizeFreeCmd &carry, QProjectChildWindow *w, QProjectFreeMode *source,
                                  int rows, int mode, int position, int count)
{
    QProjectDoc *p = w->projectDoc();
    carry.init(w->orvandoDoc(), nullptr, p, p->refScs(), source);
    // The project is already regenerated: rows is the height before the change, getHeight() the
    // one after it.
    carry.setSizeParams(0, p->projectNeedles(), rows, 0, p->getHeight());
    carry.setResizeParams(mode, position, count, 0, m_nFeeds);
    carry.runResize();
}

bool FreeModeCarryFixture::regenerate(QProjectChildWindow *w, int needles, int position, int count)
{
    QProjectDoc *p = w->projectDoc();
    QMatrixPixel *m = p->refMatrixPixel();
    // The old size is read now, since the resize below changes it.
    const int N0 = m->columns();
    const int R0 = m->rows();
    const int N1 = needles;
    const int R1 = R0 + count;
    // Drawing lines count from the bottom, rows from the top: line L is row
    // R - 1 - L. Inserted lines repeat the line at the position; deleted
    // ones go. Columns are stretched, as the derivation stretches them.
    auto oldLine = [&](int L) { return count >= 0 ? (L < position ? L : L < position + count ? position : L - count)
                                                  : (L < position ? L : L - count); };
    // All new planes are filled before the matrix is resized. A plane that was empty stays empty
    // and is not written back.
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
            // Going from 4 to 6 columns, the targets take source columns 0, 0, 1, 2, 2, 3. The
            // product is 64-bit so that it cannot overflow an int.
            for (int c = 0; c < N1; ++c)
                dst[c] = src[qint64(c) * N0 / N1];
        }
    }
    p->refMachineInfo()->setNeedles(N1);
    if (!m->resizeMatrixPixel(N1, R1))
        return false;
    for (int pl = 0; pl < QMatrixPixel::PlaneCount; ++pl)
        if (!planes[pl].isEmpty() && !m->setPlaneData(pl, planes[pl]))
            return false;
    // The edits are gone from here on; a test that wants to carry them must have copied them
    // before the call.
    p->refFreeMode()->clearFreeMode();
    QOrvandoAut aut(w->orvandoDoc());
    if (!aut.projectElaborate(false)) {
        // The elaborator is local, so its error text is printed before it is lost.
        qWarning("%s", qPrintable(aut.lastError()));
        return false;
    }
    return true;
}
