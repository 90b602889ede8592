#include "qorvdocinflater.h"

#include <QtEndian>

#include <cstring>

#include <isa-l/igzip_lib.h>

namespace {
// Compressed bytes read from an input at a time.
constexpr qint64 kInputPiece = qint64(1) << 20;
// Bytes inflated ahead for small reads: a damaged stream is found at most
// this far past the read, and a body never read whole (a record that ends
// early in a block of zeros) costs next to nothing more.
constexpr qint64 kAhead = qint64(32) << 10;
} // namespace

QOrvDocInflater::QOrvDocInflater(const char *packed, qsizetype packedSize, quint32 unpacked)
    : m_state(std::make_unique<inflate_state>()), m_left(unpacked)
{
    if (!packed || packedSize < 4 || packedSize - 4 > qsizetype(0xffffffffu))
        return;
    start(packed, packedSize, unpacked);
    if (!m_ok)
        return;
    m_state->next_in = reinterpret_cast<uint8_t *>(const_cast<char *>(packed + 4));
    m_state->avail_in = uint32_t(packedSize - 4);
}

QOrvDocInflater::QOrvDocInflater(Input input, qint64 packedSize, quint32 unpacked)
    : m_state(std::make_unique<inflate_state>()), m_input(std::move(input)), m_left(unpacked)
{
    char prefix[4];
    if (!m_input || packedSize < 4 || packedSize - 4 > qint64(0xffffffffu) || !m_input(prefix, 4))
        return;
    start(prefix, packedSize, unpacked);
    m_packedLeft = packedSize - 4;
}

void QOrvDocInflater::start(const char *prefix, qint64 packedSize, quint32 unpacked)
{
    if (qFromBigEndian<quint32>(prefix) != unpacked)
        return;
    isal_inflate_init(m_state.get());
    m_state->crc_flag = ISAL_ZLIB;
    m_state->next_in = nullptr;
    m_state->avail_in = 0;
    // An empty body has no stream at all.
    m_empty = unpacked == 0;
    m_ok = !m_empty || packedSize == 4;
}

QOrvDocInflater::~QOrvDocInflater() = default;

bool QOrvDocInflater::refill()
{
    if (m_state->avail_in > 0 || m_packedLeft == 0)
        return true;
    const qint64 n = qMin(m_packedLeft, kInputPiece);
    if (m_buffer.size() < n)
        m_buffer.resize(n);
    if (!m_input(m_buffer.data(), n))
        return false;
    m_packedLeft -= n;
    m_state->next_in = reinterpret_cast<uint8_t *>(m_buffer.data());
    m_state->avail_in = uint32_t(n);
    return true;
}

bool QOrvDocInflater::inflate(uint8_t *out, qint64 n)
{
    while (n > 0) {
        if (!refill())
            return false;
        const uint32_t ask = uint32_t(qMin<qint64>(n, 1 << 30));
        m_state->next_out = out;
        m_state->avail_out = ask;
        const uint32_t inBefore = m_state->avail_in;
        const int r = isal_inflate(m_state.get());
        const uint32_t given = ask - m_state->avail_out;
        if (r != ISAL_DECOMP_OK || (given == 0 && (m_state->avail_in == inBefore || m_state->block_state == ISAL_BLOCK_FINISH))) {
            // Damaged, or ended (or stuck) before the bytes asked for.
            return false;
        }
        out += given;
        n -= given;
    }
    return true;
}

bool QOrvDocInflater::inflateAhead()
{
    // Never past the stated size: finish() then finds a longer stream as
    // before. A damaged stream fails the read that wanted this piece, at
    // most kAhead bytes before the damage.
    const qsizetype piece = qsizetype(qMin<qint64>(m_left, kAhead));
    if (m_ahead.size() < piece)
        m_ahead.resize(piece);
    m_aheadAt = 0;
    m_aheadEnd = 0;
    if (!inflate(reinterpret_cast<uint8_t *>(m_ahead.data()), piece))
        return false;
    m_aheadEnd = piece;
    return true;
}

bool QOrvDocInflater::next(void *to, qint64 n)
{
    if (!m_ok || n < 0 || n > m_left) {
        m_ok = false;
        return false;
    }
    auto *out = static_cast<uint8_t *>(to);
    // What was inflated ahead comes first.
    const qint64 ahead = m_aheadEnd - m_aheadAt;
    const qint64 first = qMin(n, ahead);
    if (first > 0) {
        std::memcpy(out, m_ahead.constData() + m_aheadAt, size_t(first));
        m_aheadAt += qsizetype(first);
        out += first;
        n -= first;
        m_left -= first;
    }
    if (n == 0)
        return true;
    // A large read goes straight where it is wanted; a small one comes from
    // the next piece.
    if (n >= kAhead) {
        if (!inflate(out, n))
            return m_ok = false;
    } else {
        if (!inflateAhead())
            return m_ok = false;
        std::memcpy(out, m_ahead.constData(), size_t(n));
        m_aheadAt = qsizetype(n);
    }
    m_left -= n;
    return true;
}

bool QOrvDocInflater::finish()
{
    if (!m_ok || m_left != 0)
        return m_ok = false;
    if (m_empty)
        return true;
    // One byte of room: the stream must end (trailer read, checksum right)
    // without giving anything more.
    for (;;) {
        if (!refill())
            return m_ok = false;
        uint8_t spare = 0;
        m_state->next_out = &spare;
        m_state->avail_out = 1;
        const uint32_t inBefore = m_state->avail_in;
        const int r = isal_inflate(m_state.get());
        if (r != ISAL_DECOMP_OK || m_state->avail_out != 1)
            return m_ok = false;
        if (m_state->block_state == ISAL_BLOCK_FINISH)
            return true;
        if (m_state->avail_in == inBefore)
            return m_ok = false;
    }
}
