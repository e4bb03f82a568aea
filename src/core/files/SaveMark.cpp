#include "files/SaveMark.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileChanges.h"
#include "files/FileEntry.h"
#include "files/FolderLock.h"
#include "files/NewFile.h"
#include "files/OwnNames.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine =
    "Orvena: папка сохранения. Перечисленное ниже удалит программа; не кладите сюда своих файлов.\n";
// More than a mark of the largest save holds.
constexpr std::size_t kMaxMarkBytes = 4 * 1024 * 1024;

// The names of the lines after the first, each of a save's shape in `folder`,
// all of them whole; false when any is not.
bool ReadNames(std::string_view text, std::string_view folder, std::vector<std::string>& names) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos || !IsListedShape(text.substr(0, end), folder)) return false;
        names.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return true;
}

}  // namespace

bool IsListedShape(std::string_view name, std::string_view folder) {
    if (!name.starts_with(folder) || name.substr(folder.size(), 1) != "/") return false;
    name.remove_prefix(folder.size() + 1);
    if (name.ends_with('o')) name.remove_suffix(1);
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int SaveMark::Create(const fs::path& file) {
    Close();
    const int made = ChangeFile(FileChange::Write, file, [&] {
        fd_ = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return fd_ < 0 ? -1 : 0;
    });
    if (made != 0) return made;
    const std::optional<FileEntry> entry = EntryOf(fd_);
    // Locked before its first line is written: a mark found whole and unlocked is one of a save that ended.
    int error = LockDescriptor(fd_, file, true);
    if (LockRefused(error)) error = 0;
    if (error == 0) error = WriteAllOf(fd_, kFirstLine);
    if (error == 0 && !entry) error = errno;
    if (error != 0) {
        Close();
        if (entry) RemoveOwn(file.parent_path(), {kName, *entry});
    }
    return error;
}

bool SaveMark::TakeEnded(const fs::path& file) {
    Close();
    const std::optional<FileEntry> named = EntryAt(file);
    // A FIFO or a device is never opened (O_NONBLOCK as well, should one take the name meanwhile).
    if (!named || named->Type != FileEntry::Kind::File) return false;
    fd_ = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return false;
    const std::optional<FileEntry> opened = EntryOf(fd_);
    std::string text;
    const bool taken = opened && opened->Type == FileEntry::Kind::File &&
                       static_cast<std::size_t>(opened->Size) <= kMaxMarkBytes &&
                       LockDescriptor(fd_, file, false) == 0;
    if (taken) {
        text.resize(static_cast<std::size_t>(opened->Size));
        const ssize_t got = ::pread(fd_, text.data(), text.size(), 0);
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    const std::string folder = file.parent_path().filename().string();
    if (!taken || !text.starts_with(kFirstLine) ||
        !ReadNames(std::string_view(text).substr(kFirstLine.size()), folder, names_)) {
        Close();
        return false;
    }
    return true;
}

int SaveMark::List(const std::string& name) {
    if (const int error = WriteAllOf(fd_, name + '\n')) return error;
    names_.push_back(name);
    return 0;
}

void SaveMark::Forget(const std::string& name) {
    names_.erase(std::remove(names_.begin(), names_.end(), name), names_.end());
    std::string text(kFirstLine);
    for (const std::string& n : names_) text += n + '\n';
    // Opened for appending: after the truncation the text is written from the start.
    if (::ftruncate(fd_, 0) == 0) WriteAllOf(fd_, text);
}

std::optional<FileEntry> SaveMark::Entry() const { return fd_ >= 0 ? EntryOf(fd_) : std::nullopt; }

void SaveMark::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    names_.clear();
}
