#pragma once
// The feeder (accessory) set-up: per feeder strip id, the feeders mounted on
// each feed (a bit mask, bit n-1 = feeder n) and the three default values of
// each feeder.
#include "orvdocglobal.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectSetup
{
public:
    // Strip ids of the feeder kinds.
    enum enAlimIdent { AlimVScs = 1, AlimVMap = 5, AlimUltr = 6, AlimVShp = 8, AlimElan = 9 };

    bool operator==(const QProjectSetup &o) const { return m_masks == o.m_masks && m_defaults == o.m_defaults; }
    bool operator!=(const QProjectSetup &o) const { return !(*this == o); }

    void clear();
    // True when some feed has a feeder of the kind.
    bool hasAlimSetup(int ident) const;
    uint getAlimSetup(int ident, int feed) const { return m_masks.value(Key(ident, feed), 0); }
    void setAlimSetup(int ident, int feed, uint mask);
    // Three defaults of feeder number `feeder` (from 1); zeros when unset.
    QVector<int> getAlimDefValues(int ident, int feeder) const;
    void setAlimDefValues(int ident, int feeder, int v1, int v2, int v3);
    QList<int> listAlimIdents() const;

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    typedef QPair<int, int> Key;
    QMap<Key, uint> m_masks;          // (ident, feed) -> feeders
    QMap<Key, QVector<int>> m_defaults; // (ident, feeder) -> 3 values
};
