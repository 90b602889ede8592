#pragma once
// Sequences of free-command mode operations chosen by bytes, played on a
// small elaborated project (the demo derived to few needles, a clamp and a
// feeder exit on every yarn guide): lay, move and delete yarn guides,
// clamps, feeder exits and stitch-motor points (generated and laid), export
// and import steps, undo the import, Apply and OK, leave with and without
// keeping, insert and delete ranks, a new size, save and read back. After
// each operation: the free-command check finds nothing it did not find
// before, nor do the tests' own link check; the file read back holds the
// committed data; the user's edits stand where the operation puts them.
// Shared by the fuzz target and the test that plays the seeded sequences.

#include <QByteArray>
#include <QGraphicsScene>
#include <QString>
#include <QStringList>

#include <memory>

class QMainWindow;
class QProjectChildWindow;
class QProjectDoc;
class QTemporaryDir;

namespace testsupport {

class FreeModeSequence
{
public:
    FreeModeSequence();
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
    bool prepareFixture();
    bool open();
    bool step(Bytes &in);
    bool fail(const QString &why);

    QProjectDoc *work() const;
    QProjectDoc *project() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QMainWindow> m_pMain;
    QGraphicsScene m_scene;
    QProjectChildWindow *m_w = nullptr;
    QString m_fixture;
    QString m_file; // the copy a sequence opens and saves
    QString m_error;
    QStringList m_log;
    QString m_failure;
    int m_feeds = 8;
    // The lines of the last import (its undo's range).
    int m_importFirst = -1;
    int m_importLast = -1;
};

} // namespace testsupport
