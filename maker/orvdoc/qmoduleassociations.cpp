/*
 * Saves the map as a count followed by index and text pairs, and rebuilds it from them.
 */
#include "qmoduleassociations.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

void QModuleAssociations::setModuleAssoc(int paletteIndex, const QString &module)
{
    // An empty text removes the entry, so the index also leaves listAssoc.
    if (module.isEmpty())
        m_assoc.remove(paletteIndex);
    else
        m_assoc.insert(paletteIndex, module);
}

void QModuleAssociations::write(QOrvDocWriter &w) const
{
    w.u32(quint32(m_assoc.size()));
    for (auto it = m_assoc.cbegin(); it != m_assoc.cend(); ++it) {
        w.i32(it.key());
        w.string(it.value());
    }
}

bool QModuleAssociations::read(QOrvDocReader &r)
{
    m_assoc.clear();
    const quint32 n = r.count(8, 256);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        const int k = r.intIn(0, 255);
        m_assoc.insert(k, r.string(4096));
    }
    // Pairs read before the failure are dropped too.
    if (!r.ok())
        m_assoc.clear();
    return r.ok();
}
