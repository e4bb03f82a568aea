#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The file "lock" in a save's own folder. Its first line is one no user
// writes by chance; each further line names an entry that the save made, or
// took over from the report it replaces, relative to the folder of the saved
// files. The save removes these entries when it is over, or, when it was
// killed, the next save into that folder does, once the mark is no longer
// locked. The save holds the mark locked while it runs (open for writing, as
// network file systems need for a lock).
class SaveMark {
public:
    static constexpr const char* kName = "lock";

    SaveMark() = default;
    SaveMark(const SaveMark&) = delete;
    SaveMark& operator=(const SaveMark&) = delete;
    ~SaveMark() { Close(); }

    // Makes the mark `file` (a new file), locks it and writes its first line: 0, or the system's error number.
    int Create(const std::filesystem::path& file);
    // Opens the mark `file` of a save that ended, without waiting, and reads
    // its names: whether it is a mark of this program (a plain file, its first
    // line whole) that no running save holds; then this holds its lock. A mark
    // whose lock the file system refuses cannot be shown to be ended.
    bool TakeEnded(const std::filesystem::path& file);
    // Lists `names` (at one write) before the entries are made: 0, or the system's error number.
    int List(const std::vector<std::string>& names);
    // Takes `name` off the list, so that no save removes it.
    void Forget(const std::string& name);
    const std::vector<std::string>& Names() const { return names_; }
    // Lets go of the mark (and its lock).
    void Close();

private:
    int fd_ = -1;
    std::vector<std::string> names_;
};
