#pragma once
// The plane index shared by the project window, its views and the title
// strip: 0 cylinder, 1 VellKnit, 2 VellMap, 3 VellShape, 4 VellSim,
// 5 stitch, 6 yarn guide. The colour bars and the drawing tools serve
// planes 0 to 3.

#include <QMetaType>

enum enProjViewPlane {
    eProjViewPlaneCyl = 0,
    eProjViewPlaneVellKnit = 1,
    eProjViewPlaneVellMap = 2,
    eProjViewPlaneVellShape = 3,
    eProjViewPlaneVellSim = 4,
    eProjViewPlaneStitch = 5,
    eProjViewPlaneFinger = 6
};

Q_DECLARE_METATYPE(enProjViewPlane)
