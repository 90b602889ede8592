#pragma once
// The revision of a side column's model as its paints see it: a copy of the
// model as last seen, compared with the model at each paint. The compare
// walks the items without building anything, so a paint that finds the
// model as it was costs no more than that walk; the copy is taken again
// only after a change. The paint key carries the revision instead of every
// item, and whatever is laid out from the model (the step ruler) is laid
// out again only when the revision moves.

#include <QtGlobal>

template <class Model>
class QSideColumnRevision
{
public:
    // The revision of model; it moves whenever the model differs from the
    // one seen last (also when another model is given). -1 for none.
    qint64 of(const Model *model)
    {
        if (!model)
            return -1;
        if (model != m_pSeen || !(m_copy == *model)) {
            m_copy = *model;
            m_pSeen = model;
            ++m_nRevision;
        }
        return m_nRevision;
    }

private:
    Model m_copy;
    const Model *m_pSeen = nullptr;
    qint64 m_nRevision = 0;
};
