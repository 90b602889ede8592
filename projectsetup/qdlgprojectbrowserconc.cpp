#include "qdlgprojectbrowserconc.h"

#include "app/qorvandomainwindow.h"

#include "qorvextmodal.h"

QDlgProjectBrowserConc::QDlgProjectBrowserConc(QWidget *parent)
    : QDialog(parent)
    , m_pMainWindow(qobject_cast<QOrvandoMainWindow *>(parent))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgProjectBrowserConcClass"));
    setModal(true);
    QOrvExtModal::setHouseFrame(this);
}

QDlgProjectBrowserConc::~QDlgProjectBrowserConc() = default;

void QDlgProjectBrowserConc::initDialog()
{
    // The archive tree and the concatenation editor are filled here.
}
