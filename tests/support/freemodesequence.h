#pragma once
// Sequences of free-command mode operations chosen by bytes, played on a
// small elaborated project (the demo derived to few needles, a clamp and a
// feeder exit on every yarn guide), or on the same project whose free-mode
// data hold faults the mode's entry lets in: every command of the editor's
// menus with every field of its dialogs (lay, change, move, delete and
// view a point of each device type, a yarn guide with each field of its
// insert editor, bring a guide before or after a cell, the step and strip
// edits, the feeder strips' editor), the report's restore of each kind of
// row, export and import steps (of this project, and of another one with
// its reconciliation answered), undo the import, Apply and OK, leave with
// and without keeping, reset, insert and delete ranks with the rank tool, a
// new size, the drawing's size, the article build's save, save and read
// back. After each operation: the free-command check finds nothing it did
// not find before (a fault found before is looked for where the operation
// moved its command, after a carry where the carry put it), nor do the
// tests' own link check; what the operation promises holds, place by place
// and field by field (the command itself, its record, nothing else changed
// but the places that name it; a refusal changes nothing and says why; a
// carry by its map, each field of a carried edit naming the counterpart of
// what it named, each note naming an edit; the imported lines the file's as
// the reconciliation leaves them, its undo what they held); the OK takes
// the work copy whole; the file read back holds the committed data. Shared
// by the fuzz target and the test that plays the seeded sequences.

#include "qnamedplaces.h"

#include <QByteArray>
#include <QPoint>
#include <QGraphicsScene>
#include <QHash>
#include <QString>
#include <QSet>
#include <QStringList>

#include <memory>

class QCommandDevice;
class QFreeFaultMap;

class QMainWindow;
class QProjectChildWindow;
class QProjectDoc;
class QTemporaryDir;

namespace testsupport {

class KeptSettings;
struct FreeState;

// The six fields of the yarn-guide insert editor as it read them: number,
// value, side, clamp, feeder type and feeder value.
struct GuideFields
{
    int number = 0, value = 0, side = 0, clamp = 0, feederType = 0, feederValue = 0;
};

class FreeModeSequence
{
public:
    // When the costliest check runs, the save and read back of the
    // committed data: after each operation that changes them (the fuzz
    // target), or once at the sequence's end when they changed (the seeded
    // table, which keeps its time).
    enum Pace { EveryOperation, SequenceEnd };

    // The fixture: the demo's drawing cut to `steps` steps on `needles`
    // needles; a new size goes to 1.5 and 2 times as many, and back.
    explicit FreeModeSequence(Pace pace = EveryOperation, int steps = 12, int needles = 64);
    ~FreeModeSequence();

    // Plays the operations `bytes` choose on a fresh copy of the project.
    // False when an operation broke a rule: why, with the operations played
    // up to it, in *failure.
    bool play(const QByteArray &bytes, QString *failure);
    // The operations played by the last play(), one a line.
    QStringList played() const { return m_log; }
    // The project could be made (false: the reason in *error).
    bool ready(QString *error) const;

private:
    struct Bytes;
    // What held before an operation: the work copy and the committed data,
    // the check's faults and the tests' link check, the drawing's size.
    struct Before;
    struct Start;
    bool prepareFixture();
    // Another project of the same machine (the fixture's drawing, other
    // clamps and feeders on its yarn guides), its committed steps exported
    // into a manual-commands file an operation imports.
    bool prepareOtherProject();
    // The fixture whose committed free-mode data hold faults the entry
    // lets in (m_faultFixture).
    bool prepareFaultFixture();
    // A fresh copy of `fixture` in a new window, free-command mode entered
    // and confirmed: every sequence starts from the same state.
    bool open(const QString &fixture);
    bool sameStart(const QString &fixture);
    bool step(Bytes &in);
    bool fail(const QString &why);
    // Saves the project and reads the file back: it holds the committed data.
    bool savedAndReadBack();
    bool readBack(const QString &file);
    // Leaves free mode keeping the work copy, for a carry; false (a
    // failure) when its OK refuses.
    bool leaveForCarry();
    // Free mode entered again from the committed data; its OK must take them.
    bool reenter();
    // Ranks inserted or deleted with the rank tool, a new size, the drawing's
    // size: played as the project window plays them, then compared by the
    // carry's map.
    bool derive(int kind, int needles, int position, int count, bool adaptRanks);
    QString nextDerivedFile();

    QProjectDoc *work() const;
    QProjectDoc *project() const;

    // ---- the operations added with every field of the editor's dialogs
    // (freemodesequence.cpp, after step()); each judges what it did as
    // the Parts' free-command editor promises, false on a broken rule.
    bool layPoint(Bytes &in, const Before &b);
    bool layGuide(Bytes &in, const Before &b);
    bool layGuideAt(Bytes &in, const Before &b, QPoint at);
    // A yarn guide laid with the insert editor's fields (the list the lay
    // reported): its set-up, clamps and refusals as the editor promises.
    bool judgeGuideLay(const Before &b, QPoint at, const GuideFields &f, const QList<QPoint> &laid);
    bool modifyField(Bytes &in, const Before &b);
    bool deleteOrView(Bytes &in, const Before &b);
    bool editStep(Bytes &in, const Before &b);
    bool editStrip(Bytes &in, const Before &b);
    bool restoreRow(Bytes &in, const Before &b);
    bool resetFreeMode(const Before &b);
    bool saveBuild(const Before &b);
    bool importOther(Bytes &in, const Before &b);
    // The import of a manual-commands file (`path`, its first `count`
    // steps into steps `into`.. from 1, the feeds chosen or all) judged:
    // the lines hold the file's commands as the reconciliation of its yarn
    // guides with the work copy's set-up leaves them, each laid and
    // imported; outside them nothing changed but what named what they
    // replaced; a reconciliation refused imports nothing.
    bool judgeImport(const Before &b, const QString &path, int into, int count, const QList<int> &feeds,
                     bool imported, bool refusedByNo);
    // Shared judges: nothing changed outside the places named (but what
    // named them); the set-up as it was; nothing changed and a word said.
    bool apartFrom(const Before &b, const QSet<QPoint> &named, const QSet<QPoint> &filled);
    bool setupAsBefore(const Before &b);
    bool refusedWithWord(const Before &b, const QString &what);
    // The set-up a guide's deletion leaves: its number's entries go with
    // the last guide of that number on its feed.
    bool setupAfterDeletion(const Before &b);
    // A command moved in free mode is not deleted: refused with the word.
    bool deletionOfMovedRefused(const Before &b, const QCommandDevice &was);
    // A moved clamp's, motor point's or feeder exit's guide (none: empty),
    // and that guide naming it where it went.
    QSet<QPoint> guideOfMoved(const Before &b, bool feeder, const QCommandDevice &d);
    bool guideFollowsItsDevice(const Before &b, bool feeder, const QCommandDevice &d, QPoint from, QPoint to);
    // The records kept at a place are as they were.
    bool recordsKept(const Before &b, QPoint at);
    // A command deleted, and its record when it was not laid in free mode.
    bool deletedWhole(const Before &b, bool feeder, int type, QPoint at);
    // Outside the step and strip places named nothing changed, points and
    // feeders included.
    bool stepsApart(const Before &b, const QList<QPair<int, QPair<int, int>>> &named);

    Pace m_pace = EveryOperation;
    int m_steps = 12;
    int m_needles[3] = {64, 96, 128};
    // The state each fixture's sequences start from, as the first found it.
    QHash<QString, std::shared_ptr<Start>> m_starts;
    // The program's settings when the fixtures were made: put back for each
    // sequence, which then starts from them.
    std::unique_ptr<KeptSettings> m_settings;
    // The committed data changed since they were last read back.
    bool m_readBackDue = false;
    int m_derived = 0;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QGraphicsScene> m_scene;
    std::unique_ptr<QMainWindow> m_pMain;
    QProjectChildWindow *m_w = nullptr;
    QString m_fixture;
    QString m_file; // the copy a sequence opens and saves
    QString m_error;
    QStringList m_log;
    QString m_failure;
    int m_feeds = 8;
    // The lines of the last import (its undo's range), what they held before
    // it and right after it, commands and records.
    int m_importFirst = -1;
    int m_importLast = -1;
    QSet<int> m_importLines;
    QStringList m_beforeImport;
    QStringList m_afterImport;
    // The whole state before the last import: an imported command moved
    // off its lines since is one the undo may take back.
    std::unique_ptr<FreeState> m_stateBeforeImport;
    // The other project's exported steps.
    QString m_otherFile;
    QString m_faultFixture;
    // The places a move brought a command to since it was changed there
    // ("Modifica"): a "Modificato" row of the report never goes back over
    // one of them. Cleared when the driver loses the track (a carry, an
    // import and its undo, a reset).
    QSet<QPair<int, QPoint>> m_movedIn;
    // The commands the operation moved, each from its place to where it
    // went: a fault found before is looked for where its command went.
    QList<QNamedPlaces::Move> m_opMoves;
    // A carry's faults are compared place by place through this map (the
    // carry's, as the driver finds each edit's counterpart).
    std::unique_ptr<QFreeFaultMap> m_carryFaults;
};

} // namespace testsupport
