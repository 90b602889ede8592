#include "qdockoverview.h"

QDockOverView::QDockOverView(QWidget *parent, QOrvandoMainWindow *mainWindow)
    : QDockWidget(parent)
    , m_pMainWindow(mainWindow)
{
}

QDockOverView::~QDockOverView() = default;

void QDockOverView::updateOverview()
{
}
