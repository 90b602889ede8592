#pragma once
// One fault of the free-command check (QAutEngine::freeCommandFaultList):
// the rule it breaks, the command it is of, the field and the place that
// field names. Two checks are compared by these values (free mode's OK
// refuses only the faults not there at the mode's entry, the debug guard
// only those an operation added), and a map of what an operation moved
// carries them along (QFreeFaultMap). Its text, in the program's language,
// is made from it; what the text says beyond the value (a number found and
// the one expected, the guide's feed) rides along and is not compared.
#include "orvautglobal.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QStringList>

class ORVAUT_EXPORT QFreeFault
{
    Q_DECLARE_TR_FUNCTIONS(QFreeFault)

public:
    enum Rule {
        // The project: not in free-command mode, or of no elaborated size
        // (the text says why).
        NotFreeMode,
        NoSize,
        // A command off the drawing, or a step or strip command past the
        // last step.
        Outside,
        // A field names the command itself.
        Self,
        // A field names a place where nothing of the kind it names stands.
        Empty,
        // A guide's clamp or feeder exit that names another guide as its
        // master.
        Owner,
        // A guide's opening clamp that closes, or its closing one that opens.
        Side,
        // A clamp or feeder exit whose master (or slave master) is a guide
        // that does not name it back by such a field.
        Unnamed,
        // A clamp's or feeder exit's master number, or a clamp's linked
        // guide, other than the number of the guide the field names.
        Number,
        // A guide's clamp or feeder exit of another number than the yarn-guide
        // set-up gives for the guide's feed and number.
        SetupNumber,
        // A clamp's, motor point's or feeder's link and master that name two
        // places.
        TwoGuides,
        // A guide's manual-slave field that names another place than its
        // main field.
        SlavePlace,
        // A guide's feeder exit where the set-up gives no feeder for the
        // guide's feed and number.
        ExitType
    };
    enum Family { Project, Point, Feeder, Step, Strip };

    Rule rule = Outside;
    // The command: family, type (point or feeder type, step kind, strip
    // id), place (needle, line) or step.
    Family family = Project;
    int type = 0;
    QPoint at = QPoint(-1, -1);
    int step = -1;
    // The field (QNamedPlaces::Field), -1 none, and what it names: a
    // feeder or a point, the type (a feeder of any type:
    // QNamedPlaces::AnyFeeder) and the place.
    int field = -1;
    bool namedFeeder = false;
    int namedType = 0;
    QPoint named = QPoint(-1, -1);

    // For the text only.
    int guide = 0;                 // the number of the guide the fault is of
    int number = 0;                // a number found
    int expected = 0;              // the number expected there
    int feed = 0;                  // the guide's feed
    QPoint other = QPoint(-1, -1); // a second place the command names
    QString why;                   // NotFreeMode, NoSize

    QString text() const;
    // The value without places: what is wrong, the command's family and
    // type, the field (a carry counts the faults of the commands its
    // elaboration regenerates by kind).
    QFreeFault kind() const;
    // For messages of tests and of the debug guard: the value, in no
    // language.
    QString describe() const;
    static QStringList describe(const QList<QFreeFault> &faults);

    // The value, without what rides along for the text.
    bool operator==(const QFreeFault &o) const;
    bool operator!=(const QFreeFault &o) const { return !(*this == o); }
};

typedef QList<QFreeFault> QFreeFaults;

ORVAUT_EXPORT size_t qHash(const QFreeFault &f, size_t seed = 0);

Q_DECLARE_METATYPE(QFreeFault)
