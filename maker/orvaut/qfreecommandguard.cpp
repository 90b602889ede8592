/*
 * Finds the faults of a project's free-command data and, in builds without NDEBUG, brackets an
 * operation on it. The constructor records the faults found at the start. Between constructor and
 * destructor, allow and follow change that record to fit what the operation is meant to do. The
 * destructor reads the faults again and aborts the program if any are new. With NDEBUG those
 * members do nothing, while faults and newFaults keep working.
 */
#include "qfreecommandguard.h"

#include "qautengine.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QHash>
#include <QStringList>
#include <QSet>

#include <climits>
#include <cstdio>
#include <cstdlib>

QFreeFaults QFreeCommandGuard::faults(QProjectDoc &p, bool committed)
{
    QAutEngine::Size s;
    if (!QAutEngine::elaboratedSize(p, s, nullptr))
        return {};
    // The work copy goes with the project's own guide set-up, the stored data with the set-up
    // saved beside it; committed skips the work copy even in free-command mode.
    if (p.isFreeCmdMode() && !committed)
        return QAutEngine::freeCommandFaultList(*p.refCommands(), s, p.refProjectGuiSetup());
    if (p.refFreeMode()->hasData)
        return QAutEngine::freeCommandFaultList(p.refFreeMode()->freeCommands, s, &p.refFreeMode()->guiSetup);
    return {};
}

QFreeFaults QFreeCommandGuard::newFaults(const QFreeFaults &before, const QFreeFaults &after, bool byKind)
{
    QFreeFaults out;
    if (!byKind) {
        const QSet<QFreeFault> was(before.cbegin(), before.cend());
        for (const QFreeFault &f : after)
            if (!was.contains(f))
                out << f;
        return out;
    }
    // Each earlier fault is a credit for its kind. With two before and three after, the count runs
    // 1, 0, -1 and only the third is reported; a kind not seen before starts at 0, so its first
    // fault is.
    QHash<QFreeFault, int> left;
    for (const QFreeFault &f : before)
        ++left[f.kind()];
    for (const QFreeFault &f : after)
        if (--left[f.kind()] < 0)
            out << f;
    return out;
}

#ifndef NDEBUG

QFreeCommandGuard::QFreeCommandGuard(QProjectDoc *p, const char *operation)
    : m_p(p)
    , m_operation(operation)
{
    if (m_p)
        m_before = faults(*m_p);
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
    // Must not be 0: steps() would then return 0 and no step would lie within the size.
    any.feeds = 1;
    any.drawing = INT_MAX / 2;
    m_before = QAutEngine::freeCommandFaultList(source.freeCommands, any, &source.guiSetup);
}

void QFreeCommandGuard::allow(const QFreeFaults &faults)
{
    m_before << faults;
}

void QFreeCommandGuard::follow(const QFreeFaultMap &map)
{
    m_before = map.follow(m_before);
}

QFreeCommandGuard::~QFreeCommandGuard()
{
    if (!m_p)
        return;
    const QFreeFaults after = faults(*m_p, m_carry);
    // A carry's map is read now: it is the carry's record of where it put
    // what it carried.
    const QFreeFaults added = m_carry ? m_map.newFaults(m_before, after) : newFaults(m_before, after, false);
    if (added.isEmpty())
        return;
    QStringList texts;
    for (const QFreeFault &f : added)
        texts << f.text() + QStringLiteral(" [") + f.describe() + QLatin1Char(']');
    std::fprintf(stderr, "%s left faults in the free-command data it did not find there:\n%s\n", m_operation,
                 qPrintable(texts.join(QLatin1Char('\n'))));
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

#else

QFreeCommandGuard::QFreeCommandGuard(QProjectDoc *, const char *) {}
QFreeCommandGuard::QFreeCommandGuard(QProjectDoc *, const QProjectFreeMode &, const QFreeFaultMap &, const char *) {}
void QFreeCommandGuard::allow(const QFreeFaults &) {}
void QFreeCommandGuard::follow(const QFreeFaultMap &) {}
QFreeCommandGuard::~QFreeCommandGuard() = default;

#endif
