/*
 * Lists the skeleton items of the machine's article and ends with the chosen item's id as the
 * dialog result. The hook options live in their widgets alone: updateHookFields enables or greys
 * them by the chosen row and the check boxes, while the getters read them whether greyed or not.
 * setSkelItem loads an existing item into the list and widgets the constructor has filled.
 */
#include "qdlgskelselection.h"

#include "qorvextmodal.h"

#include "qmacarticle.h"
#include "qmacparameter.h"
#include "qmacyarns.h"
#include "qorvandomachine.h"
#include "qprojectskelitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

QDlgSkelSelection::QDlgSkelSelection(QOrvandoMachine *machine, QWidget *parent)
    : QDlgSideColumnItem(QStringLiteral("QDlgSkelSelectionClass"), tr("Elemento scheletro"), parent)
{
    QListWidget *list = addItemList(tr("Elemento:"));
    const QMacParameter *parameter = machine ? machine->refMacParameter() : nullptr;
    // Without a machine, parameter or article the list stays empty; selectedItem then gives 0 and
    // accept leaves the dialog open.
    if (const QMacArticle *article = parameter ? parameter->refArticle() : nullptr)
        for (int id : article->listArticleSkelItems()) {
            const QMacArticleItem *item = article->refArticleSkelItem(id);
            addItem(id, item->icon, item->name);
        }

    m_pHookBox = new QGroupBox(tr("Uncini"), this);
    auto *form = new QFormLayout(m_pHookBox);
    m_pDouble = new QCheckBox(tr("Doppio carico uncini"), m_pHookBox);
    m_pDouble->setObjectName(QStringLiteral("m_chkDoubleHook"));
    form->addRow(m_pDouble);
    m_pYarnHook = new QCheckBox(tr("Guidafilo uncini"), m_pHookBox);
    m_pYarnHook->setObjectName(QStringLiteral("m_chkYarnHook"));
    m_pHook = new QSpinBox(m_pHookBox);
    m_pHook->setObjectName(QStringLiteral("m_spnYarnHook"));
    const QMacYarns *yarns = machine ? machine->refMacYarns() : nullptr;
    // qMax keeps the range valid when there are no yarns or no guides: 0 guides give 1 to 1, 8
    // guides give 1 to 8.
    m_pHook->setRange(1, qMax(1, yarns ? yarns->countGuides() : 1));
    m_pHookPos = new QComboBox(m_pHookBox);
    m_pHookPos->setObjectName(QStringLiteral("m_cmbYarnHookPos"));
    // The position value is stored as the entry's data, so yarnHookPos and setYarnHook do not
    // depend on the order or text of the entries.
    for (int pos : {QMacYarns::eYarnPosUp, QMacYarns::eYarnPosMiddle, QMacYarns::eYarnPosDown})
        m_pHookPos->addItem(yarns ? yarns->getStringYarnPos(pos) : QString::number(pos), pos);
    auto *hookRow = new QHBoxLayout();
    hookRow->addWidget(m_pYarnHook);
    hookRow->addWidget(m_pHook);
    hookRow->addWidget(m_pHookPos);
    form->addRow(hookRow);
    m_pPartial = new QCheckBox(tr("Rientro parziale uncini, ritardo in giri:"), m_pHookBox);
    m_pPartial->setObjectName(QStringLiteral("m_chkCamHookPartial"));
    m_pTurns = new QSpinBox(m_pHookBox);
    m_pTurns->setObjectName(QStringLiteral("m_spnTurnsHookLate"));
    m_pTurns->setRange(0, 99);
    auto *partialRow = new QHBoxLayout();
    partialRow->addWidget(m_pPartial);
    partialRow->addWidget(m_pTurns);
    form->addRow(partialRow);
    rows()->addWidget(m_pHookBox);
    QOrvExtModal::addOkCancelRow(this, rows(), tr("OK"), tr("Annulla"));

    // Connected only now, as updateHookFields reads widgets that did not exist yet when the first
    // addItem changed the current row.
    connect(list, &QListWidget::currentRowChanged, this, [this]() { updateHookFields(); });
    connect(m_pYarnHook, &QCheckBox::toggled, this, [this]() { updateHookFields(); });
    connect(m_pPartial, &QCheckBox::toggled, this, [this]() { updateHookFields(); });
    // The row chosen while the list was filled raised no call, so the first state is set here.
    updateHookFields();
    resize(360, 460);
}

QDlgSkelSelection::~QDlgSkelSelection() = default;

void QDlgSkelSelection::updateHookFields()
{
    // The options belong to the hook item alone.
    m_pHookBox->setEnabled(selectedItem() == kHookItemId);
    // Qt keeps a child of a disabled box disabled, so these stay greyed for other items even when
    // their check box is on.
    m_pHook->setEnabled(m_pYarnHook->isChecked());
    m_pHookPos->setEnabled(m_pYarnHook->isChecked());
    m_pTurns->setEnabled(m_pPartial->isChecked());
}

void QDlgSkelSelection::setSkelItem(const QProjectSkelItem *item)
{
    if (!item)
        return;
    // If the article does not list this id, the current row stays, but the options below are still
    // taken from the item.
    selectItem(item->id);
    setDoubleHook(item->flags & QProjectSkelItem::FlagDoubleLoad);
    setYarnHook(item->flags & QProjectSkelItem::FlagYarnHook, item->hook, item->hookPos);
    setCamHookPartial(item->flags & QProjectSkelItem::FlagPartialReturn, item->delay);
}

bool QDlgSkelSelection::isDoubleHook() const { return m_pDouble->isChecked(); }
bool QDlgSkelSelection::useYarnHook() const { return m_pYarnHook->isChecked(); }
int QDlgSkelSelection::yarnHook() const { return m_pHook->value(); }
int QDlgSkelSelection::yarnHookPos() const { return m_pHookPos->currentData().toInt(); }
bool QDlgSkelSelection::useCamHookPartial() const { return m_pPartial->isChecked(); }
int QDlgSkelSelection::turnsHookLate() const { return m_pTurns->value(); }

void QDlgSkelSelection::setDoubleHook(bool on)
{
    m_pDouble->setChecked(on);
}

void QDlgSkelSelection::setYarnHook(bool used, int hook, int position)
{
    m_pYarnHook->setChecked(used);
    // The spin box clamps to its range: with 8 guides, hook 0 shows as 1 and hook 12 as 8.
    m_pHook->setValue(hook);
    const int at = m_pHookPos->findData(position);
    // A position that is not among the entries leaves the shown one in place.
    if (at >= 0)
        m_pHookPos->setCurrentIndex(at);
}

void QDlgSkelSelection::setCamHookPartial(bool used, int turns)
{
    m_pPartial->setChecked(used);
    m_pTurns->setValue(turns);
}

// QDialog::accept would end with 1 whatever the row; done(id) makes the id the result, so the hook
// item ends with 3. Without a chosen row the id would be 0, the same as cancel, so the dialog
// stays open. Qt emits accepted() only for a result of 1, but finished() for each id.
void QDlgSkelSelection::accept()
{
    const int id = selectedItem();
    if (id <= 0)
        return;
    done(id);
}

int QDlgSkelSelection::exec()
{
    return QOrvExtTestHook<QDlgSkelSelection>::exec(this);
}

void QDlgSkelSelection::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgSkelSelection>::set(std::move(hook));
}
