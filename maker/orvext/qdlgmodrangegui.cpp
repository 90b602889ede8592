/*
 * Gives the yarn-guide points of one guide a new value within a range of steps. The constructor
 * sizes the step fields from the height of the project's plane, and setRange() can preset all four
 * fields. accept() turns steps into lines, walks the points found there, and changes those of the
 * chosen guide whose value differs. The commands are edited in place, and the dialog ends as
 * accepted only if at least one was changed.
 */
#include "qdlgmodrangegui.h"

#include "qorvextmodal.h"

#include "qcommand.h"
#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kGuideType = 2;
}

QDlgModRangeGui::QDlgModRangeGui(QOrvandoDoc *doc, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
{
    setObjectName(QStringLiteral("QDlgModRangeGui"));
    setWindowTitle(tr("Modifica Range Guidafili"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    // Lines per step. It stays at 1 when no machine parameters are at hand, and accept() needs the
    // same number to turn steps back into lines.
    if (doc && doc->refMachine() && doc->refMachine()->refMacParameter())
        m_nFeeds = doc->refMachine()->refMacParameter()->countCadLav();
    // Only whole steps count: 103 lines on 4 feeds give 25 steps. A plane lower than one step
    // still offers step 1.
    const int steps = doc && doc->refProjectDoc() ? qMax(1, doc->refProjectDoc()->heightShowPlane() / m_nFeeds) : 1;

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    auto spin = [this, form](const QString &label, const char *name, int minimum, int maximum, int value) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        // The range is set before the value, because a fresh spin box stops at 99 and would cut a
        // larger last step.
        s->setRange(minimum, maximum);
        s->setValue(value);
        form->addRow(label, s);
        return s;
    };
    m_pGuide = spin(tr("Guidafilo"), "spnGuide", 1, 8, 1);
    m_pFirst = spin(tr("Dallo step"), "spnFirst", 1, steps, 1);
    m_pLast = spin(tr("Allo step"), "spnLast", 1, steps, steps);
    m_pValue = spin(tr("Nuovo valore"), "spnValue", 0, 2, 1);
    layout->addLayout(form);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
}

QDlgModRangeGui::~QDlgModRangeGui() = default;

// Each field limits its own value, but the order of the two steps is not checked until accept().
void QDlgModRangeGui::setRange(int guide, int firstStep, int lastStep, int value)
{
    m_pGuide->setValue(guide);
    m_pFirst->setValue(firstStep);
    m_pLast->setValue(lastStep);
    m_pValue->setValue(value);
}

void QDlgModRangeGui::accept()
{
    // Counted afresh on each OK, since a refused range leaves the dialog open for another try.
    m_nChanged = 0;
    if (!m_pDoc || !m_pDoc->refProjectDoc()) {
        QDialog::reject();
        return;
    }
    if (m_pFirst->value() > m_pLast->value()) {
        QOrvandoMessageBox::ShowInfoMessage(tr("Lo step iniziale segue quello finale"), this);
        return;
    }
    QCommand *commands = m_pDoc->refProjectDoc()->refCommands();
    const int firstLine = (m_pFirst->value() - 1) * m_nFeeds;
    const int lastLine = m_pLast->value() * m_nFeeds - 1;
    for (const QCommand::LineNeedle &place : commands->listCommandPointRange(kGuideType, firstLine, lastLine)) {
        // The listed pair is passed in reverse: its second part goes before its first.
        QCommandDevice *cmd = commands->refCommandPoint(kGuideType, place.second, place.first);
        // Points that already hold the new value are left alone and not counted, so the count
        // reflects real changes.
        if (cmd && cmd->number == m_pGuide->value() && cmd->value != m_pValue->value()) {
            cmd->value = m_pValue->value();
            // Raises the flag to at least 1 without lowering a higher one: 0 becomes 1, 3 stays 3.
            cmd->userFlag = qMax(cmd->userFlag, 1);
            ++m_nChanged;
        }
    }
    // Nothing changed is no change: the caller would mark the project modified.
    if (m_nChanged == 0)
        QDialog::reject();
    else
        QDialog::accept();
}

int QDlgModRangeGui::exec()
{
    return QOrvExtTestHook<QDlgModRangeGui>::exec(this);
}

void QDlgModRangeGui::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgModRangeGui>::set(std::move(hook));
}
