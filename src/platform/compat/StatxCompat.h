#pragma once

// Linux's statx(), which the store uses to tell one file from another and emscripten's C
// library lacks: the web build force-includes this header. Read through fstatat, it knows no
// birth time (STATX_BTIME is never in the answer's mask); where the system has statx, it adds
// nothing. That C library's makedev() also gives 64 bits where its dev_t holds 32, which a
// braced initialiser refuses, so it is given as a function of dev_t.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdint>

#if !defined(STATX_INO)
constexpr unsigned STATX_INO = 0x100U;
constexpr unsigned STATX_BTIME = 0x800U;

struct statx_timestamp {
    std::int64_t tv_sec;
    std::uint32_t tv_nsec;
};

struct statx {
    std::uint32_t stx_mask;
    std::uint64_t stx_ino;
    statx_timestamp stx_btime;
    std::uint32_t stx_dev_major;
    std::uint32_t stx_dev_minor;
};

#undef makedev
inline dev_t makedev(unsigned int major, unsigned int minor) {
    return static_cast<dev_t>(((major & 0xfffU) << 8) | ((minor & 0xffffff00U) << 12) |
                              (minor & 0xffU));
}

inline int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* out) {
    struct stat info {};
    if (::fstatat(folder, path, &info, flags) != 0) return -1;
    *out = {};
    out->stx_mask = mask & STATX_INO;
    out->stx_ino = info.st_ino;
    out->stx_dev_major = major(info.st_dev);
    out->stx_dev_minor = minor(info.st_dev);
    return 0;
}
#endif
