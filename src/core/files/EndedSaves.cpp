#include "files/EndedSaves.h"

#include <cerrno>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"
#include "files/SaveFolderNames.h"

namespace fs = std::filesystem;

namespace {

enum class Kind { Missing, File, Folder, Other };

// What `path` itself is, a symbolic link not followed.
Kind KindOf(const fs::path& path) {
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? Kind::Missing : Kind::Other;
    return S_ISREG(status.st_mode) ? Kind::File : S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Other;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
        names.push_back(entry->path().filename().string());
    return names;
}

// Whether every entry of `folder` is one `fits` takes, its kind given.
bool HoldsOnly(const fs::path& folder, const std::function<bool(const std::string& name, Kind kind)>& fits) {
    for (const std::string& name : Names(folder))
        if (!fits(name, KindOf(folder / name))) return false;
    return true;
}

// A staging folder's mark, held locked while the folder goes: it proves the
// save that made the folder ended.
class EndedMark {
public:
    EndedMark() = default;
    EndedMark(const EndedMark&) = delete;
    EndedMark& operator=(const EndedMark&) = delete;
    ~EndedMark() {
        if (fd_ >= 0) ::close(fd_);
    }
    enum class State { None, Running, Ended, Unknown };
    // Opens and locks the mark of `staging`, without waiting: Ended (then held,
    // `whole` telling whether it holds the whole mark text), Running, None
    // (no mark), or Unknown (a lock refused, or no file of ours).
    State Take(const fs::path& staging, bool& whole) {
        const fs::path mark = staging / kStagingMarkName;
        if (KindOf(mark) == Kind::Missing) return State::None;
        fd_ = ::open(mark.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ < 0) return State::Unknown;
        const int error = LockDescriptor(fd_, mark, false);
        if (error == EWOULDBLOCK) return State::Running;
        if (error != 0) return State::Unknown;
        std::string text(kStagingMarkText.size() + 1, '\0');
        const ssize_t got = ::pread(fd_, text.data(), text.size(), 0);
        whole = got >= 0 && text.substr(0, static_cast<std::size_t>(got)) == kStagingMarkText;
        return State::Ended;
    }

private:
    int fd_ = -1;
};

void RemoveEntry(const fs::path& entry) {
    std::error_code ignored;
    if (BeforeFileChange(FileChange::Remove, entry) == 0) fs::remove_all(entry, ignored);
}

void CheckLock(const FolderLock& lock, const fs::path& folder) {
    if (!lock.Covers(folder)) throw std::logic_error("a folder cleaned without its lock");
}

// Removes the staging folder `staging` when its save ended, its mark held meanwhile.
void RemoveWhenEnded(const fs::path& staging, bool folderLocked) {
    std::error_code ec;
    if (fs::is_empty(staging, ec) && !ec) {
        // Nothing to lose: a save that is making it finds it gone and makes another.
        ChangeFile(FileChange::Remove, staging, [&] { return ::rmdir(staging.c_str()); });
        return;
    }
    EndedMark mark;
    bool whole = false;
    const EndedMark::State state = mark.Take(staging, whole);
    if (state == EndedMark::State::Running || state == EndedMark::State::Unknown) return;
    // Unlocked, the mark is a save's that ended, or one that is being made and
    // then makes another; unmarked, the folder is a former version's, which
    // ended unless the folder's lock keeps saves from making one.
    const bool marked = state == EndedMark::State::Ended;
    if (!marked && !folderLocked) return;
    const bool fits = HoldsOnly(staging, [&](const std::string& name, Kind kind) {
        if (name == kStagingMarkName) return kind == Kind::File;
        // A marked save's old files may be folders (a picture folder it replaced).
        return IsStagedName(name) && (kind == Kind::File || (marked && whole && kind == Kind::Folder));
    });
    if (fits) RemoveEntry(staging);
}

// Whether the save that made the picture folder `name` ended: its staging
// folder is gone, or unlocked; `mark` then holds that lock.
bool PictureSaveEnded(const fs::path& pageFolder, const std::string& name, EndedMark& mark) {
    const fs::path staging = pageFolder / (std::string(kStagingPrefix) + name);
    if (KindOf(staging) == Kind::Missing) return true;
    bool whole = false;
    return mark.Take(staging, whole) == EndedMark::State::Ended;
}

bool IsPictureFile(const std::string& name, Kind kind) { return kind == Kind::File && IsPointPictureName(name); }

// A save's folder of point pictures, or a former version's loose picture.
bool IsPictureSave(const fs::path& folder, const std::string& name, Kind kind) {
    return IsPictureFile(name, kind) ||
           (kind == Kind::Folder && IsFreshName(name, "") && HoldsOnly(folder / name, IsPictureFile));
}

bool IsEndedPictureEntry(const fs::path& folder, const fs::path& pageFolder, const std::string& name,
                         EndedMark& mark) {
    const Kind kind = KindOf(folder / name);
    return IsPictureSave(folder, name, kind) && (kind == Kind::File || PictureSaveEnded(pageFolder, name, mark));
}

}  // namespace

void RemoveEndedStagings(const FolderLock& folderLock, const fs::path& folder) {
    CheckLock(folderLock, folder);
    for (const std::string& name : Names(folder))
        if (IsFreshName(name, kStagingPrefix) && KindOf(folder / name) == Kind::Folder)
            RemoveWhenEnded(folder / name, folderLock.Held());
}

std::vector<std::string> EndedPictureSaves(const FolderLock& folderLock, const fs::path& folder,
                                           const fs::path& pageFolder, const std::string& keep) {
    CheckLock(folderLock, folder);
    std::vector<std::string> ended;
    for (const std::string& name : Names(folder)) {
        EndedMark mark;
        if (name != keep && IsEndedPictureEntry(folder, pageFolder, name, mark)) ended.push_back(name);
    }
    return ended;
}

bool HoldsOnlyPictureSaves(const fs::path& folder) {
    return HoldsOnly(folder, [&](const std::string& name, Kind kind) { return IsPictureSave(folder, name, kind); });
}

void RemoveEndedPictureSaves(const FolderLock& folderLock, const fs::path& folder, const fs::path& pageFolder,
                             const std::vector<std::string>& names) {
    CheckLock(folderLock, folder);
    for (const std::string& name : names) {
        EndedMark mark;
        if (IsEndedPictureEntry(folder, pageFolder, name, mark)) RemoveEntry(folder / name);
    }
}
