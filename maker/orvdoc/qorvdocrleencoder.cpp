#include "qorvdocrleencoder.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <queue>
#include <utility>

namespace {

// Symbols per block: the header (some 60 bytes) then weighs little, and
// the codes still follow the data where it changes.
constexpr int kBlockSymbols = 1 << 15;
constexpr int kMinRun = 3;
constexpr int kMaxRun = 258;
constexpr int kLitLenCodes = 286;
constexpr int kEndOfBlock = 256;
constexpr int kCodeLengthCodes = 19;
constexpr qsizetype kStoredMax = 65535;
constexpr int kMaxBits = 15;
constexpr int kMaxCodeLengthBits = 7;
// The order in which the code length code's lengths are sent.
constexpr int kCodeLengthOrder[kCodeLengthCodes] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Length code (0-28, for symbol 257 + code), its extra bits and their value
// for every run length 3-258. 258 has a code of its own (285); the code
// before it ends at 257.
struct LengthTables
{
    uint8_t code[kMaxRun + 1];
    uint8_t extraBits[kMaxRun + 1];
    uint8_t extraValue[kMaxRun + 1];
    LengthTables()
    {
        static const int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int bits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        std::memset(code, 0, sizeof code);
        std::memset(extraBits, 0, sizeof extraBits);
        std::memset(extraValue, 0, sizeof extraValue);
        for (int c = 0; c < 29; ++c) {
            const int top = c == 28 ? 258 : c == 27 ? 257 : base[c + 1] - 1;
            for (int len = base[c]; len <= top; ++len) {
                code[len] = uint8_t(c);
                extraBits[len] = uint8_t(bits[c]);
                extraValue[len] = uint8_t(len - base[c]);
            }
        }
    }
};

const LengthTables &lengths()
{
    static const LengthTables tables;
    return tables;
}

// Bits in deflate's order (from the least significant bit of each byte on).
class BitWriter
{
public:
    explicit BitWriter(uchar *out) : m_out(out) {}
    // n up to 32 bits.
    void put(uint32_t value, int n)
    {
        m_acc |= uint64_t(value) << m_count;
        m_count += n;
        if (m_count >= 32) {
            qToLittleEndian(quint32(m_acc), m_out);
            m_out += 4;
            m_acc >>= 32;
            m_count -= 32;
        }
    }
    // To the next byte boundary, the rest of the byte 0.
    void align()
    {
        while (m_count > 0) {
            *m_out++ = uchar(m_acc);
            m_acc >>= 8;
            m_count -= 8;
        }
        m_acc = 0;
        m_count = 0;
    }
    // Only on a byte boundary.
    void bytes(const uchar *data, qsizetype n)
    {
        std::memcpy(m_out, data, size_t(n));
        m_out += n;
    }
    uchar *at() const { return m_out; }

private:
    uchar *m_out;
    uint64_t m_acc = 0;
    int m_count = 0;
};

// Huffman code lengths for freq[0, n), none longer than limit, forming a
// complete code (inflate refuses an incomplete one). The caller sees to at
// least two symbols with a frequency.
void buildLengths(const uint32_t *freq, int n, int limit, uint8_t *len)
{
    std::fill(len, len + n, uint8_t(0));
    struct Node
    {
        uint64_t weight;
        int left;  // -1 for a leaf
        int right; // the symbol of a leaf
    };
    std::vector<Node> nodes;
    nodes.reserve(size_t(2 * n));
    using Item = std::pair<uint64_t, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    for (int s = 0; s < n; ++s) {
        if (freq[s]) {
            nodes.push_back({freq[s], -1, s});
            queue.push({freq[s], int(nodes.size()) - 1});
        }
    }
    while (queue.size() > 1) {
        const Item a = queue.top();
        queue.pop();
        const Item b = queue.top();
        queue.pop();
        nodes.push_back({a.first + b.first, a.second, b.second});
        queue.push({a.first + b.first, int(nodes.size()) - 1});
    }
    std::vector<int> depth(size_t(n), 0);
    std::vector<std::pair<int, int>> stack{{queue.top().second, 0}};
    while (!stack.empty()) {
        const auto [i, d] = stack.back();
        stack.pop_back();
        if (nodes[size_t(i)].left < 0) {
            depth[size_t(nodes[size_t(i)].right)] = d;
        } else {
            stack.push_back({nodes[size_t(i)].left, d + 1});
            stack.push_back({nodes[size_t(i)].right, d + 1});
        }
    }
    // Codes past the limit are cut to it; then the longest codes below it
    // grow until the code fits (Kraft), and the longest shrink again while
    // there is room, so that it stays complete.
    const uint32_t full = 1u << limit;
    uint32_t kraft = 0;
    for (int s = 0; s < n; ++s) {
        if (freq[s]) {
            len[s] = uint8_t(std::min(depth[size_t(s)], limit));
            kraft += full >> len[s];
        }
    }
    while (kraft > full) {
        int best = -1;
        for (int s = 0; s < n; ++s) {
            if (freq[s] && len[s] < limit
                && (best < 0 || len[s] > len[best] || (len[s] == len[best] && freq[s] < freq[best])))
                best = s;
        }
        kraft -= full >> (len[best] + 1);
        ++len[best];
    }
    while (kraft < full) {
        int best = -1;
        for (int s = 0; s < n; ++s) {
            if (freq[s] && len[s] > 1 && (full >> len[s]) <= full - kraft
                && (best < 0 || len[s] > len[best] || (len[s] == len[best] && freq[s] > freq[best])))
                best = s;
        }
        if (best < 0)
            break;
        kraft += full >> len[best];
        --len[best];
    }
}

// Canonical codes for the lengths, bit-reversed as deflate sends them.
void buildCodes(const uint8_t *len, int n, uint16_t *code)
{
    int count[kMaxBits + 1] = {};
    for (int s = 0; s < n; ++s)
        ++count[len[s]];
    count[0] = 0;
    int next[kMaxBits + 2] = {};
    int c = 0;
    for (int bits = 1; bits <= kMaxBits; ++bits) {
        c = (c + count[bits - 1]) << 1;
        next[bits] = c;
    }
    for (int s = 0; s < n; ++s) {
        if (!len[s]) {
            code[s] = 0;
            continue;
        }
        uint32_t v = uint32_t(next[len[s]]++);
        uint32_t r = 0;
        for (int b = 0; b < len[s]; ++b) {
            r = (r << 1) | (v & 1);
            v >>= 1;
        }
        code[s] = uint16_t(r);
    }
}

// At least two symbols with a frequency: a one-symbol code has no complete
// form that every inflate takes.
void atLeastTwo(uint32_t *freq, int n)
{
    int used = 0;
    for (int s = 0; s < n; ++s)
        used += freq[s] != 0;
    for (int s = 0; s < n && used < 2; ++s) {
        if (!freq[s]) {
            freq[s] = 1;
            ++used;
        }
    }
}

// The length of the run of `value` from p on, at most max.
inline int runOf(const uchar *p, uchar value, int max)
{
    const uint64_t pattern = 0x0101010101010101ull * value;
    int k = 0;
    while (k + 8 <= max) {
        uint64_t word;
        std::memcpy(&word, p + k, 8);
        const uint64_t diff = word ^ pattern;
        if (diff) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
            return k + (qCountTrailingZeroBits(diff) >> 3);
#else
            return k + (qCountLeadingZeroBits(diff) >> 3);
#endif
        }
        k += 8;
    }
    while (k < max && p[k] == value)
        ++k;
    return k;
}

struct CodeLengthItem
{
    uint8_t symbol;
    uint8_t extraBits;
    uint8_t extraValue;
};

// The code lengths of both codes as one sequence, runs coded by 16 (repeat
// the last 3-6 times), 17 (3-10 zeros) and 18 (11-138 zeros).
void codeLengthItems(const uint8_t *lens, int n, std::vector<CodeLengthItem> &items, uint32_t *freq)
{
    items.clear();
    int i = 0;
    while (i < n) {
        const uint8_t v = lens[i];
        int run = 1;
        while (i + run < n && lens[i + run] == v)
            ++run;
        i += run;
        if (v == 0) {
            while (run >= 11) {
                const int k = std::min(run, 138);
                items.push_back({18, 7, uint8_t(k - 11)});
                run -= k;
            }
            if (run >= 3) {
                items.push_back({17, 3, uint8_t(run - 3)});
                run = 0;
            }
            for (; run > 0; --run)
                items.push_back({0, 0, 0});
            continue;
        }
        items.push_back({v, 0, 0});
        --run;
        while (run >= 3) {
            const int k = std::min(run, 6);
            items.push_back({16, 2, uint8_t(k - 3)});
            run -= k;
        }
        for (; run > 0; --run)
            items.push_back({v, 0, 0});
    }
    for (const CodeLengthItem &item : items)
        ++freq[item.symbol];
}

void storedBlocks(BitWriter &bits, const uchar *data, qsizetype n, bool final)
{
    do {
        const qsizetype k = std::min(n, kStoredMax);
        bits.put(final && k == n ? 1 : 0, 1);
        bits.put(0, 2);
        bits.align();
        uchar head[4];
        qToLittleEndian(quint16(k), head);
        qToLittleEndian(quint16(~quint16(k)), head + 2);
        bits.bytes(head, 4);
        if (k > 0)
            bits.bytes(data, k);
        data += k;
        n -= k;
    } while (n > 0);
}

} // namespace

QOrvDocRleEncoder::QOrvDocRleEncoder() : m_symbols(size_t(kBlockSymbols)), m_emit(256 + kMaxRun + 1)
{
}

qsizetype QOrvDocRleEncoder::bound(qsizetype n)
{
    // A block is never longer than its bytes stored, and a block holds at
    // least 32768 bytes unless it is the last.
    return n + n / 1024 + 64;
}

qsizetype QOrvDocRleEncoder::encode(const uchar *data, qsizetype n, bool last, uchar *out)
{
    const LengthTables &tables = lengths();
    BitWriter bits(out);
    uint16_t *symbols = m_symbols.data();
    qsizetype i = 0;
    if (n == 0 && last)
        storedBlocks(bits, data, 0, true);
    while (i < n) {
        // Gather a block: the parse of zlib's run-length strategy.
        const qsizetype blockStart = i;
        uint32_t litFreq[kLitLenCodes] = {};
        // Literals counted in four tables in turn: a count is not waited
        // for by the next one (a plane repeats few values).
        uint32_t hist[4][256] = {};
        uint64_t extraTotal = 0;
        uint32_t runs = 0;
        int count = 0;
        auto addRun = [&](int run) {
            symbols[count++] = uint16_t(256 + run);
            ++litFreq[257 + tables.code[run]];
            extraTotal += tables.extraBits[run];
            ++runs;
            i += run;
        };
        while (i < n && count < kBlockSymbols) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
            if (i > 0 && n - i >= 8 && count <= kBlockSymbols - 6) {
                // Eight bytes against the ones before them: a run starts
                // only where three in a row repeat their predecessor; up to
                // there (six at most) the bytes are literals.
                uint64_t word;
                uint64_t before;
                std::memcpy(&word, data + i, 8);
                std::memcpy(&before, data + i - 1, 8);
                const uint64_t diff = word ^ before;
                constexpr uint64_t low7 = 0x7f7f7f7f7f7f7f7full;
                const uint64_t same = ~(((diff & low7) + low7) | diff | low7);
                const uint64_t starts = same & (same >> 8) & (same >> 16) & 0x0000808080808080ull;
                const int literals = starts ? int(qCountTrailingZeroBits(starts) >> 3) : 6;
                for (int j = 0; j < literals; ++j) {
                    const uchar c = data[i + j];
                    symbols[count + j] = c;
                    ++hist[j & 3][c];
                }
                count += literals;
                i += literals;
                if (starts && count < kBlockSymbols)
                    addRun(runOf(data + i, data[i - 1], int(std::min<qsizetype>(kMaxRun, n - i))));
                continue;
            }
#endif
            if (i > 0 && data[i] == data[i - 1]) {
                const int run = runOf(data + i, data[i - 1], int(std::min<qsizetype>(kMaxRun, n - i)));
                if (run >= kMinRun) {
                    addRun(run);
                    continue;
                }
            }
            symbols[count++] = data[i];
            ++hist[0][data[i]];
            ++i;
        }
        for (int c = 0; c < 256; ++c)
            litFreq[c] = hist[0][c] + hist[1][c] + hist[2][c] + hist[3][c];
        const bool final = last && i == n;
        const qsizetype blockBytes = i - blockStart;

        // The codes: literals and lengths; one distance (1) on a code of
        // two one-bit entries; the code lengths' own code.
        litFreq[kEndOfBlock] = 1;
        uint64_t dataBits = extraTotal + runs;
        uint32_t treeFreq[kLitLenCodes];
        std::memcpy(treeFreq, litFreq, sizeof treeFreq);
        atLeastTwo(treeFreq, kLitLenCodes);
        uint8_t litLen[kLitLenCodes];
        buildLengths(treeFreq, kLitLenCodes, kMaxBits, litLen);
        for (int s = 0; s < kLitLenCodes; ++s)
            dataBits += uint64_t(litFreq[s]) * litLen[s];
        int hlit = kLitLenCodes;
        while (hlit > 257 && litLen[hlit - 1] == 0)
            --hlit;
        constexpr int hdist = 2;
        uint8_t allLens[kLitLenCodes + hdist];
        std::memcpy(allLens, litLen, size_t(hlit));
        allLens[hlit] = 1;
        allLens[hlit + 1] = 1;
        std::vector<CodeLengthItem> items;
        items.reserve(size_t(hlit + hdist));
        uint32_t clFreq[kCodeLengthCodes] = {};
        codeLengthItems(allLens, hlit + hdist, items, clFreq);
        uint32_t clTreeFreq[kCodeLengthCodes];
        std::memcpy(clTreeFreq, clFreq, sizeof clTreeFreq);
        atLeastTwo(clTreeFreq, kCodeLengthCodes);
        uint8_t clLen[kCodeLengthCodes];
        buildLengths(clTreeFreq, kCodeLengthCodes, kMaxCodeLengthBits, clLen);
        int hclen = kCodeLengthCodes;
        while (hclen > 4 && clLen[kCodeLengthOrder[hclen - 1]] == 0)
            --hclen;
        uint64_t headerBits = 3 + 5 + 5 + 4 + 3 * uint64_t(hclen);
        for (const CodeLengthItem &item : items)
            headerBits += clLen[item.symbol] + item.extraBits;

        const uint64_t dynamicBits = headerBits + dataBits;
        const uint64_t storedBits = 8 * uint64_t(blockBytes) + 7
                                    + 35 * uint64_t((blockBytes + kStoredMax - 1) / kStoredMax);
        if (storedBits < dynamicBits) {
            storedBlocks(bits, data + blockStart, blockBytes, final);
            continue;
        }

        uint16_t litCode[kLitLenCodes];
        buildCodes(litLen, kLitLenCodes, litCode);
        uint16_t clCode[kCodeLengthCodes];
        buildCodes(clLen, kCodeLengthCodes, clCode);
        bits.put(final ? 1 : 0, 1);
        bits.put(2, 2);
        bits.put(uint32_t(hlit - 257), 5);
        bits.put(uint32_t(hdist - 1), 5);
        bits.put(uint32_t(hclen - 4), 4);
        for (int k = 0; k < hclen; ++k)
            bits.put(clLen[kCodeLengthOrder[k]], 3);
        for (const CodeLengthItem &item : items) {
            bits.put(clCode[item.symbol], clLen[item.symbol]);
            if (item.extraBits)
                bits.put(item.extraValue, item.extraBits);
        }
        // Every symbol's bits in one entry: a run's length code, its extra
        // bits and the distance (code 0, the bit 0) go out together.
        for (int s = 0; s < 256; ++s)
            m_emit[size_t(s)] = {litCode[s], litLen[s]};
        for (int run = kMinRun; run <= kMaxRun; ++run) {
            const int c = 257 + tables.code[run];
            m_emit[size_t(256 + run)] = {uint32_t(litCode[c]) | (uint32_t(tables.extraValue[run]) << litLen[c]),
                                         uint32_t(litLen[c] + tables.extraBits[run] + 1)};
        }
        const Emit *codes = m_emit.data();
        for (int k = 0; k < count; ++k) {
            const Emit e = codes[symbols[k]];
            bits.put(e.value, int(e.bits));
        }
        bits.put(litCode[kEndOfBlock], litLen[kEndOfBlock]);
    }
    if (!last) {
        // Sync flush: an empty stored block ends the piece on a byte.
        storedBlocks(bits, data, 0, false);
    }
    bits.align();
    return bits.at() - out;
}
