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
// A row that cannot come back is refused, and says why (Refusal): the
// place it goes back to holds a command that does not leave with it, the
// command at a changed row's place is not the one changed there, or its
// record is gone. A row refused while another of the same restore frees
// its place goes back when tried again.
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

    // Why a row did not come back.
    enum Reason {
        NotRefused,  // it came back, or it is no row to put back
        AlreadyBack, // another row of its group put it back in this restore
        PlaceTaken,  // a command that stays stands where it goes back
        NotItsOwn,   // the command at a changed row's place was not changed there
        StepTaken,   // a step or strip command stands at its step
        Gone,        // its command is no longer where the row shows it
        NoRecord     // the record of its automatic command is gone
    };
    struct Refusal
    {
        Reason reason = NotRefused;
        QPoint place{-1, -1}; // PlaceTaken: (needle, line) of the place
        bool refused() const { return reason != NotRefused && reason != AlreadyBack; }
    };

    explicit QFreeCmdRestore(QProjectDoc *work);

    // The row's command (kind 1 point, 6 feeder, 3 step, 2 strip; place:
    // needle or step; line: of a point or feeder) put back with what its
    // edit took with it; how many commands came back, and when none did,
    // why in `why`.
    int restore(int kind, int type, int place, int line, int change, Refusal *why = nullptr);
    // The words of a refusal ("il posto ... è occupato da un altro comando").
    static QString reasonText(const Refusal &why);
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
        int change;
    };

    int restorePlaced(bool feeder, int type, QPoint at, int change, Refusal &why);
    bool restoreStep(int kind, int type, int place, int change, Refusal &why);
    bool placedAlready(bool feeder, int type, QPoint at, int change) const;
    QList<Item> groupOf(const Item &row) const;
    const QCommandDevice *keptOf(const Item &item) const;
    Refusal canGoBack(const Item &item, const QList<Item> &group) const;
    bool setUpTakesBack(const QList<Item> &group);
    void giveBackSetup(const QList<Item> &group);
    void followPutBack(const QList<QNamedPlaces::Move> &moves);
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
