#pragma once
// 4-connected seed fills on 8-bit rows (scanline algorithm with a segment stack).

#include "region.h"

#include <QRect>
#include <cstddef>
#include <cstdint>
#include <vector>

class FloodFill
{
public:
    // The cells a fill changed: one bit per cell, rows bounds.top()..bottom(),
    // wordsPerRow 64-bit words per row counted from column 0.
    struct Changed
    {
        QRect bounds;
        int wordsPerRow = 0;
        std::vector<uint64_t> bits;
        long long cells = 0;
        bool test(int x, int y) const
        {
            return (bits[size_t(y - bounds.top()) * size_t(wordsPerRow) + size_t(x >> 6)] >> (x & 63)) & 1u;
        }
    };

    // In place: the 4-connected area of the colour at (x, y) becomes `value`.
    // top: row 0; step: bytes from a row to the next (negative for bottom-up
    // storage). False when (x, y) is outside or already has `value`.
    static bool fillSame(uint8_t *top, ptrdiff_t step, int width, int height, int x, int y, uint8_t value,
                         Changed *changed);

    // The 4-connected area around (x, y) of the cells for which
    // accept(x, y, index) holds.
    template<class Accept>
    static Region area(const uint8_t *top, ptrdiff_t step, int width, int height, int x, int y, Accept accept);
};

template<class Accept>
Region FloodFill::area(const uint8_t *top, ptrdiff_t step, int width, int height, int x, int y, Accept accept)
{
    if (x < 0 || y < 0 || x >= width || y >= height || !accept(x, y, top[y * step + x]))
        return {};
    std::vector<uint8_t> seen(size_t(width) * size_t(height), 0);
    auto ok = [&](int cx, int cy) {
        return !seen[size_t(cy) * size_t(width) + size_t(cx)] && accept(cx, cy, top[cy * step + cx]);
    };
    int minX = x, maxX = x, minY = y, maxY = y;
    struct Seg { int y, x1, x2, dy; };
    std::vector<Seg> stack;
    auto push = [&](int sy, int x1, int x2, int dy) {
        if (sy + dy >= 0 && sy + dy < height)
            stack.push_back({sy, x1, x2, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const Seg s = stack.back();
        stack.pop_back();
        const int cy = s.y + s.dy;
        const int dy = s.dy;
        int cx = s.x1;
        uint8_t *row = seen.data() + size_t(cy) * size_t(width);
        for (; cx >= 0 && ok(cx, cy); --cx)
            row[cx] = 1;
        int l;
        if (cx >= s.x1)
            goto skip;
        l = cx + 1;
        minX = std::min(minX, l);
        if (l < s.x1)
            push(cy, l, s.x1 - 1, -dy);
        cx = s.x1 + 1;
        do {
            for (; cx < width && ok(cx, cy); ++cx)
                row[cx] = 1;
            maxX = std::max(maxX, cx - 1);
            minY = std::min(minY, cy);
            maxY = std::max(maxY, cy);
            push(cy, l, cx - 1, dy);
            if (cx > s.x2 + 1)
                push(cy, s.x2 + 1, cx - 1, -dy);
        skip:
            for (++cx; cx <= s.x2 && !ok(cx, cy); ++cx) {
            }
            l = cx;
        } while (cx <= s.x2);
    }
    const QRect b(minX, minY, maxX - minX + 1, maxY - minY + 1);
    std::vector<uint8_t> bits(size_t(b.width()) * size_t(b.height()));
    for (int yy = b.top(); yy <= b.bottom(); ++yy)
        std::copy_n(seen.data() + size_t(yy) * size_t(width) + size_t(b.left()), b.width(),
                    bits.data() + size_t(yy - b.top()) * size_t(b.width()));
    return Region::fromMask(b, std::move(bits));
}
