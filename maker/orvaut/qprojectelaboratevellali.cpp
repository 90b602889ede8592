/*
 * Turns the drawn VellMap and VellShape planes, with the gradient of each colour, into feeder
 * commands and a plane of simulation values. A build picks its colours, from a list set by the
 * caller or else from the drawing, gathers their gradients and hands them to QAutEngine. In
 * environment mode 2 the commands are built first, and a failure there ends the build before the
 * plane is computed. Both features share one plane vector and one width and height, so these hold
 * the result of the last successful build.
 */
#include "qprojectelaboratevellali.h"

#include "orvautmessages.h"
#include "orvautplanes.h"
#include "qautengine.h"
#include "qorvandodoc.h"
#include "qprojectdoc.h"
#include "qprojectsetup.h"

using OrvAutPlanes::drawnColors;

namespace {

int planeOf(int type) { return type == QProjectElaborateVellAli::TypeVellMap ? eProjViewPlaneVellMap : eProjViewPlaneVellShape; }
int identOf(int type) { return type == QProjectElaborateVellAli::TypeVellMap ? QProjectSetup::AlimVMap : QProjectSetup::AlimVShp; }

// Gives every listed colour an entry, even one without stored gradient data: with colours 3 and 7
// and data only for 3, colour 7 gets the values of a default-constructed gradient. The type
// decides whether the map or the shape gradients are read.
QAutEngine::VellGradients aliGradients(QProjectDoc *p, int type, const QList<int> &colors)
{
    QAutEngine::VellGradients out;
    QDataVellAli *data = p->refDataVellAli();
    for (int c : colors) {
        const QDataVellAliGradient def;
        const QDataVellAliGradient *g = type == QProjectElaborateVellAli::TypeVellMap ? data->refVellMap(c) : data->refVellShp(c);
        if (!g)
            g = &def;
        QAutEngine::VellGradient v;
        v.neutral = g->flags & QDataVellAliGradient::Neutral;
        v.horizontal = g->flags & QDataVellAliGradient::Horizontal;
        v.start = g->start;
        v.end = g->end;
        out.insert(c, v);
    }
    return out;
}

} // namespace

QProjectElaborateVellAli::QProjectElaborateVellAli(QOrvandoDoc *doc, int envMode, QObject *parent)
    : QObject(parent), m_pDoc(doc), m_nEnvMode(envMode)
{
}

QProjectElaborateVellAli::~QProjectElaborateVellAli() = default;

// Stops at the first failure. If VellMap succeeds and VellShape then fails, the VellMap commands
// already written in mode 2 stay in the project.
bool QProjectElaborateVellAli::buildCommandsVellAli()
{
    // VellShape last: its plane vector is the one left.
    return buildCommandsVellAli(TypeVellMap) && buildCommandsVellAli(TypeVellShape);
}

bool QProjectElaborateVellAli::buildCommandsVellAli(int type)
{
    QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!p || (type != TypeVellMap && type != TypeVellShape)) {
        m_lastError = p ? tr("Tipo VellAli sconosciuto: %1").arg(type) : tr("Nessun progetto da elaborare");
        emit signalElaboraMsg(OrvAutMsg::KindError, 0, 0, OrvAutMsg::ErrNoProject, m_lastError);
        return false;
    }
    const int plane = planeOf(type);
    // The flag, not the list's emptiness, tells whether the caller chose colours: an empty list
    // that was set gives no gradients, while a list never set falls back to the drawn colours.
    const bool set = type == TypeVellMap ? m_bMapColorsSet : m_bShpColorsSet;
    const QList<int> colors = set ? (type == TypeVellMap ? m_mapColors : m_shpColors) : drawnColors(p, plane);
    const QAutEngine::VellGradients grads = aliGradients(p, type, colors);
    m_nWidth = p->getWidth();
    m_nHeight = p->getHeight();
    if (m_nEnvMode == 2) {
        // The engine works on a copy, and only the commands are taken back, after success. A
        // refused build therefore leaves the project's commands as they were.
        QProjectDoc work(*p);
        QAutEngine::Failure why;
        if (!QAutEngine::vellCommands(work, m_pDoc->refMachine(), 1, type, identOf(type), plane, grads, &why)) {
            m_lastError = why.text;
            emit signalElaboraMsg(OrvAutMsg::KindError, 0, 0, why.code, why.text);
            return false;
        }
        *p->refCommands() = *work.refCommands();
    }
    m_plane = QAutEngine::vellPlane(p->refMatrixPixel()->planeData(plane), m_nWidth, m_nHeight, grads);
    m_lastError.clear();
    emit signalElaboraMsg(OrvAutMsg::KindStep, 0, 1, OrvAutMsg::ElaVellAli, QString());
    return true;
}

// Takes effect at the next build; the current plane is not recomputed.
void QProjectElaborateVellAli::updateVellMapColors(const QList<int> &colors)
{
    m_mapColors = colors;
    m_bMapColorsSet = true;
}

void QProjectElaborateVellAli::updateVellShpColors(const QList<int> &colors)
{
    m_shpColors = colors;
    m_bShpColorsSet = true;
}

// Writes no commands and emits no signal, whatever the environment mode. Without a project it
// returns an empty vector and leaves the stored plane and size untouched.
QVector<int> QProjectElaborateVellAli::buildVellMapPlaneXcent()
{
    QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!p)
        return QVector<int>();
    const QList<int> colors = m_bMapColorsSet ? m_mapColors : drawnColors(p, eProjViewPlaneVellMap);
    m_nWidth = p->getWidth();
    m_nHeight = p->getHeight();
    m_plane = QAutEngine::vellPlane(p->refMatrixPixel()->planeData(eProjViewPlaneVellMap), m_nWidth, m_nHeight,
                                    aliGradients(p, TypeVellMap, colors));
    return m_plane;
}

// Replaces the stored plane, so a VellMap result still needed must be copied before this call.
QVector<int> QProjectElaborateVellAli::buildVellShapePlaneXcent()
{
    QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!p)
        return QVector<int>();
    const QList<int> colors = m_bShpColorsSet ? m_shpColors : drawnColors(p, eProjViewPlaneVellShape);
    m_nWidth = p->getWidth();
    m_nHeight = p->getHeight();
    m_plane = QAutEngine::vellPlane(p->refMatrixPixel()->planeData(eProjViewPlaneVellShape), m_nWidth, m_nHeight,
                                    aliGradients(p, TypeVellShape, colors));
    return m_plane;
}
