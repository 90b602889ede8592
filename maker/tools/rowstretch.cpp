#include "rowstretch.h"

#include <algorithm>

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define ORV_ROWSTRETCH_WIDE 1
#include <immintrin.h>
#endif

namespace {
constexpr int kPiece = 16;
constexpr int kWindow = 32;

#if ORV_ROWSTRETCH_WIDE
// Written by hand: no compiler turns a gather of bytes by a table of
// places into byte shuffles, and cell by cell the stretch of a new size's
// planes (four of 1344 x 9336) was the longest part of the derivation's
// drawing side. Each piece of 16 cells is two shuffles of the 32 source
// cells it lies in.
__attribute__((target("ssse3"))) void applyShuffles(const uint8_t *src, uint8_t *dst, const int *xs, int to,
                                                     const int *base, const uint8_t *masks)
{
    const int pieces = to / kPiece;
    for (int k = 0; k < pieces; ++k) {
        uint8_t *d = dst + k * kPiece;
        if (base[k] < 0) {
            for (int i = 0; i < kPiece; ++i)
                d[i] = src[xs[k * kPiece + i]];
            continue;
        }
        const uint8_t *s = src + base[k];
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + 16));
        const __m128i pickLow = _mm_loadu_si128(reinterpret_cast<const __m128i *>(masks + k * kWindow));
        const __m128i pickHigh = _mm_loadu_si128(reinterpret_cast<const __m128i *>(masks + k * kWindow + 16));
        const __m128i cells = _mm_or_si128(_mm_shuffle_epi8(low, pickLow), _mm_shuffle_epi8(high, pickHigh));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d), cells);
    }
    for (int x = pieces * kPiece; x < to; ++x)
        dst[x] = src[xs[x]];
}
#endif
} // namespace

RowStretch::RowStretch(int from, int to)
    : m_from(std::max(0, from)), m_to(std::max(0, to))
{
    m_xs.resize(size_t(m_to));
    for (int x = 0; x < m_to; ++x)
        m_xs[size_t(x)] = int(int64_t(x) * m_from / m_to);
    const int pieces = m_to / kPiece;
    m_pieceBase.assign(size_t(pieces), -1);
    // A shuffle mask byte with its top bit set gives 0, which the other
    // shuffle's pick fills in.
    m_pieceMask.assign(size_t(pieces) * kWindow, 0x80);
    if (m_from < kWindow)
        return;
    for (int k = 0; k < pieces; ++k) {
        const int first = m_xs[size_t(k * kPiece)];
        const int last = m_xs[size_t(k * kPiece + kPiece - 1)];
        // The window never reaches past the row's last cell.
        const int base = std::min(first, m_from - kWindow);
        if (last - base >= kWindow)
            continue;
        m_pieceBase[size_t(k)] = base;
        for (int i = 0; i < kPiece; ++i) {
            const int at = m_xs[size_t(k * kPiece + i)] - base;
            m_pieceMask[size_t(k) * kWindow + size_t(at < 16 ? i : 16 + i)] = uint8_t(at & 15);
        }
    }
}

bool RowStretch::wide()
{
#if ORV_ROWSTRETCH_WIDE
    static const bool on = __builtin_cpu_supports("ssse3");
    return on;
#else
    return false;
#endif
}

void RowStretch::applyPlain(const uint8_t *src, uint8_t *dst) const
{
    const int *xs = m_xs.data();
    for (int x = 0; x < m_to; ++x)
        dst[x] = src[xs[x]];
}

void RowStretch::apply(const uint8_t *src, uint8_t *dst) const
{
#if ORV_ROWSTRETCH_WIDE
    if (wide()) {
        applyShuffles(src, dst, m_xs.data(), m_to, m_pieceBase.data(), m_pieceMask.data());
        return;
    }
#endif
    applyPlain(src, dst);
}
