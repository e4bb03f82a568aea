#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "TestData.h"
#include "files/FileChanges.h"

// How a save run in a child process ended.
struct SaveEnd {
    bool Completed = false;
    // The change it was about to make when it ended, and for which file.
    FileChange Next{};
    std::string NextFile;
};

// Runs `save` in a child process that dies (by _exit, as abruptly as a kill:
// no destructor runs) at the first file change for which `ends` answers true,
// before making it.
inline SaveEnd SaveEndedAt(const std::function<bool(FileChange, const std::filesystem::path&)>& ends,
                           const std::function<void()>& save) {
    int report[2];
    if (::pipe(report) != 0) ADD_FAILURE() << "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        SetFileChangeHook([&](FileChange change, const std::filesystem::path& file) {
            if (ends(change, file)) {
                const std::string line = std::to_string(static_cast<int>(change)) + " " + file.filename().string();
                if (::write(report[1], line.data(), line.size()) < 0) ::_exit(3);
                ::_exit(2);
            }
            return 0;
        });
        try {
            save();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    std::string line(4096, '\0');
    const ssize_t got = ::read(report[0], line.data(), line.size());
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code != 0 && code != 2) ADD_FAILURE() << "the save failed in the child (" << code << ")";
    SaveEnd end{code == 0, {}, {}};
    if (code == 2 && got > 0) {
        line.resize(static_cast<std::size_t>(got));
        const auto blank = line.find(' ');
        end.Next = static_cast<FileChange>(std::stoi(line.substr(0, blank)));
        end.NextFile = line.substr(blank + 1);
    }
    return end;
}

// Runs `save` in a child process that dies just before its file change number `step`, counted from 1.
inline SaveEnd SaveEndedBeforeStep(int step, const std::function<void()>& save) {
    SCOPED_TRACE("step " + std::to_string(step));
    return SaveEndedAt([step, made = 0](FileChange, const std::filesystem::path&) mutable { return ++made == step; },
                       save);
}

// Ends `save` before each of its file changes in turn, each time in a fresh
// folder that `prepare` fills with the old files first, and lets `check` look
// at what each end left, until a save runs to its end.
inline void EndBeforeEveryStep(const std::function<void(const std::filesystem::path& folder)>& prepare,
                               const std::function<void(const std::filesystem::path& folder)>& save,
                               const std::function<void(const std::filesystem::path& folder, const SaveEnd&)>& check) {
    for (int step = 1; step < 1000; ++step) {
        const ScratchDir dir;
        const std::filesystem::path& folder = dir.path();
        prepare(folder);
        const SaveEnd end = SaveEndedBeforeStep(step, [&] { save(folder); });
        SCOPED_TRACE("ended before step " + std::to_string(step));
        check(folder, end);
        if (end.Completed) return;
    }
    ADD_FAILURE() << "the save never ran to its end";
}

// For SaveEndedAt: ends a save right after it made the change `change` of the
// file named `name` (at the next change it asks for, whatever that is).
inline std::function<bool(FileChange, const std::filesystem::path&)> RightAfter(FileChange change, std::string name) {
    return [change, name, seen = false](FileChange made, const std::filesystem::path& file) mutable {
        if (seen) return true;
        seen = made == change && file.filename() == name;
        return false;
    };
}

