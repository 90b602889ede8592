#pragma once
// Raw deflate (RFC 1951) made of runs, for the compressed document body:
// every byte is a literal or the repeat of the byte before it (a match at
// distance 1, taken from three bytes on), which is the parse of zlib's
// run-length strategy, coded in dynamic Huffman blocks (a stored block where
// that is shorter). It does the same work as zlib's deflate at its fastest
// run-length setting in a fraction of the time: a project's planes are runs
// of a few palette indexes, and the save waits on this coding.
//
// Any inflate reads the output. A piece that is not the last ends with an
// empty stored block (a sync flush), so pieces coded each on its own can be
// put one after the other into one stream.

#include "orvdocglobal.h"

#include <QtGlobal>

#include <cstdint>
#include <vector>

class ORVDOC_EXPORT QOrvDocRleEncoder
{
public:
    QOrvDocRleEncoder();

    // The most bytes encode() writes for n bytes.
    static qsizetype bound(qsizetype n);
    // Codes data[0, n) into out, which holds bound(n) bytes; the last block
    // is final when last, otherwise an empty stored block follows it.
    // Returns the bytes written.
    qsizetype encode(const uchar *data, qsizetype n, bool last, uchar *out);

private:
    // Symbols of the block being gathered: 0-255 a literal, 256 + length a
    // run of that length (3-258).
    std::vector<uint16_t> m_symbols;
    // The bits of every symbol in the block being written.
    struct Emit
    {
        uint32_t value;
        uint32_t bits;
    };
    std::vector<Emit> m_emit;
};
