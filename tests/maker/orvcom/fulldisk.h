#pragma once
// A full disk, faked for one call: the largest file this process may write
// is cut to `bytes` (this holds for root too). A write past it fails with
// EFBIG instead of raising SIGXFSZ. Returns false when the limit could not
// be set, so the caller's fault would not happen.
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

namespace fulldisk {

template <typename Call>
bool withFileSizeLimit(rlim_t bytes, Call &&call)
{
    struct rlimit before;
    if (getrlimit(RLIMIT_FSIZE, &before) != 0)
        return false;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = bytes;
    const bool limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
    if (limited)
        call();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    return limited;
}

} // namespace fulldisk
#endif
