// Loaded into a test run with LD_PRELOAD, this makes the run's file system
// behave as FAT32, exFAT and SMB servers without hard links do:
// - renameat2 with RENAME_EXCHANGE fails with EINVAL;
// - link and linkat fail with EPERM.
// As the kernel looks the names up before the file system answers, a missing
// name still answers ENOENT first (and a link onto an existing name EEXIST).
#include <cerrno>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 0 when `path` (relative to `dirfd`) names an entry, otherwise the system's error number.
int LookUp(int dirfd, const char* path, int flags) {
    struct stat status{};
    return ::fstatat(dirfd, path, &status, flags) == 0 ? 0 : errno;
}

// The answer of a file system without hard links to a link from `from` to `to`.
int RefuseLink(int fromDir, const char* from, int toDir, const char* to, int flags) {
    const int follow = (flags & AT_SYMLINK_FOLLOW) != 0 ? 0 : AT_SYMLINK_NOFOLLOW;
    if (const int error = LookUp(fromDir, from, follow | (flags & AT_EMPTY_PATH))) return error;
    const int target = LookUp(toDir, to, AT_SYMLINK_NOFOLLOW);
    errno = target == 0 ? EEXIST : target == ENOENT ? EPERM : target;
    return -1;
}

}  // namespace

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    if ((flags & RENAME_EXCHANGE) != 0) {
        int error = LookUp(fromDir, from, AT_SYMLINK_NOFOLLOW);
        if (error == 0) error = LookUp(toDir, to, AT_SYMLINK_NOFOLLOW);
        errno = error != 0 ? error : EINVAL;
        return -1;
    }
    using Renameat2 = int (*)(int, const char*, int, const char*, unsigned int);
    static const Renameat2 real = reinterpret_cast<Renameat2>(::dlsym(RTLD_NEXT, "renameat2"));
    return real(fromDir, from, toDir, to, flags);
}

extern "C" int link(const char* from, const char* to) { return RefuseLink(AT_FDCWD, from, AT_FDCWD, to, 0); }

extern "C" int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    return RefuseLink(fromDir, from, toDir, to, flags);
}
