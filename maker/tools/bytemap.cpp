/*
 * Replaces bytes through one or two 256-entry tables, 64 at a time where the processor has the
 * byte permutes and singly elsewhere. The public functions ask wide() on every call and pick the
 * path, so callers need not know which one runs. Both paths accept any length, including zero.
 */
#include "bytemap.h"

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
// Set by compiler and target only. The functions below carry their own target attribute, so the
// rest of the build needs no AVX-512 flags, but they may run only after wide() has answered true.
#define ORV_BYTEMAP_WIDE 1
#include <immintrin.h>
#endif

namespace {

#if ORV_BYTEMAP_WIDE
// Written by hand: no compiler turns a table lookup of bytes into the
// processor's byte permutes, and one byte at a time the import of a
// 2048 x 1536 picture took several times a memcpy of its bytes (goal: at
// most twice; bench/import). Four 64-byte quarters of the table, two
// two-register permutes (seven bits of each index), the eighth bit picks.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void applyVbmi(const uint8_t *src, uint8_t *dst, size_t n,
                                                                     const uint8_t *table)
{
    const __m512i q0 = _mm512_loadu_si512(table);
    const __m512i q1 = _mm512_loadu_si512(table + 64);
    const __m512i q2 = _mm512_loadu_si512(table + 128);
    const __m512i q3 = _mm512_loadu_si512(table + 192);
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        const __m512i index = _mm512_loadu_si512(src + i);
        // Both halves are looked up for every byte, since the permute ignores the eighth bit.
        // Index 200 has the low seven bits 72, so low gets table[72] and high gets table[128 +
        // 72]; its top bit is set, so the blend takes high, table[200].
        const __m512i low = _mm512_permutex2var_epi8(q0, index, q1);
        const __m512i high = _mm512_permutex2var_epi8(q2, index, q3);
        _mm512_storeu_si512(dst + i, _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high));
    }
    // Here n - i is 1 to 63, so the shift below stays under the 64 bits of the mask. With n = 70,
    // one block is done, 6 bytes remain and the mask is 0x3f.
    if (i < n) {
        // The last bytes masked: nothing past the end is read or written.
        const __mmask64 m = (__mmask64(1) << (n - i)) - 1;
        const __m512i index = _mm512_maskz_loadu_epi8(m, src + i);
        const __m512i low = _mm512_permutex2var_epi8(q0, index, q1);
        const __m512i high = _mm512_permutex2var_epi8(q2, index, q3);
        _mm512_mask_storeu_epi8(dst + i, m, _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high));
    }
}

// q holds the four 64-byte quarters of one table in ascending order.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i lookup64(__m512i index, const __m512i *q)
{
    const __m512i low = _mm512_permutex2var_epi8(q[0], index, q[1]);
    const __m512i high = _mm512_permutex2var_epi8(q[2], index, q[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
}

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void apply2Vbmi(const uint8_t *src, uint8_t *dst,
                                                                      const uint8_t *table, uint8_t *dst2,
                                                                      const uint8_t *table2, size_t n)
{
    __m512i q[4], r[4];
    for (int k = 0; k < 4; ++k) {
        q[k] = _mm512_loadu_si512(table + 64 * k);
        r[k] = _mm512_loadu_si512(table2 + 64 * k);
    }
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        // One load serves both tables, and it comes before either store.
        const __m512i index = _mm512_loadu_si512(src + i);
        _mm512_storeu_si512(dst + i, lookup64(index, q));
        _mm512_storeu_si512(dst2 + i, lookup64(index, r));
    }
    if (i < n) {
        const __mmask64 m = (__mmask64(1) << (n - i)) - 1;
        const __m512i index = _mm512_maskz_loadu_epi8(m, src + i);
        _mm512_mask_storeu_epi8(dst + i, m, lookup64(index, q));
        _mm512_mask_storeu_epi8(dst2 + i, m, lookup64(index, r));
    }
}
#endif

} // namespace

bool ByteMap::wide()
{
#if ORV_BYTEMAP_WIDE
    // The processor is asked on the first call only; later calls read the stored answer.
    static const bool on = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
    return on;
#else
    return false;
#endif
}

void ByteMap::applyPlain(const uint8_t *src, uint8_t *dst, size_t n, const uint8_t table[256])
{
    for (size_t i = 0; i < n; ++i)
        dst[i] = table[src[i]];
}

void ByteMap::apply(const uint8_t *src, uint8_t *dst, size_t n, const uint8_t table[256])
{
#if ORV_BYTEMAP_WIDE
    if (wide()) {
        applyVbmi(src, dst, n, table);
        return;
    }
#endif
    applyPlain(src, dst, n, table);
}

void ByteMap::apply2(const uint8_t *src, uint8_t *dst, const uint8_t table[256], uint8_t *dst2,
                     const uint8_t table2[256], size_t n)
{
#if ORV_BYTEMAP_WIDE
    if (wide()) {
        apply2Vbmi(src, dst, table, dst2, table2, n);
        return;
    }
#endif
    // src must not overlap dst here: src[i] is read again for dst2 after dst[i] has been written.
    for (size_t i = 0; i < n; ++i) {
        dst[i] = table[src[i]];
        dst2[i] = table2[src[i]];
    }
}
