#include "qfreefaultmap.h"

#include "qcommanddevice.h"
#include "qnamedplaces.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {
// The command a fault is of, right after what is wrong.
const QRegularExpression &commandKey()
{
    static const QRegularExpression re(QStringLiteral("^([^:@]*:)([PF])(-?\\d+)@(-?\\d+),(-?\\d+)"));
    return re;
}

// After it, a place a field names ("4@14,40") or another command ("P2@14,40").
const QRegularExpression &namedKey()
{
    static const QRegularExpression re(QStringLiteral("(?:([PF])(-?\\d+)|(\\d+))@(-?\\d+),(-?\\d+)"));
    return re;
}

// A step or strip command past the last step ("step:2@7").
const QRegularExpression &stepKey()
{
    static const QRegularExpression re(QStringLiteral("^([^:@]*:-?\\d+@)(-?\\d+)$"));
    return re;
}

QString placeText(bool feeder, int type, QPoint at)
{
    return QStringLiteral("%1%2@%3,%4")
        .arg(feeder ? QLatin1Char('F') : QLatin1Char('P'))
        .arg(type)
        .arg(at.x())
        .arg(at.y());
}

// The kind of command a field of a command of (feeder, type) names; false
// for a field it has not.
bool namedKind(bool feeder, int type, int field, bool &namedFeeder, int &namedType)
{
    if (field < QNamedPlaces::Master || field > QNamedPlaces::MotorExit)
        return false;
    QCommandDevice probe;
    QNamedPlaces::set(probe, QNamedPlaces::Field(field), 0, 0);
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(probe, feeder, type))
        if (p.field == field) {
            namedFeeder = p.feeder;
            namedType = p.type;
            return true;
        }
    return false;
}
} // namespace

QFreeFaultMap::QFreeFaultMap(Commands commands, Places places, Steps steps)
    : m_commands(std::move(commands))
    , m_places(std::move(places))
    , m_steps(std::move(steps))
{
}

QFreeFaultMap QFreeFaultMap::moves(const QList<Move> &moved)
{
    if (moved.isEmpty())
        return QFreeFaultMap();
    auto commands = [moved](bool feeder, int type, QPoint &at) {
        for (const Move &m : moved)
            if (m.feeder == feeder && m.type == type && m.from == at) {
                at = m.to;
                break;
            }
        return true;
    };
    // A guide's exit of a type the set-up does not give names a feeder of any type.
    auto places = [moved](bool feeder, int type, QPoint at) {
        for (const Move &m : moved)
            if (m.feeder == feeder && (m.type == type || (feeder && type == QNamedPlaces::AnyFeeder)) && m.from == at)
                return m.to;
        return at;
    };
    return QFreeFaultMap(commands, places, Steps());
}

QString QFreeFaultMap::follow(const QString &key) const
{
    const QRegularExpressionMatch self = commandKey().match(key);
    if (!self.hasMatch()) {
        const QRegularExpressionMatch step = stepKey().match(key);
        if (!step.hasMatch() || !m_steps)
            return key;
        return step.captured(1) + QString::number(m_steps(step.captured(2).toInt()));
    }
    const bool feeder = self.captured(2) == QLatin1String("F");
    const int type = self.captured(3).toInt();
    QPoint at(self.captured(4).toInt(), self.captured(5).toInt());
    if (m_commands && !m_commands(feeder, type, at))
        return QString();
    QString out = self.captured(1) + placeText(feeder, type, at);
    const QString rest = key.mid(self.capturedEnd(0));
    qsizetype done = 0;
    for (auto it = namedKey().globalMatch(rest); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += rest.mid(done, m.capturedStart(0) - done);
        done = m.capturedEnd(0);
        const QPoint named(m.captured(4).toInt(), m.captured(5).toInt());
        bool namedFeeder = false;
        int namedType = 0;
        if (!m.captured(1).isEmpty()) {
            namedFeeder = m.captured(1) == QLatin1String("F");
            namedType = m.captured(2).toInt();
            out += placeText(namedFeeder, namedType, m_places ? m_places(namedFeeder, namedType, named) : named);
            continue;
        }
        const int field = m.captured(3).toInt();
        const QPoint to = m_places && namedKind(feeder, type, field, namedFeeder, namedType)
                              ? m_places(namedFeeder, namedType, named)
                              : named;
        out += QStringLiteral("%1@%2,%3").arg(field).arg(to.x()).arg(to.y());
    }
    out += rest.mid(done);
    return out;
}

QStringList QFreeFaultMap::follow(const QStringList &keys) const
{
    QStringList out;
    out.reserve(keys.size());
    for (const QString &k : keys)
        if (const QString f = follow(k); !f.isEmpty())
            out << f;
    return out;
}

QStringList QFreeFaultMap::newFaults(const QStringList &before, const QStringList &afterKeys,
                                     const QStringList &afterTexts) const
{
    QSet<QString> placed;
    QHash<QString, int> unplaced;
    for (const QString &k : before) {
        const QString f = follow(k);
        if (f.isEmpty())
            ++unplaced[kindOf(k)];
        else
            placed.insert(f);
    }
    QStringList out;
    for (qsizetype i = 0; i < afterKeys.size(); ++i) {
        const QString &k = afterKeys.at(i);
        if (placed.contains(k))
            continue;
        const auto left = unplaced.find(kindOf(k));
        if (left != unplaced.end() && left.value() > 0) {
            --left.value();
            continue;
        }
        out << afterTexts.value(i, k);
    }
    return out;
}

QString QFreeFaultMap::kindOf(const QString &key)
{
    static const QRegularExpression place(QStringLiteral("@-?\\d+(,-?\\d+)?"));
    return QString(key).remove(place);
}
