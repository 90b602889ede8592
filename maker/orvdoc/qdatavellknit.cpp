/*
 * Looks up gradients by id and streams the whole map; read replaces earlier entries, with an empty
 * map on failure.
 */
#include "qdatavellknit.h"

#include "qdatavellgradientio.h"

QDataVellKnitGradient *QDataVellKnit::refVellKnit(int id)
{
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : &it.value();
}

void QDataVellKnit::write(QOrvDocWriter &w) const
{
    writeVellGradients(w, m_items);
}

bool QDataVellKnit::read(QOrvDocReader &r)
{
    m_items = readVellGradients<QDataVellKnitGradient>(r);
    return r.ok();
}
