#pragma once
// The VellAli elaboration: from the VellMap (feeder set-up 5) and VellShape
// (feeder set-up 8) planes and their gradients to the VellAli feature
// commands of the project and the simulation planes of the VellSim view.
//
// Environment mode 1 works on the drawing (drawing rows, no commands written);
// mode 2 on the elaborated project (elaborated lines, commands written).
#include "orvautglobal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class QOrvandoDoc;

class ORVAUT_EXPORT QProjectElaborateVellAli : public QObject
{
    Q_OBJECT

public:
    enum { TypeVellMap = 5, TypeVellShape = 8 };

    QProjectElaborateVellAli(QOrvandoDoc *doc, int envMode, QObject *parent = nullptr);
    ~QProjectElaborateVellAli() override;

    int envMode() const { return m_nEnvMode; }
    QString lastError() const { return m_lastError; }

    // Both features (VellMap, then VellShape).
    bool buildCommandsVellAli();
    // One feature: 5 VellMap, 8 VellShape; fills the plane vector.
    bool buildCommandsVellAli(int type);
    void updateVellMapColors(const QList<int> &colors);
    void updateVellShpColors(const QList<int> &colors);
    // Simulation planes: one value 0..100 per drawing cell, rows from the
    // top; -1 outside the simulated colours.
    QVector<int> buildVellMapPlaneXcent();
    QVector<int> buildVellShapePlaneXcent();
    const QVector<int> &planeXcent() const { return m_plane; }
    int planeWidth() const { return m_nWidth; }
    int planeHeight() const { return m_nHeight; }

signals:
    void signalElaboraMsg(const int kind, const int a, const int b, const int c, const QString &text);

private:
    QOrvandoDoc *m_pDoc = nullptr;
    int m_nEnvMode = 1;
    QList<int> m_mapColors;
    QList<int> m_shpColors;
    bool m_bMapColorsSet = false;
    bool m_bShpColorsSet = false;
    QVector<int> m_plane;
    int m_nWidth = 0;
    int m_nHeight = 0;
    QString m_lastError;
};
