/*
 * Edits a caller's list of names through check boxes. setWatchCmd fills the rows and keeps a
 * pointer to the caller's list, and accept writes the checked names back through it; the pointer
 * is not owned, so that list must outlive the use of the dialog. Call setWatchCmd before exec, as
 * it also sets the title and the help key.
 */
#include "qdlgwatchselect.h"

#include "qorvextmodal.h"

#include "qorvandohelp.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QDlgWatchSelect::QDlgWatchSelect(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgWatchSelect"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("lstWatch"));
    layout->addWidget(m_pList, 1);
    auto *help = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButHelp.png")), tr("Help"), this);
    help->setObjectName(QStringLiteral("butHelp"));
    // The key is read at the click, so the button follows the latest setWatchCmd.
    connect(help, &QPushButton::clicked, this, [this]() {
        QOrvandoHelp h;
        h.display(h.getButHelpString(m_strHelpKey));
    });
    layout->addWidget(help, 0, Qt::AlignLeft);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    resize(320, 420);
}

QDlgWatchSelect::~QDlgWatchSelect() = default;

void QDlgWatchSelect::setWatchCmd(const QString &title, const QStringList &names, const QList<QIcon> &icons,
                                  QStringList &selection, const QString &helpKey)
{
    setWindowTitle(title);
    m_strHelpKey = helpKey;
    m_pSelection = &selection;
    m_pList->clear();
    for (int i = 0; i < names.size(); ++i) {
        // value(i) gives an empty icon past the end, so there may be fewer icons than names.
        auto *item = new QListWidgetItem(icons.value(i), names.at(i), m_pList);
        // Without the selectable flag a row can be checked but not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(selection.contains(names.at(i)) ? Qt::Checked : Qt::Unchecked);
    }
}

QStringList QDlgWatchSelect::names() const
{
    QStringList out;
    for (int i = 0; i < m_pList->count(); ++i)
        out << m_pList->item(i)->text();
    return out;
}

bool QDlgWatchSelect::setChecked(const QString &name, bool checked)
{
    // Only the first of several equal names is changed.
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->item(i)->text() == name) {
            m_pList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            return true;
        }
    return false;
}

void QDlgWatchSelect::accept()
{
    // The selection is rebuilt in list order, and names without a row drop out: with rows A, B and
    // a selection of X, B, an unchanged OK leaves B. Before any setWatchCmd there is no list to
    // write to and the dialog just closes.
    if (m_pSelection) {
        m_pSelection->clear();
        for (int i = 0; i < m_pList->count(); ++i)
            if (m_pList->item(i)->checkState() == Qt::Checked)
                m_pSelection->append(m_pList->item(i)->text());
    }
    QDialog::accept();
}

int QDlgWatchSelect::exec()
{
    return QOrvExtTestHook<QDlgWatchSelect>::exec(this);
}

void QDlgWatchSelect::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgWatchSelect>::set(std::move(hook));
}
