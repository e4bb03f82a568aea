/*
 * Checks the order of disk calls around a save, from the log that DiskCallLog keeps. CallsUnder
 * gives the logged calls under a folder in the order they were made. Each test finds the
 * successful rename that gave the final name, then looks for successful syncs on the required side
 * of it. Logging is on only in this test's own ctest entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "DiskCallLog.h"
#include "SavedRoutes.h"
#include "TestData.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// Run by its own ctest entry, with the disk calls logged.
class DiskCalls : public DiskCallLogTest {
protected:
    // Whether `call` is a successful sync of `path`: fsync, or also fdatasync with `dataAlone`.
    static bool Syncs(const DiskCall& call, const fs::path& path, bool dataAlone) {
        // Only a successful call whose first path is `path` counts. fdatasync is accepted only for
        // file contents; folders need fsync.
        return (call.Name == "fsync" || (dataAlone && call.Name == "fdatasync")) && call.Succeeded() &&
               call.Paths.at(0) == path;
    }
};

TEST_F(DiskCalls, ADataFileIsOnTheDiskBeforeItsNameAndItsFolderAfter) {
    ScratchDir dir;
    const fs::path folder = fs::canonical(dir.path()), file = folder / "route.dat";
    // The file already exists, so the save replaces it rather than creating it.
    std::ofstream(file) << "old\n";
    WriteWholeFile(file, "new\n");
    ASSERT_EQ(ReadWholeFile(file), "new\n");

    const std::vector<DiskCall> calls = CallsUnder(folder);
    // Searching with reverse iterators finds the last rename onto the file.
    const auto rename = std::find_if(calls.rbegin(), calls.rend(), [&](const DiskCall& c) {
        return c.Renames() && c.Succeeded() && c.Paths.at(1) == file;
    });
    ASSERT_NE(rename, calls.rend()) << "no rename gave the file its name:\n" << Listing(calls);
    // The rename's source is the staged file that held the new content.
    const fs::path staged = rename->Paths.at(0);
    // In reverse order, rename + 1 to rend are the calls made before the rename, and rbegin to
    // rename are the calls made after it.
    EXPECT_TRUE(std::any_of(rename + 1, calls.rend(), [&](const DiskCall& c) { return Syncs(c, staged, true); }))
        << "the new content " << staged << " was not synced before it took its name:\n" << Listing(calls);
    EXPECT_TRUE(std::any_of(calls.rbegin(), rename, [&](const DiskCall& c) { return Syncs(c, folder, false); }))
        << "the folder was not synced after the rename:\n" << Listing(calls);
}

TEST_F(DiskCalls, AReportsPicturesAndTheirFoldersAreOnTheDiskBeforeItsPageTakesItsName) {
    ScratchDir dir;
    const fs::path folder = fs::canonical(dir.path()), source = folder / "tmp";
    const ReportFiles files{folder / "маршрут"};
    SaveRouteReport(Route("Маршрут", 3, source), source, files.Base);

    const std::vector<DiskCall> calls = CallsUnder(folder);
    // A forward search finds the first rename onto the page, so every sync must come before that
    // one.
    const auto rename = std::find_if(calls.begin(), calls.end(), [&](const DiskCall& c) {
        return c.Renames() && c.Succeeded() && c.Paths.at(1) == files.Page();
    });
    ASSERT_NE(rename, calls.end()) << "no rename gave the page its name:\n" << Listing(calls);
    const auto syncedBefore = [&](const fs::path& path, bool dataAlone) {
        return std::any_of(calls.begin(), rename, [&](const DiskCall& c) { return Syncs(c, path, dataAlone); });
    };
    // The picture folder must hold exactly one subfolder for this save. Each picture in it and
    // both folders must be synced before the page is renamed.
    std::vector<fs::path> own;
    for (const auto& entry : fs::directory_iterator(files.PictureFolder())) own.push_back(entry.path());
    ASSERT_EQ(own.size(), 1u) << "not one folder of the save's own in " << files.PictureFolder();
    int pictures = 0;
    for (const auto& picture : fs::directory_iterator(own[0])) {
        ++pictures;
        EXPECT_TRUE(syncedBefore(picture.path(), true))
            << "the picture " << picture.path() << " was not synced before the page took its name:\n" << Listing(calls);
    }
    EXPECT_EQ(pictures, 3);
    for (const fs::path& picturesFolder : {own[0], files.PictureFolder()})
        EXPECT_TRUE(syncedBefore(picturesFolder, false))
            << "the folder " << picturesFolder << " was not synced before the page took its name:\n" << Listing(calls);
}

}  // namespace
