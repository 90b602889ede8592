// The coded-program reader on any bytes: it refuses or reads, never reads
// past the input; what it reads writes back to the same bytes, and reading
// the commands alone refuses and keeps the same (the minor version is
// written as this version's). Mutated inputs are sealed with their checksum
// (orvcodfuzz.h), so they reach the records.

#include "orvcodfuzz.h"
#include "qcodedprogram.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QCodedProgram program;
    QString error;
    // Reading the commands alone (as the shell program does) checks the same.
    QCodedProgram commands;
    QString commandsError;
    const bool commandsRead = commands.fromBytes(bytes, &commandsError, QCodedProgram::KeepCommands);
    if (!program.fromBytes(bytes, &error)) {
        if (commandsRead || commandsError != error)
            abort();
        return 0;
    }
    if (!commandsRead || commands.lines.size() != program.lines.size())
        abort();
    for (int l = 0; l < program.lines.size(); ++l)
        if (commands.lines[l].commands != program.lines[l].commands || !commands.lines[l].planes.isEmpty())
            abort();
    // A program that reads is whole: every line's cells cover the needles.
    for (int l = 0; l < program.lines.size(); ++l)
        for (int p = 0; p < program.planeIds.size(); ++p)
            if (program.cells(l, p).size() != program.needles)
                abort();
    if (program.toBytes() != OrvCodFuzz::programAsWritten(bytes))
        abort();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    OrvCodFuzz::seal(data, size);
    return size;
}
