// Not a test: a harness to see the main window and its dialogs on a given
// screen as a user does (screenshots under Xvfb). The main window starts
// maximised in the language given (-l: 0 Italian, 2 Spanish, 4 English,
// 7 Chinese) on the machine's demo project, and shows what -s names:
// "none" (no project), "project", "stitch" and "guides" (the legends of the
// stitch and yarn-guide planes), "buildart", "freemode", or one of the
// dialogs "import", "concatenation", "coordinates", "rotation" and "blink"
// over the project ("concatenation" as the main window runs it).

#include "app/qorvandomainwindow.h"
#include "graphictools/qdlgblinking.h"
#include "graphictools/qdlggrhoptcoordinate.h"
#include "graphictools/qdlggrhoptruota.h"
#include "import/qdlgimport.h"
#include "projectsetup/qdlgprojectbrowserconc.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandocom.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Its own settings and lock under HOME, apart from any running instance.
    QStandardPaths::setTestModeEnabled(true);
    QString state = QStringLiteral("project");
    int language = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("-s"))
            state = QString::fromLocal8Bit(argv[i + 1]);
        else if (arg == QLatin1String("-l"))
            language = QString::fromLocal8Bit(argv[i + 1]).toInt();
    }
    QOrvandoRegistry().setLanguage(language);
    // Unlocking free-command mode asks first: the harness says yes.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        return r.caseNo == 0 ? int(QMessageBox::Yes) : int(r.defaultButton);
    });
    QGraphicsScene scene;
    QOrvandoMainWindow window(&scene);
    if (!window.init(QStringList()))
        return 1;
    window.postInit();
    window.showMaximized();
    if (state != QLatin1String("none")) {
        const QString project =
            QOrvandoCom::makeConfigGaugeDiamPath(QOrvandoRegistry().getMachinePath() + QLatin1Char('/')
                                                     + QOrvandoCom::projectsDefFolder(),
                                                 QStringLiteral("LIN7-8-4"), 28, 13)
            + QStringLiteral("/DEMO-Rombi.orv");
        window.loadProject(QOrvandoCom::projectFilesExt(), project);
    }
    auto *child = qobject_cast<QProjectChildWindow *>(window.activeChild());
    if (state != QLatin1String("none") && !child)
        return 2;
    QTimer::singleShot(500, [&]() {
        if (state == QLatin1String("stitch"))
            child->titleStrip()->planeButton(5)->click();
        else if (state == QLatin1String("guides"))
            child->titleStrip()->planeButton(6)->click();
        else if (state == QLatin1String("buildart"))
            QMetaObject::invokeMethod(&window, "slotOpenBuildArt", Qt::DirectConnection);
        else if (state == QLatin1String("freemode")) {
            // The actions are named in the language shown.
            const auto action = [&window](const char *text) {
                return window.actionByText(QCoreApplication::translate("QOrvandoMainWindow", text));
            };
            if (child->isFreeModeLocked())
                action("Modalità Comandi Liberi bloccati")->trigger();
            action("Passa in Modalità Comandi &Liberi")->trigger();
        } else if (state == QLatin1String("import")) {
            auto *dialog = new QDlgImport(child);
            QOrvExtModal::fitToScreen(dialog);
            dialog->show();
        } else if (state == QLatin1String("concatenation")) {
            QOrvandoMessageBox::setTestHook({});
            QStandardPaths::setTestModeEnabled(false);
            QMetaObject::invokeMethod(&window, "Concatena", Qt::QueuedConnection);
        } else if (state == QLatin1String("coordinates") || state == QLatin1String("rotation")
                   || state == QLatin1String("blink")) {
            QDialog *dialog = nullptr;
            if (state == QLatin1String("coordinates"))
                dialog = new QDlgGrhOptCoordinate(&window);
            else if (state == QLatin1String("rotation"))
                dialog = new QDlgGrhOptRuota(&window);
            else
                dialog = new QDlgBlinking(&window, &window);
            dialog->show();
        }
        QOrvandoMessageBox::setTestHook({});
    });
    return app.exec();
}
