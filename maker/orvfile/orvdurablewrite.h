#pragma once
// Makes the durable, atomic replacement of a file (QSaveFile: write a new
// file, sync it, rename it over the old one) finish sooner where the system
// allows it, without giving up the sync or the rename:
// - the write-back of the new file starts while it is being written, a few
//   megabytes at a time, so that the final sync has little left to wait for;
// - the file being replaced (on a local disk) is held open until this object
//   goes, and then closed on a thread of its own: freeing the old file's
//   blocks (milliseconds per megabyte on some file systems) no longer happens
//   inside the rename on the caller's thread.
// Linux only; elsewhere every call does nothing.

#include <QString>
#include <QtGlobal>

class QFileDevice;

class OrvDurableWrite
{
public:
    static constexpr qint64 DefaultStep = qint64(2) << 20;

    // target: the path the new file will replace (need not exist).
    explicit OrvDurableWrite(const QString &target, qint64 step = DefaultStep);
    OrvDurableWrite(const OrvDurableWrite &) = delete;
    OrvDurableWrite &operator=(const OrvDurableWrite &) = delete;
    ~OrvDurableWrite();

    // Call after writing to file (the new file, open for writing): starts the
    // write-back of every whole step written since the last call that did.
    // Harmless on a device without a system handle.
    void written(QFileDevice &file);

    // Whether the old file is being held (tests).
    bool holdsOld() const { return m_oldHandle >= 0; }

private:
    const qint64 m_step;
    qint64 m_started = 0;
    int m_oldHandle = -1;
};
