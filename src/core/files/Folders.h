#pragma once

#include <filesystem>

// Creates the folder (and its parents) when missing; failures are ignored.
void MakeFolder(const std::filesystem::path& folder);
