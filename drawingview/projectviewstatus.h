#pragma once
// The view's status-bar fields and cell text, shared by the view's sources.

#include "qprojectview.h"

#include <QString>

namespace ProjectViewStatus {

enum eStatusField { eFieldZoom = 0, eFieldValue = 1, eFieldFeed = 2, eFieldCell = 3, eFieldCellFar = 4, eFieldSize = 5, eFieldDocSize = 9 };

inline QString xyText(int x, int y)
{
    return QProjectView::tr("  X:%1  Y:%2  ").arg(x).arg(y);
}

} // namespace ProjectViewStatus
