#pragma once

// The disk calls of the test's process as support/DiskCallLogging.cpp logs
// them into the file $ORVENA_DISK_LOG: for tests of what a save asks of the
// disk itself, not of what it tells the FileChange hook.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct DiskCall {
    std::string Name;    // the call: "fdatasync", "rename", "openat", …
    std::string Result;  // "0", or the name of the error number ("ENOENT")
    std::vector<std::filesystem::path> Paths;

    bool Succeeded() const { return Result == "0"; }
    // A rename of any kind: rename, renameat or renameat2 (from Paths[0] to Paths[1]).
    bool Renames() const { return Name == "rename" || Name == "renameat" || Name == "renameat2"; }
};

inline std::ostream& operator<<(std::ostream& out, const DiskCall& call) {
    out << call.Name << ' ' << call.Result;
    for (const auto& path : call.Paths) out << ' ' << path.string();
    return out;
}

// Tests of the logged calls: skipped, with the reason, where the run logs none.
class DiskCallLogTest : public testing::Test {
protected:
    void SetUp() override {
        const char* log = std::getenv("ORVENA_DISK_LOG");
        if (log == nullptr || *log == '\0')
            GTEST_SKIP() << "no disk calls are logged: run with ORVENA_DISK_LOG=FILE and "
                            "LD_PRELOAD=liborvena_disk_call_logging.so (ctest -R DiskCallsOfSaves)";
    }

    // Every call logged so far, in order.
    static std::vector<DiskCall> LoggedCalls() {
        std::ifstream log(std::getenv("ORVENA_DISK_LOG"));
        std::vector<DiskCall> calls;
        for (std::string line; std::getline(log, line);) {
            std::istringstream fields(line);
            DiskCall call;
            std::getline(fields, call.Name, '\t');
            std::getline(fields, call.Result, '\t');
            for (std::string path; std::getline(fields, path, '\t');) call.Paths.emplace_back(path);
            calls.push_back(std::move(call));
        }
        return calls;
    }

    // The calls with a path in `folder` or below it (the folder itself
    // included), in order; the folder is resolved as the log resolves paths.
    static std::vector<DiskCall> CallsUnder(const std::filesystem::path& folder) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder);
        const auto under = [&](const std::filesystem::path& path) {
            return std::mismatch(resolved.begin(), resolved.end(), path.begin(), path.end()).first == resolved.end();
        };
        std::vector<DiskCall> calls;
        for (DiskCall& call : LoggedCalls())
            if (std::any_of(call.Paths.begin(), call.Paths.end(), under)) calls.push_back(std::move(call));
        return calls;
    }

    // The calls one a line, for the message of a failed check.
    static std::string Listing(const std::vector<DiskCall>& calls) {
        std::ostringstream listing;
        for (const DiskCall& call : calls) listing << call << '\n';
        return listing.str();
    }
};
