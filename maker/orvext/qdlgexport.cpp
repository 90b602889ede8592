#include "qdlgexport.h"

#include "qorvextmodal.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QDlgExport::TestHook &hookRef()
{
    static QDlgExport::TestHook hook;
    return hook;
}
} // namespace

QDlgExport::QDlgExport(int &type, const QString &path, QWidget *parent)
    : QDialog(parent)
    , m_rType(type)
{
    setObjectName(QStringLiteral("QDlgExportClass"));
    setWindowTitle(tr("Esporta immagine"));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    m_pOk = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButOk.png")), tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("m_btnOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")), tr("Annulla"), this);
    cancel->setObjectName(QStringLiteral("m_btnCancel"));
    buttons->addWidget(m_pOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    setType(type);
    setPathDst(path);

    connect(browseButton, &QToolButton::clicked, this, &QDlgExport::browse);
    connect(m_pOk, &QPushButton::clicked, this, &QDlgExport::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pPath, &QLineEdit::textChanged, this, &QDlgExport::updateOk);
    updateOk();
}

QDlgExport::~QDlgExport() = default;

QString QDlgExport::getPathDst() const
{
    QString p = QDir::fromNativeSeparators(m_pPath->text().trimmed());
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
    if (type == eTypeJpg)
        m_pJpg->setChecked(true);
    else
        m_pBmp->setChecked(true);
}

void QDlgExport::browse()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Cartella di destinazione"), getPathDst(),
                                                          QFileDialog::ShowDirsOnly);
    if (!dir.isEmpty())
        setPathDst(dir);
}

void QDlgExport::updateOk()
{
    m_pOk->setEnabled(!getPathDst().isEmpty());
}

void QDlgExport::accept()
{
    if (getPathDst().isEmpty())
        return;
    m_rType = type();
    QDialog::accept();
}

int QDlgExport::exec()
{
    TestHook hook = hookRef();
    const int r = QOrvExtModal::run(this, QStringLiteral("QDlgExport"),
                                    hook ? std::function<int()>([this, hook]() { return hook(*this); }) : nullptr);
    // A hook that accepts without going through accept() still hands the type back.
    if (r == QDialog::Accepted)
        m_rType = type();
    return r;
}

void QDlgExport::setTestHook(TestHook hook)
{
    hookRef() = std::move(hook);
}
