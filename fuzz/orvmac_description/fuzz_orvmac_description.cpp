// Feeds arbitrary bytes to the machine description reader as the files of a
// machine folder. The first byte chooses the file: even, the configuration
// list; odd, the machine description. The other file is the demo machine's,
// so the bytes reach every part of the reader. A machine that verifies must
// load, and a failed load must leave the machine empty but usable.

#include "qorvandocom.h"
#include "qorvandomachine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// A machine folder holding the demo's two description files and the
// configuration folders they name; nothing touches the user's settings.
struct Machine
{
    QTemporaryDir dir;
    QString cfgFile;
    QString macFile;
    QByteArray cfgGood;
    QByteArray macGood;

    Machine()
    {
        check(dir.isValid());
        const QString data = dir.path() + QOrvandoCom::machineDataFolder();
        check(QDir().mkpath(data));
        cfgFile = data + QOrvandoCom::machineConfigFile();
        macFile = data + QOrvandoCom::machineDescriptionFile();
        cfgGood = readAll(QStringLiteral(":/orvmac/demo/Data/") + QOrvandoCom::machineConfigFile());
        macGood = readAll(QStringLiteral(":/orvmac/demo/Data/") + QOrvandoCom::machineDescriptionFile());
        for (const char *cfg : {"LIN7-8-4", "LIN7-12-6", "LIN7-4-2"})
            check(QDir().mkpath(dir.path() + QLatin1Char('/') + QLatin1String(cfg)));
    }

    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        check(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(f.write(bytes) == bytes.size());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Machine machine;
    if (size < 1)
        return 0;
    const bool description = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    Machine::write(machine.cfgFile, description ? machine.cfgGood : bytes);
    Machine::write(machine.macFile, description ? bytes : machine.macGood);

    QOrvandoMachine mac;
    mac.setMachinePath(machine.dir.path());
    const bool verified = mac.verifyMachineFiles();
    const bool loaded = mac.loadMachine();
    check(verified == loaded);
    if (!loaded) {
        check(!mac.lastError().isEmpty());
        check(mac.refMacCommand()->countDeviceInfo() == 0);
        check(mac.refMacParameter()->countCadLav() >= 1);
        return 0;
    }
    check(mac.refMacCommand()->countDeviceInfo()
          == mac.refMacCommand()->getEnumCmdStripCount() + QMacCommand::eDeviceColumns);
    mac.loadMachineLayout();
    QOrvandoMachine list;
    list.setMachinePath(machine.dir.path());
    check(list.loadMachineCfg(machine.cfgFile));
    return 0;
}
