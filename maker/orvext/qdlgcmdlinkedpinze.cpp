/*
 * Finds one clamp point by type and cell and binds its side and value to the fields of the base
 * dialog. The lookup runs while the base class is being constructed, before the fields are added;
 * finishForm closes the form after the last of them.
 */
#include "qdlgcmdlinkedpinze.h"

#include "qdlgcmdtitle.h"
#include "qorvextmodal.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qorvandodoc.h"
#include "qprojectdoc.h"

namespace {
QCommandDevice *clampAt(QOrvandoDoc *doc, int type, QPoint cell)
{
    QProjectDoc *project = doc ? doc->refProjectDoc() : nullptr;
    return project ? project->refCommands()->refCommandPoint(type, cell) : nullptr;
}
} // namespace

QDlgCmdLinkedPinze::QDlgCmdLinkedPinze(QOrvandoDoc *doc, int type, QPoint cell, int spare, int linkA, int mode,
                                       QWidget *parent)
    : QDlgCmdDevice(doc, clampAt(doc, type, cell), mode, cmdDialogTitle(doc, 1, type, cell), parent)
    , m_nLinkA(linkA)
{
    Q_UNUSED(spare);
    // The guide number is the caller's, not read from the clamp, so this line needs no clamp to
    // exist.
    setInfo(tr("Pinza del guidafili %1").arg(linkA));
    addField(tr("Apertura"), "spnSide", &QCommandDevice::side, 0, 1);
    addField(tr("Valore"), "spnValue", &QCommandDevice::value, -99999, 99999);
    finishForm();
}

QDlgCmdLinkedPinze::~QDlgCmdLinkedPinze() = default;

int QDlgCmdLinkedPinze::exec()
{
    return QOrvExtTestHook<QDlgCmdLinkedPinze>::exec(this);
}

void QDlgCmdLinkedPinze::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdLinkedPinze>::set(std::move(hook));
}
