#include "files/StagingFolder.h"

#include <cerrno>
#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"
#include "files/NewFile.h"
#include "files/SaveFolderNames.h"

namespace fs = std::filesystem;

StagingFolder::~StagingFolder() {
    if (mark_ >= 0) ::close(mark_);
}

int StagingFolder::Make(const FolderLock& parentLock, const fs::path& parent, unsigned mode) {
    if (!parentLock.Covers(parent)) throw std::logic_error("a staging folder made without its parent's lock");
    std::random_device random;
    int error = EEXIST;
    // Made again under another name when the name exists, or when a save that
    // could not lock `parent` removed the folder while it was being marked.
    for (int tries = 0; tries < kMakingTries && (error == EEXIST || error == ENOENT); ++tries) {
        const fs::path folder = parent / FreshName(kStagingPrefix, random);
        error = ChangeFile(FileChange::MakeFolder, parent, [&] { return ::mkdir(folder.c_str(), mode); });
        if (error == 0) error = Mark(folder);
    }
    return error;
}

int StagingFolder::Mark(const fs::path& folder) {
    const fs::path mark = folder / kStagingMarkName;
    int fd = -1;
    int error = ChangeFile(FileChange::Write, mark, [&] {
        fd = ::open(mark.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return fd < 0 ? -1 : 0;
    });
    // Locked before it is marked: a save that finds the whole mark finds it locked.
    if (error == 0) {
        error = LockDescriptor(fd, mark, true);
        if (LockRefused(error)) error = 0;
    }
    if (error == 0) error = WriteAllOf(fd, kStagingMarkText);
    if (error == 0 && !IsOpenAt(fd, mark)) error = ENOENT;  // removed while it was being marked
    if (error != 0) {
        if (fd >= 0) ::close(fd);
        std::error_code ignored;
        if (error != ENOENT) fs::remove_all(folder, ignored);
        return error;
    }
    path_ = folder;
    mark_ = fd;
    return 0;
}

std::string StagingFolder::Suffix() const { return path_.filename().string().substr(kStagingPrefix.size()); }

void StagingFolder::Remove() {
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    path_.clear();
    if (mark_ >= 0) ::close(mark_);
    mark_ = -1;
}
