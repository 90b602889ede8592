#include "qfreecommandguard.h"

#include "qautengine.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QHash>
#include <QSet>

#include <climits>
#include <cstdio>
#include <cstdlib>

QStringList QFreeCommandGuard::faultKeys(QProjectDoc &p, QStringList *texts, bool committed)
{
    QAutEngine::Size s;
    if (!QAutEngine::elaboratedSize(p, s, nullptr))
        return {};
    QList<QAutEngine::FreeFault> faults;
    if (p.isFreeCmdMode() && !committed)
        faults = QAutEngine::freeCommandFaultList(*p.refCommands(), s, p.refProjectGuiSetup());
    else if (p.refFreeMode()->hasData)
        faults = QAutEngine::freeCommandFaultList(p.refFreeMode()->freeCommands, s, &p.refFreeMode()->guiSetup);
    if (texts)
        for (const QAutEngine::FreeFault &f : std::as_const(faults))
            *texts << f.text;
    return QAutEngine::faultKeys(faults);
}

QStringList QFreeCommandGuard::newFaults(const QStringList &before, const QStringList &afterKeys,
                                         const QStringList &afterTexts, bool byKind)
{
    QStringList out;
    if (!byKind) {
        const QSet<QString> was(before.cbegin(), before.cend());
        for (qsizetype i = 0; i < afterKeys.size(); ++i)
            if (!was.contains(afterKeys.at(i)))
                out << afterTexts.value(i, afterKeys.at(i));
        return out;
    }
    QHash<QString, int> left;
    for (const QString &k : before)
        ++left[QFreeFaultMap::kindOf(k)];
    for (qsizetype i = 0; i < afterKeys.size(); ++i)
        if (--left[QFreeFaultMap::kindOf(afterKeys.at(i))] < 0)
            out << afterTexts.value(i, afterKeys.at(i));
    return out;
}

#ifndef NDEBUG

QFreeCommandGuard::QFreeCommandGuard(QProjectDoc *p, const char *operation)
    : m_p(p)
    , m_operation(operation)
{
    if (m_p)
        m_before = faultKeys(*m_p);
}

QFreeCommandGuard::QFreeCommandGuard(QProjectDoc *p, const QProjectFreeMode &source, const QFreeFaultMap &map,
                                     const char *operation)
    : m_p(p)
    , m_operation(operation)
    , m_carry(true)
    , m_map(map)
{
    if (!m_p || !source.hasData)
        return;
    // The source's size is not at hand here: its commands are read on a
    // drawing that holds them all, so only what they name counts before,
    // and a command the carry leaves off the new drawing is a new fault.
    QAutEngine::Size any;
    any.width = INT_MAX / 2;
    any.feeds = 1;
    any.drawing = INT_MAX / 2;
    m_before = QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(source.freeCommands, any, &source.guiSetup));
}

void QFreeCommandGuard::allow(const QStringList &keys)
{
    m_before << keys;
}

void QFreeCommandGuard::follow(const QFreeFaultMap &map)
{
    m_before = map.follow(m_before);
}

QFreeCommandGuard::~QFreeCommandGuard()
{
    if (!m_p)
        return;
    QStringList texts;
    const QStringList keys = faultKeys(*m_p, &texts, m_carry);
    // A carry's map is read now: it is the carry's record of where it put
    // what it carried.
    const QStringList added =
        m_carry ? m_map.newFaults(m_before, keys, texts) : newFaults(m_before, keys, texts, false);
    if (added.isEmpty())
        return;
    std::fprintf(stderr, "%s left faults in the free-command data it did not find there:\n%s\n", m_operation,
                 qPrintable(added.join(QLatin1Char('\n'))));
    std::fflush(stderr);
    std::abort();
}

#else

QFreeCommandGuard::QFreeCommandGuard(QProjectDoc *, const char *) {}
QFreeCommandGuard::QFreeCommandGuard(QProjectDoc *, const QProjectFreeMode &, const QFreeFaultMap &, const char *) {}
void QFreeCommandGuard::allow(const QStringList &) {}
void QFreeCommandGuard::follow(const QFreeFaultMap &) {}
QFreeCommandGuard::~QFreeCommandGuard() = default;

#endif
