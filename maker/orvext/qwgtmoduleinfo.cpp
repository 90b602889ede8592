/*
 * Fills a list with the colours that have a module and keeps their palette indexes in step with
 * its rows, so that a highlight request can find its row.
 */
#include "qwgtmoduleinfo.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QListWidget>
#include <QVBoxLayout>

QWgtModuleInfo::QWgtModuleInfo(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("QWgtModuleInfo"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pList = new QListWidget(this);
    layout->addWidget(m_pList);
    resize(240, 160);
    // Hidden explicitly, so showing the parent does not show the panel too.
    hide();
}

QWgtModuleInfo::~QWgtModuleInfo() = default;

void QWgtModuleInfo::showInfo(QOrvandoDoc *doc)
{
    // Both lists are emptied before the project check, so a null document leaves no stale rows.
    m_pList->clear();
    m_listIndexes.clear();
    QProjectDoc *project = doc ? doc->refProjectDoc() : nullptr;
    if (!project)
        return;
    QModuleAssociations *assoc = project->refModuleAssociations();
    for (int index = 0; index < 256; ++index) {
        const QString module = assoc->moduleAssoc(index);
        if (module.isEmpty())
            continue;
        m_listIndexes << index;
        m_pList->addItem(tr("Colore %1: %2").arg(index).arg(module));
    }
}

void QWgtModuleInfo::highlightModule(uchar paletteIndex)
{
    // With modules at 3 and 7, index 7 gives row 1; index 5 gives -1, which clears the current
    // row.
    m_pList->setCurrentRow(m_listIndexes.indexOf(int(paletteIndex)));
}

int QWgtModuleInfo::lineCount() const
{
    return m_pList->count();
}

int QWgtModuleInfo::highlightedLine() const
{
    return m_pList->currentRow();
}
