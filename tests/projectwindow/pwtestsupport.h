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
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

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

// A folder that refuses new files while the guard lives, also for root:
// root writes whatever a folder's mode says, unless its thread gives up the
// override capability, which it takes back after.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder)
        : m_folder(folder)
    {
        m_ok = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
#ifdef Q_OS_LINUX
        if (m_ok && ::geteuid() == 0)
            m_ok = m_override = setOverride(false);
#endif
    }
    ~ReadOnlyFolder()
    {
#ifdef Q_OS_LINUX
        if (m_override)
            setOverride(true);
#endif
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool ok() const { return m_ok; }

private:
#ifdef Q_OS_LINUX
    static bool setOverride(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        const quint32 bit = 1u << CAP_DAC_OVERRIDE;
        data[0].effective = on ? data[0].effective | bit : data[0].effective & ~bit;
        return ::syscall(SYS_capset, &header, data) == 0;
    }
#endif
    QString m_folder;
    bool m_ok = false;
    bool m_override = false;
};
} // namespace pwtest
