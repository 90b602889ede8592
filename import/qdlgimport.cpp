#include "qdlgimport.h"

#include "qorvandohelp.h"
#include "qorvextmodal.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {
QPushButton *importSourceButton(const QString &name, const QString &icon, const QRect &place, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/") + icon));
    button->setIconSize(QSize(32, 32));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}
} // namespace

QDlgImport::QDlgImport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgImport"));
    setFixedSize(489, 87);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    butImportProj = importSourceButton(QStringLiteral("butImportProj"), QStringLiteral("ButImportProj.png"),
                                 QRect(5, 20, 120, 50), this);
    butImportFile = importSourceButton(QStringLiteral("butImportFile"), QStringLiteral("ButImportFile.png"),
                                 QRect(130, 20, 120, 50), this);
    butHelp = importSourceButton(QStringLiteral("butHelp"), QStringLiteral("ButHelp.png"), QRect(255, 20, 110, 51), this);
    butExit = importSourceButton(QStringLiteral("butExit"), QStringLiteral("ButExit.png"), QRect(370, 20, 110, 50), this);
    setWindowTitle(tr("Importa Disegno"));
    butImportProj->setText(tr("Da progetto\nOrvando"));
    butImportFile->setText(tr("Da file\nBmp/Jpg\nDis/Tpx/Pat"));
    butHelp->setText(tr("Help  "));
    butExit->setText(tr("Esci"));
    QOrvExtModal::setHouseFrame(this);

    const QString key = QStringLiteral("QDlgImport");
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        butHelp->setIconSize(QSize(1, 32));
        butHelp->setText(m_strHelp);
    }
    connect(butImportProj, &QPushButton::clicked, this, &QDlgImport::onButImportProjClicked);
    connect(butImportFile, &QPushButton::clicked, this, &QDlgImport::onButImportFileClicked);
    connect(butHelp, &QPushButton::clicked, this, &QDlgImport::onButHelpClicked);
    connect(butExit, &QPushButton::clicked, this, &QDlgImport::onButExitClicked);
}

QDlgImport::~QDlgImport()
{
    delete m_pHelp;
}

int QDlgImport::exec()
{
    return QOrvExtTestHook<QDlgImport>::exec(this);
}

void QDlgImport::keyPressEvent(QKeyEvent *event)
{
    // The dialog is left through its buttons only.
    event->accept();
}

void QDlgImport::onButImportProjClicked()
{
    chosenSource = eSourceProject;
    done(1);
}

void QDlgImport::onButImportFileClicked()
{
    chosenSource = eSourceFile;
    done(1);
}

void QDlgImport::onButExitClicked()
{
    done(0);
}

void QDlgImport::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}
