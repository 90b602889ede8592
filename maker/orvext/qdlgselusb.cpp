/*
 * Shows a list of drives and returns the path of the chosen one. Rows are added in the order of
 * m_paths and never rearranged, so the current row number is also the index of the path.
 */
#include "qdlgselusb.h"

#include "qorvextmodal.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QDlgSelUsb::QDlgSelUsb(const QStringList &paths, const QList<QIcon> &icons, const QStringList &names, QWidget *parent)
    : QDialog(parent), m_paths(paths)
{
    setObjectName(QStringLiteral("QDlgSelUsbClass"));
    setWindowTitle(tr("Dispositivo Usb"));
    QOrvExtModal::setHouseFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Scegliere il dispositivo Usb:"), this));
    m_pList = new QListWidget(this);
    for (int i = 0; i < paths.size(); ++i) {
        // value() tolerates a names list shorter than the paths. A drive with a name shows as
        // "DATA (E:/)", one without as its path alone.
        const QString name = names.value(i).isEmpty() ? paths.at(i) : names.at(i) + QStringLiteral(" (") + paths.at(i) + QLatin1Char(')');
        m_pList->addItem(new QListWidgetItem(icons.value(i), name));
    }
    if (!paths.isEmpty())
        m_pList->setCurrentRow(0);
    layout->addWidget(m_pList);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
}

QDlgSelUsb::~QDlgSelUsb() = default;

QString QDlgSelUsb::usbPath() const
{
    const int row = m_pList->currentRow();
    // With no drives the current row is -1, which gives an empty path.
    return row >= 0 ? m_paths.value(row) : QString();
}

void QDlgSelUsb::selectDrive(int index)
{
    m_pList->setCurrentRow(index);
}

int QDlgSelUsb::exec()
{
    return QOrvExtTestHook<QDlgSelUsb>::exec(this);
}

void QDlgSelUsb::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgSelUsb>::set(std::move(hook));
}
