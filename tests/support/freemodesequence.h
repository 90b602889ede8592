#pragma once
// Sequences of free-command mode operations chosen by bytes, played on a
// small elaborated project (the demo derived to few needles, a clamp and a
// feeder exit on every yarn guide): lay, move and delete yarn guides,
// clamps, feeder exits and stitch-motor points (generated and laid), export
// and import steps, undo the import, Apply and OK, leave with and without
// keeping, insert and delete ranks with the rank tool, a new size, the
// drawing's size, change a command ("Modifica"), bring a yarn guide before
// or after a cell, save and read back. After each operation: the
// free-command check finds nothing it did not find before, nor do the
// tests' own link check; what the operation promises holds, place by place
// and field by field (the command itself, its record, nothing else changed
// but the places that name it; a carry by its map, each note naming an
// edit; the imported lines those exported, its undo what they held); the
// OK takes the work copy whole; the file read back holds the committed
// data. Shared by the fuzz target and the test that plays the seeded
// sequences.

#include <QByteArray>
#include <QGraphicsScene>
#include <QHash>
#include <QMap>
#include <QString>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <memory>

class QMainWindow;
class QProjectChildWindow;
class QProjectDoc;
class QTemporaryDir;

namespace testsupport {

class ProjectsReadOnce;

class FreeModeSequence
{
public:
    // When the costliest check runs, the save and read back of the
    // committed data: after each operation that changes them (the fuzz
    // target), or once at the sequence's end when they changed (the seeded
    // table, which keeps its time).
    enum Pace { EveryOperation, SequenceEnd };

    // How each sequence gets its fresh copy of the project: the fixture's
    // file read once and its project handed to each sequence's new window
    // (ProjectsReadOnce), or read from the file for each sequence (the
    // reference the benchmark measures the first against).
    enum Opening { FixtureReadOnce, FixtureReadEachTime };

    explicit FreeModeSequence(Pace pace = EveryOperation, Opening opening = FixtureReadOnce);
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
    struct Start;
    bool prepareFixture();
    // The fixture file `fixture` kept for the sequences that start on it.
    bool keepFixture(const QString &fixture);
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

    Pace m_pace = EveryOperation;
    Opening m_opening = FixtureReadOnce;
    std::unique_ptr<ProjectsReadOnce> m_reads;
    // The state each fixture's sequences start from, as the first found it.
    QHash<QString, std::shared_ptr<Start>> m_starts;
    // The program's settings when the fixtures were made.
    QList<QMap<QString, QVariant>> m_settings;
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
};

} // namespace testsupport
