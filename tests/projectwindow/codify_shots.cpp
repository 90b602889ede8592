// A harness to see codification as a user does (screenshots under Xvfb):
// the main window on the demo machine with the demo project open and an
// "&Operazioni" menu carrying the codification commands. The Browse dialog
// answers CODIFY_HDD or CODIFY_USB; CODIFY_USB also stands for the one
// removable drive of the system.

#include "app/qorvandomainwindow.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandocom.h"
#include "qorvandoregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavesi S.p.A."));
    QApplication::setApplicationName(QStringLiteral("Orvando"));
    QGraphicsScene scene;
    QOrvandoMainWindow w(&scene);
    if (!w.init(QStringList()))
        return 1;
    w.postInit();
    w.resize(1400, 900);
    w.show();

    const QString hdd = qEnvironmentVariable("CODIFY_HDD");
    const QString usb = qEnvironmentVariable("CODIFY_USB");
    QProjectChildWindow::setFolderChooser([=](const QString &start) { return start == usb ? usb : hdd; });
    if (!usb.isEmpty()) {
        const QString sys = QDir::temp().filePath(QStringLiteral("codify-shots-sys"));
        QDir().mkpath(sys + QStringLiteral("/sdz"));
        QFile flag(sys + QStringLiteral("/sdz/removable"));
        if (flag.open(QIODevice::WriteOnly))
            flag.write("1\n");
        flag.close();
        QProjectChildWindow::setUsbVolumes({{usb, QStringLiteral("/dev/sdz1"), QStringLiteral("vfat")}}, sys);
    }

    QMenu *menu = w.menuBar()->addMenu(QObject::tr("&Operazioni"));
    menu->addAction(QObject::tr("Codifica per &Hdd"), &w, &QOrvandoMainWindow::slotCodifyHdd);
    menu->addAction(QObject::tr("Codifica per &M/c"), &w, &QOrvandoMainWindow::slotCodifyMac);
    menu->addAction(QObject::tr("Codifica per &Usb"), &w, &QOrvandoMainWindow::slotCodifyUsb);
    menu->addAction(QObject::tr("Connessione con M/c"), &w, &QOrvandoMainWindow::slotSendingMac);

    const QString project = QOrvandoCom::makeConfigGaugeDiamPath(QOrvandoRegistry::machinePath() + QLatin1Char('/')
                                                                     + QOrvandoCom::projectsDefFolder(),
                                                                 QStringLiteral("LIN7-8-4"), 28, 13)
                            + QStringLiteral("/DEMO-Rombi.orv");
    w.loadProject(QOrvandoCom::projectFilesExt(), project);
    return app.exec();
}
