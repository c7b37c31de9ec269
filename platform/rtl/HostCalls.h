// The host's calls for files, folders and modules: one table, one line an
// entry. The layer (rtl/Os.cpp) calls the host only through these, so the
// fault hook of rtl/Faults.h sees every call and can make any of them give
// back what the host gives when it fails: -1 (or null) with an errno, or a
// read or write that moves fewer bytes than asked. The layer's own handling
// of a failed call then runs, as on a broken disk.
//
// Each entry is: its name (the host function of that name is called), what
// it returns, its parameters, the arguments passed on, and the arguments
// that name a file (the hook's FailName and FailOpen match them). A read or
// write passes its count through hook.Cap, where a short count is applied.
// Adding an entry is one line here.
#pragma once
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

#define RTL_HOST_CALLS(X)                                                                                    \
    X(open, int, (const char* p, int flags, mode_t mode), (p, flags, mode), (p))                              \
    X(read, ssize_t, (int fd, void* b, size_t n), (fd, b, hook.Cap(n)), ())                                   \
    X(pread, ssize_t, (int fd, void* b, size_t n, off_t at), (fd, b, hook.Cap(n), at), ())                    \
    X(write, ssize_t, (int fd, const void* b, size_t n), (fd, b, hook.Cap(n)), ())                            \
    X(pwrite, ssize_t, (int fd, const void* b, size_t n, off_t at), (fd, b, hook.Cap(n), at), ())             \
    X(fstat, int, (int fd, struct stat* st), (fd, st), ())                                                    \
    X(stat, int, (const char* p, struct stat* st), (p, st), (p))                                              \
    X(lstat, int, (const char* p, struct stat* st), (p, st), (p))                                             \
    X(fstatat, int, (int dir, const char* p, struct stat* st, int flags), (dir, p, st, flags), (p))           \
    X(ftruncate, int, (int fd, off_t size), (fd, size), ())                                                   \
    X(fchmod, int, (int fd, mode_t mode), (fd, mode), ())                                                     \
    X(futimens, int, (int fd, const struct timespec* times), (fd, times), ())                                 \
    X(close, int, (int fd), (fd), ())                                                                         \
    X(access, int, (const char* p, int mode), (p, mode), (p))                                                 \
    X(rename, int, (const char* from, const char* to), (from, to), (from, to))                                \
    X(link, int, (const char* from, const char* to), (from, to), (from, to))                                  \
    X(unlink, int, (const char* p), (p), (p))                                                                 \
    X(mkdir, int, (const char* p, mode_t mode), (p, mode), (p))                                               \
    X(rmdir, int, (const char* p), (p), (p))                                                                  \
    X(opendir, DIR*, (const char* p), (p), (p))                                                               \
    X(readdir, dirent*, (DIR * d), (d), ())                                                                   \
    X(closedir, int, (DIR * d), (d), ())                                                                      \
    X(chdir, int, (const char* p), (p), (p))                                                                  \
    X(getcwd, char*, (char* buf, size_t size), (buf, size), ())                                               \
    X(realpath, char*, (const char* p, char* resolved), (p, resolved), (p))                                   \
    X(dlopen, void*, (const char* p, int flags), (p, flags), (p))                                             \
    X(dlsym, void*, (void* module, const char* symbol), (module, symbol), ())                                 \
    X(dlclose, int, (void* module), (module), ())

namespace rtl::host {

#define RTL_HOST_DECLARE(name, returns, params, args, names) returns name params;
RTL_HOST_CALLS(RTL_HOST_DECLARE)
#undef RTL_HOST_DECLARE

}  // namespace rtl::host
