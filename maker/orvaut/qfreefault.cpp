/*
 * Gives a fault of the free-command data its different forms: a translated sentence for the user,
 * a compact key for diagnostics, and a reduced value that says what is wrong but not where. The
 * sentence is chosen by rule, then where needed by family, field or the kind of place named, and
 * the helpers at the top supply the words put into it. Equality and hash work on the same fields,
 * so that faults can be kept in sets and counted in hash tables; details that serve only the
 * sentence take no part in them.
 */
#include "qfreefault.h"

#include "qnamedplaces.h"

#include <QHashFunctions>

namespace {
// The kind of command a place must hold, as a fault text says it.
QString kindText(bool feeder, int type)
{
    // AnyFeeder stands for a feeder of whichever type, so the text then carries no number.
    if (feeder)
        return type == QNamedPlaces::AnyFeeder ? QFreeFault::tr("un alimentatore")
                                               : QFreeFault::tr("un alimentatore %1").arg(type);
    switch (type) {
    case 0:
        return QFreeFault::tr("un punto motore");
    case 2:
        return QFreeFault::tr("un guidafilo");
    case 3:
        return QFreeFault::tr("una pinza");
    }
    return QFreeFault::tr("un comando punto %1").arg(type);
}

QString fieldText(int field)
{
    // The range is tested before the cast, so a number that is no field, such as the negative one
    // of a fault without a field, gives an empty text and never reaches fieldName.
    return field >= QNamedPlaces::Master && field <= QNamedPlaces::MotorExit
               ? QNamedPlaces::fieldName(QNamedPlaces::Field(field))
               : QString();
}

// The main field of a guide's manual-slave field.
int mainField(int field)
{
    switch (field) {
    case QNamedPlaces::SlaveClampOpen:
        return QNamedPlaces::ClampOpen;
    case QNamedPlaces::SlaveClampClose:
        return QNamedPlaces::ClampClose;
    case QNamedPlaces::SlaveFeederExit:
        return QNamedPlaces::FeederExit;
    }
    // A field that is not one of the three slave fields comes back unchanged.
    return field;
}
} // namespace

QString QFreeFault::text() const
{
    const bool feeder = family == Feeder;
    const int needle = at.x();
    // Ranks are stored from 0 and shown from 1, so y 0 reads as rank 1; needles are shown as
    // stored.
    const int rank = at.y() + 1;
    // The command, its place, the field and the place it names.
    auto names = [&](const QString &t) {
        // Each arg call fills the lowest placeholder left. These six take %1 to %6, so a sentence
        // with a %7 must get it from the caller afterwards, as Empty and Owner do with kindText.
        return t.arg(type).arg(needle).arg(rank).arg(fieldText(field)).arg(named.x()).arg(named.y() + 1);
    };
    // A guide, its place, the field and the place it names.
    auto guideNames = [&](const QString &t) {
        return t.arg(guide).arg(needle).arg(rank).arg(fieldText(field)).arg(named.x()).arg(named.y() + 1);
    };
    switch (rule) {
    case NotFreeMode:
        return why.isEmpty() ? tr("Il progetto non è in modo comandi liberi") : why;
    case NoSize:
        return why;
    case Outside:
        // Step and strip commands are located by a step, also shown from 1; the others by needle
        // and rank.
        switch (family) {
        case Step:
            return tr("Comando di passo %1 oltre l'ultimo passo (%2)").arg(type).arg(step + 1);
        case Strip:
            return tr("Comando di striscia %1 oltre l'ultimo passo (%2)").arg(type).arg(step + 1);
        case Feeder:
            return tr("Comando alimentatore %1 fuori dal disegno (ago %2, rango %3)").arg(type).arg(needle).arg(rank);
        default:
            return tr("Comando punto %1 fuori dal disegno (ago %2, rango %3)").arg(type).arg(needle).arg(rank);
        }
    case Self:
        return tr("Il comando punto %1 (ago %2, rango %3) nomina se stesso come %4")
            .arg(type)
            .arg(needle)
            .arg(rank)
            .arg(fieldText(field));
    case Empty:
        // A guide's clamps keep the texts users know.
        if (!feeder && type == 2 && field == QNamedPlaces::ClampOpen)
            return tr("Manca la pinza in apertura del guidafilo %1 (ago %2, rango %3)").arg(guide).arg(needle).arg(rank);
        if (!feeder && type == 2 && field == QNamedPlaces::ClampClose)
            return tr("Manca la pinza in chiusura del guidafilo %1 (ago %2, rango %3)").arg(guide).arg(needle).arg(rank);
        return names(feeder ? tr("Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, "
                                 "dove non c'è %7")
                            : tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, dove "
                                 "non c'è %7"))
            .arg(kindText(namedFeeder, namedType));
    case Owner:
        return names(tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, dove c'è %7 di "
                        "un altro guidafilo"))
            .arg(kindText(namedFeeder, namedType));
    case Side:
        // The sentence tells which clamp was found, the reverse of the side the field stands for:
        // a field with clampSide 1 gives the text about a closing clamp.
        return names(QNamedPlaces::clampSide(QNamedPlaces::Field(field)) == 1
                         ? tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, dove c'è "
                              "una pinza in chiusura")
                         : tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, dove c'è "
                              "una pinza in apertura"));
    case Unnamed:
        return names(feeder ? tr("Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, "
                                 "dove il guidafilo non lo nomina")
                            : tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, dove il "
                                 "guidafilo non lo nomina"));
    // number is what the command holds, expected the number of the guide standing at the named
    // place.
    case Number: {
        QString t;
        if (field == QNamedPlaces::Link)
            t = tr("Il comando punto %1 (ago %2, rango %3) ha %4 come numero del guidafilo collegato, ma il "
                   "guidafilo all'ago %5, rango %6 è il numero %7");
        else if (feeder)
            t = tr("Il comando alimentatore %1 (ago %2, rango %3) ha %4 come numero del suo guidafilo master, ma il "
                   "guidafilo all'ago %5, rango %6 è il numero %7");
        else
            t = tr("Il comando punto %1 (ago %2, rango %3) ha %4 come numero del suo guidafilo master, ma il "
                   "guidafilo all'ago %5, rango %6 è il numero %7");
        return t.arg(type).arg(needle).arg(rank).arg(number).arg(named.x()).arg(named.y() + 1).arg(expected);
    }
    case SetupNumber: {
        QString t;
        if (namedFeeder)
            t = tr("Il guidafilo %1 (ago %2, rango %3) nomina come %4 l'alimentatore %5 all'ago %6, rango %7, ma "
                   "l'impostazione guidafili della caduta %8 gli dà l'alimentatore %9");
        else if (expected)
            t = tr("Il guidafilo %1 (ago %2, rango %3) nomina come %4 la pinza %5 all'ago %6, rango %7, ma "
                   "l'impostazione guidafili della caduta %8 gli dà la pinza %9");
        else
            t = tr("Il guidafilo %1 (ago %2, rango %3) nomina come %4 la pinza %5 all'ago %6, rango %7, ma "
                   "l'impostazione guidafili della caduta %8 non gli dà alcuna pinza");
        t = t.arg(guide).arg(needle).arg(rank).arg(fieldText(field)).arg(number).arg(named.x()).arg(named.y() + 1)
                .arg(feed);
        // The ninth value is added only where the sentence has a %9. A feeder sentence has one
        // even when expected is 0, hence the test of namedFeeder as well.
        return namedFeeder || expected ? t.arg(expected) : t;
    }
    case TwoGuides:
        // named is the guide given by the link and other the one given as master.
        return (feeder ? tr("Il comando alimentatore %1 (ago %2, rango %3) nomina come collegamento il guidafilo "
                            "all'ago %4, rango %5 e come guidafilo master quello all'ago %6, rango %7")
                       : tr("Il comando punto %1 (ago %2, rango %3) nomina come collegamento il guidafilo all'ago "
                            "%4, rango %5 e come guidafilo master quello all'ago %6, rango %7"))
            .arg(type)
            .arg(needle)
            .arg(rank)
            .arg(named.x())
            .arg(named.y() + 1)
            .arg(other.x())
            .arg(other.y() + 1);
    case SlavePlace:
        // A negative coordinate in other means that the main field names no place, so there is no
        // needle or rank to print for it.
        if (other.x() < 0 || other.y() < 0)
            return guideNames(tr("Il guidafilo %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, ma come %7 "
                                 "non nomina nulla"))
                .arg(fieldText(mainField(field)));
        return guideNames(tr("Il guidafilo %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, ma come %7 "
                             "l'ago %8, rango %9"))
            .arg(fieldText(mainField(field)))
            .arg(other.x())
            .arg(other.y() + 1);
    case ExitType:
        return guideNames(tr("Il guidafilo %1 (ago %2, rango %3) nomina come %4 l'ago %5, rango %6, ma "
                             "l'impostazione guidafili della caduta %7 non gli dà alcun alimentatore"))
            .arg(feed);
    }
    return QString();
}

// Place, step, named place and numbers keep their defaults, so two faults of one kind compare
// equal wherever they stand. A command moved from needle 10 to needle 30 with the same broken
// field keeps its kind, which is what the count by kind in QFreeCommandGuard::newFaults relies on.
QFreeFault QFreeFault::kind() const
{
    QFreeFault k;
    k.rule = rule;
    k.family = family;
    k.type = type;
    k.field = field;
    k.namedFeeder = namedFeeder;
    k.namedType = namedType;
    return k;
}

QString QFreeFault::describe() const
{
    // Both tables are indexed directly by the enum values, so their order must follow the enums,
    // and a new rule or family needs its entry here at the same position.
    static const char *const rules[] = {"mode",  "size",   "outside", "self",        "empty",     "owner",
                                        "side",  "unnamed", "number", "setupnumber", "twoguides", "slaveplace",
                                        "exittype"};
    static const char families[] = {'-', 'P', 'F', 'S', 'T'};
    QString out = QString::fromLatin1(rules[rule]) + QLatin1Char(':') + QLatin1Char(families[family])
                  + QString::number(type);
    // Coordinates and steps are written as stored, from 0, unlike in text(). A project fault has
    // neither and gets no place.
    if (family == Step || family == Strip)
        out += QStringLiteral("@%1").arg(step);
    else if (family != Project)
        out += QStringLiteral("@%1,%2").arg(at.x()).arg(at.y());
    // A negative field means that the fault concerns no field, and the part is left out. Otherwise
    // a P command of type 2 at 12,3 whose field 4 should name a point command of type 3 at 15,3
    // ends in P2@12,3:4P3@15,3.
    if (field >= 0)
        out += QStringLiteral(":%1%2%3@%4,%5")
                   .arg(field)
                   .arg(namedFeeder ? QLatin1Char('F') : QLatin1Char('P'))
                   .arg(namedType)
                   .arg(named.x())
                   .arg(named.y());
    return out;
}

QStringList QFreeFault::describe(const QList<QFreeFault> &faults)
{
    QStringList out;
    out.reserve(faults.size());
    for (const QFreeFault &f : faults)
        out << f.describe();
    return out;
}

// Guide, number, expected, feed, other and why are not compared. A wrong number that changes from
// 3 to 5 on the same command and field is therefore still the same fault, not a new one.
bool QFreeFault::operator==(const QFreeFault &o) const
{
    return rule == o.rule && family == o.family && type == o.type && at == o.at && step == o.step
           && field == o.field && namedFeeder == o.namedFeeder && namedType == o.namedType && named == o.named;
}

// Must combine no field that operator== ignores: equal faults with different hashes would be
// missed by QSet::contains and counted apart in a QHash.
size_t qHash(const QFreeFault &f, size_t seed)
{
    return qHashMulti(seed, int(f.rule), int(f.family), f.type, f.at.x(), f.at.y(), f.step, f.field, f.namedFeeder,
                      f.namedType, f.named.x(), f.named.y());
}
