/*
 * Keeps yarn groups by id, hook position texts and a guide count that is set separately, not
 * derived from the groups.
 */
#pragma once
// The machine's yarn guides: groups and hook positions.

#include "orvmacglobal.h"
#include "qmacyarngroup.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

class ORVMAC_EXPORT QMacYarns
{
    Q_DECLARE_TR_FUNCTIONS(QMacYarns)

public:
    enum enYarnPos { eYarnPosNone = 0, eYarnPosUp = 1, eYarnPosMiddle = 2, eYarnPosDown = 3 };

    // Points into the map, so it must not be used after clear(); null for an unknown id.
    QMacYarnGroup *refYarnGroup(int id);
    const QMacYarnGroup *refYarnGroup(int id) const;
    QList<int> listYarnGroups() const { return m_groups.keys(); }
    QString getStringYarnPos(int pos) const;
    int countGuides() const { return m_nGuides; }

    void clear();
    // A group with an id already present replaces the earlier one.
    void addGroup(const QMacYarnGroup &group) { m_groups.insert(group.m_nId, group); }
    void setPositionText(int pos, const QString &text) { m_posTexts.insert(pos, text); }
    void setCountGuides(int n) { m_nGuides = n; }

private:
    QMap<int, QMacYarnGroup> m_groups;
    QMap<int, QString> m_posTexts;
    int m_nGuides = 0;
};
