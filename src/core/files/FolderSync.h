#pragma once

#include <filesystem>

// Waits until the folder's entries (the names given, renamed and removed in
// it) are on the disk: 0, or the system's error number. A file system that
// cannot sync a folder (EINVAL) counts as done.
int SyncFolder(const std::filesystem::path& folder);
