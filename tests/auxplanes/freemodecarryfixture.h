#pragma once
// The demo project as the free-mode carry tests take it: in a window of
// its own, its free-mode data resumed or started afresh on yarn guides with
// clamps and feeders, confirmed with free-command mode's OK, regenerated at
// another size or with ranks inserted or deleted, and carried as the size
// derivation carries it. Every command editor accepts: a move asks kOffset
// needles, anything else enters kAccepted.

#include "qprojectfreemode.h"

#include <QGraphicsScene>
#include <QMainWindow>
#include <QString>

#include <memory>

class QCommandDevice;
class QProjectChildWindow;
class QProjectCreateSizeFreeCmd;

namespace freemodecarry {
constexpr int kAccepted = 77; // the value every editor enters
constexpr int kOffset = 2;    // the needles every move asks for
typedef QProjectFreeMode::CarryNote Note;

QCommandDevice *device(int kind, int type, int needle, int line, int number = 1);
QList<int> reasons(const QList<Note> &notes);
} // namespace freemodecarry

class FreeModeCarryFixture
{
protected:
    // What initTestCase, init and cleanup do.
    bool setUpOnce(QString *error);
    void setUp();
    void tearDown();

    // The machine's demo project in a window of its own, its feeds noted.
    QProjectChildWindow *demoWindow();
    // The machine's demo project, elaborated, with the free-mode data it
    // was saved with (an inserted cam pair, a changed stitch-motor point, a
    // deleted yarn guide), in free-command mode.
    QProjectChildWindow *freeModeWindow();
    // The demo project with a clamp and a feeder on every yarn guide of the
    // set-up, elaborated, in free-command mode started afresh.
    QProjectChildWindow *guidesWindow();
    // The project's free-mode data, as its window shows them, confirmed
    // with free-command mode's OK.
    bool freeModeOk(QProjectChildWindow *w);
    // The project regenerated at a new needle count, or with `count` drawing
    // lines inserted (negative: deleted) at line `position`, as the size
    // derivation leaves it: machine and drawing at the new size, the
    // elaboration's commands, free-mode data cleared.
    bool regenerate(QProjectChildWindow *w, int needles, int position = 0, int count = 0);
    // The free-mode data of `source` carried onto w's project, regenerated
    // from `rows` drawing lines with `count` lines at line `position`
    // inserted (mode 2) or deleted (mode 3).
    void carryRanks(QProjectCreateSizeFreeCmd &carry, QProjectChildWindow *w, QProjectFreeMode *source, int rows,
                    int mode, int position, int count);

    std::unique_ptr<QMainWindow> m_pMain;
    QGraphicsScene m_scene;
    int m_nFeeds = 8;
};
