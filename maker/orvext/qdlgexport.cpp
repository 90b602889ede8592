/*
 * Lets the user choose a picture type and a folder, and hands the type back through the reference
 * given to the constructor. setPathDst and getPathDst convert between the native separators shown
 * and the forward slashes returned. Each change of the path runs updateOk, so OK is enabled only
 * while a folder is entered; the folder's existence is not checked.
 */
#include "qdlgexport.h"

#include "qorvextmodal.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// The dialog keeps a reference to the caller's type, so that variable must outlive it.
QDlgExport::QDlgExport(int &type, const QString &path, QWidget *parent)
    : QDialog(parent)
    , m_rType(type)
{
    setObjectName(QStringLiteral("QDlgExportClass"));
    setWindowTitle(tr("Esporta immagine"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Formato"), this);
    auto *groupLayout = new QHBoxLayout(group);
    m_pBmp = new QRadioButton(tr("BMP"), group);
    m_pBmp->setObjectName(QStringLiteral("radBmp"));
    m_pJpg = new QRadioButton(tr("JPG"), group);
    m_pJpg->setObjectName(QStringLiteral("radJpg"));
    groupLayout->addWidget(m_pBmp);
    groupLayout->addWidget(m_pJpg);
    layout->addWidget(group);

    layout->addWidget(new QLabel(tr("Cartella di destinazione:"), this));
    auto *pathRow = new QHBoxLayout();
    m_pPath = new QLineEdit(this);
    m_pPath->setObjectName(QStringLiteral("ediPathDst"));
    m_pPath->setMinimumWidth(360);
    auto *browseButton = new QToolButton(this);
    browseButton->setObjectName(QStringLiteral("butBrowse"));
    browseButton->setText(QStringLiteral("..."));
    pathRow->addWidget(m_pPath, 1);
    pathRow->addWidget(browseButton);
    layout->addLayout(pathRow);

    m_pOk = QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));

    setType(type);
    setPathDst(path);

    connect(browseButton, &QToolButton::clicked, this, &QDlgExport::browse);
    connect(m_pPath, &QLineEdit::textChanged, this, &QDlgExport::updateOk);
    // Called once by hand, because the path was set before textChanged was connected.
    updateOk();
}

QDlgExport::~QDlgExport() = default;

QString QDlgExport::getPathDst() const
{
    QString p = QDir::fromNativeSeparators(m_pPath->text().trimmed());
    // Trailing slashes are dropped but a lone one stays: "/tmp/out//" gives "/tmp/out", while "/"
    // remains "/". Blanks alone were trimmed above and count as empty.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

void QDlgExport::setPathDst(const QString &path)
{
    m_pPath->setText(QDir::toNativeSeparators(path));
}

int QDlgExport::type() const
{
    return m_pJpg->isChecked() ? eTypeJpg : eTypeBmp;
}

void QDlgExport::setType(int type)
{
    // Both buttons share one group box and exclude each other, so checking one is enough.
    if (type == eTypeJpg)
        m_pJpg->setChecked(true);
    else
        m_pBmp->setChecked(true);
}

void QDlgExport::browse()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Cartella di destinazione"), getPathDst(),
                                                          QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog returns an empty string, and the old path is kept.
    if (!dir.isEmpty())
        setPathDst(dir);
}

void QDlgExport::updateOk()
{
    m_pOk->setEnabled(!getPathDst().isEmpty());
}

void QDlgExport::accept()
{
    // accept is a public slot and can be called while the OK button is disabled.
    if (getPathDst().isEmpty())
        return;
    // Written on this path only, so cancelling leaves the caller's value as it was.
    m_rType = type();
    QDialog::accept();
}

int QDlgExport::exec()
{
    return QOrvExtTestHook<QDlgExport>::exec(this);
}

void QDlgExport::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgExport>::set(std::move(hook));
}
