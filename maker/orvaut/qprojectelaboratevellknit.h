#pragma once
// The VellKnit elaboration: from the VellKnit plane and the project's
// VellKnit gradients to the VellKnit feature commands of the project and the
// simulation plane (one percentage per cell) the VellSim view shows.
//
// Environment mode 1 works on the drawing (drawing rows, no commands written);
// mode 2 on the elaborated project (elaborated lines, commands written).
#include "orvautglobal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class QOrvandoDoc;

class ORVAUT_EXPORT QProjectElaborateVellKnit : public QObject
{
    Q_OBJECT

public:
    QProjectElaborateVellKnit(QOrvandoDoc *doc, int envMode, QObject *parent = nullptr);
    ~QProjectElaborateVellKnit() override;

    int envMode() const { return m_nEnvMode; }
    QString lastError() const { return m_lastError; }

    // Builds the VellKnit commands (mode 2) and fills the plane vector; a
    // project with VellKnit colours but no VellKnit feeder fails and keeps
    // its commands.
    bool buildCommandsVellKnit();
    // The colours to simulate (palette indexes of the VellKnit plane); each
    // one without a gradient gets the default gradient.
    void updateVellKnitColors(const QList<int> &colors);
    // The simulation plane: one value 0..100 per cell of the drawing, rows
    // from the top; -1 for a cell outside the simulated colours.
    QVector<int> buildVellKnitPlaneXcent();
    // The plane vector the last build filled.
    const QVector<int> &planeXcent() const { return m_plane; }
    int planeWidth() const { return m_nWidth; }
    int planeHeight() const { return m_nHeight; }

signals:
    void signalElaboraMsg(const int kind, const int a, const int b, const int c, const QString &text);

private:
    QOrvandoDoc *m_pDoc = nullptr;
    int m_nEnvMode = 1;
    QList<int> m_colors;
    bool m_bColorsSet = false;
    QVector<int> m_plane;
    int m_nWidth = 0;
    int m_nHeight = 0;
    QString m_lastError;
};
