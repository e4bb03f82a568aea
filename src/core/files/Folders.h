#pragma once

#include <filesystem>

// Creates the folder (and its parents) when missing; failures are ignored.
void MakeFolder(const std::filesystem::path& folder);

// Deletes everything inside the folder, leaving the folder itself. Symbolic
// links are never followed: a link inside is removed and its target kept, and
// a folder that is itself a link is left alone. A missing folder or an entry
// that cannot be deleted is ignored.
void EmptyFolder(const std::filesystem::path& folder);
