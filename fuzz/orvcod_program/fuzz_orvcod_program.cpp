// The coded-program reader on any bytes: it refuses or reads, never reads
// past the input; what it reads writes back to the same bytes.

#include "qcodedprogram.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QCodedProgram program;
    QString error;
    if (!program.fromBytes(bytes, &error))
        return 0;
    // A program that reads is whole: every line's cells cover the needles.
    for (int l = 0; l < program.lines.size(); ++l)
        for (int p = 0; p < program.planeIds.size(); ++p)
            if (program.cells(l, p).size() != program.needles)
                abort();
    if (program.toBytes() != bytes)
        abort();
    return 0;
}
