/*
 * Narrows a buffer to the 2 MiB-aligned pages wholly inside it and hands that range to madvise on
 * Linux; elsewhere it does nothing.
 */
#include "orvmemory.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>

#include <cstdint>
#endif

void OrvAdviseLargePages(void *data, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t page = std::uintptr_t(2) << 20;
    // Below 8 MiB (4 x 2 MiB) no hint is given.
    if (!data || size < qsizetype(4 * page))
        return;
    // Only whole large pages inside the buffer: nothing beside it is touched.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(size)) & ~(page - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}
