#include "colorreduction.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace {
struct Entry
{
    int index;
    int rgb[3];
    quint64 count;
};

struct Box
{
    std::vector<Entry> entries;
    int range(int *channel) const
    {
        int best = -1;
        *channel = 0;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (const Entry &e : entries) {
                lo = std::min(lo, e.rgb[c]);
                hi = std::max(hi, e.rgb[c]);
            }
            if (hi - lo > best) {
                best = hi - lo;
                *channel = c;
            }
        }
        return best;
    }
    QRgb average() const
    {
        double sum[3] = {0, 0, 0};
        double n = 0;
        for (const Entry &e : entries) {
            const double w = double(std::max<quint64>(e.count, 1));
            for (int c = 0; c < 3; ++c)
                sum[c] += e.rgb[c] * w;
            n += w;
        }
        return qRgb(int(sum[0] / n + 0.5), int(sum[1] / n + 0.5), int(sum[2] / n + 0.5));
    }
};
} // namespace

HBITMAP ColorReduction::reduce(HBITMAP bmp, int colours)
{
    if (!bmp || colours < 1 || colours > 256)
        return nullptr;
    std::array<quint64, 256> counts{};
    for (int y = 0; y < bmp->height; ++y) {
        const uint8_t *row = OrvDibConstScanLine(bmp, y);
        for (int x = 0; x < bmp->width; ++x)
            ++counts[row[x]];
    }
    // One entry per distinct colour in use.
    std::vector<Entry> used;
    std::array<int, 256> firstOf{};
    firstOf.fill(-1);
    for (int i = 0; i < 256; ++i) {
        if (!counts[size_t(i)])
            continue;
        const QRgb c = bmp->colors[i];
        bool merged = false;
        for (Entry &e : used)
            if (e.rgb[0] == qRed(c) && e.rgb[1] == qGreen(c) && e.rgb[2] == qBlue(c)) {
                e.count += counts[size_t(i)];
                firstOf[size_t(i)] = e.index;
                merged = true;
                break;
            }
        if (!merged) {
            used.push_back({i, {qRed(c), qGreen(c), qBlue(c)}, counts[size_t(i)]});
            firstOf[size_t(i)] = i;
        }
    }
    std::vector<Box> boxes(1);
    boxes[0].entries = used;
    while (int(boxes.size()) < colours) {
        int pick = -1, pickRange = 0, channel = 0;
        for (int b = 0; b < int(boxes.size()); ++b) {
            if (boxes[size_t(b)].entries.size() < 2)
                continue;
            int ch;
            const int r = boxes[size_t(b)].range(&ch);
            if (r > pickRange || pick < 0) {
                pick = b;
                pickRange = r;
                channel = ch;
            }
        }
        if (pick < 0)
            break;
        Box &box = boxes[size_t(pick)];
        std::sort(box.entries.begin(), box.entries.end(),
                  [channel](const Entry &a, const Entry &b) { return a.rgb[channel] < b.rgb[channel]; });
        quint64 total = 0;
        for (const Entry &e : box.entries)
            total += e.count;
        quint64 acc = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.entries.size(); ++i) {
            acc += box.entries[i].count;
            cut = i + 1;
            if (acc * 2 >= total)
                break;
        }
        Box upper;
        upper.entries.assign(box.entries.begin() + ptrdiff_t(cut), box.entries.end());
        box.entries.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QRgb table[256];
    for (QRgb &c : table)
        c = qRgb(0, 0, 0);
    std::array<uint8_t, 256> map{};
    for (int b = 0; b < int(boxes.size()); ++b) {
        table[b] = boxes[size_t(b)].average();
        for (const Entry &e : boxes[size_t(b)].entries)
            map[size_t(e.index)] = uint8_t(b);
    }
    for (int i = 0; i < 256; ++i)
        if (firstOf[size_t(i)] >= 0)
            map[size_t(i)] = map[size_t(firstOf[size_t(i)])];
    HBITMAP out = OrvCreateDib(bmp->width, bmp->height, table);
    if (!out)
        return nullptr;
    for (int y = 0; y < bmp->height; ++y) {
        const uint8_t *src = OrvDibConstScanLine(bmp, y);
        uint8_t *dst = OrvDibScanLine(out, y);
        for (int x = 0; x < bmp->width; ++x)
            dst[x] = map[src[x]];
    }
    return out;
}
