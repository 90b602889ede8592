#include "qorvdocdeflater.h"
#include "qorvdocrleencoder.h"

#include "orvmemory.h"

#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace {

// Pieces beyond this would overflow zlib's 32-bit counts (Adler-32).
constexpr qsizetype kLargestPiece = qsizetype(1) << 30;

struct Piece
{
    // The piece's bytes: either in its own buffer or in a held one.
    const char *in = nullptr;
    qsizetype inSize = 0;
    std::unique_ptr<char[]> own;
    qsizetype ownCapacity = 0;
    // A share of the held buffer `in` points into, if any.
    std::shared_ptr<const void> keep;
    std::unique_ptr<char[]> out;
    qsizetype outCapacity = 0;
    qsizetype outSize = 0;
    uLong adler = 1;
    bool last = false;
    // Set by the thread that deflated it, under the deflater's lock.
    bool done = false;
};

// The coder of one thread, kept from piece to piece with its buffers.
class Engine
{
public:
    // One piece as raw deflate, ended on a byte boundary (a sync flush) or
    // by the final block, with the Adler-32 of its bytes.
    void deflatePiece(Piece &p);

private:
    QOrvDocRleEncoder m_encoder;
};

void Engine::deflatePiece(Piece &p)
{
    p.adler = adler32(adler32(0, Z_NULL, 0), reinterpret_cast<const Bytef *>(p.in), uInt(p.inSize));
    const qsizetype bound = QOrvDocRleEncoder::bound(p.inSize);
    if (p.outCapacity < bound) {
        p.out.reset(new char[size_t(bound)]);
        p.outCapacity = bound;
    }
    p.outSize = m_encoder.encode(reinterpret_cast<const uchar *>(p.in), p.inSize, p.last,
                                 reinterpret_cast<uchar *>(p.out.get()));
}

int threadsToUse(int asked)
{
    if (asked > 0)
        return asked;
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

// Coders and piece buffers kept from one save to the next: a save
// then starts on memory already in use instead of faulting in megabytes of
// fresh pages (a coder holds its symbol buffer).
// Bounded to what a save on a large machine keeps in flight.
class WarmStore
{
public:
    static WarmStore &instance()
    {
        static WarmStore store;
        return store;
    }
    // Threads of the deflaters only (no other task can hold them up), kept
    // while saves follow each other. Never destroyed: its idle threads end
    // by themselves, and none may be waited for at exit.
    QThreadPool *pool() const { return m_pool; }
    std::unique_ptr<Engine> takeEngine()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_engines.empty())
            return nullptr;
        std::unique_ptr<Engine> e = std::move(m_engines.back());
        m_engines.pop_back();
        return e;
    }
    std::unique_ptr<Piece> takePiece(qsizetype pieceSize)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Buffers made for another piece size would be of no use.
        if (pieceSize != m_pieceSize) {
            m_pieces.clear();
            m_pieceSize = pieceSize;
        }
        if (m_pieces.empty())
            return nullptr;
        std::unique_ptr<Piece> p = std::move(m_pieces.back());
        m_pieces.pop_back();
        return p;
    }
    void give(std::vector<std::unique_ptr<Engine>> &engines, std::vector<std::unique_ptr<Piece>> &pieces,
              qsizetype pieceSize)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto &e : engines) {
            if (m_engines.size() < kKeptEngines)
                m_engines.push_back(std::move(e));
        }
        if (pieceSize != m_pieceSize)
            return;
        for (auto &p : pieces) {
            if (m_pieces.size() < kKeptPieces && p->ownCapacity + p->outCapacity <= 3 * pieceSize + 4096)
                m_pieces.push_back(std::move(p));
        }
    }

private:
    WarmStore() : m_pool(new QThreadPool) { m_pool->setMaxThreadCount(threadsToUse(0)); }
    ~WarmStore() = default;

    QThreadPool *const m_pool;
    static constexpr size_t kKeptEngines = 8;
    static constexpr size_t kKeptPieces = 10;
    std::mutex m_mutex;
    qsizetype m_pieceSize = 0;
    std::vector<std::unique_ptr<Engine>> m_engines;
    std::vector<std::unique_ptr<Piece>> m_pieces;
};

} // namespace

class QOrvDocDeflater::Private
{
public:
    Private(quint32 size, Out out, qsizetype pieceSize, int threads)
        : size(size), out(std::move(out)), pieceSize(std::clamp<qsizetype>(pieceSize, 1, kLargestPiece)),
          threads(threadsToUse(threads)), maxWaiting(this->threads + 2)
    {
    }
    ~Private()
    {
        {
            // Pieces nobody took yet are dropped; those being deflated end,
            // and so does every task still queued in the shared pool.
            std::unique_lock<std::mutex> lock(mutex);
            queued.clear();
            while (tasks > 0)
                doneChanged.wait(lock);
        }
        for (auto &p : waiting)
            spare.push_back(std::move(p));
        if (current)
            spare.push_back(std::move(current));
        for (auto &p : spare)
            p->keep.reset();
        WarmStore::instance().give(engines, spare, pieceSize);
    }

    bool put(const char *data, qsizetype n)
    {
        if (ok && n > 0 && !out(data, n))
            ok = false;
        return ok;
    }
    std::unique_ptr<Piece> takePiece(bool owned)
    {
        std::unique_ptr<Piece> p;
        if (!spare.empty()) {
            p = std::move(spare.back());
            spare.pop_back();
        } else {
            p = WarmStore::instance().takePiece(pieceSize);
            if (!p)
                p = std::make_unique<Piece>();
        }
        p->inSize = 0;
        p->done = false;
        p->last = false;
        p->in = nullptr;
        if (owned) {
            if (p->ownCapacity < pieceSize) {
                p->own.reset(new char[size_t(pieceSize)]);
                p->ownCapacity = pieceSize;
            }
            p->in = p->own.get();
        }
        return p;
    }
    bool feed(const char *data, qsizetype size, const std::shared_ptr<const void> *keep);
    // Deflates the oldest piece nobody took yet; false when there is none.
    // Called by the pool's threads and, rather than wait, by the feeding one.
    bool deflateNext(std::unique_lock<std::mutex> &lock)
    {
        if (queued.empty())
            return false;
        Piece *p = queued.front();
        queued.pop_front();
        std::unique_ptr<Engine> engine;
        if (!engines.empty()) {
            engine = std::move(engines.back());
            engines.pop_back();
        }
        lock.unlock();
        if (!engine)
            engine = WarmStore::instance().takeEngine();
        if (!engine)
            engine = std::make_unique<Engine>();
        engine->deflatePiece(*p);
        lock.lock();
        engines.push_back(std::move(engine));
        p->done = true;
        doneChanged.notify_all();
        return true;
    }
    void submit(std::unique_ptr<Piece> piece, bool last)
    {
        while (ok && qsizetype(waiting.size()) >= maxWaiting)
            writeFront();
        if (!ok)
            return;
        piece->last = last;
        Piece *p = piece.get();
        waiting.push_back(std::move(piece));
        {
            std::lock_guard<std::mutex> lock(mutex);
            queued.push_back(p);
            if (threads > 1 && !last)
                ++tasks;
        }
        if (threads > 1 && !last) {
            WarmStore::instance().pool()->start([this] {
                std::unique_lock<std::mutex> lock(mutex);
                deflateNext(lock);
                --tasks;
                doneChanged.notify_all();
            });
        }
        // What is ready goes out now, so the file grows while the rest deflates.
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (waiting.empty() || !waiting.front()->done)
                    break;
            }
            writeFront();
        }
    }
    // The oldest piece, once deflated, to out; it then waits to be reused.
    // Waiting, this thread deflates what no other has taken yet.
    void writeFront()
    {
        Piece *p = waiting.front().get();
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (!p->done) {
                if (!deflateNext(lock))
                    doneChanged.wait(lock);
            }
        }
        put(p->out.get(), p->outSize);
        adler = adler32_combine(adler, p->adler, z_off_t(p->inSize));
        p->keep.reset();
        spare.push_back(std::move(waiting.front()));
        waiting.pop_front();
    }

    const quint32 size;
    Out out;
    const qsizetype pieceSize;
    const int threads;
    const qsizetype maxWaiting;
    qint64 fed = 0;
    bool ok = true;
    bool finished = false;
    uLong adler = 1;
    std::unique_ptr<Piece> current;
    // Pieces in the order of the stream, until written out.
    std::deque<std::unique_ptr<Piece>> waiting;
    // Of those, the ones no thread has taken yet (under mutex).
    std::deque<Piece *> queued;
    // Tasks handed to the pool that have not ended (under mutex).
    int tasks = 0;
    // Coders no thread is using (under mutex).
    std::vector<std::unique_ptr<Engine>> engines;
    std::vector<std::unique_ptr<Piece>> spare;
    std::mutex mutex;
    std::condition_variable doneChanged;
};

bool QOrvDocDeflater::Private::feed(const char *data, qsizetype n, const std::shared_ptr<const void> *keep)
{
    if (!ok || finished || n < 0)
        return ok = false;
    fed += n;
    if (fed > qint64(size))
        return ok = false;
    while (n > 0 && ok) {
        // A full piece waits for the next byte: only then is it known not
        // to be the last.
        if (current && current->inSize == pieceSize)
            submit(std::move(current), false);
        // Pieces start at fixed offsets, however the bytes come: the
        // stream is the same whether a piece was copied or not.
        if (!current && keep && n >= pieceSize) {
            current = takePiece(false);
            current->in = data;
            current->inSize = pieceSize;
            current->keep = *keep;
            data += pieceSize;
            n -= pieceSize;
            continue;
        }
        if (!current)
            current = takePiece(true);
        Piece &p = *current;
        const qsizetype part = std::min(n, pieceSize - p.inSize);
        std::memcpy(p.own.get() + p.inSize, data, size_t(part));
        p.inSize += part;
        data += part;
        n -= part;
    }
    return ok;
}

QOrvDocDeflater::QOrvDocDeflater(quint32 size, Out out, qsizetype pieceSize, int threads)
    : d(new Private(size, std::move(out), pieceSize, threads))
{
    char head[6];
    qToBigEndian(size, head);
    if (size == 0) {
        // qCompress writes no stream at all for an empty body.
        d->put(head, 4);
        return;
    }
    // zlib header: deflate with a 32 KB window; the level's hint is 0 (fastest).
    head[4] = char(0x78);
    head[5] = char(0x01);
    d->put(head, 6);
}

QOrvDocDeflater::~QOrvDocDeflater() = default;

bool QOrvDocDeflater::feed(const char *data, qsizetype size)
{
    return d->feed(data, size, nullptr);
}

bool QOrvDocDeflater::feedHeld(const char *data, qsizetype size, const std::shared_ptr<const void> &keep)
{
    return d->feed(data, size, &keep);
}

bool QOrvDocDeflater::finish()
{
    if (d->finished)
        return d->ok;
    d->finished = true;
    if (d->fed != qint64(d->size))
        d->ok = false;
    if (!d->ok || d->size == 0)
        return d->ok;
    d->submit(std::move(d->current), true);
    while (d->ok && !d->waiting.empty())
        d->writeFront();
    char tail[4];
    qToBigEndian(quint32(d->adler), tail);
    return d->put(tail, 4);
}

QByteArray QOrvDocDeflater::compress(const QByteArray &body, qsizetype pieceSize)
{
    QByteArray packed;
    if (qint64(body.size()) > qint64(0xffffffffu))
        return packed;
    QOrvDocDeflater deflater(quint32(body.size()), [&packed](const char *data, qsizetype n) {
        packed.append(data, n);
        return true;
    }, pieceSize);
    if (!deflater.feed(body.constData(), body.size()) || !deflater.finish())
        packed.clear();
    return packed;
}

bool QOrvDocDeflater::inflate(const char *packed, qsizetype packedSize, quint32 unpacked, QByteArray &out)
{
    out.clear();
    if (packedSize < 4 || qFromBigEndian<quint32>(packed) != unpacked || packedSize - 4 > qsizetype(0xffffffffu))
        return false;
    out = QByteArray(qsizetype(unpacked), Qt::Uninitialized);
    // A large body is filled once, front to back, and soon dropped.
    OrvAdviseLargePages(out.data(), out.size());
    if (unpacked == 0)
        return packedSize == 4;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed + 4));
    zs.avail_in = uInt(packedSize - 4);
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(unpacked);
    const bool ok = ::inflate(&zs, Z_FINISH) == Z_STREAM_END && zs.avail_out == 0;
    inflateEnd(&zs);
    if (!ok)
        out.clear();
    return ok;
}
