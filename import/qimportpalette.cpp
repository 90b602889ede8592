#include "qimportpalette.h"

#include <QHash>

#include <array>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {

QVector<QRgb> makeTable()
{
    QVector<QRgb> t(256);
    for (int i = 0; i < 256; ++i)
        t[i] = qRgb(32 * (i % 8), 32 * ((i / 8) % 8), 64 * (i / 64));
    // The static colours of the Windows 256-colour system palette.
    static const int fixed[20][4] = {
        {0, 0, 0, 0},         {1, 128, 0, 0},       {2, 0, 128, 0},       {3, 128, 128, 0},
        {4, 0, 0, 128},       {5, 128, 0, 128},     {6, 0, 128, 128},     {7, 192, 192, 192},
        {8, 192, 220, 192},   {9, 166, 202, 240},   {246, 255, 251, 240}, {247, 160, 160, 164},
        {248, 128, 128, 128}, {249, 255, 0, 0},     {250, 0, 255, 0},     {251, 255, 255, 0},
        {252, 0, 0, 255},     {253, 255, 0, 255},   {254, 0, 255, 255},   {255, 255, 255, 255}};
    for (const auto &f : fixed)
        t[f[0]] = qRgb(f[1], f[2], f[3]);
    return t;
}

// Every colour's entry, kept by blocks of 8 x 8 x 8 colours: block (r/8,
// g/8, b/8) holds its 512 answers together, so a picture touches only the
// memory of the blocks its colours fall in.
class NearestTable
{
public:
    NearestTable()
        : m_table(makeTable())
        , m_answers(new uint8_t[size_t(1) << 24])  // not cleared: a block is written before it is read
    {
        m_ready.fill(false);
        for (int i = 0; i < 256; ++i) {
            m_rgb[size_t(i)][0] = qRed(m_table[i]);
            m_rgb[size_t(i)][1] = qGreen(m_table[i]);
            m_rgb[size_t(i)][2] = qBlue(m_table[i]);
        }
    }

    const QVector<QRgb> &table() const { return m_table; }

    uint8_t lookup(QRgb c)
    {
        const unsigned block = ((c >> 19) & 0x1f) << 10 | ((c >> 11) & 0x1f) << 5 | ((c >> 3) & 0x1f);
        if (!m_ready[block])
            fill(block);
        const unsigned within = ((c >> 16) & 7) << 6 | ((c >> 8) & 7) << 3 | (c & 7);
        return m_answers[size_t(block) << 9 | within];
    }

    // The toolkit's rule itself: the first entry of the smallest distance.
    int search(int r, int g, int b, const int *entries, int count) const
    {
        int best = INT_MAX, index = 0;
        for (int k = 0; k < count; ++k) {
            const auto &e = m_rgb[size_t(entries[k])];
            const int d = std::abs(r - e[0]) + std::abs(g - e[1]) + std::abs(b - e[2]);
            if (d < best) {
                best = d;
                index = entries[k];
            }
        }
        return index;
    }

private:
    void fill(unsigned block)
    {
        const int lo[3] = {int(block >> 10) * 8, int((block >> 5) & 0x1f) * 8, int(block & 0x1f) * 8};
        // An entry can be nearest somewhere in the block only when its
        // distance to the block's nearest corner does not pass the farthest
        // distance of the entry that is best in the worst case. The others
        // are farther from every colour of the block than that entry, so
        // leaving them out changes neither the minimum nor which entry
        // reaches it first.
        int nearMin[256];
        int bound = INT_MAX;
        for (int i = 0; i < 256; ++i) {
            int dMin = 0, dMax = 0;
            for (int c = 0; c < 3; ++c) {
                const int v = m_rgb[size_t(i)][size_t(c)];
                const int a = lo[c], z = lo[c] + 7;
                dMin += v < a ? a - v : (v > z ? v - z : 0);
                dMax += std::max(std::abs(v - a), std::abs(v - z));
            }
            nearMin[i] = dMin;
            bound = std::min(bound, dMax);
        }
        int entries[256];
        int count = 0;
        for (int i = 0; i < 256; ++i)
            if (nearMin[i] <= bound)
                entries[count++] = i;
        uint8_t *out = m_answers.get() + (size_t(block) << 9);
        for (int r = 0; r < 8; ++r)
            for (int g = 0; g < 8; ++g)
                for (int b = 0; b < 8; ++b)
                    *out++ = uint8_t(search(lo[0] + r, lo[1] + g, lo[2] + b, entries, count));
        m_ready[block] = true;
    }

    QVector<QRgb> m_table;
    std::array<std::array<int, 3>, 256> m_rgb{};
    std::unique_ptr<uint8_t[]> m_answers;
    std::array<bool, 32768> m_ready{};
};

NearestTable &nearestTable()
{
    static NearestTable table;
    return table;
}

} // namespace

const QVector<QRgb> &QImportPalette::colorTable()
{
    return nearestTable().table();
}

int QImportPalette::nearest(QRgb colour)
{
    return nearestTable().lookup(colour);
}

QImage QImportPalette::toFixedTable(const QImage &picture)
{
    if (picture.isNull())
        return {};
    NearestTable &table = nearestTable();
    QImage out(picture.size(), QImage::Format_Indexed8);
    if (out.isNull())
        return {};
    out.setColorTable(table.table());
    if (picture.format() == QImage::Format_Indexed8) {
        // Each of its colours once, then the pixels through that map.
        uint8_t map[256] = {};
        const QVector<QRgb> own = picture.colorTable();
        for (int i = 0; i < own.size() && i < 256; ++i)
            map[i] = table.lookup(own[i]);
        for (int y = 0; y < picture.height(); ++y) {
            const uchar *src = picture.constScanLine(y);
            uchar *dst = out.scanLine(y);
            for (int x = 0; x < picture.width(); ++x)
                dst[x] = map[src[x]];
        }
        return out;
    }
    // As the toolkit does: through ARGB32 (an opaque RGB32 is read as it is).
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_ARGB32);
    if (rgb.isNull())
        return {};
    const int w = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        // Neighbouring pixels of a photograph often repeat a colour.
        QRgb last = ~(src[0] & 0xffffffu) & 0xffffffu;
        uint8_t index = 0;
        for (int x = 0; x < w; ++x) {
            const QRgb c = src[x] & 0xffffffu;
            if (c != last) {
                last = c;
                index = table.lookup(c);
            }
            dst[x] = index;
        }
    }
    return out;
}

QImage QImportPalette::toIndexed(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage out;
    if (picture.format() == QImage::Format_Indexed8) {
        out = picture;
    } else if (picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB) {
        out = picture.convertToFormat(QImage::Format_Indexed8);
    } else {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, int> seen;
        QVector<QRgb> table;
        bool few = !rgb.isNull();
        for (int y = 0; few && y < rgb.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                if (seen.contains(row[x]))
                    continue;
                if (table.size() == 256) {
                    few = false;
                    break;
                }
                seen.insert(row[x], int(table.size()));
                table.append(row[x]);
            }
        }
        if (!few)
            return {};
        out = QImage(rgb.size(), QImage::Format_Indexed8);
        if (out.isNull())
            return {};
        out.setColorTable(table);
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            uchar *dst = out.scanLine(y);
            for (int x = 0; x < rgb.width(); ++x)
                dst[x] = uchar(seen.value(row[x]));
        }
    }
    if (out.colorCount() < 256) {
        QVector<QRgb> table = out.colorTable();
        table.resize(256, qRgb(0, 0, 0));
        out.setColorTable(table);
    }
    return out;
}

QImage QImportPalette::toFixedTableByToolkit(const QImage &picture)
{
    return picture.convertToFormat(QImage::Format_Indexed8, colorTable());
}
