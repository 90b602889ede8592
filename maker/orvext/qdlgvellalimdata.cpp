/*
 * Ties the gradient table to the project's QDataVellAli, where plane 3 uses the VellShp entries
 * and any other plane value the VellMap ones. The base class reads through storedColours and
 * readStored while loading, and writes through writeStored on OK.
 */
#include "qdlgvellalimdata.h"

#include "qorvandodoc.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"

QDlgVellAlimData::QDlgVellAlimData(QOrvandoDoc *doc, QProjectImage *image, int plane, QWidget *parent)
    : QDlgVellGradients(doc, image, plane, parent)
{
    setObjectName(QStringLiteral("QDlgVellAlimData"));
    setWindowTitle(plane == 3 ? tr("Assegna colori VellShape") : tr("Assegna colori VellMap"));
    // load calls this class's overrides, which are not yet in force while the base constructor
    // runs.
    load();
}

// Gives null without a document or project, so callers check the result. With add off it only
// looks the colour up.
QDataVellAliGradient *QDlgVellAlimData::stored(int colour, bool add) const
{
    QProjectDoc *project = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!project)
        return nullptr;
    QDataVellAli *data = project->refDataVellAli();
    if (m_nPlane == 3)
        return add ? data->addVellShp(colour) : data->refVellShp(colour);
    return add ? data->addVellMap(colour) : data->refVellMap(colour);
}

bool QDlgVellAlimData::readStored(int colour, Row &row) const
{
    const QDataVellAliGradient *g = stored(colour, false);
    if (!g)
        return false;
    row.neutral = g->flags & QDataVellAliGradient::Neutral;
    row.horizontal = g->flags & QDataVellAliGradient::Horizontal;
    row.start = g->start;
    row.end = g->end;
    return true;
}

QList<int> QDlgVellAlimData::storedColours() const
{
    QProjectDoc *project = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!project)
        return {};
    return m_nPlane == 3 ? project->refDataVellAli()->listVellShp() : project->refDataVellAli()->listVellMap();
}

void QDlgVellAlimData::writeStored(const QList<Row> &rows)
{
    for (const Row &r : rows) {
        // Each row is written, so a colour that had no data gets an entry on OK even if its row
        // was not touched.
        if (QDataVellAliGradient *g = stored(r.colour, true)) {
            // The flags are built anew from the two check boxes; other bits of an existing entry
            // are not kept.
            g->flags = (r.neutral ? uint(QDataVellAliGradient::Neutral) : 0u) | (r.horizontal ? uint(QDataVellAliGradient::Horizontal) : 0u);
            g->start = r.start;
            g->end = r.end;
        }
    }
}

int QDlgVellAlimData::exec()
{
    return QOrvExtTestHook<QDlgVellAlimData>::exec(this);
}

void QDlgVellAlimData::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgVellAlimData>::set(std::move(hook));
}
