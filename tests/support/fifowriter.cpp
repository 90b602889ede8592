#include "fifowriter.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

FifoWriter::FifoWriter(const QString &path, int delayMs)
    : m_path(QFile::encodeName(path))
{
    ::unlink(m_path.constData());
    m_ok = ::mkfifo(m_path.constData(), 0644) == 0;
    if (!m_ok)
        return;
    m_thread = std::thread([this, delayMs] {
        using namespace std::chrono;
        const auto start = steady_clock::now();
        while (!m_done && steady_clock::now() - start < milliseconds(delayMs))
            std::this_thread::sleep_for(milliseconds(10));
        // From now on every reader waiting in its open is let go: a writer
        // that opens and closes gives it an end of file. A non-blocking
        // open succeeds only while a reader has the FIFO open.
        while (!m_done) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_hadTo = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(milliseconds(10));
        }
    });
}

FifoWriter::~FifoWriter()
{
    stop();
    if (m_ok)
        ::unlink(m_path.constData());
}

bool FifoWriter::hadTo()
{
    stop();
    return m_hadTo;
}

void FifoWriter::stop()
{
    m_done = true;
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace testsupport
