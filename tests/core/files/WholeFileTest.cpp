/*
 * Checks WriteWholeFile, which replaces a file through a temporary named with .part added, and
 * ReadWholeFile, which gives false for a missing file or a folder and can stop after a given
 * number of bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "TestData.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

TEST(WholeFile, WritesReplacesAndReadsBack) {
    ScratchDir dir;
    const fs::path file = dir.path() / "a.dat";
    WriteWholeFile(file, "first, longer text");
    // An embedded zero byte in a shorter text: each byte is kept, and the older, longer content
    // does not show through.
    WriteWholeFile(file, std::string("x\0y", 3));
    EXPECT_EQ(ReadWholeFile(file), std::string("x\0y", 3));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no temporary left
}

TEST(WholeFile, FailuresLeaveTheOldFileAlone) {
    ScratchDir dir;
    EXPECT_FALSE(ReadWholeFile(dir.path() / "missing"));
    EXPECT_FALSE(ReadWholeFile(dir.path()));  // a folder
    EXPECT_THROW(WriteWholeFile(dir.path(), "x"), std::runtime_error);
    EXPECT_THROW(WriteWholeFile(dir.path() / "no" / "such" / "folder.dat", "x"), std::runtime_error);
    const fs::path file = dir.path() / "kept.dat";
    WriteWholeFile(file, "old");
    fs::create_directory(dir.path() / "kept.dat.part");  // the temporary cannot be made
    EXPECT_THROW(WriteWholeFile(file, "new"), std::runtime_error);
    EXPECT_EQ(ReadWholeFile(file), "old");
}

TEST(WholeFile, StartOfALargeFileOnly) {
    ScratchDir dir;
    const fs::path file = dir.path() / "large.kml";
    std::string bytes(200'000, 'a');
    bytes[99'999] = 'b';
    WriteWholeFile(file, bytes);
    // The limit ends just after the 'b' at index 99,999.
    EXPECT_EQ(ReadWholeFile(file, 100'000), bytes.substr(0, 100'000));  // more than one chunk, cut inside one
    EXPECT_EQ(ReadWholeFile(file, 1'000'000), bytes);
    EXPECT_EQ(ReadWholeFile(file), bytes);
    EXPECT_FALSE(ReadWholeFile(dir.path(), 10));
}
