/*
 * Prepares what tests need before they can open a project: isolated settings, an installed
 * machine, a project and a window to show it in. openDemoProject() calls setUpDemoMachine()
 * itself, and that calls isolate(), so a test can start at whichever level it needs. The
 * installation and its temporary folder are shared by all tests of the process.
 * clampsAndFeedersOnEveryGuide() works on a window whose project is already open.
 */
#include "demomachine.h"

#include "projectwindow/qprojectchildwindow.h"

#include "qorvandoaut.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectguisetup.h"
#include "qprojectimage.h"
#include "qprojectsetup.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testsupport {

void isolate()
{
    QStandardPaths::setTestModeEnabled(true);
}

bool makeMachineFolder(const QString &root)
{
    const QString data = root + QOrvandoCom::machineDataFolder();
    if (!QDir().mkpath(data))
        return false;
    QFile f(data + QOrvandoCom::machineDescriptionFile());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The description is an empty JSON object, so the file exists but describes nothing.
    f.write("{}\n");
    return true;
}

bool writeFile(const QString &path)
{
    // Everything before the last slash is the folder: "/tmp/a/b.txt" makes "/tmp/a". If that
    // fails, opening the file fails too and the result is false.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("x");
    return true;
}

QTemporaryDir &machineDir()
{
    // Created on the first call and kept until the process ends, when QTemporaryDir removes the
    // folder with its contents.
    static QTemporaryDir dir;
    return dir;
}

QString machinePath()
{
    return machineDir().path() + QStringLiteral("/Machine");
}

QString projectsPath()
{
    return QOrvandoRegistry().getProjectsPath();
}

bool setUpDemoMachine(QString *error)
{
    // Done on every call and before any settings are touched, so that standard paths looked up
    // from here on are the test ones.
    isolate();
    // Only success is remembered: later calls then skip the installation, while a failed one is
    // tried again.
    static bool installed = false;
    static QString reason;
    if (!installed) {
        if (!machineDir().isValid()) {
            reason = QStringLiteral("no temporary folder");
        } else if (QOrvandoMachine::installDemoMachine(machinePath(), &reason)) {
            // As the program stores the demo machine on a first start, and
            // its projects folder as the main window's start-up does.
            QOrvandoRegistry settings;
            settings.setMachinePath(machinePath());
            settings.setMachineName(QOrvandoMachine::demoMachineName());
            settings.setLastMachine(QOrvandoMachine::demoMachineName());
            const QString projects = machinePath() + QLatin1Char('/') + QOrvandoCom::projectsDefFolder();
            QDir().mkpath(projects);
            settings.setProjectsPath(projects);
            settings.setProjectsPathList(QStringList(projects));
            installed = true;
        }
    }
    if (error)
        *error = reason;
    return installed;
}

bool openDemoProject(QProjectChildWindow *window, int rows, QString *error)
{
    if (!setUpDemoMachine(error))
        return false;
    QOrvandoMachine *machine = window->orvandoMachine();
    // The machine must be loaded first, since the new project is created on it below.
    if (!machine->loadMachine()) {
        if (error)
            *error = machine->lastError();
        return false;
    }
    const QString file = QDir(machinePath()).filePath(QStringLiteral("demo.orv"));
    if (!window->orvandoDoc()->createProjectDoc(file, rows, machine)) {
        if (error)
            *error = QStringLiteral("createProjectDoc failed");
        return false;
    }
    // Colours and plane bitmaps come after the document and before the views are refreshed, so the
    // views have something to draw.
    window->projectImage()->loadMacColor();
    if (!window->projectImage()->loadHBitmapPlanes()) {
        if (error)
            *error = QStringLiteral("loadHBitmapPlanes failed");
        return false;
    }
    window->refreshViews();
    window->updateSideViews();
    window->showScsIfEnabled();
    return true;
}

bool clampsAndFeedersOnEveryGuide(QProjectChildWindow *window)
{
    QProjectDoc *p = window->projectDoc();
    QProjectGuiSetup *setup = p->refProjectGuiSetup();
    // Feeds are numbered from 1, so the last one is included.
    for (int feed = 1; feed <= p->projectFeeds(); ++feed)
        for (int guide : setup->listGuiSetupGuis(feed)) {
            setup->setGuiPinza(feed, guide, 1);
            setup->setGuiAlim(feed, guide, QProjectSetup::AlimUltr, 1);
        }
    // The set-up changes alone do not alter the commands; the elaboration has to run again to lay
    // guides with clamps and feeder exits.
    QOrvandoAut aut(window->orvandoDoc());
    if (!aut.projectElaborate(false)) {
        // The caller gets only a bool, so the reason goes to the test log.
        qWarning("%s", qPrintable(aut.lastError()));
        return false;
    }
    return true;
}

QProjectChildWindow *hostedProjectWindow(QMainWindow *host, QGraphicsScene *scene)
{
    auto *w = new QProjectChildWindow(scene, nullptr, host);
    // The host takes ownership of its central widget, so the returned window goes with the host
    // and the caller must not delete it.
    host->setCentralWidget(w);
    w->connectMainWindow(host);
    w->connectViews(host);
    return w;
}

} // namespace testsupport
