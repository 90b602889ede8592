/*
 * Finds one command point by type and cell and binds two of its members to the fields of the base
 * dialog. The lookup runs while the base class is being constructed, so the fields added
 * afterwards belong to that point, and finishForm comes after the last of them.
 */
#include "qdlgcmdlinkedgui.h"

#include "qdlgcmdtitle.h"
#include "qorvextmodal.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qorvandodoc.h"
#include "qprojectdoc.h"

namespace {
// A missing document or project gives null instead of a lookup.
QCommandDevice *pointAt(QOrvandoDoc *doc, int type, QPoint cell)
{
    QProjectDoc *project = doc ? doc->refProjectDoc() : nullptr;
    return project ? project->refCommands()->refCommandPoint(type, cell) : nullptr;
}
} // namespace

QDlgCmdLinkedGui::QDlgCmdLinkedGui(QOrvandoDoc *doc, int type, QPoint cell, int mode, QWidget *parent)
    : QDlgCmdDevice(doc, pointAt(doc, type, cell), mode, cmdDialogTitle(doc, 1, type, cell), parent)
    , m_nType(type)
{
    // Without a point there is no link to read, so the info line is left out.
    if (m_pCmd)
        setInfo(tr("Collegato al guidafili %1").arg(m_pCmd->linkA));
    addField(tr("Valore"), "spnValue", &QCommandDevice::value, -99999, 99999);
    addField(tr("Secondo valore"), "spnSecondValue", &QCommandDevice::secondValue, -99999, 99999);
    finishForm();
}

QDlgCmdLinkedGui::~QDlgCmdLinkedGui() = default;

int QDlgCmdLinkedGui::exec()
{
    return QOrvExtTestHook<QDlgCmdLinkedGui>::exec(this);
}

void QDlgCmdLinkedGui::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdLinkedGui>::set(std::move(hook));
}
