/*
 * Keeps two separate maps, both keyed by an (ident, number) pair: feeder masks per feed and
 * default values per feeder. Setting one never touches the other. The stream carries the masks
 * first and the defaults after them, each behind its own count.
 */
#include "qprojectsetup.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

void QProjectSetup::clear()
{
    m_masks.clear();
    m_defaults.clear();
}

bool QProjectSetup::hasAlimSetup(int ident) const
{
    // The value is tested too, because read() stores masks as they come and may leave a zero
    // entry.
    for (auto it = m_masks.cbegin(); it != m_masks.cend(); ++it)
        if (it.key().first == ident && it.value() != 0)
            return true;
    return false;
}

void QProjectSetup::setAlimSetup(int ident, int feed, uint mask)
{
    // A zero mask is kept as no entry at all, so a cleared feed compares equal to one never set.
    if (mask)
        m_masks.insert(Key(ident, feed), mask);
    else
        m_masks.remove(Key(ident, feed));
}

QVector<int> QProjectSetup::getAlimDefValues(int ident, int feeder) const
{
    return m_defaults.value(Key(ident, feeder), QVector<int>(3, 0));
}

void QProjectSetup::setAlimDefValues(int ident, int feeder, int v1, int v2, int v3)
{
    m_defaults.insert(Key(ident, feeder), QVector<int>{v1, v2, v3});
}

QList<int> QProjectSetup::listAlimIdents() const
{
    QList<int> out;
    // The map is sorted by ident first, so the idents come out ascending.
    for (auto it = m_masks.cbegin(); it != m_masks.cend(); ++it)
        if (!out.contains(it.key().first))
            out.append(it.key().first);
    return out;
}

void QProjectSetup::write(QOrvDocWriter &w) const
{
    w.u32(quint32(m_masks.size()));
    for (auto it = m_masks.cbegin(); it != m_masks.cend(); ++it) {
        w.i32(it.key().first);
        w.i32(it.key().second);
        w.u32(it.value());
    }
    w.u32(quint32(m_defaults.size()));
    for (auto it = m_defaults.cbegin(); it != m_defaults.cend(); ++it) {
        w.i32(it.key().first);
        w.i32(it.key().second);
        // Always three values, with 0 for a missing one: read() counts on records of 20 bytes,
        // five ints.
        for (int i = 0; i < 3; ++i)
            w.i32(it.value().value(i));
    }
}

bool QProjectSetup::read(QOrvDocReader &r)
{
    clear();
    const quint32 nm = r.count(12, 1u << 20);
    for (quint32 i = 0; i < nm && r.ok(); ++i) {
        const int ident = r.i32();
        const int feed = r.i32();
        m_masks.insert(Key(ident, feed), r.u32());
    }
    const quint32 nd = r.count(20, 1u << 20);
    for (quint32 i = 0; i < nd && r.ok(); ++i) {
        const int ident = r.i32();
        const int feeder = r.i32();
        QVector<int> v(3);
        for (int &x : v)
            x = r.i32();
        m_defaults.insert(Key(ident, feeder), v);
    }
    // A half-read set-up is dropped as a whole.
    if (!r.ok())
        clear();
    return r.ok();
}
