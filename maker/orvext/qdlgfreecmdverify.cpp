/*
 * Decides whether a project's manual commands may be codified and words the reasons against it.
 * The caller hands over the document with setCommandsInfo, then calls verify, which rebuilds the
 * reason list from the project's present state, and showMsg puts that list in the window, one
 * reason per line.
 */
#include "qdlgfreecmdverify.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QDlgFreeCmdVerify::QDlgFreeCmdVerify(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgFreeCmdVerify"));
    setWindowTitle(tr("Verifica comandi manuali"));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    auto *layout = new QVBoxLayout(this);
    m_pText = new QLabel(this);
    m_pText->setWordWrap(true);
    layout->addWidget(m_pText, 1);
    auto *ok = new QPushButton(tr("OK"), this);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // OK only hides the window, so the same object can be filled and shown again.
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
}

QDlgFreeCmdVerify::~QDlgFreeCmdVerify() = default;

void QDlgFreeCmdVerify::setCommandsInfo(QOrvandoDoc *doc)
{
    m_pDoc = doc;
    m_listReasons.clear();
}

bool QDlgFreeCmdVerify::verify()
{
    m_listReasons.clear();
    QProjectDoc *project = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!project) {
        m_listReasons << tr("Nessun progetto da verificare.");
        return false;
    }
    // Outside free-command mode there are no manual commands to check: the
    // codification takes the project's own commands.
    if (!project->isFreeCmdMode())
        return true;
    QProjectFreeMode *free = project->refFreeMode();
    // These tests form a chain, so at most one of them gives a reason: a plane stamped 5 against a
    // command set stamped 6 reports only the misalignment. The elaboration test below stands apart
    // and can add a second reason.
    if (!free->hasData)
        m_listReasons << tr("Il progetto non contiene comandi manuali.");
    else if (free->elaStamp == 0)
        m_listReasons << tr("Il piano comandi manuale non e' stato creato.");
    else if (free->elaStamp != project->commandSetStamp())
        m_listReasons << tr("I comandi manuali non sono allineati all'ultima elaborazione del progetto.");
    if (!project->hasProjectDataElaDev())
        m_listReasons << tr("Il progetto non e' elaborato.");
    return m_listReasons.isEmpty();
}

void QDlgFreeCmdVerify::showMsg()
{
    m_pText->setText(m_listReasons.isEmpty() ? tr("Comandi manuali corretti.") : m_listReasons.join(QLatin1Char('\n')));
    show();
    raise();
}
