#include "qdatavellknit.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

QDataVellKnitGradient *QDataVellKnit::refVellKnit(int id)
{
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : &it.value();
}

void QDataVellKnit::write(QOrvDocWriter &w) const
{
    w.u32(quint32(m_items.size()));
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        w.i32(it.key());
        w.u32(it->flags);
        w.i32(it->start);
        w.i32(it->end);
    }
}

bool QDataVellKnit::read(QOrvDocReader &r)
{
    m_items.clear();
    const quint32 n = r.count(16, 1u << 16);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        QDataVellKnitGradient &g = m_items[r.i32()];
        g.flags = r.u32();
        g.start = r.i32();
        g.end = r.i32();
    }
    if (!r.ok())
        m_items.clear();
    return r.ok();
}
