#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iterator>

#include "TestData.h"
#include "WriteFaults.h"
#include "files/FileError.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// The names in the folder, to see that no temporary is left.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(StagedFiles, FilesTakeTheirNewContentsOnlyTogetherOnCommit) {
    ScratchDir dir;
    const fs::path page = dir.path() / "отчет.htm", picture = dir.path() / "отчет.bmp", stale = dir.path() / "9.bmp";
    WriteWholeFile(page, "old page");
    WriteWholeFile(picture, "old picture");
    WriteWholeFile(stale, "of an earlier report");
    {
        StagedFiles files;
        files.Add(picture, "new picture");
        files.MakeFolder(dir.path() / "отчет_files");
        files.Add(dir.path() / "отчет_files" / "1.bmp", "first");
        files.RemoveOnCommit(stale);
        files.Add(page, "new page");
        EXPECT_EQ(ReadWholeFile(picture), "old picture");  // nothing is replaced before the commit
        EXPECT_EQ(ReadWholeFile(page), "old page");
        EXPECT_TRUE(fs::exists(stale));
        files.Commit();
    }
    EXPECT_EQ(ReadWholeFile(picture), "new picture");
    EXPECT_EQ(ReadWholeFile(page), "new page");
    EXPECT_EQ(ReadWholeFile(dir.path() / "отчет_files" / "1.bmp"), "first");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"отчет.bmp", "отчет.htm", "отчет_files", "отчет_files/1.bmp"}));
}

TEST(StagedFiles, AFailureBeforeTheCommitLeavesEveryFileAsItWas) {
    ScratchDir dir;
    const fs::path page = dir.path() / "отчет.htm", picture = dir.path() / "отчет.bmp";
    WriteWholeFile(page, "old page");
    WriteWholeFile(picture, "old picture");
    const std::vector<std::string> before = Names(dir.path());
    const FailingWrites full("отчет.htm", ENOSPC);  // the disk fills after the pictures
    {
        StagedFiles files;
        files.Add(picture, "new picture");
        files.MakeFolder(dir.path() / "отчет_files" / "в");
        files.Add(dir.path() / "отчет_files" / "в" / "1.bmp", "first");
        files.RemoveOnCommit(picture);
        EXPECT_THROW(files.Add(page, "new page"), FileError);
    }
    EXPECT_EQ(ReadWholeFile(picture), "old picture");
    EXPECT_EQ(ReadWholeFile(page), "old page");
    EXPECT_EQ(Names(dir.path()), before);  // no temporary and no folder left
}
