/*
 * Recolours a 4-connected area in place, working on whole runs of equal cells instead of single
 * ones. fillSame keeps a stack of segments, each a filled run and the direction of the
 * neighbouring row to look at next. runStart and runEnd find the limits of a run eight bytes at a
 * time, and setBits notes the run in a bitmap if the caller wants to know what changed. Filled
 * cells no longer have the old colour, which is what keeps them from being visited twice.
 */
#include "floodfill.h"

#include <cstring>

namespace {

// First column >= x (and < end) whose byte differs from v, else end.
inline int runEnd(const uint8_t *row, int x, int end, uint8_t v)
{
    // Short runs (corridors) are the common hard case: look at the next cells first.
    if (x >= end || row[x] != v)
        return x;
    if (++x >= end || row[x] != v)
        return x;
    // The product repeats v in all eight bytes, so the XOR below leaves a zero byte for each cell
    // that matches.
    const uint64_t pattern = 0x0101010101010101ull * v;
    while (x + 8 <= end) {
        uint64_t word;
        std::memcpy(&word, row + x, 8);
        const uint64_t diff = word ^ pattern;
        if (diff) {
#if defined(__GNUC__) || defined(__clang__)
            // In a little-endian load the lowest differing byte is the leftmost cell: a lowest set
            // bit from 24 to 31 gives byte 3.
            return x + (__builtin_ctzll(diff) >> 3);
#else
            while (row[x] == v)
                ++x;
            return x;
#endif
        }
        x += 8;
    }
    while (x < end && row[x] == v)
        ++x;
    return x;
}

// Last column <= x (and >= 0) of the run of v that ends at x, scanning left.
inline int runStart(const uint8_t *row, int x, uint8_t v)
{
    if (x < 0 || row[x] != v)
        return x + 1;
    if (--x < 0 || row[x] != v)
        return x + 1;
    const uint64_t pattern = 0x0101010101010101ull * v;
    while (x - 7 >= 0) {
        uint64_t word;
        std::memcpy(&word, row + x - 7, 8);
        const uint64_t diff = word ^ pattern;
        if (diff) {
#if defined(__GNUC__) || defined(__clang__)
            // Here the highest differing byte is the nearest cell on the left. For x = 20 the word
            // covers 13 to 20; a difference in byte 4 is cell 17, so the run starts at 18.
            return x - 7 + ((63 - __builtin_clzll(diff)) >> 3) + 1;
#else
            while (x >= 0 && row[x] == v)
                --x;
            return x + 1;
#endif
        }
        x -= 8;
    }
    while (x >= 0 && row[x] == v)
        --x;
    return x + 1;
}

inline void setBits(uint64_t *row, int x1, int x2)
{
    int w1 = x1 >> 6, w2 = x2 >> 6;
    // m1 keeps the bits from x1 up and m2 those up to x2. For 3 to 5 in one word their
    // intersection is 0x38.
    const uint64_t m1 = ~0ull << (x1 & 63);
    const uint64_t m2 = ~0ull >> (63 - (x2 & 63));
    if (w1 == w2) {
        row[w1] |= m1 & m2;
        return;
    }
    row[w1] |= m1;
    for (int w = w1 + 1; w < w2; ++w)
        row[w] = ~0ull;
    row[w2] |= m2;
}

} // namespace

bool FloodFill::fillSame(uint8_t *top, ptrdiff_t step, int width, int height, int x, int y, uint8_t value,
                         Changed *changed)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    const uint8_t old = top[y * step + x];
    // Filling with the same colour would leave the cells matching, and the loop relies on them
    // ceasing to match.
    if (old == value)
        return false;
    const int wpr = (width + 63) / 64;
    std::vector<uint64_t> bits;
    if (changed)
        bits.assign(size_t(wpr) * size_t(height), 0);
    int minX = x, maxX = x, minY = y, maxY = y;
    long long cells = 0;
    struct Seg { int y, x1, x2, dy; };
    std::vector<Seg> stack;
    stack.reserve(1024);
    auto push = [&](int sy, int x1, int x2, int dy) {
        // Rows outside the plane are dropped here, so a popped segment can be used without another
        // check.
        if (sy + dy >= 0 && sy + dy < height)
            stack.push_back({sy, x1, x2, dy});
    };
    auto record = [&](int ry, int x1, int x2) {
        cells += x2 - x1 + 1;
        if (x1 < minX) minX = x1;
        if (x2 > maxX) maxX = x2;
        if (ry < minY) minY = ry;
        if (ry > maxY) maxY = ry;
        if (changed)
            setBits(bits.data() + size_t(ry) * size_t(wpr), x1, x2);
    };
    // The second entry leads back to row y itself and is popped first, so the seed's own row is
    // filled before the row below it is examined.
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const Seg s = stack.back();
        stack.pop_back();
        const int cy = s.y + s.dy;
        const int dy = s.dy;
        uint8_t *row = top + cy * step;
        int cx;
        int l;
        if (row[s.x1] != old) {
            cx = s.x1;
            goto skip;
        }
        l = runStart(row, s.x1, old);
        // The run sticks out to the left of the segment it came from, so those cells may touch
        // unfilled ones in the row behind. Coming from 10 to 20, a run 7 to 25 sends 7 to 9 back
        // here and 21 to 25 further down.
        if (l < s.x1)
            push(cy, l, s.x1 - 1, -dy);
        cx = s.x1;
        do {
            {
                const int e = runEnd(row, cx, width, old);
                if (e - l <= 8)
                    for (int k = l; k < e; ++k)
                        row[k] = value;
                else
                    std::memset(row + l, value, size_t(e - l));
                record(cy, l, e - 1);
                cx = e;
            }
            push(cy, l, cx - 1, dy);
            if (cx > s.x2 + 1)
                push(cy, s.x2 + 1, cx - 1, -dy);
        skip:
            // The cell at cx is known not to match, or lies past the row, so the search resumes
            // one further on.
            ++cx;
            if (cx <= s.x2) {
                const void *hit = std::memchr(row + cx, old, size_t(s.x2 - cx + 1));
                cx = hit ? int(static_cast<const uint8_t *>(hit) - row) : s.x2 + 1;
            }
            l = cx;
        } while (cx <= s.x2);
    }
    if (changed) {
        changed->bounds = QRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
        changed->wordsPerRow = wpr;
        changed->cells = cells;
        // The bitmap covered the whole plane; the copy starts at minY because Changed::test counts
        // rows from bounds.top().
        changed->bits.assign(bits.begin() + ptrdiff_t(minY) * wpr, bits.begin() + ptrdiff_t(maxY + 1) * wpr);
    }
    return true;
}
