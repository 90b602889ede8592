#include "qdlgschemeselection.h"

#include "qorvextmodal.h"

#include "qmacarticle.h"
#include "qmacparameter.h"
#include "qorvandocom.h"
#include "qorvandoregistry.h"
#include "qprojectschemeitem.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

QDlgSchemeSelection::QDlgSchemeSelection(QMacParameter *parameter, bool isNew, QWidget *parent)
    : QDialog(parent)
    , m_bNew(isNew)
{
    setObjectName(QStringLiteral("QDlgSchemeSelectionClass"));
    setWindowTitle(isNew ? tr("Nuovo elemento schema") : tr("Modifica elemento schema"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Organizzazione delle cadute:"), this));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("m_lstItems"));
    m_pList->setIconSize(QSize(32, 32));
    const QString folder = QOrvandoRegistry().machinePath() + QOrvandoCom::machineResourceFolder();
    const QMacArticle *article = parameter ? parameter->refArticle() : nullptr;
    if (article) {
        for (int id : article->listArticleSchemeItems()) {
            // 0 is the dialog's cancel.
            if (id == 0)
                continue;
            const QMacArticleSchemeItem *item = article->refArticleSchemeItem(id);
            QString text = item->name;
            if (!isNew && id == kNoItemId)
                text += tr(" (toglie l'elemento)");
            auto *row = new QListWidgetItem(QIcon(QPixmap(folder + item->icon)), text, m_pList);
            row->setData(Qt::UserRole, id);
        }
    }
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    layout->addWidget(m_pList, 1);
    m_pOption = new QCheckBox(tr("Opzione elemento"), this);
    m_pOption->setObjectName(QStringLiteral("m_chkOption"));
    layout->addWidget(m_pOption);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &QDlgSchemeSelection::accept);
    resize(340, 400);
}

QDlgSchemeSelection::~QDlgSchemeSelection() = default;

void QDlgSchemeSelection::setSchemeItem(const QProjectSchemeItem *item)
{
    if (!item)
        return;
    selectItem(item->id);
    m_pOption->setChecked(item->option);
}

QList<int> QDlgSchemeSelection::offeredItems() const
{
    QList<int> ids;
    for (int i = 0; i < m_pList->count(); ++i)
        ids << m_pList->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

int QDlgSchemeSelection::selectedItem() const
{
    const QListWidgetItem *row = m_pList->currentItem();
    return row ? row->data(Qt::UserRole).toInt() : 0;
}

void QDlgSchemeSelection::selectItem(int id)
{
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->item(i)->data(Qt::UserRole).toInt() == id) {
            m_pList->setCurrentRow(i);
            return;
        }
}

void QDlgSchemeSelection::setOptionChecked(bool on)
{
    m_pOption->setChecked(on);
}

void QDlgSchemeSelection::accept()
{
    const int id = selectedItem();
    if (id <= 0)
        return;
    option = m_pOption->isChecked();
    done(id);
}

void QDlgSchemeSelection::keyPressEvent(QKeyEvent *event)
{
    if (!QOrvExtModal::takeEndKey(event))
        QDialog::keyPressEvent(event);
}

int QDlgSchemeSelection::exec()
{
    return QOrvExtTestHook<QDlgSchemeSelection>::exec(this);
}

void QDlgSchemeSelection::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgSchemeSelection>::set(std::move(hook));
}
