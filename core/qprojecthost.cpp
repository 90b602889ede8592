#include "qprojecthost.h"

#include "qapplicationshell.h"
#include "qorvandoprompt.h"

#include "qmachineinfo.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwaitcursor.h"

#include <QCoreApplication>
#include <QMainWindow>

QProjectHost::QProjectHost(QWidget *parent, Qt::WindowFlags flags)
    : QChildWindow(parent, flags)
{
}

QProjectHost::~QProjectHost() = default;

void QProjectHost::warnArchiveFolder(QWidget *parent, const QString &why)
{
    QOrvandoPrompt::message(parent, QMessageBox::Warning,
                            QCoreApplication::translate("QProjectChildWindow", "Attenzione"),
                            QCoreApplication::translate("QProjectChildWindow",
                                                        "La cartella archivio del progetto non è stata preparata.\n%1\n"
                                                        "I file dell'archivio restano nel progetto.")
                                .arg(why));
}

bool QProjectHost::loadMachine(QWaitCursor &wait)
{
    QOrvandoMachine *machine = orvandoMachine();
    if (machine && machine->loadMachine())
        return true;
    wait.release();
    QOrvandoMessageBox::execMachineFilesAdvisor(QOrvandoMessageBox::eMachineNotLoaded,
                                                machine ? machine->lastError() : QString());
    return false;
}

bool QProjectHost::loadPlanes(QWidget *parent, QWaitCursor &wait)
{
    QProjectImage *image = projectImage();
    image->loadMacColor();
    if (image->loadHBitmapPlanes())
        return true;
    wait.release();
    QOrvandoPrompt::message(parent, QMessageBox::Critical, QCoreApplication::translate("QProjectChildWindow", "Errore"),
                            QCoreApplication::translate("QProjectChildWindow", "Impossibile caricare le bitmap !!"));
    return false;
}

void QProjectHost::prepareArchive(const QString &path, QWidget *parent, QWaitCursor &wait)
{
    QString why;
    if (projectDoc()->createProjArch(path, QString(), &why))
        return;
    wait.release();
    warnArchiveFolder(parent, why);
    wait.hold();
}

void QProjectHost::holdColourButtons()
{
    auto *shell = dynamic_cast<QApplicationShell *>(mainWindowWidget());
    QProjectDoc *doc = projectDoc();
    QOrvandoMachine *machine = orvandoMachine();
    if (shell && doc && machine) {
        const QMachineInfo *info = doc->refMachineInfo();
        shell->loadDockColors(info->getMachineName(), info->nameCfgNoDescription(), machine->refMacSetting());
    }
    setChildMode(true);
}
