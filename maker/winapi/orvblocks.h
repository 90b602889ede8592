#pragma once
// Work over the rows (or bytes) of a large plane in blocks on the global
// thread pool. Most of writing a plane-sized array is the system giving its
// fresh pages, which threads share; so blocks, not single rows, and a small
// range stays on the calling thread.

#include "orvtask.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

// Rows in a block of about `blockBytes` for rows of `rowBytes` (at least 1).
inline qsizetype OrvRowsPerBlock(qsizetype rowBytes, qsizetype blockBytes)
{
    return std::max<qsizetype>(1, blockBytes / std::max<qsizetype>(1, rowBytes));
}

// fn(from, to) for [first, last) in blocks of `block`; a range of fewer than
// `minBlocks` blocks is one call on this thread. Blocks run in any order and
// at once: each must depend on its own range alone. The calling thread takes
// blocks too, helped by the pool's threads that are free now (none waits in
// a queue, so a call from a task of the pool never waits for itself). The
// helpers start and end through std::mutex locks, which ThreadSanitizer sees
// (see orvtask.h).
template <typename Fn>
void OrvForBlocks(qsizetype first, qsizetype last, qsizetype block, const Fn &fn, int minBlocks = 2)
{
    block = std::max<qsizetype>(1, block);
    if (last - first < minBlocks * block) {
        if (last > first)
            fn(first, last);
        return;
    }
    const qsizetype blocks = (last - first + block - 1) / block;
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype b = next++; b < blocks; b = next++)
            fn(first + b * block, std::min(last, first + (b + 1) * block));
    };
    std::mutex mutex;
    std::condition_variable ended;
    int helping = 0;
    QThreadPool *pool = QThreadPool::globalInstance();
    const qsizetype helpers = std::min<qsizetype>(blocks - 1, pool->maxThreadCount());
    for (qsizetype i = 0; i < helpers; ++i) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++helping;
        }
        const bool started = OrvTryStart(pool, [&] {
            work();
            // Told under the lock: the caller, and with it all this reads,
            // stays until this helper has let the lock go.
            std::lock_guard<std::mutex> lock(mutex);
            if (--helping == 0)
                ended.notify_all();
        });
        if (!started) {
            std::lock_guard<std::mutex> lock(mutex);
            --helping;
            break;
        }
    }
    work();
    std::unique_lock<std::mutex> lock(mutex);
    ended.wait(lock, [&helping] { return helping == 0; });
}
