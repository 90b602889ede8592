#pragma once
// Plane helpers the elaborations share (internal to the library).

#include "qprojectdoc.h"

#include <QList>

namespace OrvAutPlanes {

// Every colour drawn on the plane but the background.
inline QList<int> drawnColors(QProjectDoc *p, int plane)
{
    const QByteArray cells = p->refMatrixPixel()->planeData(plane);
    bool used[256] = {};
    for (char c : cells)
        used[uchar(c)] = true;
    QList<int> out;
    for (int i = 1; i < 256; ++i)
        if (used[i])
            out.append(i);
    return out;
}

} // namespace OrvAutPlanes
