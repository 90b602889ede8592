#pragma once
// Isolation for the start-up tests: settings, application data and the
// single-instance lock in test mode, under the test's own home, so a test
// never meets a real instance nor another test (children started by a test
// share its home, and so its lock).

#include "qorvandocom.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

namespace apptest {

inline void isolate()
{
    QStandardPaths::setTestModeEnabled(true);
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
