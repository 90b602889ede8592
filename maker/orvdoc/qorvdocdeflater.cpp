#include "qorvdocdeflater.h"

#include "orvtask.h"
#include "qorvdocinflater.h"

#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace {

// Pieces beyond this would overflow the coders' 32-bit counts.
constexpr qsizetype kLargestPiece = qsizetype(1) << 30;

// A piece of the body, copied in, and its stream once deflated.
struct Piece
{
    explicit Piece(qsizetype capacity) : in(new char[size_t(capacity)]) {}
    std::unique_ptr<char[]> in;
    qsizetype inSize = 0;
    std::unique_ptr<char[]> out;
    qsizetype outSize = 0;
    uLong adler = 1;
    bool last = false;
    bool ok = false;
};

// Pieces smaller than this are deflated where they are handed over: not
// worth a task.
constexpr qsizetype kSmallPiece = 16 * 1024;

// Room for a piece's stream: deflate never grows data by more than its
// stored blocks' headers (5 bytes in 65535), plus a block header and the flush.
qsizetype boundOf(qsizetype n)
{
    return n + n / 8192 + 1024;
}

// ISA-L, level 1, one shot: the piece as raw deflate, byte-aligned (full
// flush) or final.
bool isalPiece(Piece &p)
{
    isal_zstream s;
    std::vector<uint8_t> level(ISAL_DEF_LVL1_DEFAULT);
    isal_deflate_stateless_init(&s);
    s.level = 1;
    s.level_buf = level.data();
    s.level_buf_size = uint32_t(level.size());
    s.gzip_flag = IGZIP_DEFLATE;
    s.end_of_stream = p.last ? 1 : 0;
    s.flush = p.last ? NO_FLUSH : FULL_FLUSH;
    s.next_in = reinterpret_cast<uint8_t *>(p.in.get());
    s.avail_in = uint32_t(p.inSize);
    const qsizetype room = boundOf(p.inSize);
    p.out.reset(new char[size_t(room)]);
    s.next_out = reinterpret_cast<uint8_t *>(p.out.get());
    s.avail_out = uint32_t(room);
    if (isal_deflate_stateless(&s) != COMP_OK || s.avail_in != 0)
        return false;
    p.outSize = room - s.avail_out;
    p.adler = isal_adler32(1, reinterpret_cast<const unsigned char *>(p.in.get()), uint64_t(p.inSize));
    return true;
}

// zlib, level 1, run-length strategy.
bool zlibPiece(Piece &p)
{
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
        return false;
    const qsizetype room = qsizetype(deflateBound(&z, uLong(p.inSize))) + 64;
    p.out.reset(new char[size_t(room)]);
    z.next_in = reinterpret_cast<Bytef *>(p.in.get());
    z.avail_in = uInt(p.inSize);
    z.next_out = reinterpret_cast<Bytef *>(p.out.get());
    z.avail_out = uInt(room);
    const int r = deflate(&z, p.last ? Z_FINISH : Z_FULL_FLUSH);
    const bool ok = (p.last ? r == Z_STREAM_END : r == Z_OK) && z.avail_in == 0 && z.avail_out != 0;
    p.outSize = room - qsizetype(z.avail_out);
    deflateEnd(&z);
    p.adler = adler32(adler32(0, Z_NULL, 0), reinterpret_cast<const Bytef *>(p.in.get()), uInt(p.inSize));
    return ok;
}

void deflatePiece(Piece &p, QOrvDocDeflater::Coder coder)
{
    p.ok = coder == QOrvDocDeflater::Zlib ? zlibPiece(p) : isalPiece(p);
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

class QOrvDocDeflater::Private
{
public:
    Private(quint32 size, Out out, qsizetype pieceSize, int threads, Coder coder)
        : size(size), out(std::move(out)), pieceSize(std::clamp<qsizetype>(pieceSize, 1, kLargestPiece)),
          threads(threadsToUse(threads)), coder(coder), maxWaiting(this->threads + 2)
    {
    }
    ~Private()
    {
        // Pieces being deflated are the deflater's own: they end first
        // (waiting runs one not started yet right here).
        running.clear();
    }

    bool put(const char *data, qsizetype n)
    {
        if (ok && n > 0 && !out(data, n))
            ok = false;
        return ok;
    }
    bool feed(const char *data, qsizetype size);
    // Hands the piece to the pool (the last one, a small one, or all of
    // them when one thread is asked for, is deflated here); what is done at
    // the front goes out now, so the file grows while the rest deflates.
    void submit(std::unique_ptr<Piece> piece, bool last)
    {
        while (ok && qsizetype(waiting.size()) >= maxWaiting)
            writeFront();
        if (!ok)
            return;
        piece->last = last;
        Piece *p = piece.get();
        const Coder c = coder;
        if (threads > 1 && !last && p->inSize >= kSmallPiece) {
            running.emplace_back(deflatePool(), [p, c] { deflatePiece(*p, c); });
        } else {
            deflatePiece(*p, c);
            running.emplace_back();
        }
        waiting.push_back(std::move(piece));
        while (!waiting.empty() && running.front().isDone())
            writeFront();
    }
    // The oldest piece, once deflated, to out.
    void writeFront()
    {
        running.front().wait();
        running.pop_front();
        const std::unique_ptr<Piece> p = std::move(waiting.front());
        waiting.pop_front();
        if (!p->ok)
            ok = false;
        put(p->out.get(), p->outSize);
        adler = adler32_combine(adler, p->adler, z_off_t(p->inSize));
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
    // deflating each (an empty one for a piece deflated here).
    std::deque<std::unique_ptr<Piece>> waiting;
    std::deque<OrvTask<void>> running;
};

bool QOrvDocDeflater::Private::feed(const char *data, qsizetype n)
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
        if (!current)
            current = std::make_unique<Piece>(pieceSize);
        Piece &p = *current;
        const qsizetype part = std::min(n, pieceSize - p.inSize);
        std::memcpy(p.in.get() + p.inSize, data, size_t(part));
        p.inSize += part;
        data += part;
        n -= part;
    }
    return ok;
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
    return d->feed(data, size);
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
    const bool ok = in.next(out.data(), unpacked) && in.finish();
    if (!ok)
        out.clear();
    return ok;
}
