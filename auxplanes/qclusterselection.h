#pragma once
// The range of clusters a user selects in the scheme or skeleton column, with
// the left button (Ctrl grows it a cluster at a time, Shift stretches it), to
// lay a new item over it. Clusters count from 1 at the bottom.

#include <QPair>
#include <Qt>

class QClusterSelection
{
public:
    bool isSelecting() const { return m_nState == 1; }
    int state() const { return m_nState; }
    int low() const { return m_nLow; }
    int high() const { return m_nHigh; }
    bool hasRange() const { return m_nLow != -1 && m_nHigh != -1; }

    void clear();
    // A first cluster the column accepted: selecting from it.
    void start(int cluster);
    // A further left press while selecting.
    void press(int cluster, Qt::KeyboardModifiers modifiers);
    // Puts the bounds in order and gives the range's top and bottom drawing
    // lines (counted from the top) out of count clusters of lpc lines;
    // (-1, -1) when there is no range.
    QPair<int, int> settle(int count, int lpc);

private:
    int m_nState = 0;
    int m_nLow = -1;
    int m_nHigh = -1;
};
