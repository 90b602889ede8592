#include "qorvdocdeflater.h"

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

// zlib's fastest level, matching runs only: a project's planes are runs of
// a few palette indexes. Against the plain fastest level it deflates about a
// quarter faster and a quarter smaller on short runs, a tenth larger where
// whole rows repeat.
constexpr int kLevel = 1;
constexpr int kStrategy = Z_RLE;
// Pieces beyond this would overflow zlib's 32-bit counts.
constexpr qsizetype kLargestPiece = qsizetype(1) << 30;

struct Piece
{
    std::unique_ptr<char[]> in;
    qsizetype inSize = 0;
    std::unique_ptr<char[]> out;
    qsizetype outCapacity = 0;
    qsizetype outSize = 0;
    uLong adler = 1;
    bool last = false;
    // Set by the thread that deflated it, under the deflater's lock.
    bool done = false;
    bool ok = false;
};

// A deflate state kept from piece to piece: set up once, reset between
// pieces (setting one up and freeing it for every piece costs the memory
// of its tables afresh each time).
class Engine
{
public:
    Engine() { m_ready = deflateInit2(&m_zs, kLevel, Z_DEFLATED, -MAX_WBITS, 8, kStrategy) == Z_OK; }
    ~Engine()
    {
        if (m_ready)
            deflateEnd(&m_zs);
    }
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // One piece as raw deflate, ended on a byte boundary (a sync flush) or
    // by the final block, with the Adler-32 of its bytes.
    bool deflatePiece(Piece &p);

private:
    z_stream m_zs{};
    bool m_ready = false;
};

bool Engine::deflatePiece(Piece &p)
{
    p.outSize = 0;
    p.adler = adler32(adler32(0, Z_NULL, 0), reinterpret_cast<const Bytef *>(p.in.get()), uInt(p.inSize));
    if (!m_ready || deflateReset(&m_zs) != Z_OK)
        return false;
    // The bound holds the whole piece in one call; the flush marker and a
    // little slack come on top. Only what is written is ever touched.
    const qsizetype bound = qsizetype(deflateBound(&m_zs, uLong(p.inSize))) + 64;
    if (p.outCapacity < bound) {
        p.out.reset(new char[size_t(bound)]);
        p.outCapacity = bound;
    }
    const int flush = p.last ? Z_FINISH : Z_SYNC_FLUSH;
    m_zs.next_in = reinterpret_cast<Bytef *>(p.in.get());
    m_zs.avail_in = uInt(p.inSize);
    for (;;) {
        m_zs.next_out = reinterpret_cast<Bytef *>(p.out.get() + p.outSize);
        m_zs.avail_out = uInt(p.outCapacity - p.outSize);
        const int rc = deflate(&m_zs, flush);
        p.outSize = p.outCapacity - qsizetype(m_zs.avail_out);
        if (rc == Z_STREAM_ERROR)
            return false;
        if (flush == Z_FINISH ? rc == Z_STREAM_END : (m_zs.avail_in == 0 && m_zs.avail_out != 0))
            return true;
        if (m_zs.avail_out == 0) {
            // Past the bound: should not happen, but room is made rather
            // than the save refused.
            std::unique_ptr<char[]> larger(new char[size_t(2 * p.outCapacity)]);
            std::memcpy(larger.get(), p.out.get(), size_t(p.outSize));
            p.out = std::move(larger);
            p.outCapacity *= 2;
        }
    }
}

int threadsToUse(int asked)
{
    if (asked > 0)
        return asked;
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

} // namespace

class QOrvDocDeflater::Private
{
public:
    Private(quint32 size, Out out, qsizetype pieceSize, int threads)
        : size(size), out(std::move(out)), pieceSize(std::clamp<qsizetype>(pieceSize, 1, kLargestPiece)),
          threads(threadsToUse(threads)), maxWaiting(this->threads + 2)
    {
        if (this->threads > 1)
            pool.setMaxThreadCount(this->threads);
    }
    ~Private()
    {
        {
            // Pieces nobody took yet are dropped; those being deflated end.
            std::lock_guard<std::mutex> lock(mutex);
            queued.clear();
        }
        pool.waitForDone();
    }

    bool put(const char *data, qsizetype n)
    {
        if (ok && n > 0 && !out(data, n))
            ok = false;
        return ok;
    }
    std::unique_ptr<Piece> takePiece()
    {
        if (!spare.empty()) {
            std::unique_ptr<Piece> p = std::move(spare.back());
            spare.pop_back();
            p->inSize = 0;
            p->done = false;
            p->last = false;
            return p;
        }
        auto p = std::make_unique<Piece>();
        p->in.reset(new char[size_t(pieceSize)]);
        return p;
    }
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
            engine = std::make_unique<Engine>();
        const bool made = engine->deflatePiece(*p);
        lock.lock();
        engines.push_back(std::move(engine));
        p->ok = made;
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
        }
        if (threads > 1 && !last) {
            pool.start([this] {
                std::unique_lock<std::mutex> lock(mutex);
                deflateNext(lock);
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
        if (!p->ok)
            ok = false;
        put(p->out.get(), p->outSize);
        adler = adler32_combine(adler, p->adler, z_off_t(p->inSize));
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
    // Deflate states no thread is using (under mutex).
    std::vector<std::unique_ptr<Engine>> engines;
    std::vector<std::unique_ptr<Piece>> spare;
    std::mutex mutex;
    std::condition_variable doneChanged;
    QThreadPool pool;
};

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
    if (!d->ok || d->finished || size < 0)
        return d->ok = false;
    d->fed += size;
    if (d->fed > qint64(d->size))
        return d->ok = false;
    while (size > 0 && d->ok) {
        // A full piece waits for the next byte: only then is it known not
        // to be the last.
        if (d->current && d->current->inSize == d->pieceSize)
            d->submit(std::move(d->current), false);
        if (!d->current)
            d->current = d->takePiece();
        Piece &p = *d->current;
        const qsizetype n = std::min(size, d->pieceSize - p.inSize);
        std::memcpy(p.in.get() + p.inSize, data, size_t(n));
        p.inSize += n;
        data += n;
        size -= n;
    }
    return d->ok;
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
