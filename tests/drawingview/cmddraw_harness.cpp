// The program with a line-driven hook that shows the article's command
// plane of the active project (as the article-build dock asks for it), for
// looking at commands on the drawing under a real X server. stdin lines:
//   plane          show the command plane of the active project
//   close          leave it again
//   save           hand the command plane to the project (the dock's Save)
//   zoom <n>       cell size of the drawing
// Everything else (choosing a device in the machine-commands dock, right
// clicks on the drawing, the dialogs, File > Save) is the real program.

#include "orvandomain.h"

#include "drawingview/qprojectview.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomainwindow.h"

#include "qprojectdoc.h"

#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    return orvandoMain(argc, argv, [](QOrvandoMainWindow &w) {
        auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &w);
        QObject::connect(notifier, &QSocketNotifier::activated, &w, [&w, notifier]() {
            char line[128];
            if (!std::fgets(line, sizeof line, stdin)) {
                notifier->setEnabled(false);
                return;
            }
            const QStringList words = QString::fromLatin1(line).simplified().split(QLatin1Char(' '));
            auto *child = qobject_cast<QProjectChildWindow *>(w.activeChild());
            if (!child || !child->projectDoc())
                return;
            const QString path = child->projectDoc()->getPathFileName();
            QDockBuildArt *dock = child->dockBuildArt();
            if (words[0] == QLatin1String("plane")) {
                child->snapshotWorkDoc();
                dock->setProject(child->workDoc(), child->projectImage(), child->orvandoMachine());
                emit dock->signalViewCommand(true, path);
            } else if (words[0] == QLatin1String("close")) {
                emit dock->signalViewCommand(false, path);
            } else if (words[0] == QLatin1String("save")) {
                emit dock->signalSaveBuildArt();
            } else if (words[0] == QLatin1String("zoom") && words.size() == 2) {
                child->setZoomLevel(words[1].toInt());
            }
            std::printf("OK %s\n", qPrintable(words[0]));
            std::fflush(stdout);
        });
        std::printf("READY\n");
        std::fflush(stdout);
    });
}
