#pragma once

#include <filesystem>
#include <memory>

#include "models/ItuGridFile.h"

// The grid of a map file, parsed once and then shared for the rest of the run.
// An entry is keyed by the file's absolute path and grid size and is used only
// while the file keeps its size and modification time, so the result is the
// same as reading the file on every call. Safe to call from several threads.
// Errors as ReadItuGrid.
std::shared_ptr<const ItuGrid> CachedItuGrid(const std::filesystem::path& file, int rows, int cols);

// Every integer of a map file as one row (ReadMapIntegers), cached alike.
std::shared_ptr<const ItuGrid> CachedMapIntegers(const std::filesystem::path& file);
