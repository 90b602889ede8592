/*
 * Keeps one entry per pair of feed and guide, holding a clamp, a feeder type and a feeder number,
 * and answers queries by walking or looking up those entries. The set methods change only entries
 * that exist, while the add methods create the entry when it is missing. A clamp or feeder of 0
 * counts as none: the clamp and feeder lists leave it out, though the entry itself still shows up
 * among the feeds and guides.
 */
#include "qprojectguisetup.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

void QProjectGuiSetup::addGuiSetup(int feed, int guide)
{
    // An existing entry keeps its clamp and feeder; a plain insert would reset them.
    if (!m_setup.contains(Key(feed, guide)))
        m_setup.insert(Key(feed, guide), Entry());
}

void QProjectGuiSetup::removeGuiSetup(int feed, int guide)
{
    m_setup.remove(Key(feed, guide));
}

bool QProjectGuiSetup::hasGuiSetup(int feed, int guide) const
{
    return m_setup.contains(Key(feed, guide));
}

QList<int> QProjectGuiSetup::listGuiSetupCads() const
{
    QList<int> out;
    // Compares with the last feed only, which relies on entries of one feed lying together in key
    // order: keys (1,2), (1,5), (3,1) give 1, 3.
    for (auto it = m_setup.cbegin(); it != m_setup.cend(); ++it)
        if (out.isEmpty() || out.last() != it.key().first)
            out.append(it.key().first);
    return out;
}

QList<int> QProjectGuiSetup::listGuiSetupGuis(int feed) const
{
    QList<int> out;
    for (auto it = m_setup.cbegin(); it != m_setup.cend(); ++it)
        if (it.key().first == feed)
            out.append(it.key().second);
    return out;
}

int QProjectGuiSetup::getGuiPinza(int feed, int guide) const
{
    return m_setup.value(Key(feed, guide)).clamp;
}

void QProjectGuiSetup::setGuiPinza(int feed, int guide, int clamp)
{
    // Uses find because indexing would create the missing entry.
    auto it = m_setup.find(Key(feed, guide));
    if (it != m_setup.end())
        it->clamp = clamp;
}

void QProjectGuiSetup::addGuiPinza(int feed, int guide, int clamp)
{
    m_setup[Key(feed, guide)].clamp = clamp;
}

QList<int> QProjectGuiSetup::listCadPinze(int feed) const
{
    QList<int> out;
    // Two guides sharing a clamp list it once, in the order first met.
    for (auto it = m_setup.cbegin(); it != m_setup.cend(); ++it)
        if (it.key().first == feed && it->clamp != 0 && !out.contains(it->clamp))
            out.append(it->clamp);
    return out;
}

int QProjectGuiSetup::getGuiAlimTipo(int feed, int guide) const
{
    return m_setup.value(Key(feed, guide)).alimType;
}

int QProjectGuiSetup::getGuiAlim(int feed, int guide, int type) const
{
    const Entry e = m_setup.value(Key(feed, guide));
    // An entry has room for one feeder, so asking for another type than the stored one gives 0,
    // the same answer as no feeder.
    return e.alimType == type ? e.alim : 0;
}

bool QProjectGuiSetup::hasGuiAlim(int feed, int guide) const
{
    return m_setup.value(Key(feed, guide)).alim != 0;
}

void QProjectGuiSetup::setGuiAlim(int feed, int guide, int type, int feeder)
{
    auto it = m_setup.find(Key(feed, guide));
    if (it == m_setup.end())
        return;
    it->alimType = type;
    it->alim = feeder;
}

// Takes the feeder before the type, the reverse of setGuiAlim; both are int, so swapped arguments
// compile unnoticed.
void QProjectGuiSetup::addGuiAlim(int feed, int guide, int feeder, int type)
{
    Entry &e = m_setup[Key(feed, guide)];
    e.alimType = type;
    e.alim = feeder;
}

// Gives feeder numbers without repeats, where listCadGuiAliTipo gives the guides. With guides 2
// and 3 of feed 1 both on feeder 5 of type 0, this returns 5 and the other returns 2, 3. The two
// also take feed and type in opposite order.
QList<int> QProjectGuiSetup::listCadAliTipo(int type, int feed) const
{
    QList<int> out;
    for (auto it = m_setup.cbegin(); it != m_setup.cend(); ++it)
        if (it.key().first == feed && it->alimType == type && it->alim != 0 && !out.contains(it->alim))
            out.append(it->alim);
    return out;
}

QList<int> QProjectGuiSetup::listCadGuiAliTipo(int feed, int type) const
{
    QList<int> out;
    for (auto it = m_setup.cbegin(); it != m_setup.cend(); ++it)
        if (it.key().first == feed && it->alimType == type && it->alim != 0)
            out.append(it.key().second);
    return out;
}

bool QProjectGuiSetup::hasGuiAlimType(int type) const
{
    for (const Entry &e : m_setup)
        if (e.alimType == type && e.alim != 0)
            return true;
    return false;
}

void QProjectGuiSetup::write(QOrvDocWriter &w) const
{
    w.u32(quint32(m_setup.size()));
    for (auto it = m_setup.cbegin(); it != m_setup.cend(); ++it) {
        w.i32(it.key().first);
        w.i32(it.key().second);
        w.i32(it->clamp);
        w.i32(it->alimType);
        w.i32(it->alim);
    }
}

bool QProjectGuiSetup::read(QOrvDocReader &r)
{
    m_setup.clear();
    // 20 bytes per entry: five values of 4 bytes, in the order write puts them.
    const quint32 n = r.count(20, 1u << 20);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        const int feed = r.i32();
        const int guide = r.i32();
        Entry e;
        e.clamp = r.i32();
        e.alimType = r.i32();
        e.alim = r.i32();
        m_setup.insert(Key(feed, guide), e);
    }
    // No partial set-up survives a failed read; the earlier one is gone as well, cleared at the
    // start.
    if (!r.ok())
        m_setup.clear();
    return r.ok();
}
