#pragma once
// A set of machine commands in five families:
//   points   by (point type, needle, line)     QCommandDevice
//   feeders  by (feeder type, needle, line)    QCommandDevice
//   steps    by (step kind, step)              QCommandDevice
//   strips   id 0 by step                      QCommandMotMgl (stitch motor)
//            ids 1..10 by (id, step)           QCommandAlim   (feeders)
//   socks    by id 0..3                        QCommandDevice
// plus the VellKnit and VellAli feature commands, addressed like points.
//
// Arguments name places as (type, needle, line); lists give places as
// (line, needle) pairs sorted by line then needle, and steps sorted
// ascending. Every insert* takes ownership of the object given and replaces
// whatever stood at that place (the object already stored there stays). Stored objects are never touched by the set:
// a command's own position members are the caller's business.

#include "orvdocglobal.h"

#include <QList>
#include <QPair>
#include <QPoint>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "qcommandalim.h"
#include "qcommanddevice.h"
#include "qcommandmotmgl.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QCommand
{
public:
    typedef QPair<int, int> LineNeedle;

    QCommand();
    QCommand(const QCommand &other);
    QCommand &operator=(const QCommand &other);
    // Moved, the commands change owner: no copy of them is made.
    QCommand(QCommand &&other) noexcept;
    QCommand &operator=(QCommand &&other) noexcept;
    ~QCommand();

    // A number that changes whenever a step or strip command may have been
    // added or removed (never the same for two sets, nor for one set before
    // and after): what lists of their steps are kept against. A command's
    // values are not covered.
    quint64 stepKeysStamp() const { return m_stepKeysStamp.value(); }

    bool operator==(const QCommand &o) const;
    bool operator!=(const QCommand &o) const { return !(*this == o); }

    void clearCommands();
    bool isEmpty() const;

    // Points
    QList<int> listCommandPointsId() const;
    QList<LineNeedle> listCommandPoint(int type) const;
    // The last point of `type` in listing order (highest line), if any.
    std::optional<LineNeedle> lastCommandPoint(int type) const;
    QCommandDevice *refCommandPoint(int type, int needle, int line) const;
    QCommandDevice *refCommandPoint(int type, const QPoint &pos) const { return refCommandPoint(type, pos.x(), pos.y()); }
    bool hasCommandPoint(int type, int needle, int line) const;
    void insertCommandPoint(int type, int needle, int line, QCommandDevice *cmd);
    void clearCommandPoint(int type, int needle, int line);
    // The command at the place, made (empty) when there is none: the one
    // standing there is answered as it is, so a caller that fills it must
    // first make sure the place is free (placeInRange tells it where).
    QCommandDevice *addCommandPoint(int type, int needle, int line);
    // The same after bringing the place into range: the needle wraps around
    // the cylinder of `needles`, a negative line moves up by whole steps of
    // `feeds` lines (keeping its feed). needle and line are updated.
    QCommandDevice *addCommandPoint(int type, int &needle, int &line, int needles, int feeds);
    // The place the two calls above bring needle and line to.
    static void placeInRange(int &needle, int &line, int needles, int feeds);
    QList<LineNeedle> listCommandPointRange(int type, int first, int last) const;
    QList<LineNeedle> listCommandPointRange(int type, const QList<int> &lines) const;
    // Copies the points of `type` of `source` on lines first..last (or on the
    // listed lines) to line + offset here; returns the places written.
    QList<LineNeedle> copyCommandPointRange(int type, const QCommand *source, int first, int last, int offset);
    QList<LineNeedle> copyCommandPointRange(int type, const QCommand *source, const QList<int> &lines, int offset);
    // Removes the points of `type` on lines first..last (or the listed lines);
    // returns the places removed.
    QList<LineNeedle> clearCommandPointRange(int type, int first, int last);
    QList<LineNeedle> clearCommandPointRange(int type, const QList<int> &lines);

    // Feeders (the same shapes)
    QList<int> listCommandFeedersId() const;
    QList<LineNeedle> listCommandFeeder(int type) const;
    std::optional<LineNeedle> lastCommandFeeder(int type) const;
    QCommandDevice *refCommandFeeder(int type, int needle, int line) const;
    QCommandDevice *refCommandFeeder(int type, const QPoint &pos) const { return refCommandFeeder(type, pos.x(), pos.y()); }
    bool hasCommandFeeder(int type, int needle, int line) const;
    void insertCommandFeeder(int type, int needle, int line, QCommandDevice *cmd);
    void clearCommandFeeder(int type, int needle, int line);
    QCommandDevice *addCommandFeeder(int type, int needle, int line);
    QCommandDevice *addCommandFeeder(int type, int &needle, int &line, int needles, int feeds);
    QList<LineNeedle> listCommandFeederRange(int type, int first, int last) const;
    QList<LineNeedle> copyCommandFeederRange(int type, const QCommand *source, int first, int last, int offset);
    QList<LineNeedle> copyCommandFeederRange(int type, const QCommand *source, const QList<int> &lines, int offset);
    QList<LineNeedle> clearCommandFeederRange(int type, int first, int last);
    QList<LineNeedle> clearCommandFeederRange(int type, const QList<int> &lines);

    // Steps
    QList<int> listCommandStepsId() const;
    QList<int> listCommandStep(int kind) const;
    QCommandDevice *refCommandStep(int kind, int step) const;
    bool hasCommandStep(int kind, int step) const { return refCommandStep(kind, step) != nullptr; }
    void insertCommandStep(int kind, int step, QCommandDevice *cmd);
    void clearCommandStep(int kind, int step);
    void clearCommandStep(int kind);
    QCommandDevice *addCommandStep(int kind, int step);
    // True when a step command of the kind was placed by a user (origin != 0).
    bool hasCommandStepUser(int kind) const;
    // Merges the step commands of other into this set (copies; other's win).
    void addCommandsStep(const QCommand *other);
    QList<int> copyCommandStepRange(int kind, const QCommand *source, int first, int last, int offset);
    QList<int> clearCommandStepRange(int kind, int first, int last);

    // Strips: id 0 is the stitch motor, 1..10 feeder strips
    QList<int> listCommandStripsId() const;
    QList<int> listCommandStrip(int id) const;
    QCommandMotMgl *refCommandStrip(int step) const;
    QCommandAlim *refCommandStrip(int id, int step) const; // null for id 0
    bool hasCommandStrip(int step) const { return refCommandStrip(step) != nullptr; }
    bool hasCommandStrip(int id, int step) const;
    void insertCommandStrip(int step, QCommandMotMgl *cmd);
    void insertCommandStrip(int id, int step, QCommandAlim *cmd); // id 0 refused (deleted)
    void clearCommandStrip(int step);
    void clearCommandStrip(int id, int step);                     // id 0 = stitch motor
    QCommandMotMgl *addCommandStrip(int step);
    QCommandAlim *addCommandStrip(int id, int step);              // null for id 0
    QList<int> copyCommandStripRange(int id, const QCommand *source, int first, int last, int offset);
    QList<int> clearCommandStripRange(int id, int first, int last);
    // Nearest stitch-motor strip before / after / at-or-before a step; the
    // step it stands at goes to stepOut (-1 when none).
    QCommandMotMgl *refPrevCommandMotMgl(int step) const;
    QCommandMotMgl *refPrevCommandMotMgl(int step, int &stepOut) const;
    QCommandMotMgl *refNextCommandMotMgl(int step, int &stepOut) const;
    QCommandMotMgl *refPrevEqualCommandMotMgl(int step, int &stepOut) const;
    // The stitch-motor strip of the loading: the first one, null when none.
    QCommandMotMgl *refCommandMotMglCar() const;
    QCommandAlim *refPrevCommandAlim(int id, int step) const;
    QCommandAlim *refPrevCommandAlim(int id, int step, int &stepOut) const;

    // Socks
    QList<int> listCommandSocksId() const;
    QCommandDevice *refCommandSock(int id) const;
    void insertCommandSock(int id, QCommandDevice *cmd);
    void clearCommandSock(int id);
    void clearCommandsSock();

    // VellKnit and VellAli feature commands
    QList<LineNeedle> listCommandVellKnit(int type) const;
    QCommandDevice *refCommandVellKnit(int type, int needle, int line) const;
    void insertCommandVellKnit(int type, int needle, int line, QCommandDevice *cmd);
    void clearCommandVellKnit(int type, int needle, int line);
    QList<LineNeedle> listCommandVellAli(int type) const;
    QCommandDevice *refCommandVellAli(int type, int needle, int line) const;
    void insertCommandVellAli(int type, int needle, int line, QCommandDevice *cmd);
    void clearCommandVellAli(int type, int needle, int line);
    // Replaces this set's VellKnit (VellAli) commands by copies of source's.
    void copyCommandVellKnit(const QCommand *source);
    void copyCommandVellAli(const QCommand *source);
    // Copies of source's strips and socks over this set's places, and its
    // VellKnit and VellAli commands: what a set keeps besides its points,
    // feeders and steps.
    void copyCommandStripsSocksAndFeatures(const QCommand *source);

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

public:
    // Storage, public only so the file code and the helpers in qcommand.cpp
    // can reach it; use the operations above.
    template <typename T> using Owned = std::unique_ptr<T>;
    typedef std::map<LineNeedle, Owned<QCommandDevice>> PlaceMap;
    typedef std::map<int, Owned<QCommandDevice>> StepMap;
    typedef std::map<int, PlaceMap> PlaceFamily;

    // The commands of one point or feeder type at places asked in
    // ascending (line, needle) order, each found by stepping on from the
    // last one instead of a whole search. Valid while the set is unchanged.
    class ORVDOC_EXPORT PlaceCursor
    {
    public:
        QCommandDevice *at(int needle, int line);

    private:
        friend class QCommand;
        const PlaceMap *m_map = nullptr;
        PlaceMap::const_iterator m_it;
        LineNeedle m_last;
        bool m_started = false;
    };
    PlaceCursor pointCursor(int type) const;
    PlaceCursor feederCursor(int type) const;

    // The points (feeders) of one type in (line, needle) order; null when none.
    const PlaceMap *pointPlaces(int type) const;
    const PlaceMap *feederPlaces(int type) const;

    // Moves points (feeders) of `source` here, the command objects
    // themselves: each goes to the line lineFor(type, needle, line, command)
    // gives (which may update the command), or stays in source when that is
    // negative (the command left as it was); no lineFor keeps the line. A
    // place already taken here gets the command moved, or with keepTaken
    // keeps its own (the other stays in source, as lineFor left it).
    // Fastest when the lines given rise with the source's order.
    typedef std::function<int(int type, int needle, int line, QCommandDevice &cmd)> PlaceMove;
    void moveCommandPoints(QCommand &source, const PlaceMove &lineFor = PlaceMove(), bool keepTaken = false);
    void moveCommandFeeders(QCommand &source, const PlaceMove &lineFor = PlaceMove(), bool keepTaken = false);

private:
    void copyFrom(const QCommand &other);
    void touchStepKeys() { m_stepKeysStamp.touch(); }

    // Takes a new number whenever its set is made, copied or moved (both
    // sides of a move: the set moved from has changed too).
    class StepKeysStamp
    {
    public:
        StepKeysStamp() : m_value(next()) {}
        StepKeysStamp(const StepKeysStamp &) : m_value(next()) {}
        StepKeysStamp(StepKeysStamp &&other) noexcept : m_value(next()) { other.touch(); }
        StepKeysStamp &operator=(const StepKeysStamp &)
        {
            touch();
            return *this;
        }
        StepKeysStamp &operator=(StepKeysStamp &&other) noexcept
        {
            touch();
            other.touch();
            return *this;
        }
        void touch() { m_value = next(); }
        quint64 value() const { return m_value; }

    private:
        static quint64 next();
        quint64 m_value;
    };

    PlaceFamily m_points;
    PlaceFamily m_feeders;
    std::map<int, StepMap> m_steps;
    std::map<int, Owned<QCommandMotMgl>> m_motMgl;
    std::map<int, std::map<int, Owned<QCommandAlim>>> m_alim;
    StepMap m_socks;
    PlaceFamily m_vellKnit;
    PlaceFamily m_vellAli;
    StepKeysStamp m_stepKeysStamp;
};
