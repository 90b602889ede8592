/*
 * Finds yarn groups by id and names hook positions. A text stored for a position wins over the
 * built-in translated name, even when it is empty; a position with neither gives an empty string.
 */
#include "qmacyarns.h"

QMacYarnGroup *QMacYarns::refYarnGroup(int id)
{
    auto it = m_groups.find(id);
    return it == m_groups.end() ? nullptr : &it.value();
}

const QMacYarnGroup *QMacYarns::refYarnGroup(int id) const
{
    auto it = m_groups.constFind(id);
    return it == m_groups.constEnd() ? nullptr : &it.value();
}

QString QMacYarns::getStringYarnPos(int pos) const
{
    auto it = m_posTexts.constFind(pos);
    if (it != m_posTexts.constEnd())
        return it.value();
    switch (pos) {
    case eYarnPosUp: return tr("Alto");
    case eYarnPosMiddle: return tr("Centro");
    case eYarnPosDown: return tr("Basso");
    default: return QString();
    }
}

void QMacYarns::clear()
{
    m_groups.clear();
    m_posTexts.clear();
    m_nGuides = 0;
}
