/*
 * Keeps a text of modules for each range and saves the mode, a count and the ranges with their
 * texts.
 */
#include "qmodulemglassociation.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

void QModuleMglAssociation::setModulesAssociated(const Range &range, const QString &modules)
{
    // Changes existing ranges only; addModuleAssoc creates new ones.
    if (m_ranges.contains(range))
        m_ranges[range] = modules;
}

QStringList QModuleMglAssociation::listModulesAssociated() const
{
    QStringList out;
    // Texts are compared whole: "a", "", "b", "a" gives "a", "b".
    for (const QString &m : m_ranges)
        if (!m.isEmpty() && !out.contains(m))
            out.append(m);
    return out;
}

void QModuleMglAssociation::write(QOrvDocWriter &w) const
{
    w.i32(mode);
    w.u32(quint32(m_ranges.size()));
    for (auto it = m_ranges.cbegin(); it != m_ranges.cend(); ++it) {
        w.i32(it.key().first);
        w.i32(it.key().second);
        w.string(it.value());
    }
}

bool QModuleMglAssociation::read(QOrvDocReader &r)
{
    m_ranges.clear();
    mode = r.i32();
    const quint32 n = r.count(12, 1u << 20);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        const int a = r.i32();
        const int b = r.i32();
        m_ranges.insert(Range(a, b), r.string(4096));
    }
    // Clears the ranges only; mode keeps what was read.
    if (!r.ok())
        m_ranges.clear();
    return r.ok();
}
