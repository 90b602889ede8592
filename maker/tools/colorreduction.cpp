#include "colorreduction.h"

#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace {

// One colour in use (0xRRGGBB) and its pixels.
struct Colour
{
    quint32 rgb;
    quint32 count;
};

int channelOf(quint32 rgb, int channel)
{
    return int(rgb >> (16 - 8 * channel)) & 0xff;
}

// A run of the colour list, with the range of its widest channel.
struct Box
{
    size_t begin = 0;
    size_t end = 0;
    int range = 0;
    int channel = 0; // 0 red, 1 green, 2 blue
};

void measure(const std::vector<Colour> &colours, Box &box)
{
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (size_t i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 3; ++c) {
            const int v = channelOf(colours[i].rgb, c);
            lo[c] = std::min(lo[c], v);
            hi[c] = std::max(hi[c], v);
        }
    box.range = -1;
    for (int c = 0; c < 3; ++c)
        if (hi[c] - lo[c] > box.range) {
            box.range = hi[c] - lo[c];
            box.channel = c;
        }
}

// Cuts the list (each colour once) into at most `wanted` boxes; the list is
// reordered so that each box is a run of it.
std::vector<Box> medianCut(std::vector<Colour> &colours, int wanted)
{
    std::vector<Box> boxes;
    if (colours.empty())
        return boxes;
    Box all;
    all.end = colours.size();
    measure(colours, all);
    boxes.push_back(all);
    while (int(boxes.size()) < wanted) {
        // The widest box, the first of equals; a box of one colour has none.
        int pick = -1;
        for (int b = 0; b < int(boxes.size()); ++b)
            if (boxes[size_t(b)].range > 0 && (pick < 0 || boxes[size_t(b)].range > boxes[size_t(pick)].range))
                pick = b;
        if (pick < 0)
            break;
        Box &box = boxes[size_t(pick)];
        const int channel = box.channel;
        std::array<quint64, 256> weight{};
        quint64 total = 0;
        int lo = 255, hi = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            const int v = channelOf(colours[i].rgb, channel);
            weight[size_t(v)] += colours[i].count;
            total += colours[i].count;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // The lower box ends at the value that reaches half of the pixels;
        // both keep at least one colour.
        int cut = hi;
        quint64 below = 0;
        for (int v = lo; v < hi; ++v) {
            below += weight[size_t(v)];
            if (below * 2 >= total) {
                cut = v + 1;
                break;
            }
        }
        const auto first = colours.begin() + ptrdiff_t(box.begin);
        const auto mid = std::partition(first, colours.begin() + ptrdiff_t(box.end),
                                        [channel, cut](const Colour &c) { return channelOf(c.rgb, channel) < cut; });
        Box upper;
        upper.begin = size_t(mid - colours.begin());
        upper.end = box.end;
        box.end = upper.begin;
        measure(colours, box);
        measure(colours, upper);
        boxes.push_back(upper);
    }
    return boxes;
}

QRgb average(const std::vector<Colour> &colours, const Box &box)
{
    quint64 sum[3] = {0, 0, 0};
    quint64 n = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[c] += quint64(channelOf(colours[i].rgb, c)) * colours[i].count;
        n += colours[i].count;
    }
    return qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
}

// The colour table of the boxes, black past the last one.
void fillTable(const std::vector<Colour> &colours, const std::vector<Box> &boxes, QRgb table[256])
{
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(0, 0, 0);
    for (size_t b = 0; b < boxes.size(); ++b)
        table[b] = average(colours, boxes[b]);
}

} // namespace

HBITMAP ColorReduction::reduce(HBITMAP bmp, int colours)
{
    if (!bmp || colours < 1 || colours > 256 || qint64(bmp->width) * bmp->height > maxTrueColourPixels)
        return nullptr;
    std::array<quint32, 256> counts{};
    for (int y = 0; y < bmp->height; ++y) {
        const uint8_t *row = OrvDibConstScanLine(bmp, y);
        for (int x = 0; x < bmp->width; ++x)
            ++counts[row[x]];
    }
    // Each colour in use once: indexes of one colour count together.
    std::vector<Colour> used;
    for (int i = 0; i < 256; ++i) {
        if (!counts[size_t(i)])
            continue;
        const quint32 rgb = bmp->colors[i] & 0xffffffu;
        auto same = std::find_if(used.begin(), used.end(), [rgb](const Colour &c) { return c.rgb == rgb; });
        if (same != used.end())
            same->count += counts[size_t(i)];
        else
            used.push_back({rgb, counts[size_t(i)]});
    }
    const std::vector<Box> boxes = medianCut(used, colours);
    QRgb table[256];
    fillTable(used, boxes, table);
    std::array<uint8_t, 256> map{};
    for (int i = 0; i < 256; ++i) {
        if (!counts[size_t(i)])
            continue;
        const quint32 rgb = bmp->colors[i] & 0xffffffu;
        for (size_t b = 0; b < boxes.size(); ++b)
            for (size_t k = boxes[b].begin; k < boxes[b].end; ++k)
                if (used[k].rgb == rgb)
                    map[size_t(i)] = uint8_t(b);
    }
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

HBITMAP ColorReduction::reduce(const QImage &picture, int colours)
{
    if (picture.isNull() || colours < 1 || colours > 256
        || qint64(picture.width()) * picture.height() > maxTrueColourPixels)
        return nullptr;
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return nullptr;
    const int width = rgb.width(), height = rgb.height();
    const auto row = [&rgb](int y) { return reinterpret_cast<const QRgb *>(rgb.constScanLine(y)); };
    try {
        // Which of the 2^24 colours occur, one bit each; and before each
        // word of 64 bits the number of colours below it, so that a colour's
        // place in the sorted list of colours in use takes one step to find.
        constexpr size_t words = size_t(1) << 18;
        std::vector<quint64> present(words, 0);
        for (int y = 0; y < height; ++y) {
            const QRgb *px = row(y);
            for (int x = 0; x < width; ++x) {
                const quint32 c = px[x] & 0xffffffu;
                present[c >> 6] |= quint64(1) << (c & 63);
            }
        }
        std::vector<quint32> before(words);
        quint32 distinct = 0;
        for (size_t w = 0; w < words; ++w) {
            before[w] = distinct;
            distinct += quint32(qPopulationCount(present[w]));
        }
        const auto place = [&present, &before](quint32 c) {
            const quint64 lower = present[c >> 6] & ((quint64(1) << (c & 63)) - 1);
            return before[c >> 6] + quint32(qPopulationCount(lower));
        };
        std::vector<Colour> used(distinct);
        size_t k = 0;
        for (size_t w = 0; w < words; ++w)
            for (quint64 bits = present[w]; bits; bits &= bits - 1)
                used[k++] = {quint32(w << 6) | quint32(qCountTrailingZeroBits(bits)), 0};
        // Neighbouring pixels of a photograph often repeat a colour.
        for (int y = 0; y < height; ++y) {
            const QRgb *px = row(y);
            for (int x = 0; x < width;) {
                const quint32 c = px[x] & 0xffffffu;
                int run = 1;
                while (x + run < width && (px[x + run] & 0xffffffu) == c)
                    ++run;
                used[place(c)].count += quint32(run);
                x += run;
            }
        }
        // Each colour's box, by its place among the colours in use (the cut
        // reorders the list, not the places).
        const std::vector<Box> boxes = medianCut(used, colours);
        std::vector<uint8_t> boxOf(distinct);
        for (size_t b = 0; b < boxes.size(); ++b)
            for (size_t i = boxes[b].begin; i < boxes[b].end; ++i)
                boxOf[place(used[i].rgb)] = uint8_t(b);
        QRgb table[256];
        fillTable(used, boxes, table);
        HBITMAP out = OrvCreateDib(width, height, table);
        if (!out)
            return nullptr;
        for (int y = 0; y < height; ++y) {
            const QRgb *px = row(y);
            uint8_t *dst = OrvDibScanLine(out, y);
            for (int x = 0; x < width; ++x)
                dst[x] = boxOf[place(px[x] & 0xffffffu)];
        }
        return out;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
