#include "qdlgnewproject.h"

#include "app/qorvandomainwindow.h"

#include <QIcon>

QDlgNewProject::QDlgNewProject(int mode, QObject *projectWindow, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_nMode(mode)
    , m_pMainWindow(qobject_cast<QOrvandoMainWindow *>(parent))
    , m_pProjectWindow(projectWindow)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgNewProjectClass"));
    setModal(true);
    resize(700, 700);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    switch (m_nMode) {
    case eModeProperties:
        setWindowTitle(tr("Proprietà progetto"));
        break;
    case eModeNewSize:
        setWindowTitle(tr("Setup Progetto nuova taglia"));
        break;
    default:
        setWindowTitle(tr("Setup Progetto"));
        break;
    }
}

QDlgNewProject::~QDlgNewProject() = default;

void QDlgNewProject::centreOnParent()
{
    QWidget *p = m_pMainWindow ? static_cast<QWidget *>(m_pMainWindow) : parentWidget();
    if (!p)
        return;
    const QRect frame = p->frameGeometry();
    QRect r = frameGeometry();
    r.moveCenter(frame.center());
    move(r.topLeft());
}
