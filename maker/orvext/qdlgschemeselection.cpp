/*
 * Offers the scheme items of an article and ends with the id of the chosen one as the dialog
 * result. The constructor fills the list, setSchemeItem() preselects an existing choice, and
 * accept() stores the option flag before closing.
 */
#include "qdlgschemeselection.h"

#include "qorvextmodal.h"

#include "qmacarticle.h"
#include "qmacparameter.h"
#include "qprojectschemeitem.h"

#include <QCheckBox>
#include <QVBoxLayout>

QDlgSchemeSelection::QDlgSchemeSelection(QMacParameter *parameter, bool isNew, QWidget *parent)
    : QDlgSideColumnItem(QStringLiteral("QDlgSchemeSelectionClass"),
                         isNew ? tr("Nuovo elemento schema") : tr("Modifica elemento schema"), parent)
    , m_bNew(isNew)
{
    addItemList(tr("Organizzazione delle cadute:"));
    // Without a parameter or an article the list stays empty.
    if (const QMacArticle *article = parameter ? parameter->refArticle() : nullptr)
        for (int id : article->listArticleSchemeItems()) {
            const QMacArticleSchemeItem *item = article->refArticleSchemeItem(id);
            // Only in edit mode does item 8 carry the note that it removes the element.
            addItem(id, item->icon, !isNew && id == kNoItemId ? item->name + tr(" (toglie l'elemento)") : item->name);
        }
    m_pOption = new QCheckBox(tr("Opzione elemento"), this);
    m_pOption->setObjectName(QStringLiteral("m_chkOption"));
    rows()->addWidget(m_pOption);
    QOrvExtModal::addOkCancelRow(this, rows(), tr("OK"), tr("Annulla"));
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
    // QDialog emits accepted() only for result 1, so an id such as 3 is reported through
    // finished() and the exec() result alone.
    done(id);
}

int QDlgSchemeSelection::exec()
{
    return QOrvExtTestHook<QDlgSchemeSelection>::exec(this);
}

void QDlgSchemeSelection::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgSchemeSelection>::set(std::move(hook));
}
