#include "platform/ScratchFolders.h"

#include <QCoreApplication>
#include <QLockFile>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "files/Folders.h"

namespace fs = std::filesystem;

namespace {

const fs::path kLockEnding = ".lock";

fs::path LockFileOf(fs::path folder) { return folder += kLockEnding; }

// A lock that counts as stale only when the copy that took it runs no more, however
// long that copy has been running.
std::unique_ptr<QLockFile> LockOf(const fs::path& lockFile) {
    auto lock = std::make_unique<QLockFile>(QString::fromStdU16String(lockFile.u16string()));
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

namespace Platform {

OwnScratchFolder::OwnScratchFolder(const fs::path& shared) {
    std::error_code ec;
    const fs::path parent = fs::absolute(shared, ec);
    MakeFolder(parent);
    // Named after the process, numbered for further main windows of the same process
    // and past the locks of running copies.
    const std::string process = std::to_string(QCoreApplication::applicationPid());
    for (int n = 1;; ++n) {
        path_ = parent / (process + "-" + std::to_string(n));
        std::unique_ptr<QLockFile> lock = LockOf(LockFileOf(path_));
        if (lock->tryLock(0)) {
            fs::remove_all(path_, ec);  // left by a crashed copy that had the same number
            fs::create_directory(path_, ec);
            lock_ = std::move(lock);
            return;
        }
        if (lock->error() != QLockFile::LockFailedError) return;
    }
}

OwnScratchFolder::~OwnScratchFolder() {
    if (!lock_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
    lock_->unlock();  // the lock goes last, so no copy takes the folder for left over
}

void EmptyUnownedScratch(const fs::path& shared) {
    // Every lock file is kept from the emptying: a lock taken over from a copy that
    // runs no more is removed by releasing it, once its folder is gone.
    std::set<fs::path> kept;
    std::vector<std::unique_ptr<QLockFile>> takenOver;
    std::error_code ec;
    for (fs::directory_iterator it(shared, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        if (name.extension() != kLockEnding) continue;
        kept.insert(name);
        std::unique_ptr<QLockFile> lock = LockOf(it->path());
        if (lock->tryLock(0))
            takenOver.push_back(std::move(lock));
        else
            kept.insert(name.stem());  // in use, or unreadable: left alone
    }
    EmptyFolder(shared, kept);
    for (const std::unique_ptr<QLockFile>& lock : takenOver) lock->unlock();
}

}  // namespace Platform
