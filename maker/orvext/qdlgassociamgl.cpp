/*
 * Builds one combo box per step association index and, on OK, turns the choices into module
 * associations in the work document's free-mode data. The constructor fills two parallel lists,
 * m_indexes and m_combos, and the other methods reach a combo through the position of its index.
 * Until accept runs, the choices live in the combos alone.
 */
#include "qdlgassociamgl.h"

#include "qorvextmodal.h"

#include "qmodulemglassociation.h"
#include "qorvandodoc.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

QDlgAssociaMgl::QDlgAssociaMgl(QOrvandoDoc *workDoc, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(workDoc)
{
    setObjectName(QStringLiteral("QDlgAssociaMgl"));
    setWindowTitle(tr("Associazione Moduli Maglia"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    layout->addLayout(form);
    QProjectDoc *project = workDoc ? workDoc->refProjectDoc() : nullptr;
    if (project) {
        QProjectFreeMode *fm = project->refFreeMode();
        // Indexes of zero or below are dropped and repeats collapse into one, so 3, 0, 3, 1 ends
        // up as rows 1 and 3.
        for (int index : fm->listStepsAssociation())
            if (index > 0 && !m_indexes.contains(index))
                m_indexes.append(index);
        // The sort has to come before the combos are made, because position i must mean the same
        // index in both lists.
        std::sort(m_indexes.begin(), m_indexes.end());
        const QStringList modules = project->refProjectArchive()->listModuleM();
        for (int index : m_indexes) {
            auto *combo = new QComboBox(this);
            combo->setObjectName(QStringLiteral("cmbAssoc%1").arg(index));
            combo->addItem(tr("(nessuno)"), QString());
            for (const QString &m : modules)
                combo->addItem(QProjectArchive::shownName(m), m);
            QString current;
            if (QModuleMglAssociation *a = fm->refModuleMglAssociation(index)) {
                const QStringList names = a->listModulesAssociated();
                if (!names.isEmpty())
                    current = names.first();
            }
            // An empty name matches entry 0; a name the archive does not list gives -1, which
            // selects entry 0 as well.
            const int at = combo->findData(current);
            combo->setCurrentIndex(at < 0 ? 0 : at);
            form->addRow(tr("Associazione %1").arg(index), combo);
            m_combos.append(combo);
        }
    }
    if (m_indexes.isEmpty())
        layout->addWidget(new QLabel(tr("Nessuna associazione sugli step"), this));
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
}

QDlgAssociaMgl::~QDlgAssociaMgl() = default;

QString QDlgAssociaMgl::moduleOf(int index) const
{
    const int i = m_indexes.indexOf(index);
    return i < 0 ? QString() : m_combos.at(i)->currentData().toString();
}

// Returns false only for an index that has no row. An empty module matches the first entry, so it
// resets the choice to none.
bool QDlgAssociaMgl::setModule(int index, const QString &module)
{
    const int i = m_indexes.indexOf(index);
    if (i < 0)
        return false;
    QComboBox *combo = m_combos.at(i);
    const int at = combo->findData(module);
    if (at < 0) {
        // A module not (yet) in the archive is still a name the user may give.
        combo->addItem(QProjectArchive::shownName(module), module);
        combo->setCurrentIndex(combo->count() - 1);
    } else {
        combo->setCurrentIndex(at);
    }
    return true;
}

void QDlgAssociaMgl::accept()
{
    QProjectDoc *project = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (project) {
        QProjectFreeMode *fm = project->refFreeMode();
        const int needles = project->projectNeedles();
        for (int i = 0; i < m_indexes.size(); ++i) {
            const QString module = m_combos.at(i)->currentData().toString();
            if (module.isEmpty()) {
                fm->clearModuleMglAssociation(m_indexes.at(i));
                continue;
            }
            QModuleMglAssociation *a = fm->addModuleMglAssociation(m_indexes.at(i));
            a->mode = 2;
            // The range starts at needle 1, and qMax keeps it at 1 to 1 when the project reports
            // zero needles.
            a->addModuleAssoc(1, qMax(1, needles), module);
        }
    }
    // Closing comes last, so the associations are already in the document when the caller sees the
    // result.
    QDialog::accept();
}

int QDlgAssociaMgl::exec()
{
    return QOrvExtTestHook<QDlgAssociaMgl>::exec(this);
}

void QDlgAssociaMgl::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgAssociaMgl>::set(std::move(hook));
}
