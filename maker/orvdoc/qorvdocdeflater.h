#pragma once
// The compressed body of a document file: the unpacked size as a big-endian
// u32, then one zlib stream (the layout of qCompress; an empty body has no
// stream at all).
//
// The stream is made on several threads: the body is cut into pieces of a
// fixed size, each deflated on its own by ISA-L's igzip at its fastest
// level (raw deflate; a piece ends on a byte boundary with a full flush, the
// last one with the final block), put one after the other behind a single
// zlib header and closed by the Adler-32 of the whole body joined from the
// pieces' sums. That is one valid zlib stream: any inflate reads it, and a
// stream written by qCompress or by an older build reads the same way. The
// pieces run as tasks of a thread pool; the stream is the same whichever
// thread deflates which piece.

#include "orvdocglobal.h"

#include <QByteArray>

#include <functional>
#include <memory>

class ORVDOC_EXPORT QOrvDocDeflater
{
public:
    // Gets the stream in order, in pieces; returns false to stop.
    using Out = std::function<bool(const char *data, qsizetype size)>;
    static constexpr qsizetype DefaultPiece = 1 << 20;
    // The library that deflates the pieces. ISA-L was chosen by the
    // benchmark of saving (bench/orvdoc): zlib at its fastest run-length
    // setting makes slightly smaller streams several times slower, too slow
    // for a save to keep up with writing the bytes raw. Zlib stays for that
    // benchmark's row.
    enum Coder { Isal, Zlib };

    // size is the whole body's length, fed later in any slices. threads 0:
    // as many as the machine offers to this process.
    QOrvDocDeflater(quint32 size, Out out, qsizetype pieceSize = DefaultPiece, int threads = 0, Coder coder = Isal);
    QOrvDocDeflater(const QOrvDocDeflater &) = delete;
    QOrvDocDeflater &operator=(const QOrvDocDeflater &) = delete;
    ~QOrvDocDeflater();

    bool feed(const char *data, qsizetype size);

    // The rest of the stream and its checksum; false when out refused
    // bytes, a piece could not be deflated, or the bytes fed were not the
    // size announced.
    bool finish();

    // The whole compressed body of body, in memory.
    static QByteArray compress(const QByteArray &body, qsizetype pieceSize = DefaultPiece, Coder coder = Isal);
    // Inflates a compressed body (size prefix included) into exactly the
    // size it states, which must be unpacked; a stream that gives more or
    // fewer bytes fails.
    static bool inflate(const char *packed, qsizetype packedSize, quint32 unpacked, QByteArray &out);

private:
    class Private;
    std::unique_ptr<Private> d;
};
