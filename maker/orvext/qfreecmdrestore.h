#pragma once
// What the free-command report's "Ripristina" does to the work copy: the
// automatic command of a row comes back out of the record that kept it
// (moved, modified or deleted generated commands), and the commands stay
// linked as the plane check asks.
//
// A row put back alone broke the links: a deleted guide came back naming
// its clamps and feeder exit, deleted with it, on six empty places, and the
// set-up entries the deletion cleared stayed cleared; a moved clamp went
// back to its place while its guide still named the place it had left. So
// a row comes back with the rows its edit took with it (a guide deleted or
// brought elsewhere with its clamps and feeder exit, whichever of those
// rows is chosen) and the set-up entries that edit cleared; afterwards
// every field naming a command put back names it where it now stands, a
// guide whose clamp or exit came back alone names it again, and a field of
// a command put back that still finds nothing (its partner deleted since
// on its own) is cleared and told in `cleared`.
//
// One object per restore: restore() each row, then finish().

#include "qnamedplaces.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QStringList>

class QCommand;
class QCommandDevice;
class QProjectDoc;
class QProjectFreeMode;
class QProjectGuiSetup;

class QFreeCmdRestore
{
    Q_DECLARE_TR_FUNCTIONS(QFreeCmdRestore)

public:
    enum Change { Moved = 2, Modified = 3, Deleted = 4 };
    typedef QList<QPair<int, QPoint>> PointList; // (type, (needle, line))
    typedef QList<QPair<int, int>> StepList;     // (type, step)

    explicit QFreeCmdRestore(QProjectDoc *work);

    // The row's command (kind 1 point, 6 feeder, 3 step, 2 strip; place:
    // needle or step; line: of a point or feeder) put back with what its
    // edit took with it; how many commands came back (0: none could, as
    // when a place to go back to is taken again or a record is gone).
    int restore(int kind, int type, int place, int line, int change);
    // After the last row: the fields naming what came back follow it.
    void finish();

    PointList pointsAdded, pointsRemoved, feedersAdded, feedersRemoved;
    StepList steps, strips;
    // One line per field cleared by finish().
    QStringList cleared;
    // The moved commands put back, each from where it stood moved to its
    // place again: the faults held before follow them.
    QList<QNamedPlaces::Move> moves() const;

private:
    struct Item
    {
        bool feeder;
        int type;
        QPoint now;  // where it stands (moved) or is recorded
        QPoint back; // where it goes back to
        int change;
    };
    struct Placed
    {
        bool feeder;
        int type;
        QPoint from; // (-1, -1): it came out of a record only
        QPoint to;
    };

    int restorePlaced(bool feeder, int type, QPoint at, int change);
    bool restoreStep(int kind, int type, int place, int change);
    QList<Item> groupOf(const Item &row) const;
    const QCommandDevice *keptOf(const Item &item) const;
    bool canGoBack(const Item &item, const QList<Item> &group) const;
    bool setUpTakesBack(const QList<Item> &group);
    void giveBackSetup(const QList<Item> &group);
    void followPutBack();
    void relinkPutBack();
    void nameAgainByGuides();
    static QString commandText(bool feeder, int type);
    void clearField(QCommandDevice &d, bool feeder, int type, QPoint at, int field, QPoint named);

    QProjectDoc *m_pWork = nullptr;
    QCommand *m_pSet = nullptr;
    QProjectFreeMode *m_pFm = nullptr;
    QProjectGuiSetup *m_pSetup = nullptr;
    QList<Placed> m_placed;
};
