#include "qorvdocdeflater.h"

#include "orvmemory.h"
#include "qorvdocinflater.h"

#include <QFuture>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace {

// Pieces beyond this would overflow the coders' 32-bit counts.
constexpr qsizetype kLargestPiece = qsizetype(1) << 30;

struct Piece
{
    // The piece's bytes: either in its own buffer or in a held one.
    const char *in = nullptr;
    qsizetype inSize = 0;
    std::unique_ptr<char[]> own;
    qsizetype ownCapacity = 0;
    std::unique_ptr<char[]> out;
    qsizetype outCapacity = 0;
    qsizetype outSize = 0;
    uLong adler = 1;
    bool last = false;
    bool ok = false;
    // An entry of the stream standing for a whole held buffer.
    std::shared_ptr<struct HeldRun> held;
};

// A held buffer cut into pieces of its own, deflated on the pool as it is
// handed over. Once put out, its stream is kept for the times it comes
// again (the same buffer, or another with the same bytes). The share keeps
// the buffer, so its address cannot come back for other bytes.
struct HeldRun
{
    std::shared_ptr<const void> keep;
    const char *data = nullptr;
    qsizetype size = 0;
    std::vector<std::unique_ptr<Piece>> pieces;
    std::vector<QFuture<void>> done;
    bool putOut = false;
    std::vector<QByteArray> stream;
    uLong adler = 1;
};

// A cheap print of a held buffer's bytes, words taken at spread places:
// buffers that print alike are compared whole before one stands for the
// other.
quint64 printOf(const char *data, qsizetype n)
{
    constexpr qsizetype Samples = 1024;
    quint64 h = 1469598103934665603ull ^ quint64(n);
    const auto mix = [&h](const char *at) {
        quint64 v;
        std::memcpy(&v, at, sizeof v);
        h = (h ^ v) * 1099511628211ull;
        h ^= h >> 29;
    };
    if (n < qsizetype(sizeof(quint64)) * Samples) {
        for (qsizetype at = 0; at + 8 <= n; at += 8)
            mix(data + at);
    } else {
        const qsizetype step = (n - 8) / (Samples - 1);
        for (qsizetype i = 0; i < Samples; ++i)
            mix(data + i * step);
    }
    for (qsizetype at = n - n % 8; at < n; ++at)
        h = (h ^ uchar(data[at])) * 1099511628211ull;
    return h;
}

// Pieces smaller than this are deflated where they are handed over: the
// bytes between two held buffers (a count, a block header) are not worth
// a task.
constexpr qsizetype kSmallPiece = 16 * 1024;

// A stored block of no bytes, final: closes a stream whose last piece was
// flushed, not ended (a piece of a held buffer), byte-aligned as it is.
constexpr char kEmptyFinalBlock[5] = {0x01, 0x00, 0x00, char(0xff), char(0xff)};

// Room for a piece's stream: deflate never grows data by more than its
// stored blocks' headers (5 bytes in 65535), plus a block header and the flush.
qsizetype boundOf(qsizetype n)
{
    return n + n / 8192 + 1024;
}

bool reserveOut(Piece &p, qsizetype bound)
{
    if (p.outCapacity < bound) {
        p.out.reset(new char[size_t(bound)]);
        p.outCapacity = bound;
    }
    return true;
}

// ISA-L, level 1, one shot: the piece as raw deflate, byte-aligned (full
// flush) or final.
bool isalPiece(Piece &p)
{
    // The coder's state and its level buffer, kept per thread from piece to piece.
    struct State
    {
        isal_zstream stream;
        std::vector<uint8_t> level = std::vector<uint8_t>(ISAL_DEF_LVL1_DEFAULT);
    };
    thread_local std::unique_ptr<State> state;
    if (!state)
        state = std::make_unique<State>();
    isal_zstream &s = state->stream;
    isal_deflate_stateless_init(&s);
    s.level = 1;
    s.level_buf = state->level.data();
    s.level_buf_size = uint32_t(state->level.size());
    s.gzip_flag = IGZIP_DEFLATE;
    s.end_of_stream = p.last ? 1 : 0;
    s.flush = p.last ? NO_FLUSH : FULL_FLUSH;
    s.next_in = reinterpret_cast<uint8_t *>(const_cast<char *>(p.in));
    s.avail_in = uint32_t(p.inSize);
    reserveOut(p, boundOf(p.inSize));
    s.next_out = reinterpret_cast<uint8_t *>(p.out.get());
    s.avail_out = uint32_t(p.outCapacity);
    if (isal_deflate_stateless(&s) != COMP_OK || s.avail_in != 0)
        return false;
    p.outSize = p.outCapacity - s.avail_out;
    p.adler = isal_adler32(1, reinterpret_cast<const unsigned char *>(p.in), uint64_t(p.inSize));
    return true;
}

// zlib, level 1, run-length strategy.
bool zlibPiece(Piece &p)
{
    struct State
    {
        z_stream stream{};
        bool ready = false;
        ~State()
        {
            if (ready)
                deflateEnd(&stream);
        }
    };
    thread_local State state;
    z_stream &z = state.stream;
    if (!state.ready) {
        if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
            return false;
        state.ready = true;
    } else if (deflateReset(&z) != Z_OK) {
        return false;
    }
    reserveOut(p, qsizetype(deflateBound(&z, uLong(p.inSize))) + 64);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(p.in));
    z.avail_in = uInt(p.inSize);
    z.next_out = reinterpret_cast<Bytef *>(p.out.get());
    z.avail_out = uInt(p.outCapacity);
    const int r = deflate(&z, p.last ? Z_FINISH : Z_FULL_FLUSH);
    if ((p.last ? r != Z_STREAM_END : r != Z_OK) || z.avail_in != 0 || z.avail_out == 0)
        return false;
    p.outSize = p.outCapacity - qsizetype(z.avail_out);
    p.adler = adler32(adler32(0, Z_NULL, 0), reinterpret_cast<const Bytef *>(p.in), uInt(p.inSize));
    return true;
}

bool coderPiece(Piece &p, QOrvDocDeflater::Coder coder)
{
    switch (coder) {
    case QOrvDocDeflater::Isal: return isalPiece(p);
    case QOrvDocDeflater::Zlib: return zlibPiece(p);
    }
    return false;
}

// Whether n bytes (n > 0) are all zero: the first is, and each is the one
// before it.
bool zeros(const char *data, qsizetype n)
{
    return data[0] == 0 && std::memcmp(data, data + 1, size_t(n - 1)) == 0;
}

// A piece of zeros only (the empty rows of a large plane, a plane never
// drawn) deflates to the same stream wherever it lies, the coder being
// the same: deflated once per length and coder, then copied. Its Adler-32
// is known: the low half 1, the high half the length.
bool zeroPiece(Piece &p, QOrvDocDeflater::Coder coder)
{
    if (p.last || p.inSize < kSmallPiece || !zeros(p.in, p.inSize))
        return false;
    static QMutex mutex;
    static std::map<std::pair<qsizetype, int>, QByteArray> made;
    const auto key = std::make_pair(p.inSize, int(coder));
    QByteArray stream;
    {
        QMutexLocker lock(&mutex);
        const auto it = made.find(key);
        if (it != made.end())
            stream = it->second;
    }
    if (stream.isEmpty()) {
        Piece first;
        first.in = p.in;
        first.inSize = p.inSize;
        if (!coderPiece(first, coder))
            return false;
        stream = QByteArray(first.out.get(), first.outSize);
        QMutexLocker lock(&mutex);
        made.emplace(key, stream);
    }
    reserveOut(p, stream.size());
    std::memcpy(p.out.get(), stream.constData(), size_t(stream.size()));
    p.outSize = stream.size();
    p.adler = (uLong(p.inSize % 65521) << 16) | 1u;
    return true;
}

void deflatePiece(Piece &p, QOrvDocDeflater::Coder coder)
{
    p.ok = zeroPiece(p, coder) || coderPiece(p, coder);
}

// A piece of a held buffer keeps its stream until the stream gets to it:
// the stream is made in room each thread keeps, then copied out at its size.
// Room of its own per piece (a megabyte, on a large page where the system
// gives one) cost more in fresh pages than the deflating.
void deflateAhead(Piece &p, QOrvDocDeflater::Coder coder)
{
    thread_local Piece room;
    room.in = p.in;
    room.inSize = p.inSize;
    room.last = false;
    deflatePiece(room, coder);
    p.ok = room.ok;
    p.adler = room.adler;
    p.outSize = room.ok ? room.outSize : 0;
    p.out.reset(new char[size_t(std::max<qsizetype>(p.outSize, 1))]);
    p.outCapacity = std::max<qsizetype>(p.outSize, 1);
    if (p.outSize > 0)
        std::memcpy(p.out.get(), room.out.get(), size_t(p.outSize));
}

int threadsToUse(int asked)
{
    if (asked > 0)
        return asked;
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

// The deflaters' own threads: no other task can hold a save up. Never
// destroyed, so that no exit waits for its idle threads.
QThreadPool *deflatePool()
{
    static QThreadPool *const pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(threadsToUse(0));
        return p;
    }();
    return pool;
}

} // namespace

// The held buffers of one stream, by deflaters and measuring runs alike.
struct QOrvDocDeflater::Ahead::State
{
    // here: deflated where they are handed over, not on the pool (a
    // deflater asked for one thread).
    State(qsizetype pieceSize, Coder coder, bool here = false)
        : pieceSize(std::clamp<qsizetype>(pieceSize, 1, kLargestPiece)), coder(coder), here(here)
    {
    }
    ~State()
    {
        // The pieces read the buffers and write into the runs: they end first.
        for (auto &r : runs)
            for (QFuture<void> &f : r.second->done)
                f.waitForFinished();
    }
    // The run of the buffer: the one already made for it or for the same
    // bytes, else a new one, its pieces set deflating.
    std::shared_ptr<HeldRun> take(const char *data, qsizetype n, const std::shared_ptr<const void> &keep);

    const qsizetype pieceSize;
    const Coder coder;
    const bool here;
    // Every buffer handed over, by address and length (a repeat by bytes
    // stands for its first), and the first ones by length and print.
    std::map<std::pair<const char *, qsizetype>, std::shared_ptr<HeldRun>> runs;
    std::multimap<std::pair<qsizetype, quint64>, std::shared_ptr<HeldRun>> prints;
};

QOrvDocDeflater::Ahead::Ahead(qsizetype pieceSize, Coder coder) : d(std::make_shared<State>(pieceSize, coder))
{
}

QOrvDocDeflater::Ahead::~Ahead() = default;

std::shared_ptr<HeldRun> QOrvDocDeflater::Ahead::State::take(const char *data, qsizetype n,
                                                              const std::shared_ptr<const void> &keep)
{
    const auto key = std::make_pair(data, n);
    if (const auto known = runs.find(key); known != runs.end())
        return known->second;
    // Another array with the same bytes (a copy made apart).
    const quint64 print = printOf(data, n);
    const auto alike = prints.equal_range(std::make_pair(n, print));
    for (auto it = alike.first; it != alike.second; ++it)
        if (std::memcmp(it->second->data, data, size_t(n)) == 0)
            return runs.emplace(key, it->second).first->second;
    auto run = std::make_shared<HeldRun>();
    run->keep = keep;
    run->data = data;
    run->size = n;
    const Coder c = coder;
    for (qsizetype at = 0; at < n; at += pieceSize) {
        auto p = std::make_unique<Piece>();
        p->in = data + at;
        p->inSize = std::min(pieceSize, n - at);
        Piece *piece = p.get();
        run->pieces.push_back(std::move(p));
        if (here) {
            deflateAhead(*piece, c);
            run->done.push_back(QFuture<void>());
        } else {
            run->done.push_back(QtConcurrent::run(deflatePool(), [piece, c] { deflateAhead(*piece, c); }));
        }
    }
    runs.emplace(key, run);
    prints.emplace(std::make_pair(n, print), run);
    return run;
}

void QOrvDocDeflater::Ahead::feedHeld(const char *data, qsizetype n, const std::shared_ptr<const void> &keep)
{
    if (n > 0)
        d->take(data, n, keep);
}

class QOrvDocDeflater::Private
{
public:
    Private(quint32 size, Out out, qsizetype pieceSize, int threads, Coder coder)
        : size(size), out(std::move(out)), pieceSize(std::clamp<qsizetype>(pieceSize, 1, kLargestPiece)),
          threads(threadsToUse(threads)), coder(coder), maxWaiting(this->threads + 2),
          held(std::make_shared<Ahead::State>(this->pieceSize, coder, this->threads <= 1))
    {
    }
    ~Private()
    {
        // Pieces being deflated read the bytes they were handed: they end
        // first (waiting runs one not started yet right here).
        for (QFuture<void> &f : running)
            f.waitForFinished();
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
            p = std::make_unique<Piece>();
        }
        p->inSize = 0;
        p->last = false;
        p->ok = false;
        p->in = nullptr;
        p->held.reset();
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
    void feedHeld(const char *data, qsizetype size, const std::shared_ptr<const void> &keep);
    // Hands the piece to the pool (the last one, or all of them when one
    // thread is asked for, is deflated here); what is done at the front goes
    // out now, so the file grows while the rest deflates.
    void submit(std::unique_ptr<Piece> piece, bool last)
    {
        while (ok && qsizetype(waiting.size()) >= maxWaiting)
            writeFront();
        if (!ok)
            return;
        piece->last = last;
        Piece *p = piece.get();
        const Coder c = coder;
        if (p->held)
            running.push_back(QFuture<void>());
        else if (threads > 1 && !last && p->inSize >= kSmallPiece)
            running.push_back(QtConcurrent::run(deflatePool(), [p, c] { deflatePiece(*p, c); }));
        else {
            deflatePiece(*p, c);
            running.push_back(QFuture<void>());
        }
        waiting.push_back(std::move(piece));
        while (!waiting.empty() && running.front().isFinished())
            writeFront();
    }
    // The oldest piece, once deflated, to out; it then waits to be reused.
    void writeFront()
    {
        running.front().waitForFinished();
        running.pop_front();
        std::unique_ptr<Piece> p = std::move(waiting.front());
        waiting.pop_front();
        if (p->held && !p->held->putOut) {
            // Its first time in the stream: its pieces as they are done,
            // their stream kept for the times it comes again.
            HeldRun &r = *p->held;
            for (size_t i = 0; i < r.pieces.size(); ++i) {
                r.done[i].waitForFinished();
                const Piece &q = *r.pieces[i];
                if (!q.ok)
                    ok = false;
                put(q.out.get(), q.outSize);
                r.stream.emplace_back(q.out.get(), q.outSize);
                r.adler = adler32_combine(r.adler, q.adler, z_off_t(q.inSize));
            }
            r.pieces.clear();
            r.done.clear();
            r.putOut = true;
            adler = adler32_combine(adler, r.adler, z_off_t(r.size));
        } else if (p->held) {
            for (const QByteArray &b : p->held->stream)
                put(b.constData(), b.size());
            adler = adler32_combine(adler, p->held->adler, z_off_t(p->held->size));
        } else {
            if (!p->ok)
                ok = false;
            put(p->out.get(), p->outSize);
            adler = adler32_combine(adler, p->adler, z_off_t(p->inSize));
        }
        p->held.reset();
        spare.push_back(std::move(p));
    }

    const quint32 size;
    Out out;
    const qsizetype pieceSize;
    const int threads;
    const Coder coder;
    const qsizetype maxWaiting;
    qint64 fed = 0;
    bool ok = true;
    bool finished = false;
    uLong adler = 1;
    std::unique_ptr<Piece> current;
    // Pieces in the order of the stream, until written out, and the task
    // deflating each (a finished, empty future for one deflated here).
    std::deque<std::unique_ptr<Piece>> waiting;
    std::deque<QFuture<void>> running;
    std::vector<std::unique_ptr<Piece>> spare;
    // The held buffers: this deflater's own, or those handed over ahead.
    std::shared_ptr<Ahead::State> held;
};

bool QOrvDocDeflater::Private::feed(const char *data, qsizetype n, const std::shared_ptr<const void> *keep)
{
    if (!ok || finished || n < 0)
        return ok = false;
    fed += n;
    if (fed > qint64(size))
        return ok = false;
    if (keep && n > 0) {
        feedHeld(data, n, *keep);
        return ok;
    }
    while (n > 0 && ok) {
        // A full piece waits for the next byte: only then is it known not
        // to be the last.
        if (current && current->inSize == pieceSize)
            submit(std::move(current), false);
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

// A held buffer starts a piece and its last piece ends with it, so that its
// stream stands alone: handed over again (the document holds one array in
// several places), that stream goes out once more as it is. A piece
// deflates alike wherever it lies in the body, and none of these is the
// stream's last.
void QOrvDocDeflater::Private::feedHeld(const char *data, qsizetype n, const std::shared_ptr<const void> &keep)
{
    if (current && current->inSize > 0)
        submit(std::move(current), false);
    if (current)
        spare.push_back(std::move(current));
    std::unique_ptr<Piece> p = takePiece(false);
    p->held = held->take(data, n, keep);
    p->inSize = n;
    p->ok = true;
    submit(std::move(p), false);
}

QOrvDocDeflater::QOrvDocDeflater(quint32 size, Out out, qsizetype pieceSize, int threads, Coder coder)
    : d(new Private(size, std::move(out), pieceSize, threads, coder))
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

void QOrvDocDeflater::useAhead(const Ahead &ahead)
{
    if (ahead.d->pieceSize == d->pieceSize && ahead.d->coder == d->coder)
        d->held = ahead.d;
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
    if (!d->ok || d->size == 0) {
        d->held.reset();
        return d->ok;
    }
    // The body may end with a held buffer: then no piece is left to end
    // the stream, and an empty final block does.
    const bool endsHeld = !d->current || d->current->inSize == 0;
    if (!endsHeld)
        d->submit(std::move(d->current), true);
    while (d->ok && !d->waiting.empty())
        d->writeFront();
    // The held buffers are let go.
    d->held.reset();
    if (endsHeld)
        d->put(kEmptyFinalBlock, sizeof kEmptyFinalBlock);
    char tail[4];
    qToBigEndian(quint32(d->adler), tail);
    return d->put(tail, 4);
}

QByteArray QOrvDocDeflater::compress(const QByteArray &body, qsizetype pieceSize, Coder coder)
{
    QByteArray packed;
    if (qint64(body.size()) > qint64(0xffffffffu))
        return packed;
    QOrvDocDeflater deflater(
        quint32(body.size()),
        [&packed](const char *data, qsizetype n) {
            packed.append(data, n);
            return true;
        },
        pieceSize, 0, coder);
    if (!deflater.feed(body.constData(), body.size()) || !deflater.finish())
        packed.clear();
    return packed;
}

bool QOrvDocDeflater::inflate(const char *packed, qsizetype packedSize, quint32 unpacked, QByteArray &out)
{
    out.clear();
    QOrvDocInflater in(packed, packedSize, unpacked);
    if (!in.ok())
        return false;
    out = QByteArray(qsizetype(unpacked), Qt::Uninitialized);
    // A large body is filled once, front to back, and soon dropped.
    OrvAdviseLargePages(out.data(), out.size());
    const bool ok = in.next(out.data(), unpacked) && in.finish();
    if (!ok)
        out.clear();
    return ok;
}
