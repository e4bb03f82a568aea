#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "files/StagedFiles.h"

// While it lives, the writes of the files `fails` picks fail with the system
// error `error` (ENOSPC, EROFS...), as on a full disk or a read-only folder.
class FailingWrites {
public:
    FailingWrites(std::function<bool(const std::filesystem::path&)> fails, int error)
        : previous_(SetWriteFault([fails = std::move(fails), error](const std::filesystem::path& file) {
              return fails(file) ? error : 0;
          })) {}
    // The writes of the files of this name, in whatever folder.
    FailingWrites(const std::string& name, int error)
        : FailingWrites([name](const std::filesystem::path& file) { return file.filename() == name; }, error) {}
    ~FailingWrites() { SetWriteFault(std::move(previous_)); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    WriteFault previous_;
};
