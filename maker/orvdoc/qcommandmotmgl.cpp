/*
 * Compares, saves and loads one command record: three plain numbers, the quota map, then the
 * offset and option maps. write and read must keep the same field order, since nothing in the
 * record names its fields.
 */
#include "qcommandmotmgl.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

namespace {
constexpr quint32 kMaxMotMglEntries = 4096;
} // namespace

bool QCommandMotMgl::operator==(const QCommandMotMgl &o) const
{
    return userFlag == o.userFlag && change == o.change && flags == o.flags && m_quota == o.m_quota
           && m_offset == o.m_offset && m_options == o.m_options;
}

void QCommandMotMgl::write(QOrvDocWriter &w) const
{
    w.i32(userFlag);
    w.i32(change);
    w.u32(flags);
    w.u32(quint32(m_quota.size()));
    for (auto it = m_quota.cbegin(); it != m_quota.cend(); ++it) {
        w.i32(it.key());
        w.i32(it->first);
        w.i32(it->second);
    }
    w.intMap(m_offset);
    w.intMap(m_options);
}

bool QCommandMotMgl::read(QOrvDocReader &r)
{
    userFlag = r.i32();
    change = r.i32();
    flags = r.u32();
    m_quota.clear();
    const quint32 n = r.count(12, kMaxMotMglEntries);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        const int feed = r.i32();
        // Read into a variable first: C++ doesn't fix the order in which arguments are evaluated,
        // so two reads inside qMakePair could swap the quotas.
        const int ini = r.i32();
        m_quota.insert(feed, qMakePair(ini, r.i32()));
    }
    m_offset = r.intMap<int>(kMaxMotMglEntries);
    m_options = r.intMap<int>(kMaxMotMglEntries);
    return r.ok();
}
