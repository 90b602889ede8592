#pragma once
// The yarn guides a feed holds on its two panels during loading or take-down.
#include "orvdocglobal.h"

class ORVDOC_EXPORT QCadGuiCfg
{
public:
    bool operator==(const QCadGuiCfg &o) const { return m_panel[0] == o.m_panel[0] && m_panel[1] == o.m_panel[1]; }
    bool operator!=(const QCadGuiCfg &o) const { return !(*this == o); }

    // panel 1 or 2; guide 0 = none
    bool hasGuiPanel(int panel) const { return getGuiPanel(panel) != 0; }
    int getGuiPanel(int panel) const { return panel == 1 || panel == 2 ? m_panel[panel - 1] : 0; }
    void setGuiPanel(int panel, int guide)
    {
        if (panel == 1 || panel == 2)
            m_panel[panel - 1] = guide;
    }

private:
    int m_panel[2] = {0, 0};
};
