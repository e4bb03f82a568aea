#pragma once

#include <filesystem>

// Waits until the data of the file `file`, written by WriteNewFile for
// `target`, is on the disk: 0, or the system's error number. Called for all
// the files of a save after they are written, the disk writes them meanwhile.
int SyncNewFile(const std::filesystem::path& file, const std::filesystem::path& target);

// Waits until the folder's entries (the names given, renamed and removed in
// it) are on the disk: 0, or the system's error number. A file system that
// cannot sync a folder (EINVAL) counts as done.
int SyncFolder(const std::filesystem::path& folder);
