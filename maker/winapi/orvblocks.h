#pragma once
// Work over the rows (or bytes) of a large plane in blocks on the global
// thread pool. Most of writing a plane-sized array is the system giving its
// fresh pages, which threads share; so blocks, not single rows, and a small
// range stays on the calling thread. The callers link Qt Concurrent.

#include <QThreadPool>
#include <QVector>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

// Rows in a block of about `blockBytes` for rows of `rowBytes` (at least 1).
inline qsizetype OrvRowsPerBlock(qsizetype rowBytes, qsizetype blockBytes)
{
    return std::max<qsizetype>(1, blockBytes / std::max<qsizetype>(1, rowBytes));
}

// fn(from, to) for [first, last) in blocks of `block`; a range of fewer than
// `minBlocks` blocks is one call on this thread. Blocks run in any order and
// at once: each must depend on its own range alone.
template <typename Fn>
void OrvForBlocks(qsizetype first, qsizetype last, qsizetype block, const Fn &fn, int minBlocks = 2)
{
    block = std::max<qsizetype>(1, block);
    if (last - first < minBlocks * block) {
        if (last > first)
            fn(first, last);
        return;
    }
    QVector<qsizetype> starts;
    for (qsizetype at = first; at < last; at += block)
        starts.append(at);
    QtConcurrent::blockingMap(QThreadPool::globalInstance(), starts,
                              [&fn, block, last](qsizetype at) { fn(at, std::min(last, at + block)); });
}
