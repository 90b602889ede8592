// The drawing view's side of the navigator: a shrunk picture of the shown
// plane, made only when the navigator asks for one (never by the paint).

#include "qprojectview.h"

#include "qplanethumbnail.h"

QImage QProjectView::overviewPicture(QSize size)
{
    if (m_bResizing || !m_pProjectDoc)
        return QImage();
    return QPlaneThumbnail::make(shownPlaneBitmap(), QSize(drawingWidth(), rows()), size);
}
