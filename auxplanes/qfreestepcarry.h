#pragma once
// Carries the free-mode commands placed by step (step commands, stitch-
// motor and feeder strips, socks) from the source free mode into the
// rebuilt one, and the two fix-ups every carry ends with: the stitch-motor
// points' quotas recomputed from the strips, and every feeder strip given
// the feeders the project's feeder set-up asks for. Reads the source and
// never changes it.

#include "qfreecarrymap.h"

#include <functional>

class QCommand;
class QProjectFreeMode;
class QProjectScheme;
class QProjectSetup;

class QFreeStepCarry
{
public:
    QFreeStepCarry(const QProjectFreeMode &source, QProjectFreeMode &target, const QFreeCarryMap &map,
                   QFreeCarryNotes &notes);

    // A step kind whose device the new diameter does not use: its free-mode
    // commands are not carried (-1: none).
    void setDroppedKind(int kind) { m_droppedKind = kind; }
    // Converts a speed (step kind 0) to the new diameter; none by default.
    void setSpeedRule(const std::function<int(int)> &rule) { m_speed = rule; }

    // Steps and strips, then socks; true when any edit was carried.
    bool run();

    // Stitch-motor points of `commands` take their quota from the strips.
    static void requoteMotorPoints(QCommand &commands, int feeds, const QProjectScheme *scheme);
    // Every feeder strip gets the feeders the set-up puts on each feed.
    static void completeFeederStrips(QCommand &commands, const QProjectSetup &setup, int feeds);

private:
    bool carrySteps();
    bool carryStrips();
    bool carrySocks();
    void note(int family, int type, int step, int change, int reason);

    const QProjectFreeMode &m_source;
    QProjectFreeMode &m_target;
    QFreeCarryMap m_map;
    QFreeCarryNotes &m_notes;
    int m_droppedKind = -1;
    std::function<int(int)> m_speed;
};
