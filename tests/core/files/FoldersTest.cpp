/*
 * MakeFolder creates a missing folder, and calling it again on the existing folder still succeeds.
 */
#include <gtest/gtest.h>

#include "TestData.h"
#include "files/Folders.h"

namespace fs = std::filesystem;

TEST(Folders, MakeFolderCreatesAMissingFolder) {
    ScratchDir scratch;
    const fs::path tmp = scratch.path() / "tmp";
    MakeFolder(tmp);
    EXPECT_TRUE(fs::is_directory(tmp));
    MakeFolder(tmp);  // already there
    EXPECT_TRUE(fs::is_directory(tmp));
}
