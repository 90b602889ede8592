// The project's archive folder, where it cannot be prepared.

#include "qprojectchildwindow.h"

#include "qorvandoprompt.h"

void QProjectChildWindow::warnArchiveFolder(QWidget *parent, const QString &why)
{
    QOrvandoPrompt::message(parent, QMessageBox::Warning, tr("Attenzione"),
                            tr("La cartella archivio del progetto non è stata preparata.\n%1\n"
                               "I file dell'archivio restano nel progetto.")
                                .arg(why));
}
