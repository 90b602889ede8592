// The drag payload another instance of the program puts into a drag: reading
// it must never misbehave, and what it accepts must write back the same bytes.
#include "qdragdropdata.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QDragDropData payload;
    if (!payload.fromBytes(bytes)) {
        // A refused payload keeps its initial values.
        if (payload.docId() != -1 || payload.plane() != -1 || !payload.machineName().isEmpty()
            || !payload.paletteIndexes().isEmpty())
            std::abort();
        return 0;
    }
    if (payload.plane() < 0 || payload.plane() > 3 || payload.paletteIndexes().size() > QDragDropData::kMaxIndexes
        || payload.machineName().size() > QDragDropData::kMaxNameLength)
        std::abort();
    QDragDropData again;
    if (!again.fromBytes(payload.toBytes()) || again.docId() != payload.docId()
        || again.machineName() != payload.machineName()
        || again.configurationName() != payload.configurationName()
        || again.paletteIndexes() != payload.paletteIndexes())
        std::abort();
    return 0;
}
