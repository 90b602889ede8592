#include "qdockcolor.h"

#include "app/qorvandomainwindow.h"

QDockColor::QDockColor(QWidget *parent, ColorBarType type)
    : QDockWidget(parent)
    , m_type(type)
    , m_pMainWindow(qobject_cast<QOrvandoMainWindow *>(parent))
{
}

QDockColor::~QDockColor() = default;
