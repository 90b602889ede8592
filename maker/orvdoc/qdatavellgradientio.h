#pragma once
// File records of the VellKnit and VellAli gradient maps: u32 n, n x (i32 id,
// u32 flags, i32 start, i32 end).
#include <QMap>

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

template <typename Gradient>
void writeVellGradients(QOrvDocWriter &w, const QMap<int, Gradient> &m)
{
    w.u32(quint32(m.size()));
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        w.i32(it.key());
        w.u32(it->flags);
        w.i32(it->start);
        w.i32(it->end);
    }
}

template <typename Gradient>
QMap<int, Gradient> readVellGradients(QOrvDocReader &r)
{
    QMap<int, Gradient> m;
    const quint32 n = r.count(16, 1u << 16);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        Gradient &g = m[r.i32()];
        g.flags = r.u32();
        g.start = r.i32();
        g.end = r.i32();
    }
    return r.ok() ? m : QMap<int, Gradient>();
}
