// The shell program's request reader and the answer-slot reader on a block
// laid out from any bytes (the input from offset 0, the rest zero), and on
// the input alone when it is shorter than a block.

#include "muvorashellblock.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MuvoraBlock::Request request;
    QString error;
    // The input as it stands: a short block is refused, never read past.
    if (MuvoraBlock::readRequest(data, qsizetype(size), &request, &error) && size < size_t(MuvoraBlock::kSize))
        abort();

    std::vector<uchar> block(MuvoraBlock::kSize, 0);
    std::memcpy(block.data(), data, std::min(size, block.size()));
    if (MuvoraBlock::readRequest(block.data(), MuvoraBlock::kSize, &request, &error)) {
        if (request.texts.size() != MuvoraBlock::kTextSlots)
            abort();
        for (const QString &t : request.texts)
            if (t.size() >= MuvoraBlock::kSlotUnits)
                abort();
    }
    for (int j = 0; j < MuvoraBlock::kTextSlots; ++j) {
        QString text;
        if (MuvoraBlock::readText(MuvoraBlock::answerSlot(block.data(), j), &text) && text.size() >= MuvoraBlock::kSlotUnits)
            abort();
    }
    return 0;
}
