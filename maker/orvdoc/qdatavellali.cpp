#include "qdatavellali.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

namespace {
void writeMap(QOrvDocWriter &w, const QMap<int, QDataVellAliGradient> &m)
{
    w.u32(quint32(m.size()));
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        w.i32(it.key());
        w.u32(it->flags);
        w.i32(it->start);
        w.i32(it->end);
    }
}

QMap<int, QDataVellAliGradient> readMap(QOrvDocReader &r)
{
    QMap<int, QDataVellAliGradient> m;
    const quint32 n = r.count(16, 1u << 16);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        QDataVellAliGradient &g = m[r.i32()];
        g.flags = r.u32();
        g.start = r.i32();
        g.end = r.i32();
    }
    return r.ok() ? m : QMap<int, QDataVellAliGradient>();
}
} // namespace

QDataVellAliGradient *QDataVellAli::refVellMap(int id)
{
    auto it = m_map.find(id);
    return it == m_map.end() ? nullptr : &it.value();
}

QDataVellAliGradient *QDataVellAli::refVellShp(int id)
{
    auto it = m_shp.find(id);
    return it == m_shp.end() ? nullptr : &it.value();
}

void QDataVellAli::write(QOrvDocWriter &w) const
{
    writeMap(w, m_map);
    writeMap(w, m_shp);
}

bool QDataVellAli::read(QOrvDocReader &r)
{
    m_map = readMap(r);
    m_shp = readMap(r);
    return r.ok();
}
