/*
 * Looks the device up in the machine's catalogue and joins its name with the cell; when the
 * document, machine, catalogue or entry is missing, the name stays empty and the cell is still
 * shown.
 */
#include "qdlgcmdtitle.h"

#include "qmaccommand.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QCoreApplication>

QString cmdDialogTitle(QOrvandoDoc *doc, int kind, int type, QPoint cell)
{
    QString name;
    if (doc && doc->refMachine() && doc->refMachine()->refMacCommand())
        if (QMacDeviceInfo *device = doc->refMachine()->refMacCommand()->refDeviceInfo(kind, type))
            name = device->commandName();
    return QCoreApplication::translate("QDlgCmdDevice", "%1 - Ago %2 Rango %3")
        .arg(name)
        .arg(cell.x() + 1)
        .arg(cell.y() + 1);
}
