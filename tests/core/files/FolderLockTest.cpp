#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "TestData.h"
#include "WriteFaults.h"
#include "files/FolderLock.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// While it lives, `observer` watches the lock waits.
class WaitsObserved {
public:
    explicit WaitsObserved(LockWaitObserver observer) : previous_(ObserveLockWaits(std::move(observer))) {}
    ~WaitsObserved() { ObserveLockWaits(std::move(previous_)); }
    WaitsObserved(const WaitsObserved&) = delete;
    WaitsObserved& operator=(const WaitsObserved&) = delete;

private:
    LockWaitObserver previous_;
};

// An open folder, closed with the object.
struct OpenFolder {
    explicit OpenFolder(const fs::path& folder) : fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() { Close(); }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    bool Lock() const { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int fd;
};

TEST(FolderLock, ALockThatMustNotWaitNeverWaits) {
    const ScratchDir dir;
    std::vector<LockWait> told;
    const WaitsObserved observed([&](LockWait wait) { told.push_back(wait); });
    // No other copy around: the lock is free, or the file system refuses it and the save goes on unlocked.
    WriteWholeFile(dir.path() / "ид.dat", "data");
    EXPECT_EQ(ReadWholeFile(dir.path() / "ид.dat"), "data");
    // A try without waiting of a lock another holds.
    const OpenFolder other(dir.path()), own(dir.path());
    if (other.Lock()) {
        EXPECT_EQ(LockDescriptor(own.fd, dir.path(), false), EWOULDBLOCK);
    }
    EXPECT_TRUE(told.empty()) << told.size() << " calls";
}

TEST(FolderLock, AFolderReplacedWhileASaveWaitsIsLockedAgainAtItsPath) {
    const ScratchDir dir;
    const fs::path folder = dir.path() / "D", moved = dir.path() / "D2";
    fs::create_directory(folder);
    // Another copy holds the folder's lock. While this save waits for it, the
    // folder is moved away, a new empty one takes its name, and the other copy is through.
    OpenFolder other(folder);
    if (!other.Lock()) GTEST_SKIP() << "folders cannot be locked here";
    std::vector<LockWait> told;
    const WaitsObserved observed([&](LockWait wait) {
        told.push_back(wait);
        if (told.size() > 1) return;
        fs::rename(folder, moved);
        fs::create_directory(folder);
        other.Close();
    });
    // The save holds the lock of the folder now at the path as it puts its file there.
    bool lockedThere = false;
    const ChangeHook renaming([&](FileChange change, const fs::path& file) {
        if (change == FileChange::Rename && file == folder / "ид.dat") lockedThere = !OpenFolder(folder).Lock();
        return 0;
    });
    WriteWholeFile(folder / "ид.dat", "data");
    EXPECT_EQ(told, (std::vector<LockWait>{LockWait::Pause, LockWait::Ended}));
    EXPECT_TRUE(lockedThere) << "saved into the new folder without its lock";
    EXPECT_EQ(ReadWholeFile(folder / "ид.dat"), "data");
    EXPECT_TRUE(fs::is_empty(moved));
}

}  // namespace
