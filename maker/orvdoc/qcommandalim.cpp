/*
 * Keeps a two-level map, feed to feeder to status and three values, and saves and restores it with
 * the command's marks and options. Feeders come into being through addAlim or read; the setters
 * change only a feeder already there, and the getters answer false or 0 for one that is not. write
 * and read must go through the same fields in the same order.
 */
#include "qcommandalim.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

namespace {
constexpr quint32 kMaxAlimEntries = 4096;
}

bool QCommandAlim::operator==(const QCommandAlim &o) const
{
    return userFlag == o.userFlag && change == o.change && flags == o.flags && m_feeds == o.m_feeds
           && m_options == o.m_options;
}

bool QCommandAlim::hasAlim(int feed, int feeder) const
{
    auto it = m_feeds.constFind(feed);
    return it != m_feeds.cend() && it->contains(feeder);
}

void QCommandAlim::addAlim(int feed, int feeder, int v1, int v2, int v3)
{
    Feeder f;
    f.v[0] = v1;
    f.v[1] = v2;
    f.v[2] = v3;
    m_feeds[feed].insert(feeder, f);
}

void QCommandAlim::removeAlim(int feed, int feeder)
{
    auto it = m_feeds.find(feed);
    if (it == m_feeds.end())
        return;
    // A feed left without feeders goes too; otherwise listCad would still name it and operator==
    // would tell this command from one that never had it.
    it->remove(feeder);
    if (it->isEmpty())
        m_feeds.erase(it);
}

bool QCommandAlim::isStatusWork(int feed, int feeder) const
{
    return hasAlim(feed, feeder) && m_feeds.value(feed).value(feeder).work;
}

bool QCommandAlim::isStatusRelax(int feed, int feeder) const
{
    // An absent feeder is neither relaxed nor at work, so this is not the plain opposite of
    // isStatusWork.
    return hasAlim(feed, feeder) && !m_feeds.value(feed).value(feeder).work;
}

void QCommandAlim::setStatusWork(int feed, int feeder)
{
    if (hasAlim(feed, feeder))
        m_feeds[feed][feeder].work = true;
}

void QCommandAlim::setStatusRelax(int feed, int feeder)
{
    // Without this check, operator[] would create the missing feeder.
    if (hasAlim(feed, feeder))
        m_feeds[feed][feeder].work = false;
}

void QCommandAlim::setValues(int feed, int feeder, int v1, int v2, int v3)
{
    if (!hasAlim(feed, feeder))
        return;
    Feeder &f = m_feeds[feed][feeder];
    f.v[0] = v1;
    f.v[1] = v2;
    f.v[2] = v3;
}

int QCommandAlim::value(int feed, int feeder, int i) const
{
    return hasAlim(feed, feeder) ? m_feeds.value(feed).value(feeder).v[i] : 0;
}

bool QCommandAlim::isAlimAllRelax() const
{
    for (const auto &feeders : m_feeds)
        for (const Feeder &f : feeders)
            if (f.work)
                return false;
    // Also true with no feeders at all.
    return true;
}

bool QCommandAlim::hasAlimAtWork() const
{
    return !isAlimAllRelax();
}

void QCommandAlim::write(QOrvDocWriter &w) const
{
    w.i32(userFlag);
    w.i32(change);
    w.u32(flags);
    w.u32(quint32(m_feeds.size()));
    for (auto it = m_feeds.cbegin(); it != m_feeds.cend(); ++it) {
        w.i32(it.key());
        w.u32(quint32(it->size()));
        for (auto f = it->cbegin(); f != it->cend(); ++f) {
            w.i32(f.key());
            w.boolean(f->work);
            for (int v : f->v)
                w.i32(v);
        }
    }
    w.intMap(m_options);
}

bool QCommandAlim::read(QOrvDocReader &r)
{
    userFlag = r.i32();
    change = r.i32();
    flags = r.u32();
    m_feeds.clear();
    m_options.clear();
    const quint32 nf = r.count(8, kMaxAlimEntries);
    for (quint32 i = 0; i < nf && r.ok(); ++i) {
        const int feed = r.i32();
        // 17 is the size of one feeder as written: 4 for its number, 1 for the status, 3 * 4 for
        // the values.
        const quint32 ng = r.count(17, kMaxAlimEntries);
        QMap<int, Feeder> &feeders = m_feeds[feed];
        for (quint32 j = 0; j < ng && r.ok(); ++j) {
            const int g = r.i32();
            Feeder f;
            f.work = r.boolean();
            for (int &v : f.v)
                v = r.i32();
            feeders.insert(g, f);
        }
    }
    m_options = r.intMap<int>(kMaxAlimEntries);
    // On false the command may be partly filled, its former content already gone.
    return r.ok();
}
