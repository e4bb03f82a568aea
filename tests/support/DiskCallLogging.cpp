// Loaded into a test run with LD_PRELOAD and ORVENA_DISK_LOG=FILE, this
// appends to FILE one line per call of the process that syncs, names, renames
// or removes an entry on the disk:
//   CALL <tab> RESULT <tab> PATH [<tab> PATH]
// RESULT is 0 or the name of the error number (ENOENT); each PATH is absolute,
// with its folder resolved as the kernel sees it (a descriptor's path is the
// one /proc/self/fd tells). Each line goes out in one write to FILE opened for
// appending, so the lines of processes logging at once do not mix.
// Logged: fdatasync, fsync, rename, renameat, renameat2, unlink, unlinkat,
// rmdir, remove, mkdir, mkdirat, link, linkat, and open and openat with O_CREAT.
// tests/support/DiskCallLog.h reads the log.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PreloadCalls.h"

namespace {

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

std::string LinkTarget(const std::string& link) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

std::string OpenPath(int fd) { return LinkTarget("/proc/self/fd/" + std::to_string(fd)); }

std::string FolderOf(int dirfd) {
    if (dirfd != AT_FDCWD) return OpenPath(dirfd);
    char cwd[PATH_MAX];
    return ::getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) : std::string();
}

// `path` relative to `dirfd` as an absolute path, its folder resolved.
std::string FullPath(int dirfd, const char* path) {
    if (path == nullptr) return {};
    std::string full = path[0] == '/' ? std::string(path) : FolderOf(dirfd) + "/" + path;
    while (full.size() > 1 && full.back() == '/') full.pop_back();
    return WithFolderResolved(full);
}

std::string FullPath(const char* path) { return FullPath(AT_FDCWD, path); }

// Appends the line of the call that returned `result` (-1 or below with errno
// set: failed) to the log; keeps errno and returns `result`.
int Logged(const char* call, int result, const std::string& path, const std::string& second = {}) {
    const int kept = errno;
    const char* log = std::getenv("ORVENA_DISK_LOG");
    if (log != nullptr && *log != '\0') {
        const char* name = result < 0 ? ::strerrorname_np(kept) : nullptr;
        std::string line = std::string(call) + "\t" +
                           (result >= 0 ? std::string("0") : name != nullptr ? std::string(name) : std::to_string(kept)) +
                           "\t" + path;
        if (!second.empty()) line += "\t" + second;
        line += "\n";
        static const Open realOpen = Real<Open>("open");
        const int fd = realOpen(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) {
            (void)::write(fd, line.data(), line.size());
            ::close(fd);
        }
    }
    errno = kept;
    return result;
}

// Runs `call` and logs it under `name` with the paths given; returns its result.
template <typename Call>
int Log(const char* name, Call call, const std::string& path, const std::string& second = {}) {
    return Logged(name, call(), path, second);
}

mode_t ModeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

int OpenLogged(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
    static const OpenAt openAt = Real<OpenAt>("openat");
    if ((flags & O_CREAT) == 0) return openAt(dirfd, path, flags, mode);
    const std::string full = FullPath(dirfd, path);
    return Logged(name, openAt(dirfd, path, flags, mode), full);
}

}  // namespace

extern "C" {

int fdatasync(int fd) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    return Log("fdatasync", [&] { return real(fd); }, OpenPath(fd));
}

int fsync(int fd) {
    static const auto real = Real<int (*)(int)>("fsync");
    return Log("fsync", [&] { return real(fd); }, OpenPath(fd));
}

int rename(const char* from, const char* to) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return Log("rename", [&] { return real(from, to); }, FullPath(from), FullPath(to));
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    return Log("renameat", [&] { return real(fromDir, from, toDir, to); }, FullPath(fromDir, from),
               FullPath(toDir, to));
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return Log("renameat2", [&] { return real(fromDir, from, toDir, to, flags); }, FullPath(fromDir, from),
               FullPath(toDir, to));
}

int unlink(const char* path) {
    static const auto real = Real<int (*)(const char*)>("unlink");
    return Log("unlink", [&] { return real(path); }, FullPath(path));
}

int unlinkat(int dirfd, const char* path, int flags) {
    static const auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    return Log("unlinkat", [&] { return real(dirfd, path, flags); }, FullPath(dirfd, path));
}

int rmdir(const char* path) {
    static const auto real = Real<int (*)(const char*)>("rmdir");
    return Log("rmdir", [&] { return real(path); }, FullPath(path));
}

// std::filesystem::remove goes through remove, whose own unlink and rmdir are not seen.
int remove(const char* path) {
    static const auto real = Real<int (*)(const char*)>("remove");
    return Log("remove", [&] { return real(path); }, FullPath(path));
}

int mkdir(const char* path, mode_t mode) {
    static const auto real = Real<int (*)(const char*, mode_t)>("mkdir");
    return Log("mkdir", [&] { return real(path, mode); }, FullPath(path));
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
    static const auto real = Real<int (*)(int, const char*, mode_t)>("mkdirat");
    return Log("mkdirat", [&] { return real(dirfd, path, mode); }, FullPath(dirfd, path));
}

int link(const char* from, const char* to) {
    static const auto real = Real<int (*)(const char*, const char*)>("link");
    return Log("link", [&] { return real(from, to); }, FullPath(from), FullPath(to));
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return Log("linkat", [&] { return real(fromDir, from, toDir, to, flags); }, FullPath(fromDir, from),
               FullPath(toDir, to));
}

// open64 and openat64 are the same calls under the names of large-file builds.
#define ORVENA_LOGGED_OPEN(function)                                                  \
    int function(const char* path, int flags, ...) {                                  \
        va_list arguments;                                                            \
        va_start(arguments, flags);                                                   \
        const mode_t mode = ModeOf(flags, arguments);                                 \
        va_end(arguments);                                                            \
        return OpenLogged("open", AT_FDCWD, path, flags, mode);                       \
    }
#define ORVENA_LOGGED_OPENAT(function)                                                \
    int function(int dirfd, const char* path, int flags, ...) {                       \
        va_list arguments;                                                            \
        va_start(arguments, flags);                                                   \
        const mode_t mode = ModeOf(flags, arguments);                                 \
        va_end(arguments);                                                            \
        return OpenLogged("openat", dirfd, path, flags, mode);                        \
    }
ORVENA_LOGGED_OPEN(open)
ORVENA_LOGGED_OPEN(open64)
ORVENA_LOGGED_OPENAT(openat)
ORVENA_LOGGED_OPENAT(openat64)

}  // extern "C"
