#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "files/FileChanges.h"

// While it lives, `hook` watches and breaks every file change (see SetFileChangeHook).
class ChangeHook {
public:
    explicit ChangeHook(FileChangeHook hook) : previous_(SetFileChangeHook(std::move(hook))) {}
    ~ChangeHook() { SetFileChangeHook(std::move(previous_)); }
    ChangeHook(const ChangeHook&) = delete;
    ChangeHook& operator=(const ChangeHook&) = delete;

private:
    FileChangeHook previous_;
};

// While it lives, the changes of kind `change` to the files `fails` picks fail
// with the system error `error` (ENOSPC, EROFS...), as on a full disk or a
// read-only folder.
class FailingChanges : public ChangeHook {
public:
    FailingChanges(FileChange change, std::function<bool(const std::filesystem::path&)> fails, int error)
        : ChangeHook([change, fails = std::move(fails), error](FileChange made, const std::filesystem::path& file) {
              return made == change && fails(file) ? error : 0;
          }) {}
    // The changes of the files of this name, in whatever folder.
    FailingChanges(FileChange change, const std::string& name, int error)
        : FailingChanges(change, [name](const std::filesystem::path& file) { return file.filename() == name; },
                         error) {}
};

// The writes of the files `fails` picks fail.
class FailingWrites : public FailingChanges {
public:
    FailingWrites(std::function<bool(const std::filesystem::path&)> fails, int error)
        : FailingChanges(FileChange::Write, std::move(fails), error) {}
    FailingWrites(const std::string& name, int error) : FailingChanges(FileChange::Write, name, error) {}
};
