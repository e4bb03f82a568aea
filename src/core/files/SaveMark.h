#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/FileEntry.h"

// The file "lock" in a save's own folder. Its first line is one no user
// writes by chance; each further line names a file that the save made in its
// own folder, ".orvena-XXXXXX/N" (a new file) or ".orvena-XXXXXX/No" (an old
// one kept), before it made it. The save removes its folder when it is over,
// or, when it was killed, the next save into that folder does, once the mark
// is no longer locked. A mark holding any other line, or cut short, is no
// save's: it and its folder stay. The save holds the mark locked while it
// runs (open for writing, as network file systems need for a lock).
class SaveMark {
public:
    static constexpr const char* kName = "lock";

    SaveMark() = default;
    SaveMark(const SaveMark&) = delete;
    SaveMark& operator=(const SaveMark&) = delete;
    ~SaveMark() { Close(); }

    // Makes the mark `file` (a new file), locks it and writes its first line:
    // 0, or the system's error number (then no mark is left).
    int Create(const std::filesystem::path& file);
    // Opens the mark `file` of a save that ended, without waiting, and reads
    // its names: whether it is a mark of this program (a plain file, its first
    // line and every other line whole and of a save's shape) that no running
    // save holds; then this holds its lock. A mark whose lock the file system
    // refuses cannot be shown to be ended.
    bool TakeEnded(const std::filesystem::path& file);
    // Lists `name`, of a save's shape, before the file is made: 0, or the system's error number.
    int List(const std::string& name);
    // Takes `name` off the list, so that no save removes it.
    void Forget(const std::string& name);
    const std::vector<std::string>& Names() const { return names_; }
    // The mark as it is now, while it is open.
    std::optional<FileEntry> Entry() const;
    // Lets go of the mark (and its lock).
    void Close();

private:
    int fd_ = -1;
    std::vector<std::string> names_;
};

// Whether `name` is one a save lists in the mark of its folder `folder` (".orvena-XXXXXX").
bool IsListedShape(std::string_view name, std::string_view folder);
