#pragma once
// A group of yarn guides of the machine.

#include "orvmacglobal.h"

#include <QString>
#include <QVector>

class ORVMAC_EXPORT QMacYarnGroup
{
public:
    bool hasGuide(int guide) const { return m_vGuides.contains(guide); }
    bool contains(int guide) const { return hasGuide(guide); }

    int m_nId = 0;
    QString m_strName;
    QVector<int> m_vGuides;
};
