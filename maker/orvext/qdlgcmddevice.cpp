/*
 * Builds a form of spin boxes bound to integer members of one command and copies them back on OK.
 * A constructor makes the frame, addField binds each box to a member pointer, and finishForm
 * closes the form with its buttons. From there accept calls the virtual apply, unless the dialog
 * is view-only. Derived editors reuse this path and differ mainly in their fields and in what they
 * add to apply.
 */
#include "qdlgcmddevice.h"
#include "orvexteditmodes.h"

#include "qorvextmodal.h"

#include "qcommanddevice.h"
#include "qmaccommand.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

// The free bit is masked off before the view test, so 0x1001 counts as 1. Move mode and a null
// command are view-only too, which keeps accept from reaching apply, where the command is
// dereferenced.
QDlgCmdDevice::QDlgCmdDevice(QOrvandoDoc *doc, int type, QPoint cell, QCommandDevice *cmd, int mode,
                             QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_pCmd(cmd)
    , m_nMode(mode)
    , m_bViewOnly((mode & ~kModeFree) == kModeView || (mode & kModeMove) || !cmd)
{
    QString name;
    if (doc && doc->refMachine() && doc->refMachine()->refMacCommand())
        if (QMacDeviceInfo *device = doc->refMachine()->refMacCommand()->refDeviceInfo(1, type))
            name = device->commandName();
    buildFrame(tr("%1 - Ago %2 Rango %3").arg(name).arg(cell.x() + 1).arg(cell.y() + 1));
    addField(tr("Numero"), "spnNumber", &QCommandDevice::number, 0, 999);
    addField(tr("Valore"), "spnValue", &QCommandDevice::value, -99999, 99999);
    addField(tr("Lato"), "spnSide", &QCommandDevice::side, 0, 1);
    finishForm();
}

// Builds the frame only. The derived constructor must add its fields and then call finishForm,
// which supplies the buttons and, in move mode, the offset box.
QDlgCmdDevice::QDlgCmdDevice(QOrvandoDoc *doc, QCommandDevice *cmd, int mode, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_pCmd(cmd)
    , m_nMode(mode)
    , m_bViewOnly((mode & ~kModeFree) == kModeView || (mode & kModeMove) || !cmd)
{
    buildFrame(title);
}

QDlgCmdDevice::~QDlgCmdDevice() = default;

void QDlgCmdDevice::buildFrame(const QString &title)
{
    setObjectName(QString::fromLatin1(metaObject()->className()));
    setWindowTitle(title);
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    m_pLayout = new QVBoxLayout(this);
    m_pInfo = new QLabel(this);
    m_pInfo->setObjectName(QStringLiteral("labInfo"));
    m_pInfo->hide();
    m_pLayout->addWidget(m_pInfo);
    m_pForm = new QFormLayout();
    m_pLayout->addLayout(m_pForm);
}

void QDlgCmdDevice::setInfo(const QString &text)
{
    m_pInfo->setText(text);
    m_pInfo->setVisible(!text.isEmpty());
}

QSpinBox *QDlgCmdDevice::addField(const QString &label, const char *objectName, int QCommandDevice::*member,
                                  int minimum, int maximum)
{
    auto *spin = new QSpinBox(this);
    spin->setObjectName(QString::fromLatin1(objectName));
    // The range must precede the value: a new spin box stops at 99 and would cut a value of 500. A
    // member outside the range is shown clamped, and OK writes the clamped number back.
    spin->setRange(minimum, maximum);
    if (m_pCmd)
        spin->setValue(m_pCmd->*member);
    spin->setReadOnly(m_bViewOnly);
    spin->setEnabled(!m_bViewOnly);
    m_pForm->addRow(label, spin);
    m_fields.append({spin, member});
    return spin;
}

void QDlgCmdDevice::finishForm()
{
    if (isMoveMode()) {
        // Moving only asks how far: the command itself is not edited.
        m_pOffset = new QSpinBox(this);
        m_pOffset->setObjectName(QStringLiteral("spnOffset"));
        m_pOffset->setRange(-99999, 99999);
        m_pForm->addRow(tr("Spostamento (aghi)"), m_pOffset);
        QOrvExtModal::addOkCancelRow(this, m_pLayout, tr("OK"), tr("Annulla"));
        return;
    }
    QOrvExtModal::addOkCancelRow(this, m_pLayout, tr("OK"), m_bViewOnly ? QString() : tr("Annulla"));
}

QSpinBox *QDlgCmdDevice::field(const QString &objectName) const
{
    for (const Field &f : m_fields)
        if (f.spin->objectName() == objectName)
            return f.spin;
    return nullptr;
}

bool QDlgCmdDevice::setField(const QString &objectName, int value)
{
    QSpinBox *spin = field(objectName);
    // Refused in move mode as well, since that is view-only; a value out of range is clamped and
    // still returns true.
    if (!spin || m_bViewOnly)
        return false;
    spin->setValue(value);
    return true;
}

bool QDlgCmdDevice::isMoveMode() const
{
    return (m_nMode & kModeMove) != 0;
}

int QDlgCmdDevice::getOffset() const
{
    return m_pOffset ? m_pOffset->value() : 0;
}

bool QDlgCmdDevice::setOffset(int offset)
{
    if (!m_pOffset)
        return false;
    m_pOffset->setValue(offset);
    return true;
}

// Needs a non-null command. Overrides call this first and then set their own marks on top.
void QDlgCmdDevice::apply()
{
    for (const Field &f : m_fields)
        m_pCmd->*(f.member) = f.spin->value();
    // A command the user entered or changed is no longer the elaboration's.
    m_pCmd->userFlag = (m_nMode & kModeFree) ? 2 : 1;
    // Outside free mode the change mark is left alone: mode 2 gives userFlag 1 only, 0x1002 gives
    // userFlag 2 and change 1, 0x1004 gives 2 and 3.
    if (m_nMode & kModeFree)
        m_pCmd->change = (m_nMode & kModeInsert) ? 1 : 3;
}

void QDlgCmdDevice::accept()
{
    if (!m_bViewOnly)
        apply();
    QDialog::accept();
}

int QDlgCmdDevice::exec()
{
    return QOrvExtTestHook<QDlgCmdDevice>::exec(this);
}

void QDlgCmdDevice::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDevice>::set(std::move(hook));
}
