/*
 * Keeps one id-to-gradient map, edited through pointers into it and saved and loaded as a whole.
 */
#pragma once
// VellKnit data of a project: one gradient per VellKnit colour id.
#include "orvdocglobal.h"

#include <QList>
#include <QMap>

#include "qdatavellknitgradient.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QDataVellKnit
{
public:
    bool operator==(const QDataVellKnit &o) const { return m_items == o.m_items; }
    bool operator!=(const QDataVellKnit &o) const { return !(*this == o); }

    QList<int> listVellKnit() const { return m_items.keys(); }
    QDataVellKnitGradient *refVellKnit(int id);
    // Returns the existing gradient unchanged or inserts a default one. The pointer ends with its
    // entry, at removeVellKnit, clear or read.
    QDataVellKnitGradient *addVellKnit(int id) { return &m_items[id]; }
    void removeVellKnit(int id) { m_items.remove(id); }
    void clear() { m_items.clear(); }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    QMap<int, QDataVellKnitGradient> m_items;
};
