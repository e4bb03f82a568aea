// Loaded into a test run with LD_PRELOAD, this makes the disk fail as real
// ones may, for the regular files whose path (as /proc/self/fd tells it)
// starts with $ORVENA_FAULTS_UNDER (the test's scratch folders; its folder
// part is resolved as the kernel sees it). Nothing else is touched, and
// nothing at all without that knob. The faults, each with its knob:
// - ORVENA_WRITE_AT_MOST=N: write and pwrite write N bytes at most, as the
//   kernel may return short;
// - ORVENA_DISK_FULL=1: write and pwrite of any byte fail with ENOSPC (a
//   folder and an empty file can still be made);
// - ORVENA_CLOSE_FAILS_IN=PART: close of such a file opened for writing,
//   whose path also holds PART, closes it and then fails with EIO, as an NFS
//   client tells a failed write-back.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PreloadCalls.h"

namespace {

std::string Knob(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// $ORVENA_FAULTS_UNDER with its folder resolved; empty when not set.
const std::string& Prefix() {
    static const std::string prefix = WithFolderResolved(Knob("ORVENA_FAULTS_UNDER"));
    return prefix;
}

// The path of the regular file open as `fd` when it is under the prefix, else empty.
std::string FaultyFile(int fd) {
    struct stat status{};
    if (Prefix().empty() || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return {};
    char path[PATH_MAX];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    if (length <= 0) return {};
    const std::string file(path, static_cast<std::size_t>(length));
    return file.starts_with(Prefix()) ? file : std::string();
}

// How many of `count` bytes a write to `fd` writes; -1 with errno set when it fails first.
ssize_t Writable(int fd, std::size_t count) {
    static const bool full = !Knob("ORVENA_DISK_FULL").empty();
    static const std::size_t atMost = [] {
        const std::string knob = Knob("ORVENA_WRITE_AT_MOST");
        return knob.empty() ? SSIZE_MAX : std::strtoull(knob.c_str(), nullptr, 10);
    }();
    if (count == 0 || (!full && atMost >= count) || FaultyFile(fd).empty()) return static_cast<ssize_t>(count);
    if (full) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<ssize_t>(atMost);
}

template <typename Offset>
using PositionedWrite = ssize_t (*)(int, const void*, size_t, Offset);

// pwrite or pwrite64 (`real`) with the faults.
template <typename Offset>
ssize_t WriteAt(PositionedWrite<Offset> real, int fd, const void* bytes, size_t count, Offset offset) {
    const ssize_t writable = Writable(fd, count);
    return writable < 0 ? -1 : real(fd, bytes, static_cast<std::size_t>(writable), offset);
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* bytes, size_t count) {
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    const ssize_t writable = Writable(fd, count);
    return writable < 0 ? -1 : real(fd, bytes, static_cast<std::size_t>(writable));
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    static const auto real = Real<PositionedWrite<off_t>>("pwrite");
    return WriteAt(real, fd, bytes, count, offset);
}

// The same call under the name of large-file builds.
ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset) {
    static const auto real = Real<PositionedWrite<off64_t>>("pwrite64");
    return WriteAt(real, fd, bytes, count, offset);
}

int close(int fd) {
    static const auto real = Real<int (*)(int)>("close");
    static const std::string part = Knob("ORVENA_CLOSE_FAILS_IN");
    const int flags = part.empty() ? -1 : ::fcntl(fd, F_GETFL);
    const bool fails = flags >= 0 && (flags & O_ACCMODE) != O_RDONLY &&
                       FaultyFile(fd).find(part) != std::string::npos;
    const int closed = real(fd);
    if (closed != 0 || !fails) return closed;
    errno = EIO;
    return -1;
}

}  // extern "C"
