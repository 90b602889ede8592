// The acquisition reader on any bytes: it refuses with a reason or reads,
// never past the input; the converter agrees with the reader; what it reads
// writes back to bytes that read the same and convert the same.

#include "qscsacquisition.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QScsAcquisition a;
    QString error;
    QByteArray dat;
    QString convertError;
    const bool converted = QScsAcquisition::convert(bytes, &dat, &convertError);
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
