/*
 * Keeps an attribute mask and an option mask per step in two maps. A mask that becomes zero is
 * removed, so that reset steps compare equal to untouched ones.
 */
#include "qprojectstepinfo.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

void QProjectStepInfo::setStepAttrib(int step, uint attrib)
{
    if (attrib)
        m_attrib.insert(step, attrib);
    else
        m_attrib.remove(step);
}

void QProjectStepInfo::setStepOption(int step, int option, bool on)
{
    uint v = m_options.value(step, 0);
    // Options wrap at 32: option 33 shares its bit with option 1.
    const uint bit = 1u << (option & 31);
    v = on ? (v | bit) : (v & ~bit);
    if (v)
        m_options.insert(step, v);
    else
        m_options.remove(step);
}

void QProjectStepInfo::write(QOrvDocWriter &w) const
{
    w.intMap(m_attrib);
    w.intMap(m_options);
}

bool QProjectStepInfo::read(QOrvDocReader &r)
{
    m_attrib = r.intMap<uint>(1u << 24);
    m_options = r.intMap<uint>(1u << 24);
    return r.ok();
}
