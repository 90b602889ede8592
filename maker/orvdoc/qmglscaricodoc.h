#pragma once
// The take-down of a project: its steps (above the drawing), its feed and
// the machine values it was set up for.
#include "orvdocglobal.h"

#include "qmachineinfo.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QMglScaricoDoc
{
public:
    bool operator==(const QMglScaricoDoc &o) const
    {
        return machineInfo == o.machineInfo && m_scarico == o.m_scarico && m_cadScarico == o.m_cadScarico;
    }
    bool operator!=(const QMglScaricoDoc &o) const { return !(*this == o); }

    QMachineInfo machineInfo;   // rewritten by a new size

    int getScarico() const { return m_scarico; }      // take-down steps; 0 = not set up
    void setScarico(int steps) { m_scarico = steps < 0 ? 0 : steps; }
    int getCadScarico() const { return m_cadScarico; } // take-down feed
    void setCadScarico(int feed) { m_cadScarico = feed; }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    int m_scarico = 0;
    int m_cadScarico = 0;
};
