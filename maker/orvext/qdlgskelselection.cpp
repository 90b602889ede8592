#include "qdlgskelselection.h"

#include "qorvextmodal.h"

#include "qmacarticle.h"
#include "qmacparameter.h"
#include "qmacyarns.h"
#include "qorvandocom.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectskelitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

QDlgSkelSelection::QDlgSkelSelection(QOrvandoMachine *machine, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgSkelSelectionClass"));
    setWindowTitle(tr("Elemento scheletro"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Elemento:"), this));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("m_lstItems"));
    m_pList->setIconSize(QSize(32, 32));
    const QString folder = QOrvandoRegistry().machinePath() + QOrvandoCom::machineResourceFolder();
    const QMacParameter *parameter = machine ? machine->refMacParameter() : nullptr;
    const QMacArticle *article = parameter ? parameter->refArticle() : nullptr;
    if (article) {
        for (int id : article->listArticleSkelItems()) {
            if (id == 0)
                continue;
            const QMacArticleItem *item = article->refArticleSkelItem(id);
            auto *row = new QListWidgetItem(QIcon(QPixmap(folder + item->icon)), item->name, m_pList);
            row->setData(Qt::UserRole, id);
        }
    }
    layout->addWidget(m_pList, 1);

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
    m_pHook->setRange(1, qMax(1, yarns ? yarns->countGuides() : 1));
    m_pHookPos = new QComboBox(m_pHookBox);
    m_pHookPos->setObjectName(QStringLiteral("m_cmbYarnHookPos"));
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
    layout->addWidget(m_pHookBox);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));

    connect(m_pList, &QListWidget::currentRowChanged, this, [this]() { updateHookFields(); });
    connect(m_pYarnHook, &QCheckBox::toggled, this, [this]() { updateHookFields(); });
    connect(m_pPartial, &QCheckBox::toggled, this, [this]() { updateHookFields(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &QDlgSkelSelection::accept);
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    updateHookFields();
    resize(360, 460);
}

QDlgSkelSelection::~QDlgSkelSelection() = default;

void QDlgSkelSelection::updateHookFields()
{
    // The options belong to the hook item alone.
    m_pHookBox->setEnabled(selectedItem() == kHookItemId);
    m_pHook->setEnabled(m_pYarnHook->isChecked());
    m_pHookPos->setEnabled(m_pYarnHook->isChecked());
    m_pTurns->setEnabled(m_pPartial->isChecked());
}

void QDlgSkelSelection::setSkelItem(const QProjectSkelItem *item)
{
    if (!item)
        return;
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

QList<int> QDlgSkelSelection::offeredItems() const
{
    QList<int> ids;
    for (int i = 0; i < m_pList->count(); ++i)
        ids << m_pList->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

int QDlgSkelSelection::selectedItem() const
{
    const QListWidgetItem *row = m_pList->currentItem();
    return row ? row->data(Qt::UserRole).toInt() : 0;
}

void QDlgSkelSelection::selectItem(int id)
{
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->item(i)->data(Qt::UserRole).toInt() == id) {
            m_pList->setCurrentRow(i);
            return;
        }
}

void QDlgSkelSelection::setDoubleHook(bool on)
{
    m_pDouble->setChecked(on);
}

void QDlgSkelSelection::setYarnHook(bool used, int hook, int position)
{
    m_pYarnHook->setChecked(used);
    m_pHook->setValue(hook);
    const int at = m_pHookPos->findData(position);
    if (at >= 0)
        m_pHookPos->setCurrentIndex(at);
}

void QDlgSkelSelection::setCamHookPartial(bool used, int turns)
{
    m_pPartial->setChecked(used);
    m_pTurns->setValue(turns);
}

void QDlgSkelSelection::accept()
{
    const int id = selectedItem();
    if (id <= 0)
        return;
    done(id);
}

void QDlgSkelSelection::keyPressEvent(QKeyEvent *event)
{
    if (!QOrvExtModal::takeEndKey(event))
        QDialog::keyPressEvent(event);
}

int QDlgSkelSelection::exec()
{
    return QOrvExtTestHook<QDlgSkelSelection>::exec(this);
}

void QDlgSkelSelection::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgSkelSelection>::set(std::move(hook));
}
