#include "qclusterselection.h"

#include <QtGlobal>

void QClusterSelection::clear()
{
    m_nState = 0;
    m_nLow = -1;
    m_nHigh = -1;
}

void QClusterSelection::start(int cluster)
{
    m_nState = 1;
    m_nLow = cluster;
    m_nHigh = cluster;
}

void QClusterSelection::press(int cluster, Qt::KeyboardModifiers modifiers)
{
    if (m_nState != 1) {
        clear();
        return;
    }
    if (modifiers & Qt::ControlModifier) {
        // A neighbour of either end grows the range by one; a press away
        // from it starts a new one; a press inside it drops it.
        if (qAbs(cluster - m_nHigh) <= 1)
            m_nHigh = cluster;
        else if (qAbs(cluster - m_nLow) <= 1)
            m_nLow = cluster;
        else if (cluster < m_nLow || cluster > m_nHigh)
            m_nLow = m_nHigh = cluster;
        else
            clear();
    } else if (modifiers & Qt::ShiftModifier) {
        if (cluster < m_nLow)
            m_nLow = cluster;
        else if (cluster > m_nHigh)
            m_nHigh = cluster;
    } else {
        clear();
    }
}

QPair<int, int> QClusterSelection::settle(int count, int lpc)
{
    if (!hasRange()) {
        m_nLow = m_nHigh = -1;
        return qMakePair(-1, -1);
    }
    if (m_nLow > m_nHigh)
        qSwap(m_nLow, m_nHigh);
    return qMakePair((count - m_nHigh) * lpc, (count - m_nLow + 1) * lpc - 1);
}
