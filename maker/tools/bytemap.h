#pragma once
// Bytes through a table of 256: dst[i] = table[src[i]]. A picture's palette
// indexes become another palette's this way (an import floated over a
// plane).

#include <cstddef>
#include <cstdint>

class ByteMap
{
public:
    static void apply(const uint8_t *src, uint8_t *dst, size_t n, const uint8_t table[256]);
    // Two tables over the same bytes in one pass: dst[i] = table[src[i]],
    // dst2[i] = table2[src[i]].
    static void apply2(const uint8_t *src, uint8_t *dst, const uint8_t table[256], uint8_t *dst2,
                       const uint8_t table2[256], size_t n);
    // The same, one byte at a time (what the fast path must equal).
    static void applyPlain(const uint8_t *src, uint8_t *dst, size_t n, const uint8_t table[256]);
    // Whether apply() uses the processor's byte permutes.
    static bool wide();
};
