/*
 * Keeps everything the program runs on as locals of one function, so the main window goes before
 * the scene, and the scene before the application object.
 */
#include "orvandomain.h"

#include "qorvandoapplication.h"
#include "qorvandomainwindow.h"

#include <QGraphicsScene>
#include <QStringList>

int orvandoMain(int argc, char *argv[], const std::function<void(QOrvandoMainWindow &)> &beforeLoop)
{
    QOrvandoApplication app(argc, argv);
    // mid(1) drops the program's own name, so init sees only the options.
    const QStringList args = QCoreApplication::arguments().mid(1);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavesi S.p.A."));
    QCoreApplication::setApplicationName(QStringLiteral("Orvando"));

    // One scene with no items, shared by every view of every project.
    QGraphicsScene scene;
    QOrvandoMainWindow mainWindow(&scene);
    if (!mainWindow.init(args))
        return 1;
    mainWindow.postInit();
    mainWindow.show();
    mainWindow.postShow();
    if (beforeLoop)
        beforeLoop(mainWindow);
    return app.exec();
}
