#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/FolderLock.h"

// What saves that ended (killed, or committed long ago) left, found and removed
// by a later save. Only what a save of this program makes, in its exact shape
// and by no symbolic link, is ever removed, and only once no running save
// holds it; whatever cannot be proved ended (the file system refusing locks)
// stays. Each call needs the lock of the folder it cleans (`folderLock`,
// taken or refused), and throws std::logic_error when it is not one of `folder`.

// Removes from `folder` the staging folders of saves that ended: marked ones
// whose mark is unlocked, empty ones, and, while `folderLock` is held,
// unmarked ones (of a former version) holding only staged files.
void RemoveEndedStagings(const FolderLock& folderLock, const std::filesystem::path& folder);

// The entries of the picture folder `folder` (a report's name_files) that
// saves which ended left: the folders of saves whose staging folder in
// `pageFolder` is gone or unlocked, holding only point pictures, and the loose
// point pictures of former versions; all but `keep`.
std::vector<std::string> EndedPictureSaves(const FolderLock& folderLock, const std::filesystem::path& folder,
                                           const std::filesystem::path& pageFolder, const std::string& keep);

// Whether the picture folder `folder` holds only what saves make there (the
// folders of point pictures, loose point pictures), nothing of the user's.
bool HoldsOnlyPictureSaves(const std::filesystem::path& folder);

// Removes from `folder` those of `names` (found by EndedPictureSaves) that are still ended.
void RemoveEndedPictureSaves(const FolderLock& folderLock, const std::filesystem::path& folder,
                             const std::filesystem::path& pageFolder, const std::vector<std::string>& names);
