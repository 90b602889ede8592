#pragma once
// The plane index of a project, one for the maker's libraries and the
// program: 0 cylinder, 1 VellKnit, 2 VellMap, 3 VellShape (the drawing
// planes, which the colour bars and the drawing tools serve), 4 VellSim,
// 5 stitch, 6 yarn guide. Project files store these values and the drawing
// engine takes them as they are.

#include <QMetaType>

enum enProjViewPlane {
    eProjViewPlaneCyl = 0,
    eProjViewPlaneVellKnit = 1,
    eProjViewPlaneVellMap = 2,
    eProjViewPlaneVellShape = 3,
    eProjViewPlaneVellSim = 4,
    eProjViewPlaneStitch = 5,
    eProjViewPlaneFinger = 6,   // the yarn guides
    eProjViewPlaneCount = 7
};

// Cylinder to VellShape: the planes the user draws.
constexpr bool isDrawingPlane(int plane)
{
    return plane >= eProjViewPlaneCyl && plane <= eProjViewPlaneVellShape;
}

Q_DECLARE_METATYPE(enProjViewPlane)
