#pragma once
// A FIFO in place of a file, and a writer that opens it only after a while:
// a reader stuck in opening it (the open of a FIFO waits for a writer) is
// let go then, with an end of file, so the test goes on; hadTo() tells
// whether one was. Linux and the like only.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

namespace testsupport {

class FifoWriter
{
public:
    // Replaces path (a file or nothing) with a FIFO; ok() tells whether it could.
    explicit FifoWriter(const QString &path, int delayMs = 2000);
    ~FifoWriter();
    FifoWriter(const FifoWriter &) = delete;
    FifoWriter &operator=(const FifoWriter &) = delete;

    bool ok() const { return m_ok; }
    // Stops the writer: whether a reader was waiting on the FIFO and had
    // to be let go.
    bool hadTo();

private:
    void stop();

    QByteArray m_path;
    bool m_ok = false;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_hadTo{false};
    std::thread m_thread;
};

} // namespace testsupport
