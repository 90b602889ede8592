#pragma once
// Reads a compressed body (the layout QOrvDocDeflater writes: the unpacked
// size as a big-endian u32, then one zlib stream) a piece at a time, each
// piece into memory the caller chooses: a document's planes are unpacked
// straight into their own buffers, not into the body and copied out. The
// compressed bytes are in memory, or read a piece at a time from where they
// lie (a file), so a large file is never held whole.
//
// ISA-L's inflate, about twice as fast as zlib's on these bodies (bench
// /opening); it reads the zlib header and checks the Adler-32 at the end.
// The stream must give exactly the size it states.
//
// A record's reader asks for its values a few bytes at a time: such small
// reads are served from a piece inflated ahead (kAhead bytes at most, never
// past the stated size), so that each costs a copy rather than a call into
// the inflater, which for a few bytes cost far more than the bytes. A large
// read drains that piece and inflates the rest straight where it goes.

#include "orvdocglobal.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>

struct inflate_state;

class ORVDOC_EXPORT QOrvDocInflater
{
public:
    // Reads exactly n of the compressed bytes, the next in order, into to;
    // false when they cannot be read.
    using Input = std::function<bool(char *to, qint64 n)>;

    // packed: the whole compressed body, size prefix included, which must
    // state unpacked (ok() false otherwise).
    QOrvDocInflater(const char *packed, qsizetype packedSize, quint32 unpacked);
    // The same, its packedSize bytes read from input as they are wanted.
    QOrvDocInflater(Input input, qint64 packedSize, quint32 unpacked);
    QOrvDocInflater(const QOrvDocInflater &) = delete;
    QOrvDocInflater &operator=(const QOrvDocInflater &) = delete;
    ~QOrvDocInflater();

    bool ok() const { return m_ok; }
    // Bytes of the body still to come.
    qint64 left() const { return m_left; }
    // The next n bytes of the body into to; false (and ok() false from then
    // on) when the stream is damaged or ends before them.
    bool next(void *to, qint64 n);
    // True when the whole body has come out and the stream ends there, its
    // checksum right.
    bool finish();

private:
    void start(const char *prefix, qint64 packedSize, quint32 unpacked);
    // More compressed bytes from input when those given are used up; false
    // when they cannot be read.
    bool refill();

    // Inflates exactly n bytes into to (false: damaged, or ended before).
    bool inflate(uint8_t *to, qint64 n);
    // Inflates the next piece ahead into m_ahead.
    bool inflateAhead();

    std::unique_ptr<inflate_state> m_state;
    Input m_input;
    QByteArray m_buffer;
    // Compressed bytes input has still to give.
    qint64 m_packedLeft = 0;
    qint64 m_left = 0;
    // Bytes inflated ahead, not yet given: [m_aheadAt, m_aheadEnd) of
    // m_ahead. They count in m_left.
    QByteArray m_ahead;
    qsizetype m_aheadAt = 0;
    qsizetype m_aheadEnd = 0;
    bool m_ok = false;
    bool m_empty = false;
};
