#pragma once
// Isolation for the start-up tests: settings and application data in test
// mode, and a private runtime folder, so the single-instance lock of a test
// never meets a real instance (children started by a test inherit it).

#include "qorvandocom.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace apptest {

inline QTemporaryDir &runtimeDir()
{
    static QTemporaryDir dir;
    return dir;
}

inline void isolate()
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir &dir = runtimeDir();
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
}

// A folder that passes for a machine: it holds a machine description.
inline bool makeMachineFolder(const QString &root)
{
    const QString data = root + QOrvandoCom::machineDataFolder();
    if (!QDir().mkpath(data))
        return false;
    QFile f(data + QOrvandoCom::machineDescriptionFile());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("{}\n");
    return true;
}

inline bool writeFile(const QString &path)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("x");
    return true;
}

} // namespace apptest
