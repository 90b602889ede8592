#include "qprojectstepinfo.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

namespace {
void writeMap(QOrvDocWriter &w, const QMap<int, uint> &m)
{
    w.u32(quint32(m.size()));
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        w.i32(it.key());
        w.u32(it.value());
    }
}

QMap<int, uint> readMap(QOrvDocReader &r)
{
    QMap<int, uint> m;
    const quint32 n = r.count(8, 1u << 24);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        const int k = r.i32();
        m.insert(k, r.u32());
    }
    return r.ok() ? m : QMap<int, uint>();
}
} // namespace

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
    const uint bit = 1u << (option & 31);
    v = on ? (v | bit) : (v & ~bit);
    if (v)
        m_options.insert(step, v);
    else
        m_options.remove(step);
}

void QProjectStepInfo::write(QOrvDocWriter &w) const
{
    writeMap(w, m_attrib);
    writeMap(w, m_options);
}

bool QProjectStepInfo::read(QOrvDocReader &r)
{
    m_attrib = readMap(r);
    m_options = readMap(r);
    return r.ok();
}
