#pragma once
// The places a command names by needle and line: the yarn guide a clamp,
// feeder or motor point belongs to, a cam's partner and the next hook of
// its chain, a guide's clamps, feeder exits and motor points. One list for
// whatever moves commands or joins them by those places.

#include "orvdocglobal.h"

#include <QList>
#include <QPoint>
#include <QString>

class QCommand;
class QCommandDevice;
class QProjectGuiSetup;

class ORVDOC_EXPORT QNamedPlaces
{
public:
    enum Field {
        Master,
        SlaveMaster,
        Link,
        Next,
        ClampOpen,
        ClampClose,
        FeederExit,
        SlaveClampOpen,
        SlaveClampClose,
        SlaveFeederExit,
        MotorEntry,
        MotorExit
    };
    // The type of a feeder exit whose set-up is not known: a feeder of any type.
    static constexpr int AnyFeeder = -1;

    struct Place
    {
        Field field;
        bool feeder; // what stands there: a feeder command, else a point
        int type;    // of that command
        int needle;
        int line;
    };

    // The places d names (unset fields left out): d is a feeder command or
    // a point of `type`. The set-up gives the feeder type of a guide's
    // exits; without it, or without the guide in it, any feeder.
    static QList<Place> of(const QCommandDevice &d, bool feeder, int type, const QProjectGuiSetup *setup = nullptr);
    static void set(QCommandDevice &d, Field field, int needle, int line);
    // Whether a command of the kind p names stands at p's place in set.
    static bool standsIn(const QCommand &set, const Place &p);
    static void clear(QCommandDevice &d, Field field) { set(d, field, -1, -1); }
    // The field as a user reads it ("pinza in chiusura").
    static QString fieldName(Field field);

    // Whose command a place names. A guide's clamps and feeder exits (the
    // manual-slave copies too) are its own: the command there names the
    // guide as its master.
    static bool isOwned(Field field);
    // The side of the clamp a guide's field names: 1 opening, 0 closing,
    // -1 a field that names no clamp.
    static int clampSide(Field field);
    // Whether the command p names in set names `owner` as its master (a
    // feeder exit of any type: one of the feeders there does).
    static bool ownedBy(const QCommand &set, const Place &p, const QPoint &owner);
    // Whether the yarn guide d names as its master (d a clamp point or a
    // feeder command of `type` at `at`) names d back: by a clamp field, or
    // by a feeder exit of d's type (any type without the guide's set-up).
    static bool namedBack(const QCommand &set, const QCommandDevice &d, bool feeder, int type, const QPoint &at,
                          const QProjectGuiSetup *setup = nullptr);

    // A point or feeder that left a place: what named it there names it
    // where it went, or (to off the cylinder, -1) no more.
    struct Move
    {
        bool feeder = false;
        int type = 0;
        QPoint from;
        QPoint to;
    };
    // Every field of a command in c naming a place one of `moves` left,
    // where nothing of the kind it names stands now, follows the first such
    // move.
    static void follow(QCommand &c, const QList<Move> &moves, const QProjectGuiSetup *setup = nullptr);
};
