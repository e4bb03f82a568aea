#pragma once

#include <filesystem>
#include <string>

// The file's full path as a message names it: a path relative to the working
// folder is made absolute.
std::string FullPathText(const std::filesystem::path& file);
