/*
 * Builds the common frame of the side-column dialogs and keeps an icon list whose rows carry their
 * item id in Qt::UserRole. The list exists only after addItemList, which also sets the folder
 * addItem reads icons from, so that call comes first. Choosing and reading go by the stored id,
 * never by row number or text, and without a list they find nothing.
 */
#include "qdlgsidecolumnitem.h"

#include "qorvextmodal.h"

#include "qorvandocom.h"
#include "qorvandopicture.h"
#include "qorvandoregistry.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

QDlgSideColumnItem::QDlgSideColumnItem(const QString &objectName, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_pRows(new QVBoxLayout(this))
{
    setObjectName(objectName);
    setWindowTitle(title);
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
}

QDlgSideColumnItem::~QDlgSideColumnItem() = default;

QListWidget *QDlgSideColumnItem::addItemList(const QString &label)
{
    m_pRows->addWidget(new QLabel(label, this));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("m_lstItems"));
    m_pList->setIconSize(QSize(32, 32));
    m_pRows->addWidget(m_pList, 1);
    m_strResources = QOrvandoRegistry().machinePath() + QOrvandoCom::machineResourceFolder();
    // accept is virtual, so a derived accept, such as the one in QDlgSkelSelection, also runs on a
    // double click.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    return m_pList;
}

void QDlgSideColumnItem::addItem(int id, const QString &icon, const QString &text)
{
    if (!m_pList || id == 0)
        return;
    // The list as parent appends the row; no further insert is needed.
    auto *row = new QListWidgetItem(QIcon(QOrvandoPicture::pixmap(m_strResources + icon)), text, m_pList);
    row->setData(Qt::UserRole, id);
    // The count is 1 only just after the first row, so later rows leave the current choice alone.
    if (m_pList->count() == 1)
        m_pList->setCurrentRow(0);
}

QList<int> QDlgSideColumnItem::offeredItems() const
{
    QList<int> ids;
    for (int i = 0; m_pList && i < m_pList->count(); ++i)
        ids << m_pList->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

int QDlgSideColumnItem::selectedItem() const
{
    const QListWidgetItem *row = m_pList ? m_pList->currentItem() : nullptr;
    return row ? row->data(Qt::UserRole).toInt() : 0;
}

// An id that is not listed leaves the current row as it was.
void QDlgSideColumnItem::selectItem(int id)
{
    for (int i = 0; m_pList && i < m_pList->count(); ++i)
        if (m_pList->item(i)->data(Qt::UserRole).toInt() == id) {
            m_pList->setCurrentRow(i);
            return;
        }
}

void QDlgSideColumnItem::keyPressEvent(QKeyEvent *event)
{
    if (!QOrvExtModal::takeEndKey(event))
        QDialog::keyPressEvent(event);
}
