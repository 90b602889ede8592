#pragma once
// Debug builds: an operation that rewrites a project's free-command data
// adds no fault of the plane check (QAutEngine::freeCommandFaultList) to
// them. Taken at the start of the operation, it stops the program at the
// operation's end when a fault is there that was not before, naming the
// operation and the faults; so a test or a fuzz run stops where the rule
// is broken, not at the OK some operations later. With NDEBUG it is
// nothing.
//
// The data it checks: the commands of a project in free-command mode (the
// work copy), else the project's committed free-mode data.
#include "orvautglobal.h"

#include <QStringList>

class QProjectDoc;
class QProjectFreeMode;

class ORVAUT_EXPORT QFreeCommandGuard
{
public:
    // An operation that keeps the places of what it leaves alone: each
    // fault after must be one of before, at its place.
    QFreeCommandGuard(QProjectDoc *p, const char *operation);
    // A carry into p of the free-mode data `source` (another size, or p's
    // own before the carry): the places move with the carry's map, so a
    // fault counts by what is wrong and in which field, and no kind may be
    // found more often after than before.
    QFreeCommandGuard(QProjectDoc *p, const QProjectFreeMode &source, const char *operation);
    ~QFreeCommandGuard();
    // Faults the operation is defined to leave (keys of the same data): an
    // undo gives back what it replaced, a link that named nothing then too.
    void allow(const QStringList &keys);
    QFreeCommandGuard(const QFreeCommandGuard &) = delete;
    QFreeCommandGuard &operator=(const QFreeCommandGuard &) = delete;

    // The faults of p's free-command data now (keys, texts alike): empty
    // when p has none or no elaborated size. committed: of the project's
    // free-mode data even in free-command mode (what a carry writes).
    static QStringList faultKeys(QProjectDoc &p, QStringList *texts = nullptr, bool committed = false);
    // The faults after that the rule refuses: those not among before (by
    // place) or, byKind, those of a kind found more often than before.
    static QStringList newFaults(const QStringList &before, const QStringList &afterKeys,
                                 const QStringList &afterTexts, bool byKind);

private:
#ifndef NDEBUG
    QProjectDoc *m_p = nullptr;
    const char *m_operation = nullptr;
    bool m_byKind = false; // a carry: by kind, of the committed data
    QStringList m_before;
#endif
};
