// Not a test: a harness to see free-command mode as a user does (screenshots
// under Xvfb). The main window opens the project given (-p), unlocks and
// enters free-command mode through its actions, marks a few commands of the
// work copy as changed by hand, then shows what FREEMODE_SHOW names:
// "report" the free-command report, "export" or "import" the dialogs of the
// manual-commands files (import on the file given in FREEMODE_FILE), or
// nothing more.

#include "app/qorvandomainwindow.h"
#include "commands/qprojectfreemodemanager.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgfreecmdreport.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgfreemodedocimport.h"
#include "qfreemodedoc.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Its own settings and lock under HOME, apart from any running instance.
    QStandardPaths::setTestModeEnabled(true);
    QString project;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("-p"))
            project = QString::fromLocal8Bit(argv[i + 1]);
    // Unlocking asks first: the harness says yes.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        return r.advisor == QLatin1String("execFreeCmdModeAdvisor") && r.caseNo == 0 ? int(QMessageBox::Yes)
                                                                                       : int(r.defaultButton);
    });
    QGraphicsScene scene;
    QOrvandoMainWindow window(&scene);
    if (!window.init(QStringList()))
        return 1;
    window.postInit();
    window.showMaximized();
    if (project.isEmpty())
        project = QOrvandoCom::makeConfigGaugeDiamPath(QOrvandoRegistry().getMachinePath() + QLatin1Char('/')
                                                           + QOrvandoCom::projectsDefFolder(),
                                                       QStringLiteral("LIN7-8-4"), 28, 13)
                  + QStringLiteral("/DEMO-Rombi.orv");
    window.loadProject(QOrvandoCom::projectFilesExt(), project);
    auto *child = qobject_cast<QProjectChildWindow *>(window.activeChild());
    if (!child)
        return 2;
    child->projectDoc()->setProjectStatus(QProjectDoc::StatusCommand);
    child->setModified(false, 0);
    window.updateMenus(true);
    QOrvandoMessageBox::setTestHook({});
    const QString show = qEnvironmentVariable("FREEMODE_SHOW");
    QTimer::singleShot(500, [&]() {
        if (qEnvironmentVariableIsSet("FREEMODE_ENTER")) {
            QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
                return r.caseNo == 0 ? int(QMessageBox::Yes) : int(r.defaultButton);
            });
            window.actionByText(QStringLiteral("Modalità Comandi Liberi bloccati"))->trigger();
            window.actionByText(QStringLiteral("Passa in Modalità Comandi &Liberi"))->trigger();
            QOrvandoMessageBox::setTestHook({});
        }
        QProjectDoc *work = child->workProjectDoc() ? child->workProjectDoc() : child->projectDoc();
        QCommand *c = work->refCommands();
        const int f = work->projectFeeds();
        int n = 0;
        for (int type : c->listCommandPointsId())
            for (const auto &p : c->listCommandPoint(type)) {
                if (n++ % 7)
                    continue;
                QCommandDevice *d = c->refCommandPoint(type, p.second, p.first);
                d->userFlag = 2;
                d->change = 1 + n % 3;
            }
        Q_UNUSED(f);
        if (show == QLatin1String("report")) {
            QProjectFreeModeManager *m = child->freeModeManager();
            if (!m->m_pDlgReport)
                m->m_pDlgReport = new QDlgFreeCmdReport();
            m->m_pDlgReport->setCommandsInfo(child->projectDoc(), work, child->orvandoMachine(), 1);
            const QRect g = child->geometry();
            m->m_pDlgReport->setGeometry(g.translated(80, 180).adjusted(0, 0, -g.width() / 2, -g.height() / 2));
            m->m_pDlgReport->show();
        } else if (show == QLatin1String("export")) {
            auto *d = new QDlgFreeModeDocExport(child->workDoc(), work->projectElaSteps(), child);
            d->setSteps(3, 4);
            d->setMemo(QStringLiteral("Rombi: passi 3-6 con i comandi di pinza"));
            d->show();
        } else if (show == QLatin1String("import")) {
            const QString file = qEnvironmentVariable("FREEMODE_FILE");
            QFreeModeDoc *doc = child->workDoc()->loadFreeModeDoc(file);
            const int steps = doc ? doc->getHeight() / f : 4;
            auto *d = new QDlgFreeModeDocImport(child->workDoc(), work->projectElaSteps(), steps,
                                                doc ? doc->getMemo() : QString(), QFileInfo(file).fileName(), child);
            d->setSteps(10, steps);
            d->setFeeds({1, 2});
            d->show();
            delete doc;
        }
    });
    return app.exec();
}
