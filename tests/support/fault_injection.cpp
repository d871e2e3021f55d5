// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into a child test process to make the real file system
// calls fail the way a busy Windows disk, a broken flush or a kill does:
//   PARLAVOX_REFUSE=unlink,rename,fsync  those calls fail (EACCES, EIO)
//   PARLAVOX_TEAR_AT=<n>                 the first write to a ".txt" file writes at
//                                        most n of its bytes, then the process is
//                                        killed (SIGKILL)
// Built on Linux only (tests/CMakeLists.txt); the Windows compile lane sees
// it empty.
#ifdef __linux__

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

bool refused(const char *call)
{
    const char *list = std::getenv("PARLAVOX_REFUSE");
    if (!list)
        return false;
    const std::size_t length = std::strlen(call);
    for (const char *at = std::strstr(list, call); at; at = std::strstr(at + 1, call)) {
        const bool starts = at == list || at[-1] == ',';
        const bool ends = at[length] == '\0' || at[length] == ',';
        if (starts && ends)
            return true;
    }
    return false;
}

template<typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool isTextFile(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = readlink(link, path, sizeof path - 1);
    return length > 4 && std::memcmp(path + length - 4, ".txt", 4) == 0;
}

int refuse(int error)
{
    errno = error;
    return -1;
}

} // namespace

extern "C" {

int unlink(const char *path)
{
    return refused("unlink") ? refuse(EACCES) : real<int (*)(const char *)>("unlink")(path);
}

int unlinkat(int folder, const char *path, int flags)
{
    return refused("unlink") ? refuse(EACCES) : real<int (*)(int, const char *, int)>("unlinkat")(folder, path, flags);
}

int remove(const char *path)
{
    return refused("unlink") ? refuse(EACCES) : real<int (*)(const char *)>("remove")(path);
}

int rename(const char *from, const char *to)
{
    return refused("rename") ? refuse(EACCES) : real<int (*)(const char *, const char *)>("rename")(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    return refused("rename")
        ? refuse(EACCES)
        : real<int (*)(int, const char *, int, const char *)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    return refused("rename") ? refuse(EACCES)
                             : real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2")(
                                 fromFolder, from, toFolder, to, flags);
}

int fsync(int fd)
{
    return refused("fsync") ? refuse(EIO) : real<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    return refused("fsync") ? refuse(EIO) : real<int (*)(int)>("fdatasync")(fd);
}

ssize_t write(int fd, const void *bytes, size_t count)
{
    const auto realWrite = real<ssize_t (*)(int, const void *, size_t)>("write");
    static const long tearAt = std::getenv("PARLAVOX_TEAR_AT") ? std::atol(std::getenv("PARLAVOX_TEAR_AT")) : -1;
    if (tearAt >= 0 && isTextFile(fd)) {
        realWrite(fd, bytes, std::min(count, static_cast<size_t>(tearAt)));
        raise(SIGKILL);
    }
    return realWrite(fd, bytes, count);
}

} // extern "C"

#endif // __linux__
