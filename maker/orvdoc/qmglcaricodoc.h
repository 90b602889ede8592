#pragma once
// The loading of a project: its steps (below the drawing) and the machine
// values it was set up for.
#include "orvdocglobal.h"

#include "qmachineinfo.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QMglCaricoDoc
{
public:
    bool operator==(const QMglCaricoDoc &o) const
    {
        return machineInfo == o.machineInfo && m_carico == o.m_carico && m_cadCarico == o.m_cadCarico;
    }
    bool operator!=(const QMglCaricoDoc &o) const { return !(*this == o); }

    QMachineInfo machineInfo;   // rewritten by a new size

    int getCarico() const { return m_carico; }      // loading steps
    void setCarico(int steps) { m_carico = steps < 0 ? 0 : steps; }
    int getCadCarico() const { return m_cadCarico; } // loading feed
    void setCadCarico(int feed) { m_cadCarico = feed; }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    int m_carico = 0;
    int m_cadCarico = 0;
};
