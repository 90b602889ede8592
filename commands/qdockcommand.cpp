#include "qdockcommand.h"

#include "qorvandomainwindow.h"

#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char *const kApplyBlinkStyle =
    "QPushButton {background-color : yellow; border : 1px solid #8f8f91; border-radius: 5px; padding: 5px;}";
const char *const kOkIcon = ":/Orvando/Resources/ButOk.png";
const char *const kOkIconYellow = ":/Orvando/Resources/ButOkYellow.png";
} // namespace

QDockCommand::QDockCommand(QWidget *mainWindow)
    : QDockWidget(mainWindow)
    , m_pMainWindow(qobject_cast<QOrvandoMainWindow *>(mainWindow))
{
    setupUi();
    m_strNormalStyle = m_pbOk->styleSheet();
    m_timerApply.setInterval(1000);
    m_timerOk.setInterval(1000);
    connect(&m_timerApply, &QTimer::timeout, this, &QDockCommand::onTimeOutBlinkApply);
    connect(&m_timerOk, &QTimer::timeout, this, &QDockCommand::onTimeOutBlinkOk);
}

QDockCommand::~QDockCommand() = default;

QString QDockCommand::exitWarningText()
{
    return tr("Attenzione:\nIl piano comandi o le modifiche fatte non sono state applicate al progetto e confermate "
              "con OK, continuando verranno perse.\nSei sicuro di voler uscire ?");
}

void QDockCommand::setupUi()
{
    setObjectName(QStringLiteral("QDockCommandClass"));
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    auto *row = new QHBoxLayout();
    m_pbApplica = new QPushButton(tr("Applica"), content);
    m_pbApplica->setObjectName(QStringLiteral("butApplica"));
    m_pbOk = new QPushButton(tr("OK"), content);
    m_pbOk->setObjectName(QStringLiteral("butOk"));
    m_pbOk->setIcon(QIcon(QString::fromLatin1(kOkIcon)));
    m_pbExit = new QPushButton(tr("Esci"), content);
    m_pbExit->setObjectName(QStringLiteral("butExit"));
    m_pbExit->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")));
    row->addWidget(m_pbApplica);
    row->addWidget(m_pbOk);
    row->addWidget(m_pbExit);
    layout->addLayout(row);
    layout->addStretch(1);
    setWidget(content);
    m_pbApplica->setEnabled(false);
    m_pbOk->setEnabled(false);
    connect(m_pbApplica, &QPushButton::clicked, this, &QDockCommand::onButApplicaClicked);
    connect(m_pbOk, &QPushButton::clicked, this, &QDockCommand::on_butOk_clicked);
    connect(m_pbExit, &QPushButton::clicked, this, &QDockCommand::on_butExit_clicked);
}

bool QDockCommand::isFreeMode() const
{
    return m_pProjectDoc && m_pProjectDoc->isFreeCmdMode();
}

void QDockCommand::setupDock(QOrvandoDoc *doc, bool applyPending)
{
    m_pDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    m_bApplyPending = applyPending;
}

void QDockCommand::stopApplyBlink()
{
    m_timerApply.stop();
    m_bApplyPhase = false;
    m_pbApplica->setStyleSheet(m_strNormalStyle);
}

void QDockCommand::stopOkBlink()
{
    m_timerOk.stop();
    m_bOkPhase = false;
    m_pbOk->setIcon(QIcon(QString::fromLatin1(kOkIcon)));
    m_pbOk->setStyleSheet(m_strNormalStyle);
}

void QDockCommand::updateButtons()
{
    m_pbApplica->setEnabled(m_bApplyPending);
    m_pbOk->setEnabled(m_bOkPending);
    if (m_bApplyPending) {
        if (!m_timerApply.isActive()) {
            m_bApplyPhase = true;
            m_timerApply.start();
        }
    } else {
        stopApplyBlink();
    }
    if (m_bOkPending) {
        if (!m_timerOk.isActive()) {
            m_bOkPhase = true;
            m_timerOk.start();
        }
    } else {
        stopOkBlink();
    }
    show();
}

void QDockCommand::setApplyPending()
{
    m_pbOk->setEnabled(false);
    stopOkBlink();
    m_pbApplica->setEnabled(true);
    if (!m_timerApply.isActive()) {
        m_bApplyPhase = true;
        m_timerApply.start();
    }
    m_bApplyPending = true;
    m_bOkPending = false;
}

void QDockCommand::setOkPending()
{
    m_bOkPending = true;
    m_pbApplica->setEnabled(false);
    m_pbOk->setEnabled(true);
    stopApplyBlink();
    if (!m_timerOk.isActive()) {
        m_bOkPhase = true;
        m_timerOk.start();
    }
    m_bApplyPending = false;
}

void QDockCommand::resetPending()
{
    m_bApplyPending = false;
    stopApplyBlink();
    m_bOkPending = false;
    stopOkBlink();
}

bool QDockCommand::isApplyEnabled() const
{
    return m_pbApplica->isEnabled();
}

bool QDockCommand::isOkEnabled() const
{
    return m_pbOk->isEnabled();
}

bool QDockCommand::isOkPending() const
{
    return isOkEnabled() && m_bOkPending;
}

void QDockCommand::hideDock()
{
    m_timerApply.stop();
    m_timerOk.stop();
    hide();
}

bool QDockCommand::canClose()
{
    int answer = QMessageBox::NoButton;
    if (isFreeMode()) {
        if (isApplyEnabled())
            answer = QOrvandoMessageBox::execFreeCmdModeAdvisor(4, QString(), QString());
        else if (isOkPending())
            answer = QOrvandoMessageBox::execFreeCmdModeAdvisor(3, QString(), QString());
        else if (isOkEnabled())
            answer = QOrvandoMessageBox::execFreeCmdModeAdvisor(5, QString(), QString());
    } else if (isApplyEnabled() || isOkEnabled()) {
        QOrvandoMessageBox box(exitWarningText());
        answer = box.execWarning();
    }
    if (answer == QMessageBox::No)
        return false;
    emit signalCloseDockCommand(false);
    return true;
}

void QDockCommand::onButApplicaClicked()
{
    m_pbApplica->setEnabled(false);
    m_pbOk->setEnabled(true);
    m_bOkPending = true;
    stopApplyBlink();
    m_bApplyPending = false;
    if (isFreeMode())
        emit signalApplyDockCommandFreeMode();
    else
        emit signalApplyDockCommand();
}

void QDockCommand::on_butOk_clicked()
{
    m_bOkPending = false;
    stopOkBlink();
    m_listFilter.clear();
    if (isFreeMode()) {
        m_pbOk->setEnabled(false);
        emit signalSaveDockCommandFreeMode();
    } else {
        emit signalCloseDockCommand(true);
    }
}

void QDockCommand::on_butExit_clicked()
{
    if (isApplyEnabled() || isOkEnabled()) {
        QOrvandoMessageBox box(exitWarningText());
        if (box.execWarning() == QMessageBox::No)
            return;
        stopApplyBlink();
    }
    m_listFilter.clear();
    emit signalCloseDockCommand(false);
}

void QDockCommand::onTimeOutBlinkApply()
{
    if (m_bApplyPhase) {
        m_bApplyPhase = false;
        m_pbApplica->setStyleSheet(QString::fromLatin1(kApplyBlinkStyle));
    } else {
        m_bApplyPhase = true;
        m_pbApplica->setStyleSheet(m_strNormalStyle);
    }
}

void QDockCommand::onTimeOutBlinkOk()
{
    if (m_bOkPhase) {
        m_bOkPhase = false;
        m_pbOk->setIcon(QIcon(QString::fromLatin1(kOkIconYellow)));
    } else {
        m_bOkPhase = true;
        m_pbOk->setIcon(QIcon(QString::fromLatin1(kOkIcon)));
    }
}
