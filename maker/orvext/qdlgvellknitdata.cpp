/*
 * Ties the gradient table to the project's QDataVellKnit, which keeps one gradient per colour. The
 * base class gathers rows through storedColours and readStored during load and passes them all to
 * writeStored on OK. Without a document or project the store counts as empty, so the table shows
 * just the image's colours and OK writes nothing.
 */
#include "qdlgvellknitdata.h"

#include "qorvandodoc.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"

QDlgVellKnitData::QDlgVellKnitData(QOrvandoDoc *doc, QProjectImage *image, int plane, QWidget *parent)
    : QDlgVellGradients(doc, image, plane, parent)
{
    setObjectName(QStringLiteral("QDlgVellKnitData"));
    setWindowTitle(tr("Assegna colori VellKnit"));
    // Called here because load needs this class's overrides, which the base constructor cannot
    // reach.
    load();
}

bool QDlgVellKnitData::readStored(int colour, Row &row) const
{
    QProjectDoc *project = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    const QDataVellKnitGradient *g = project ? project->refDataVellKnit()->refVellKnit(colour) : nullptr;
    // On false the row is untouched and keeps the defaults load gave it.
    if (!g)
        return false;
    row.neutral = g->flags & QDataVellKnitGradient::Neutral;
    row.horizontal = g->flags & QDataVellKnitGradient::Horizontal;
    row.start = g->start;
    row.end = g->end;
    return true;
}

QList<int> QDlgVellKnitData::storedColours() const
{
    QProjectDoc *project = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    return project ? project->refDataVellKnit()->listVellKnit() : QList<int>();
}

void QDlgVellKnitData::writeStored(const QList<Row> &rows)
{
    QProjectDoc *project = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!project)
        return;
    for (const Row &r : rows) {
        QDataVellKnitGradient *g = project->refDataVellKnit()->addVellKnit(r.colour);
        // Both boxes on set both bits, both off give 0; an entry's earlier flags are replaced.
        g->flags = (r.neutral ? uint(QDataVellKnitGradient::Neutral) : 0u) | (r.horizontal ? uint(QDataVellKnitGradient::Horizontal) : 0u);
        g->start = r.start;
        g->end = r.end;
    }
}

int QDlgVellKnitData::exec()
{
    return QOrvExtTestHook<QDlgVellKnitData>::exec(this);
}

void QDlgVellKnitData::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgVellKnitData>::set(std::move(hook));
}
