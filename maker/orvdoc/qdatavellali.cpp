/*
 * Looks up and streams two gradient maps; write and read must take them in the same order, as no
 * tag tells them apart.
 */
#include "qdatavellali.h"

#include "qdatavellgradientio.h"

QDataVellAliGradient *QDataVellAli::refVellMap(int id)
{
    // find adds no entry for an unknown id, unlike the operator[] in addVellMap.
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
    writeVellGradients(w, m_map);
    writeVellGradients(w, m_shp);
}

bool QDataVellAli::read(QOrvDocReader &r)
{
    m_map = readVellGradients<QDataVellAliGradient>(r);
    m_shp = readVellGradients<QDataVellAliGradient>(r);
    return r.ok();
}
