#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "DiskCallLog.h"
#include "TestData.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// Run by its own ctest entry, with the disk calls logged.
class DiskCalls : public DiskCallLogTest {};

TEST_F(DiskCalls, ADataFileIsOnTheDiskBeforeItsNameAndItsFolderAfter) {
    ScratchDir dir;
    const fs::path folder = fs::canonical(dir.path()), file = folder / "route.dat";
    std::ofstream(file) << "old\n";
    WriteWholeFile(file, "new\n");
    ASSERT_EQ(ReadWholeFile(file), "new\n");

    const std::vector<DiskCall> calls = CallsUnder(folder);
    const auto rename = std::find_if(calls.rbegin(), calls.rend(), [&](const DiskCall& c) {
        return c.Renames() && c.Succeeded() && c.Paths.at(1) == file;
    });
    ASSERT_NE(rename, calls.rend()) << "no rename gave the file its name:\n" << Listing(calls);
    const fs::path staged = rename->Paths.at(0);
    EXPECT_TRUE(std::any_of(rename + 1, calls.rend(), [&](const DiskCall& c) {
        return (c.Name == "fdatasync" || c.Name == "fsync") && c.Succeeded() && c.Paths.at(0) == staged;
    })) << "the new content " << staged << " was not synced before it took its name:\n" << Listing(calls);
    EXPECT_TRUE(std::any_of(calls.rbegin(), rename, [&](const DiskCall& c) {
        return c.Name == "fsync" && c.Succeeded() && c.Paths.at(0) == folder;
    })) << "the folder was not synced after the rename:\n" << Listing(calls);
}

}  // namespace
