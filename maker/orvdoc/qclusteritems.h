#pragma once
// Items laid over ranges of clusters, the common core of the scheme, the
// skeleton and the SCS zones. Clusters are numbered from 1 at the bottom of
// the drawing; a cluster is `lpc` lines; an item covers clusters first..last
// and items never overlap.
//
// Per-line byte images (buildPlaneImage / remap) hold one byte per drawing
// line, index 0 = the bottom line: 0 where no item lies, k where the k-th
// item (in cluster order, from 1) lies; a remap rebuilds the items from such
// an image, each cluster taking the code most of its lines carry.

#include <QList>
#include <QPair>
#include <QVector>

#include <iterator>
#include <map>

#include "orvdoclimits.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

template <typename Item>
class QClusterItems
{
public:
    typedef QPair<int, int> Range;

    struct Entry
    {
        int last = 0;
        Item item;
        bool operator==(const Entry &o) const { return last == o.last && item == o.item; }
    };

    bool operator==(const QClusterItems &o) const { return m_items == o.m_items; }

    void clear() { m_items.clear(); }
    bool isEmpty() const { return m_items.empty(); }
    int count() const { return int(m_items.size()); }

    QList<Range> list() const
    {
        QList<Range> out;
        for (const auto &e : m_items)
            out.append(Range(e.first, e.second.last));
        return out;
    }
    QList<int> firsts() const
    {
        QList<int> out;
        for (const auto &e : m_items)
            out.append(e.first);
        return out;
    }

    // The item covering a cluster: its range, or (0, 0).
    Range at(int cluster) const
    {
        auto it = m_items.upper_bound(cluster);
        if (it == m_items.begin())
            return Range(0, 0);
        --it;
        return cluster <= it->second.last ? Range(it->first, it->second.last) : Range(0, 0);
    }
    int indexAt(int cluster) const
    {
        int i = 0;
        for (const auto &e : m_items) {
            if (cluster >= e.first && cluster <= e.second.last)
                return i;
            ++i;
        }
        return -1;
    }
    Item *ref(const Range &r)
    {
        auto it = m_items.find(r.first);
        return it != m_items.end() && it->second.last == r.second ? &it->second.item : nullptr;
    }
    const Item *ref(const Range &r) const { return const_cast<QClusterItems *>(this)->ref(r); }
    Item *refFirst(int first)
    {
        auto it = m_items.find(first);
        return it == m_items.end() ? nullptr : &it->second.item;
    }
    const Item *refFirst(int first) const { return const_cast<QClusterItems *>(this)->refFirst(first); }
    Item *refCovering(int cluster)
    {
        const Range r = at(cluster);
        return r.first ? ref(r) : nullptr;
    }
    Item *refIndex(int index)
    {
        if (index < 0 || index >= count())
            return nullptr;
        auto it = m_items.begin();
        std::advance(it, index);
        return &it->second.item;
    }

    // Adds an item over first..last; refused (null) when the range is empty,
    // below cluster 1 or overlaps another item.
    Item *add(int first, int last, const Item &item)
    {
        if (first < 1 || last < first)
            return nullptr;
        // Items never overlap, so only the neighbours can collide.
        auto next = m_items.lower_bound(first);
        if (next != m_items.end() && next->first <= last)
            return nullptr;
        if (next != m_items.begin() && std::prev(next)->second.last >= first)
            return nullptr;
        Entry &en = m_items[first];
        en.last = last;
        en.item = item;
        return &en.item;
    }
    bool remove(const Range &r)
    {
        auto it = m_items.find(r.first);
        if (it == m_items.end() || it->second.last != r.second)
            return false;
        m_items.erase(it);
        return true;
    }
    bool removeFirst(int first) { return m_items.erase(first) > 0; }

    // Cuts every item to clusters 1..clusters.
    void align(int clusters)
    {
        for (auto it = m_items.begin(); it != m_items.end();) {
            if (it->first > clusters) {
                it = m_items.erase(it);
                continue;
            }
            if (it->second.last > clusters)
                it->second.last = clusters;
            ++it;
        }
    }
    // The drawing becomes newLines lines (at most OrvDocLimits::maxLines), lpc
    // per cluster, in `lines`: items past its last cluster are cut.
    void fitLines(int &lines, int lpc, qint64 newLines)
    {
        lines = int(qBound(qint64(0), newLines, qint64(OrvDocLimits::maxLines)));
        align(lines / qMax(1, lpc));
    }
    // n new clusters above cluster `at` of a drawing of `lines` lines, lpc
    // per cluster: items above move up, an item that goes on above `at`
    // grows, the drawing grows by n clusters (up to OrvDocLimits::maxLines).
    void insertUp(int &lines, int lpc, int at, int n)
    {
        if (n <= 0)
            return;
        lines = int(qMin<qint64>(OrvDocLimits::maxLines, lines + qint64(n) * lpc));
        std::map<int, Entry> out;
        for (auto &e : m_items) {
            Entry en = e.second;
            int first = e.first;
            if (first > at) {
                first += n;
                en.last += n;
            } else if (en.last > at) {
                en.last += n;
            }
            out.emplace(first, en);
        }
        m_items.swap(out);
    }
    // Removes n clusters ending at cluster `at` (at-n+1..at) of a drawing
    // of `lines` lines, lpc per cluster: items inside go, items across are
    // cut, items above move down, items past the smaller drawing are cut.
    void removeDown(int &lines, int lpc, int at, int n)
    {
        if (n <= 0)
            return;
        const int lo = at - n + 1;
        std::map<int, Entry> out;
        for (auto &e : m_items) {
            int first = e.first;
            int last = e.second.last;
            auto mapC = [lo, at, n](int c, bool isFirst) {
                if (c < lo)
                    return c;
                if (c > at)
                    return c - n;
                return isFirst ? lo : lo - 1;
            };
            first = mapC(first, true);
            last = mapC(last, false);
            if (first < 1)
                first = 1;
            if (last < first)
                continue;
            Entry en = e.second;
            en.last = last;
            out.emplace(first, en);
        }
        m_items.swap(out);
        fitLines(lines, lpc, lines - qint64(n) * lpc);
    }
    void shift(int n)
    {
        std::map<int, Entry> out;
        for (auto &e : m_items) {
            Entry en = e.second;
            en.last += n;
            if (e.first + n >= 1)
                out.emplace(e.first + n, en);
        }
        m_items.swap(out);
    }

    void buildPlaneImage(QVector<uchar> &v, int lines, int lpc) const
    {
        v.fill(0, qMax(0, lines));
        if (lpc <= 0)
            return;
        int code = 0;
        for (const auto &e : m_items) {
            ++code;
            const uchar c = uchar(qMin(code, 255));
            for (int line = (e.first - 1) * lpc; line < e.second.last * lpc && line < lines; ++line)
                if (line >= 0)
                    v[line] = c;
        }
    }
    // The image of buildPlaneImage, each item carrying the code codes[i]
    // (i its place in cluster order) instead of its place.
    void buildPlaneImage(QVector<uchar> &v, int lines, int lpc, const QVector<int> &codes) const
    {
        v.fill(0, qMax(0, lines));
        if (lpc <= 0)
            return;
        int i = 0;
        for (const auto &e : m_items) {
            const uchar c = uchar(qBound(0, codes.value(i++), 255));
            for (int line = (e.first - 1) * lpc; line < e.second.last * lpc && line < lines; ++line)
                if (line >= 0)
                    v[line] = c;
        }
    }
    // Rebuilds the items from an image made by buildPlaneImage; items keep
    // their contents by their code. codes (when given) gets the code each
    // rebuilt item came from, in cluster order.
    void remap(const QVector<uchar> &v, int lpc, QVector<int> *codes = nullptr)
    {
        if (codes)
            codes->clear();
        if (lpc <= 0)
            return;
        std::vector<Item> byCode;
        for (const auto &e : m_items)
            byCode.push_back(e.second.item);
        m_items.clear();
        const int clusters = int(v.size()) / lpc;
        int runCode = 0, runFirst = 0;
        auto flush = [&](int lastCluster) {
            if (runCode > 0 && runCode <= int(byCode.size()) && add(runFirst, lastCluster, byCode[size_t(runCode - 1)])
                && codes)
                codes->append(runCode);
        };
        for (int c = 1; c <= clusters; ++c) {
            int counts[256] = {};
            for (int line = (c - 1) * lpc; line < c * lpc; ++line)
                ++counts[v[line]];
            int best = 0;
            for (int k = 1; k < 256; ++k)
                if (counts[k] > counts[best])
                    best = k;
            if (best != runCode) {
                flush(c - 1);
                runCode = best;
                runFirst = c;
            }
        }
        flush(clusters);
    }

    template <typename WriteItem>
    void write(QOrvDocWriter &w, WriteItem writeItem) const
    {
        w.u32(quint32(m_items.size()));
        for (const auto &e : m_items) {
            w.i32(e.first);
            w.i32(e.second.last);
            writeItem(w, e.second.item);
        }
    }
    // Items must end within OrvDocLimits::maxItemLines lines of lpc lines per
    // cluster, so that their line numbers never overflow.
    template <typename ReadItem>
    bool read(QOrvDocReader &r, quint32 minItemBytes, int lpc, ReadItem readItem)
    {
        m_items.clear();
        const quint32 n = r.count(8 + minItemBytes, 1u << 20);
        const int maxCluster = OrvDocLimits::maxItemLines / qMax(1, lpc);
        for (quint32 i = 0; i < n && r.ok(); ++i) {
            const int first = r.i32();
            const int last = r.i32();
            Item item;
            if (!readItem(r, item) || last > maxCluster || !add(first, last, item))
                r.fail();
        }
        if (!r.ok())
            m_items.clear();
        return r.ok();
    }

private:
    std::map<int, Entry> m_items;
};
