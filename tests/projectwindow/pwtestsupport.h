#pragma once
// A demo machine and demo projects for the tests of the project window and
// its drawing view: the machine is installed once per process in a
// temporary folder and becomes the stored machine path (test-mode settings).

#include "projectwindow/qprojectchildwindow.h"

#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace pwtest {

inline QTemporaryDir &machineDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Test-mode settings, and every advisor answered with its default button.
inline bool setUpDemoMachine(QString *error = nullptr)
{
    QStandardPaths::setTestModeEnabled(true);
    static bool installed = false;
    static QString reason;
    if (!installed) {
        if (!machineDir().isValid()) {
            reason = QStringLiteral("no temporary folder");
        } else if (QOrvandoMachine::installDemoMachine(machineDir().path(), &reason)) {
            QOrvandoRegistry().setMachinePath(machineDir().path());
            installed = true;
        }
    }
    if (error)
        *error = reason;
    return installed;
}

// Loads the machine, builds a new project of `rows` drawing rows on it, its
// plane bitmaps, and binds the window's views to it.
inline bool openDemoProject(QProjectChildWindow *window, int rows = 0, QString *error = nullptr)
{
    if (!setUpDemoMachine(error))
        return false;
    QOrvandoMachine *machine = window->orvandoMachine();
    if (!machine->loadMachine()) {
        if (error)
            *error = machine->lastError();
        return false;
    }
    const QString file = QDir(machineDir().path()).filePath(QStringLiteral("demo.orv"));
    if (!window->orvandoDoc()->createProjectDoc(file, rows, machine)) {
        if (error)
            *error = QStringLiteral("createProjectDoc failed");
        return false;
    }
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

} // namespace pwtest
