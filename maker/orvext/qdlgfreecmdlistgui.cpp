/*
 * Sets up a modeless window and remembers the document and cell passed to init; the document is a
 * plain pointer that is not owned here.
 */
#include "qdlgfreecmdlistgui.h"

#include <QIcon>

QDlgFreeCmdListGui::QDlgFreeCmdListGui(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgFreeCmdListGui"));
    setWindowTitle(tr("Comandi guidafili"));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setModal(false);
}

QDlgFreeCmdListGui::~QDlgFreeCmdListGui() = default;

void QDlgFreeCmdListGui::init(QOrvandoDoc *doc, const QPoint &cell)
{
    m_pDoc = doc;
    m_ptCell = cell;
}
