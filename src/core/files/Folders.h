#pragma once

#include <filesystem>

// The folder `file` lies in: its parent, "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Creates the folder (and its parents) when missing; failures are ignored.
void MakeFolder(const std::filesystem::path& folder);
