#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What a save may remove, in one place: only entries listed in the mark of a
// save of this program (SaveMark), of the shapes that saves make, reached by
// no symbolic link, and none that the report page now in place links. A
// folder goes only once it is empty; the user's own entries, whatever their
// names and contents, always stay.

// The report pictures that the page `page` (its text) links, as paths
// relative to the page, in their order.
std::vector<std::string> PageLinks(std::string_view page);

// Of the names that the report page `base`.htm in `folder` (the page being
// replaced) links, those a save of this program makes (base.bmp, pictures in
// base_files) that `kept` does not hold, each after its folders: the names
// that replacing the page takes over from it.
std::vector<std::string> ReplacedNames(const std::filesystem::path& folder, const std::string& base,
                                       const std::vector<std::string>& kept);

// Removes from `folder`, last listed first, those of `names` (listed in the
// mark of the save folder `staging`, its name) that have the shape of a
// save's entry and that no page now in place links. Returns whether all of
// them are gone or kept on purpose, so that the mark may go.
bool RemoveListed(const std::filesystem::path& folder, const std::vector<std::string>& names,
                  const std::string& staging);
