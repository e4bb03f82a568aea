#pragma once

#include <filesystem>
#include <set>

// Creates the folder (and its parents) when missing; failures are ignored.
void MakeFolder(const std::filesystem::path& folder);

// Deletes everything inside the folder but the entries named in `kept`, leaving
// the folder itself. Symbolic links are never followed: a link inside is removed
// and its target kept, and a folder that is itself a link is left alone. A
// missing folder or an entry that cannot be deleted is ignored.
void EmptyFolder(const std::filesystem::path& folder, const std::set<std::filesystem::path>& kept = {});
