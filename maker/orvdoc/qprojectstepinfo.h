#pragma once
// Per-step attributes and options of a project.
#include "orvdocglobal.h"

#include <QMap>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectStepInfo
{
public:
    // Any of these forbids the step commands 0, 2 and 6 on the step.
    enum { AttribNoStepCommand = 0x3004 };

    bool operator==(const QProjectStepInfo &o) const { return m_attrib == o.m_attrib && m_options == o.m_options; }
    bool operator!=(const QProjectStepInfo &o) const { return !(*this == o); }

    void clear() { m_attrib.clear(); m_options.clear(); }
    uint getStepAttrib(int step) const { return m_attrib.value(step, 0); }
    void setStepAttrib(int step, uint attrib);
    // Option 1 forbids a stitch-motor strip on the step.
    bool hasStepOption(int step, int option) const { return m_options.value(step, 0) & (1u << (option & 31)); }
    void setStepOption(int step, int option, bool on);

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    QMap<int, uint> m_attrib;
    QMap<int, uint> m_options;
};
