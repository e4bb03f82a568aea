#include "files/FolderLock.h"

#include <cerrno>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"

namespace fs = std::filesystem;

int FolderLock::Lock(const fs::path& folder, Wait wait) {
    Release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    while (::flock(fd, LOCK_EX | (wait == Wait::No ? LOCK_NB : 0)) != 0)
        if (errno != EINTR) {
            error = errno;
            break;
        }
    struct stat held{}, now{};
    if (error == 0 && (::fstat(fd, &held) != 0 || ::stat(folder.c_str(), &now) != 0 || held.st_ino != now.st_ino ||
                       held.st_dev != now.st_dev))
        error = ENOENT;  // removed (or replaced) by the save that held it
    if (error != 0) {
        ::close(fd);
        return error;
    }
    fd_ = fd;
    return 0;
}

int FolderLock::LockMaking(const fs::path& folder) {
    for (;;) {
        const int made = ChangeFile(FileChange::MakeFolder, folder, [&] { return ::mkdir(folder.c_str(), 0777); });
        if (made != 0 && made != EEXIST) return made;
        const int error = Lock(folder, Wait::Yes);
        if (error != ENOENT) return error;  // else removed in between as an empty folder: make it again
    }
}

void FolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int MakeLockedFolder(const fs::path& parent, const std::string& prefix, unsigned mode, FolderLock& lock,
                     fs::path& made) {
    std::string name = (parent / (prefix + "XXXXXX")).string();
    if (const int error =
            ChangeFile(FileChange::MakeFolder, parent, [&] { return ::mkdtemp(name.data()) ? 0 : -1; }))
        return error;
    made = name;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = ::chmod(name.c_str(), mode & ~mask) == 0 ? 0 : errno;
    if (error == 0) error = lock.Lock(made, FolderLock::Wait::No);
    if (error != 0) {
        ::rmdir(name.c_str());
        made.clear();
    }
    return error;
}

void RemoveUnlocked(const fs::path& parent, const std::function<bool(const fs::path& name)>& doomed) {
    std::error_code ec;
    std::vector<fs::path> names;
    for (fs::directory_iterator entry(parent, ec), end; !ec && entry != end; entry.increment(ec))
        if (doomed(entry->path().filename())) names.push_back(entry->path().filename());
    for (const fs::path& name : names) {
        const fs::path entry = parent / name;
        FolderLock held;
        if (held.Lock(entry, FolderLock::Wait::No) == EWOULDBLOCK) continue;  // a running save's
        if (BeforeFileChange(FileChange::Remove, entry) == 0) fs::remove_all(entry, ec);
    }
}

int WriteNewFile(const fs::path& file, const fs::path& target, std::string_view bytes) {
    if (const int injected = BeforeFileChange(FileChange::Write, target)) return injected;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = 0;
    while (error == 0 && !bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(file.c_str());
    return error;
}
