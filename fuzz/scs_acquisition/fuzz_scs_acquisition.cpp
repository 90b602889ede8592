// The acquisition reader on any bytes: it refuses with a reason or reads,
// never past the input; the converter agrees with the reader; what it reads
// writes back to bytes that read the same and convert the same.

#include "qscsacquisition.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// The program's reader streams the file: it must agree with the one on bytes.
bool convertAsFile(const QByteArray &bytes, QByteArray *dat, QString *error)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.scs"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        abort();
    f.close();
    return QScsAcquisition::convertFile(path, dat, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QScsAcquisition a;
    QString error;
    QByteArray dat;
    QString convertError;
    const bool converted = QScsAcquisition::convert(bytes, &dat, &convertError);
    QByteArray fileDat;
    QString fileError;
    if (convertAsFile(bytes, &fileDat, &fileError) != converted || fileDat != (converted ? dat : QByteArray())
        || fileError != convertError)
        abort();
    if (!a.fromBytes(bytes, &error)) {
        if (error.isEmpty() || converted || convertError != error)
            abort();
        return 0;
    }
    if (a.samples.size() != qsizetype(a.steps) * a.feeds * a.needles)
        abort();
    QByteArray again;
    QString againError;
    const bool ok = a.toDat(&again, &againError);
    if (ok != converted || (ok && again != dat) || (!ok && againError != convertError))
        abort();
    QScsAcquisition b;
    if (!b.fromBytes(a.toBytes(), &error) || b.samples != a.samples || b.ranges.size() != a.ranges.size()
        || b.projectVersion != a.projectVersion)
        abort();
    return 0;
}
