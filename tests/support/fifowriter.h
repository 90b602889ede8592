#pragma once
// A FIFO in place of a file, watched by a writer thread: whenever a thread
// of this process is blocked opening it (the open of a FIFO waits for a
// writer), the writer lets that reader go with an end of file, so the test
// goes on, and hadTo() tells that one was. The writer decides on the
// reader's state as /proc shows it, never on a clock: a reader that opens
// without waiting is never counted, however late it comes on a loaded
// machine. Where /proc does not show a blocked open, ok() is false and
// why() says so: the test fails, it never passes unseen. Linux only.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

#include <sys/types.h>

namespace testsupport {

class FifoWriter
{
public:
    // Replaces path (a file or nothing) with a FIFO; ok() tells whether it
    // could and whether a blocked open can be seen here.
    explicit FifoWriter(const QString &path);
    ~FifoWriter();
    FifoWriter(const FifoWriter &) = delete;
    FifoWriter &operator=(const FifoWriter &) = delete;

    bool ok() const { return m_ok; }
    QString why() const { return m_why; }
    // Stops the writer: whether a reader was blocked opening the FIFO and
    // had to be let go.
    bool hadTo();

    // Whether a thread of this process other than the caller is blocked
    // opening the file with this device and inode; empty why on success,
    // else why it cannot be told.
    static bool blockedOpening(dev_t dev, ino_t ino, QString *why);

private:
    void stop();

    QByteArray m_path;
    bool m_ok = false;
    QString m_why;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_hadTo{false};
    std::thread m_thread;
};

} // namespace testsupport
