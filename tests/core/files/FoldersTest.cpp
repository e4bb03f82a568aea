#include <gtest/gtest.h>

#include <fstream>

#include "TestData.h"
#include "files/Folders.h"

namespace fs = std::filesystem;

namespace {
void Touch(const fs::path& file) { std::ofstream(file) << "x"; }
}  // namespace

TEST(Folders, EmptyFolderKeepsTheFolderAndRemovesFilesAndSubfolders) {
    ScratchDir scratch;
    const fs::path tmp = scratch.path() / "tmp";
    fs::create_directories(tmp / "sub" / "deeper");
    Touch(tmp / "N55W003.hgt");
    Touch(tmp / "sub" / "deeper" / "a.bmp");

    EmptyFolder(tmp);

    EXPECT_TRUE(fs::is_directory(tmp));
    EXPECT_TRUE(fs::is_empty(tmp));
}

TEST(Folders, EmptyFolderRemovesLinksButNotTheirTargets) {
    ScratchDir scratch;
    const fs::path tmp = scratch.path() / "tmp";
    const fs::path outside = scratch.path() / "outside";
    fs::create_directories(tmp);
    fs::create_directories(outside);
    Touch(outside / "keep.txt");
    fs::create_directory_symlink(outside, tmp / "link-to-folder");
    fs::create_symlink(outside / "keep.txt", tmp / "link-to-file");

    EmptyFolder(tmp);

    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST(Folders, AFolderThatIsALinkIsLeftAlone) {
    ScratchDir scratch;
    const fs::path outside = scratch.path() / "outside";
    fs::create_directories(outside);
    Touch(outside / "keep.txt");
    fs::create_directory_symlink(outside, scratch.path() / "tmp");

    EmptyFolder(scratch.path() / "tmp");

    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST(Folders, MissingFolderIsIgnoredAndMakeFolderCreatesIt) {
    ScratchDir scratch;
    const fs::path tmp = scratch.path() / "tmp";
    EXPECT_NO_THROW(EmptyFolder(tmp));
    MakeFolder(tmp);
    EXPECT_TRUE(fs::is_directory(tmp));
    MakeFolder(tmp);  // already there
    EXPECT_TRUE(fs::is_directory(tmp));
}

TEST(Folders, EmptyFolderKeepsTheEntriesNamedWithTheirContent) {
    ScratchDir scratch;
    const fs::path tmp = scratch.path() / "tmp";
    fs::create_directories(tmp / "kept" / "sub");
    fs::create_directories(tmp / "gone");
    Touch(tmp / "kept" / "sub" / "1.bmp");
    Touch(tmp / "kept.lock");
    Touch(tmp / "kept.bmp");

    EmptyFolder(tmp, {"kept", "kept.lock"});

    EXPECT_TRUE(fs::exists(tmp / "kept" / "sub" / "1.bmp"));
    EXPECT_TRUE(fs::exists(tmp / "kept.lock"));
    EXPECT_FALSE(fs::exists(tmp / "kept.bmp"));
    EXPECT_FALSE(fs::exists(tmp / "gone"));
}
