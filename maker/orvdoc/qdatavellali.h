/*
 * Holds two separate id-to-gradient maps, so the same id may stand in both. The ref methods only
 * look up, the add methods create, and write and read carry both maps.
 */
#pragma once
// VellMap and VellShape data of a project: one gradient per colour id.
#include "orvdocglobal.h"

#include <QList>
#include <QMap>

#include "qdatavellaligradient.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QDataVellAli
{
public:
    bool operator==(const QDataVellAli &o) const { return m_map == o.m_map && m_shp == o.m_shp; }
    bool operator!=(const QDataVellAli &o) const { return !(*this == o); }

    QList<int> listVellMap() const { return m_map.keys(); }
    QDataVellAliGradient *refVellMap(int id);
    // An existing gradient comes back unchanged; a new id gets the defaults, neutral from 0 to
    // 100.
    QDataVellAliGradient *addVellMap(int id) { return &m_map[id]; }
    QList<int> listVellShp() const { return m_shp.keys(); }
    QDataVellAliGradient *refVellShp(int id);
    QDataVellAliGradient *addVellShp(int id) { return &m_shp[id]; }
    void clear() { m_map.clear(); m_shp.clear(); }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    QMap<int, QDataVellAliGradient> m_map;
    QMap<int, QDataVellAliGradient> m_shp;
};
