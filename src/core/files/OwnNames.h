#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileEntry.h"

// What a save may remove, in one place. A save removes only entries it can
// show it made or took over, as they were then: each is compared with the
// entry it made (or read under the folder's lock) just before it goes, so an
// entry put at that name since (by the user, another copy, a copy of a folder)
// stays. Nothing is removed through a symbolic link, and a folder only once
// it is empty. Once a report's page is in place, its pictures are the
// report's: no save removes them.

// An entry of a folder, by its name relative to the folder (a folder's name
// ends in "/"), as a save made or took it over.
struct OwnEntry {
    std::string Name;
    FileEntry Entry;
};

// The report pictures that the page `page` (its text) links, as paths
// relative to the page, in their order.
std::vector<std::string> PageLinks(std::string_view page);

// Of the names that the report page `page` of the report `base` in `folder`
// (the page being replaced) links, those a save of this program makes
// (base.bmp, pictures in base_files) that `kept` does not hold, each after its
// folders, as they are now: what replacing the page takes over from it.
std::vector<OwnEntry> TakenOverEntries(const std::filesystem::path& folder, const std::string& base,
                                       std::string_view page, const std::vector<std::string>& kept);

// Removes `own` from `folder` when it is still the entry it was: 0, also when
// it is gone, is another entry now or is a folder that holds something; else
// the system's error number.
int RemoveOwn(const std::filesystem::path& folder, const OwnEntry& own);
