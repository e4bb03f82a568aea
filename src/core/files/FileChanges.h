#pragma once

#include <filesystem>
#include <cerrno>
#include <functional>

// The changes a save makes to the file system, one system call each, and the
// syncs and locks that order them.
enum class FileChange { MakeFolder, Write, Rename, Remove, Sync, Lock, Link };

// Tests watch and break saves through this: it gets each change about to be
// made and the file the change is for (the final file, not its temporary;
// a folder for its lock and its sync), and answers 0 to let it run or a system
// error number that the change then fails with. Returns the previous one; an
// empty one lets every change run.
using FileChangeHook = std::function<int(FileChange change, const std::filesystem::path& file)>;
FileChangeHook SetFileChangeHook(FileChangeHook hook);

// Asks the hook about one change: 0, or the error number the change fails with.
int BeforeFileChange(FileChange change, const std::filesystem::path& file);

// Runs `change` (a system call returning 0 or -1 with errno) unless the hook
// fails it first: 0, or the system's error number.
template <class Call>
int ChangeFile(FileChange change, const std::filesystem::path& file, Call&& call) {
    if (const int injected = BeforeFileChange(change, file)) return injected;
    return call() == 0 ? 0 : errno;
}
