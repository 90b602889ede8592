// The converter's output read back by the editor (QProjectScs::import) on
// any bytes, into the demo project's elaborated zones: a file it refuses
// leaves the zones as they were; what it reads, written out again as the
// converter writes it, reads back to the same zones.

#include "scsimportfuzz.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void writeFile(const QString &path, const char *data, qint64 size)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(data, size) == size);
}

QProjectScs g_zones;
int g_version = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    check(folder().isValid());
    check(ScsImportFuzz::demoZones(&g_zones, &g_version));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder().filePath(QStringLiteral("acquisition.dat"));
    writeFile(path, reinterpret_cast<const char *>(data), qint64(size));
    QProjectScs scs = g_zones;
    if (!scs.import(path, g_version)) {
        check(scs == g_zones);
        return 0;
    }
    const QByteArray again = ScsImportFuzz::datOf(scs, g_version);
    writeFile(path, again.constData(), again.size());
    QProjectScs back = g_zones;
    check(back.import(path, g_version));
    check(back == scs);
    return 0;
}
