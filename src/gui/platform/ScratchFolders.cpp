#include "platform/ScratchFolders.h"

#include <QCoreApplication>
#include <QLockFile>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

#include "errors/FullPathText.h"
#include "errors/SystemReason.h"

namespace fs = std::filesystem;

namespace {

const fs::path kLockEnding = ".lock";
// QLockFile's own guard while it removes a stale lock: a lock file too, guarding nothing else.
const fs::path kStaleLockGuardEnding = ".rmlock";

fs::path LockFileOf(fs::path entry) { return entry += kLockEnding; }

// A lock that counts as stale only when the copy that took it runs no more, however
// long that copy has been running.
std::unique_ptr<QLockFile> LockOf(const fs::path& lockFile) {
    auto lock = std::make_unique<QLockFile>(QString::fromStdU16String(lockFile.u16string()));
    lock->setStaleLockTime(0);
    return lock;
}

// QLockFile gives no error number: the lock file it could not make is made once
// more to learn the system's reason.
int WhyNoLockFile(const fs::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(lockFile.c_str());
    return EIO;  // the file could be made, its content not written
}

// Makes `folder` and the folders above it: 0, or the system's error number. A
// link to nothing at `folder` answers that the name exists, but what is
// missing is the link's target.
int MakeFolders(const fs::path& folder) {
    std::error_code ec, ignored;
    fs::create_directories(folder, ec);
    if (ec.value() == EEXIST && fs::is_symlink(fs::symlink_status(folder, ignored)) && !fs::exists(folder, ignored))
        return ENOENT;
    return ec.value();
}

}  // namespace

namespace Platform {

OwnScratchFolder::OwnScratchFolder(const fs::path& shared) {
    std::error_code ec;
    shared_ = fs::absolute(shared, ec);
    path_ = NumberedFolder(1);
    Own();  // a failure is told when the folder is first needed
}

OwnScratchFolder::~OwnScratchFolder() {
    if (!lock_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
    lock_->unlock();  // the lock goes last, so no copy takes the folder for left over
}

int OwnScratchFolder::Own() {
    if (const int error = MakeFolders(shared_)) return error;
    std::error_code ec;
    for (int n = 1;; ++n) {
        path_ = NumberedFolder(n);
        std::unique_ptr<QLockFile> lock = LockOf(LockFileOf(path_));
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            fs::remove_all(path_, ec);  // left by a crashed copy that had the same number
            fs::create_directory(path_, ec);
            return ec.value();
        }
        if (lock->error() != QLockFile::LockFailedError) return WhyNoLockFile(LockFileOf(path_));
    }
}

// Named after the process, numbered for further main windows of the same process
// and past the locks of running copies.
fs::path OwnScratchFolder::NumberedFolder(int n) const {
    return shared_ / (std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(n));
}

void OwnScratchFolder::Prepare() {
    std::error_code ec;
    if (lock_ && !fs::exists(LockFileOf(path_), ec)) lock_.reset();  // gone with tmp/: it guards nothing now
    int error = 0;
    if (lock_) {
        fs::create_directories(path_, ec);
        error = ec.value();
    } else {
        error = Own();
    }
    if (error)
        throw std::runtime_error("Ошибка ввода-вывода: не удалось записать в папку " + FullPathText(shared_) + " (" +
                                 SystemReason(error) + ")");
}

void EmptyUnownedScratch(const fs::path& shared) {
    // One listing, and an entry X goes only while this copy holds the lock X.lock:
    // a copy that starts meanwhile takes its lock before it makes its folder, so
    // neither is touched here. A lock taken over from a copy that runs no more is
    // removed by releasing it, once its folder is gone.
    std::set<fs::path> locks;
    std::set<fs::path> staleLockGuards;
    std::error_code ec;
    if (fs::symlink_status(shared, ec).type() != fs::file_type::directory) return;  // a link is never followed
    for (fs::directory_iterator it(shared, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        if (name.extension() == kStaleLockGuardEnding)
            staleLockGuards.insert(name);
        else
            locks.insert(name.extension() == kLockEnding ? name : LockFileOf(name));
    }
    for (const fs::path& name : locks) {
        std::unique_ptr<QLockFile> lock = LockOf(shared / name);
        if (!lock->tryLock(0)) continue;  // in use, or unreadable: left alone
        std::error_code ignored;
        fs::remove_all(shared / name.stem(), ignored);  // removes a link itself, not what it points to
        lock->unlock();
    }
    for (const fs::path& name : staleLockGuards)
        if (std::unique_ptr<QLockFile> guard = LockOf(shared / name); guard->tryLock(0)) guard->unlock();
}

}  // namespace Platform
