/*
 * Fills a read-only text window with a snapshot of a project, either its general state or its SCS
 * zones. Each generate call gathers its lines in a list and then replaces the whole text, so the
 * window shows the last request and does not follow later changes of the project.
 */
#include "qwgtdebuginfo.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

QWgtDebugInfo::QWgtDebugInfo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QWgtDebugInfo"));
    setWindowTitle(tr("Debug Info"));
    resize(520, 480);
    auto *layout = new QVBoxLayout(this);
    m_pText = new QPlainTextEdit(this);
    m_pText->setReadOnly(true);
    layout->addWidget(m_pText);
}

QWgtDebugInfo::~QWgtDebugInfo() = default;

QString QWgtDebugInfo::text() const
{
    return m_pText->toPlainText();
}

void QWgtDebugInfo::generateInfoCmds(QOrvandoDoc *doc)
{
    QStringList out;
    // A null document and a document without a project end the same way: the message replaces any
    // earlier text.
    QProjectDoc *project = doc ? doc->refProjectDoc() : nullptr;
    if (!project) {
        m_pText->setPlainText(tr("Nessun progetto"));
        return;
    }
    out << tr("Progetto: %1").arg(project->projectTitle());
    out << tr("Dimensioni: %1 x %2").arg(project->getWidth()).arg(project->getHeight());
    out << tr("Linee elaborate: %1").arg(project->projectElaLines());
    // Field width 0 and base 16 give unpadded hexadecimal, so 255 reads 0xff.
    out << tr("Stato: 0x%1  Modo: 0x%2")
               .arg(project->getProjectStatus(), 0, 16)
               .arg(project->modeWord(), 0, 16);
    out << tr("Timbro comandi: %1").arg(project->commandSetStamp());
    m_pText->setPlainText(out.join(QLatin1Char('\n')));
}

void QWgtDebugInfo::generateInfoScs(QOrvandoDoc *doc)
{
    QStringList out;
    QProjectDoc *project = doc ? doc->refProjectDoc() : nullptr;
    if (!project) {
        m_pText->setPlainText(tr("Nessun progetto"));
        return;
    }
    QProjectScs *scs = project->refScs();
    out << tr("SCS: flag 0x%1, linee per cluster %2").arg(scs->flags, 0, 16).arg(scs->linesPerCluster);
    const QList<QProjectScs::Range> zones = scs->listZoneItems(QProjectScs::ScsDraw);
    // The zones are numbered from 1 for display, while the cluster bounds appear just as the range
    // holds them.
    for (int i = 0; i < zones.size(); ++i)
        out << tr("Zona %1: cluster %2 - %3").arg(i + 1).arg(zones.at(i).first).arg(zones.at(i).second);
    m_pText->setPlainText(out.join(QLatin1Char('\n')));
}
