// Loaded into a test run with LD_PRELOAD, this makes the run's file system
// behave as a network one for locks and watches the process's umask:
// - an exclusive flock of a descriptor not open for writing fails with EBADF,
//   as NFS and SMB clients answer (they lock byte ranges, which need a
//   descriptor open for writing); with ORVENA_LOCKS=none every flock fails with ENOLCK;
// - a call of umask ends the process: a save must never change the mask that
//   the other threads' new files get.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

extern "C" int flock(int fd, int operation) {
    const char* locks = std::getenv("ORVENA_LOCKS");
    if (locks != nullptr && std::strcmp(locks, "none") == 0) {
        errno = ENOLCK;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if ((operation & LOCK_EX) != 0 && flags >= 0 && (flags & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const Flock real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    return real(fd, operation);
}

extern "C" mode_t umask(mode_t) {
    std::fputs("the umask was changed\n", stderr);
    std::abort();
}
