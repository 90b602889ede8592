/*
 * Tests call setUpDemoMachine first; projectsPath then reads back the folder it stored in the
 * settings.
 */
#pragma once
// The demo machine installed once per process in a temporary folder and
// made the stored machine path of the test-mode settings.

#include "qorvandomachine.h"
#include "qorvandoregistry.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace setuptest {

inline QTemporaryDir &machineDir()
{
    // Built on the first call and shared by later ones; its destructor removes the folder at
    // normal process exit.
    static QTemporaryDir dir;
    return dir;
}

inline QString machinePath()
{
    return machineDir().path() + QStringLiteral("/Machine");
}

inline bool setUpDemoMachine(QString *error = nullptr)
{
    // Comes first because test mode changes only the standard paths asked for afterwards.
    QStandardPaths::setTestModeEnabled(true);
    static bool installed = false;
    static QString reason;
    // A failed attempt leaves installed false, so the next call tries again.
    if (!installed && machineDir().isValid() && QOrvandoMachine::installDemoMachine(machinePath(), &reason)) {
        QOrvandoRegistry settings;
        settings.setMachinePath(machinePath());
        settings.setMachineName(QOrvandoMachine::demoMachineName());
        settings.setLastMachine(QOrvandoMachine::demoMachineName());
        const QString projects = machinePath() + QStringLiteral("/Projects");
        QDir().mkpath(projects);
        settings.setProjectsPath(projects);
        settings.setProjectsPathList(QStringList(projects));
        installed = true;
    }
    // Assigned on success too, replacing whatever text the caller's string held.
    if (error)
        *error = reason;
    return installed;
}

inline QString projectsPath()
{
    return QOrvandoRegistry().getProjectsPath();
}

} // namespace setuptest
