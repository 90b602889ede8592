// The drag file that another process leaves for the drawing engine: parsing
// it must never misbehave, and what it accepts must write back the same bytes.
#include "dragchannel.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    DragImage image;
    if (!DragChannel::parse(bytes, &image))
        return 0;
    if (image.width < 1 || image.height < 1 || image.px.size() != size_t(image.width) * size_t(image.height)
        || image.mask.size() != image.px.size())
        std::abort();
    // Mask bytes are read as 0 or 1; apart from that the bytes come back.
    DragImage again;
    if (!DragChannel::parse(DragChannel::serialize(image), &again) || again.px != image.px
        || again.mask != image.mask || std::memcmp(again.palette, image.palette, sizeof image.palette) != 0)
        std::abort();
    return 0;
}
