// The coded-concatenation reader on any bytes: it refuses or reads, never
// reads past the input; what it reads is whole and writes back to the same
// bytes (the minor versions written as this version's). Mutated inputs are
// sealed with their checksums, the file's and its programs'
// (orvcodfuzz.h), so they reach the records.

#include "orvcodfuzz.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QCodedConcatenation coded;
    QString error;
    if (!coded.fromBytes(bytes, &error))
        return 0;
    if (coded.programs.isEmpty() || coded.programs.size() > QCodedConcatenation::kMaxPrograms)
        abort();
    for (const QCodedConcatenationEntry &e : coded.programs) {
        if (e.article.isEmpty() || e.pieces < 0)
            abort();
        for (int l = 0; l < e.program.lines.size(); ++l)
            for (int p = 0; p < e.program.planeIds.size(); ++p)
                if (e.program.cells(l, p).size() != e.program.needles)
                    abort();
    }
    if (coded.toBytes() != OrvCodFuzz::concatenationAsWritten(bytes))
        abort();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    OrvCodFuzz::sealConcatenation(data, size);
    return size;
}
