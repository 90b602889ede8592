#include "qdlgprojectbrowserconc.h"

#include "app/qorvandomainwindow.h"

#include <QIcon>

QDlgProjectBrowserConc::QDlgProjectBrowserConc(QWidget *parent)
    : QDialog(parent)
    , m_pMainWindow(qobject_cast<QOrvandoMainWindow *>(parent))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgProjectBrowserConcClass"));
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QDlgProjectBrowserConc::~QDlgProjectBrowserConc() = default;

void QDlgProjectBrowserConc::initDialog()
{
    // The archive tree and the concatenation editor are filled here.
}
