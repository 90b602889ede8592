/*
 * Keeps two parallel lists, the association index and the colour of each step, and a map from
 * association index to its stitch modules. Edits change both lists together so that one position
 * means the same step in each. The map is independent of them: clearing steps leaves the
 * associations in place, and a step may carry an index that has no entry in the map.
 */
#include "qstepassociations.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

bool QStepAssociations::operator==(const QStepAssociations &o) const
{
    return m_index == o.m_index && m_rgb == o.m_rgb && m_modules == o.m_modules;
}

void QStepAssociations::setStepsAssociation(const QList<int> &index, const QList<QRgb> &rgb)
{
    // Both lists are cut to the limit first, so the padding below cannot take either past it.
    m_index = index.mid(0, maxSteps());
    m_rgb = rgb.mid(0, maxSteps());
    while (m_rgb.size() < m_index.size())
        m_rgb.append(0);
    while (m_index.size() < m_rgb.size())
        m_index.append(0);
}

void QStepAssociations::initStepsAssociation(int steps)
{
    steps = qBound(0, steps, maxSteps());
    m_index = QList<int>(steps, 0);
    m_rgb = QList<QRgb>(steps, 0);
}

QList<QStepAssociations::Range> QStepAssociations::listStepsAssociationRanges() const
{
    QList<int> m;
    QList<QRgb> c;
    // The modules and colours are gathered and thrown away; only the ranges are wanted here.
    return listStepsAssociationRanges(m, c);
}

QList<QStepAssociations::Range> QStepAssociations::listStepsAssociationRanges(QList<int> &modules,
                                                                              QList<QRgb> &colours) const
{
    modules.clear();
    colours.clear();
    QList<Range> out;
    int i = 0;
    while (i < m_index.size()) {
        const int idx = m_index[i];
        if (idx == 0) {
            ++i;
            continue;
        }
        int j = i;
        // A run ends where the index changes, even without a gap: 0 1 1 2 0 gives (1, 2) and (3,
        // 3).
        while (j + 1 < m_index.size() && m_index[j + 1] == idx)
            ++j;
        out.append(Range(i, j));
        modules.append(idx);
        // The colour of the run's first step stands for the whole run; colour changes inside it do
        // not split it.
        colours.append(m_rgb.value(i));
        i = j + 1;
    }
    return out;
}

QList<int> QStepAssociations::listStepsAssociationInRange(int first, int last) const
{
    QList<int> out;
    // Steps outside the list are skipped, so the result may be shorter than the range asked for,
    // and with a negative first its first entry belongs to step 0.
    for (int s = qMax(0, first); s <= last && s < m_index.size(); ++s)
        out.append(m_index[s]);
    return out;
}

QList<QRgb> QStepAssociations::listStepsRgbAssociationInRange(int first, int last) const
{
    QList<QRgb> out;
    for (int s = qMax(0, first); s <= last && s < m_rgb.size(); ++s)
        out.append(m_rgb[s]);
    return out;
}

void QStepAssociations::clearStepRangeAssociation(int first, int last)
{
    for (int s = qMax(0, first); s <= last && s < m_index.size(); ++s) {
        m_index[s] = 0;
        m_rgb[s] = 0;
    }
}

void QStepAssociations::setStepRangeAssociation(int first, int last, int index, QRgb colour)
{
    first = qMax(0, first);
    // Clipping comes before the test, so a range wholly outside the limits becomes empty and is
    // dropped.
    last = qMin(last, maxSteps() - 1);
    if (last < first)
        return;
    // Steps between the old end and the new range get index 0, no association.
    while (m_index.size() <= last) {
        m_index.append(0);
        m_rgb.append(0);
    }
    for (int s = first; s <= last; ++s) {
        m_index[s] = index;
        m_rgb[s] = colour;
    }
}

void QStepAssociations::insertStepAssociation(int start, int count, int index, QRgb colour)
{
    // An insertion that would pass the limit is refused as a whole, not cut short.
    if (count <= 0 || start < 0 || m_index.size() + count > maxSteps())
        return;
    // A start past the end appends, without filling the gap.
    start = qMin<int>(start, m_index.size());
    for (int i = 0; i < count; ++i) {
        m_index.insert(start, index);
        m_rgb.insert(start, colour);
    }
}

void QStepAssociations::removeStepAssociation(int start, int count)
{
    if (start < 0 || start >= m_index.size() || count <= 0)
        return;
    // Cut to what is left after start, so removing 5 steps from position 8 of 10 takes 2.
    count = qMin<int>(count, m_index.size() - start);
    m_index.remove(start, count);
    m_rgb.remove(start, count);
}

QModuleMglAssociation *QStepAssociations::refModuleMglAssociation(int index)
{
    // The pointer aims into the map and is good only until that entry is removed.
    auto it = m_modules.find(index);
    return it == m_modules.end() ? nullptr : &it.value();
}

QModuleMglAssociation *QStepAssociations::addModuleMglAssociation(int index)
{
    m_modules.insert(index, QModuleMglAssociation());
    return &m_modules[index];
}

void QStepAssociations::inserModuleMglAssociation(int index, QModuleMglAssociation *assoc)
{
    if (!assoc)
        return;
    // The map keeps its own value and the object passed in is deleted at once, so it must come
    // from new and must not be used by the caller afterwards.
    m_modules.insert(index, *assoc);
    delete assoc;
}

void QStepAssociations::clearAssociations()
{
    m_index.clear();
    m_rgb.clear();
    m_modules.clear();
}

void QStepAssociations::writeAssociations(QOrvDocWriter &w) const
{
    w.u32(quint32(m_index.size()));
    for (int i = 0; i < m_index.size(); ++i) {
        // Index and colour alternate step by step, which gives the 8 bytes per step that
        // readAssociations expects.
        w.i32(m_index[i]);
        w.u32(m_rgb.value(i));
    }
    w.u32(quint32(m_modules.size()));
    for (auto it = m_modules.cbegin(); it != m_modules.cend(); ++it) {
        w.i32(it.key());
        it->write(w);
    }
}

bool QStepAssociations::readAssociations(QOrvDocReader &r)
{
    clearAssociations();
    const quint32 n = r.count(8, quint32(maxSteps()));
    m_index.reserve(n);
    m_rgb.reserve(n);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        m_index.append(r.i32());
        m_rgb.append(r.u32());
    }
    const quint32 nm = r.count(12, 1u << 16);
    for (quint32 i = 0; i < nm && r.ok(); ++i) {
        const int idx = r.i32();
        QModuleMglAssociation a;
        // An association is stored only once it has been read completely.
        if (a.read(r))
            m_modules.insert(idx, a);
    }
    // On failure nothing is kept, not even the steps read before it.
    if (!r.ok())
        clearAssociations();
    return r.ok();
}
