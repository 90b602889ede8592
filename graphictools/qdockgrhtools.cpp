#include "qdockgrhtools.h"

#include "app/qorvandomainwindow.h"

#include <QMetaType>

QDockGrhTools::QDockGrhTools(QWidget *parent)
    : QDockWidget(parent)
    , m_pMainWindow(qobject_cast<QOrvandoMainWindow *>(parent))
{
}

QDockGrhTools::~QDockGrhTools() = default;

void QDockGrhTools::registerMetaTypes()
{
    qRegisterMetaType<QDockGrhTools::AreaOperation>("QDockGrhTools::AreaOperation");
}
