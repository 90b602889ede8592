#include "qprojecthost.h"

#include "qorvandoprompt.h"

#include <QCoreApplication>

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
