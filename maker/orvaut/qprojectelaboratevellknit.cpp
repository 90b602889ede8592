/*
 * Turns the knit plane of the document's project into feature commands and a simulation plane,
 * with QAutEngine doing the computing. Both builders take the colours set by updateVellKnitColors,
 * else those drawnColors returns, fetch their gradients through knitGradients and store the plane
 * with its width and height. The project's commands change in buildCommandsVellKnit alone, and
 * there in environment mode 2 alone.
 */
#include "qprojectelaboratevellknit.h"

#include "orvautmessages.h"
#include "orvautplanes.h"
#include "qautengine.h"
#include "qorvandodoc.h"
#include "qprojectdoc.h"
#include "qprojectsetup.h"

using OrvAutPlanes::drawnColors;

namespace {

// Gradients of the colours to simulate: the project's, else the default.
QAutEngine::VellGradients knitGradients(QProjectDoc *p, const QList<int> &colors)
{
    QAutEngine::VellGradients out;
    QDataVellKnit *data = p->refDataVellKnit();
    for (int c : colors) {
        // g may point at def, so def has to live until its fields are copied into v.
        const QDataVellKnitGradient def;
        const QDataVellKnitGradient *g = data->refVellKnit(c);
        if (!g)
            g = &def;
        QAutEngine::VellGradient v;
        v.neutral = g->flags & QDataVellKnitGradient::Neutral;
        v.horizontal = g->flags & QDataVellKnitGradient::Horizontal;
        v.start = g->start;
        v.end = g->end;
        out.insert(c, v);
    }
    return out;
}

} // namespace

QProjectElaborateVellKnit::QProjectElaborateVellKnit(QOrvandoDoc *doc, int envMode, QObject *parent)
    : QObject(parent), m_pDoc(doc), m_nEnvMode(envMode)
{
}

QProjectElaborateVellKnit::~QProjectElaborateVellKnit() = default;

bool QProjectElaborateVellKnit::buildCommandsVellKnit()
{
    QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!p) {
        // Stored before the signal goes out, so a directly connected slot that calls lastError()
        // already sees this failure.
        m_lastError = tr("Nessun progetto da elaborare");
        emit signalElaboraMsg(OrvAutMsg::KindError, 0, 0, OrvAutMsg::ErrNoProject, m_lastError);
        return false;
    }
    const QList<int> colors = m_bColorsSet ? m_colors : drawnColors(p, eProjViewPlaneVellKnit);
    const QAutEngine::VellGradients grads = knitGradients(p, colors);
    m_nWidth = p->getWidth();
    m_nHeight = p->getHeight();
    if (m_nEnvMode == 2) {
        // The commands are built on a copy and copied back on success; a failure returns earlier,
        // so the project keeps those it had.
        QProjectDoc work(*p);
        QAutEngine::Failure why;
        if (!QAutEngine::vellCommands(work, m_pDoc->refMachine(), 0, 0, QProjectSetup::AlimVScs,
                                      eProjViewPlaneVellKnit, grads, &why)) {
            m_lastError = why.text;
            emit signalElaboraMsg(OrvAutMsg::KindError, 0, 0, why.code, why.text);
            return false;
        }
        *p->refCommands() = *work.refCommands();
    }
    m_plane = QAutEngine::vellPlane(p->refMatrixPixel()->planeData(eProjViewPlaneVellKnit), m_nWidth, m_nHeight, grads);
    m_lastError.clear();
    emit signalElaboraMsg(OrvAutMsg::KindStep, 0, 1, OrvAutMsg::ElaVellKnit, QString());
    return true;
}

void QProjectElaborateVellKnit::updateVellKnitColors(const QList<int> &colors)
{
    m_colors = colors;
    // The flag decides, not the list: an empty list set here means no colours, not a return to the
    // drawn ones.
    m_bColorsSet = true;
}

// Refreshes the plane without touching commands or lastError() and without a signal; with no
// project the stored plane stays as it was.
QVector<int> QProjectElaborateVellKnit::buildVellKnitPlaneXcent()
{
    QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!p)
        return QVector<int>();
    const QList<int> colors = m_bColorsSet ? m_colors : drawnColors(p, eProjViewPlaneVellKnit);
    m_nWidth = p->getWidth();
    m_nHeight = p->getHeight();
    m_plane = QAutEngine::vellPlane(p->refMatrixPixel()->planeData(eProjViewPlaneVellKnit), m_nWidth, m_nHeight,
                                    knitGradients(p, colors));
    return m_plane;
}
