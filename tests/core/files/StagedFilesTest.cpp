/*
 * Checks StagedFiles, which holds new contents for a report's files and gives them their final
 * names only when Commit runs. Add stages a file at its path, AddPicture stages a picture in a new
 * short-named subfolder of a pictures folder and returns its final path, and AddPage stages the
 * page; on commit, pictures the old page linked are removed while unlinked ones stay.
 * FailingWrites and ChangeHook force failures before and during Commit, to check that the folder
 * is left as it was. ChangeHook also records each sync and rename, to check that data reaches the
 * disk before names change. Names lists a folder so that a leftover temporary shows up.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iterator>

#include "TestData.h"
#include "files/FileChanges.h"
#include "WriteFaults.h"
#include "errors/FileError.h"
#include "files/ReportText.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// The names in the folder, to see that no temporary is left.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    // Walks subfolders too, so a temporary or an empty folder left inside a pictures folder
    // changes the list.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    // Sorted because directory iteration order is unspecified, and the tests compare against
    // sorted lists.
    std::sort(names.begin(), names.end());
    return names;
}

// A page that links the picture `picture` of its folder `folder`.
std::string LinkingPage(const fs::path& folder, const fs::path& picture) {
    // The picture path is made relative to the page's folder, which is how a page there refers to
    // it; the tests compare the written page with this same text.
    return ReportPictureLine(fs::relative(picture, folder).string(), "");
}

}  // namespace

TEST(StagedFiles, FilesTakeTheirNewContentsOnlyTogetherOnCommit) {
    ScratchDir dir;
    const fs::path page = dir.path() / "отчет.htm", picture = dir.path() / "отчет.bmp";
    const fs::path folder = dir.path() / "отчет_files";
    // The old page links a picture of its save; a picture it does not link is no save's to remove.
    WriteWholeFile(page, "<img src=\"%D0%BE%D1%82%D1%87%D0%B5%D1%82_files/Ab12Cd/1.bmp\" alt=\"\">");
    WriteWholeFile(picture, "old picture");
    fs::create_directories(folder / "Ab12Cd");
    WriteWholeFile(folder / "Ab12Cd" / "1.bmp", "of an earlier report");
    WriteWholeFile(folder / "9.bmp", "not linked");
    fs::path first;
    {
        StagedFiles files;
        files.Add(picture, "new picture");
        // AddPicture returns the picture's final path before anything is written, so the page
        // below can already link it.
        first = files.AddPicture(folder, "1.bmp", "first");
        EXPECT_EQ(ReadWholeFile(picture), "old picture");  // nothing is replaced before the commit
        EXPECT_EQ(ReadWholeFile(folder / "Ab12Cd" / "1.bmp"), "of an earlier report");
        // The page is given without an extension; the checks read it back as отчет.htm.
        files.AddPage({dir.path() / "отчет"}, LinkingPage(dir.path(), first));
        files.Commit();
    }
    EXPECT_EQ(ReadWholeFile(picture), "new picture");
    EXPECT_EQ(ReadWholeFile(page), LinkingPage(dir.path(), first));
    EXPECT_EQ(ReadWholeFile(first), "first");
    const std::string own = fs::relative(first.parent_path(), dir.path()).string();
    // Sizes count UTF-8 bytes, so the new subfolder name takes six bytes, as long as the old
    // Ab12Cd.
    EXPECT_EQ(own.size(), std::string("отчет_files/").size() + 6);  // a short name of its own
    // Ab12Cd and its picture are gone because the old page linked them; 9.bmp, linked by no page,
    // stays, and no temporary may appear in the list.
    std::vector<std::string> left = {"отчет.bmp", "отчет.htm", "отчет_files", own, own + "/1.bmp", "отчет_files/9.bmp"};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Names(dir.path()), left);
}

TEST(StagedFiles, AFolderReachedThroughALinkTakesItsFiles) {
    ScratchDir dir;
    fs::create_directories(dir.path() / "отчеты");
    // The link target is relative, so it resolves to отчеты beside the link.
    fs::create_directory_symlink("отчеты", dir.path() / "ссылка");
    const fs::path through = dir.path() / "ссылка";
    WriteWholeFile(through / "ид.dat", "data");
    StagedFiles files;
    // The folder and the page are given through the link, but the checks read them in the real
    // folder, so the link must not be replaced by a new folder.
    const fs::path own = files.AddPicture(through / "отчет_files", "1.bmp", "picture");
    files.AddPage({through / "отчет"}, LinkingPage(through, own));
    files.Commit();
    EXPECT_EQ(ReadWholeFile(dir.path() / "отчеты" / "ид.dat"), "data");
    EXPECT_EQ(ReadWholeFile(dir.path() / "отчеты" / "отчет.htm"), LinkingPage(through, own));
    EXPECT_EQ(Names(dir.path() / "отчеты").size(), 5u);  // the page, the data file, the folder, its save and picture
}

TEST(StagedFiles, AFailureBeforeTheCommitLeavesEveryFileAsItWas) {
    // Runs once with an existing pictures folder that holds an old picture and once without, so
    // both keeping an old folder and removing a newly made one are checked.
    for (const bool oldFolder : {true, false}) {
        ScratchDir dir;
        const fs::path page = dir.path() / "отчет.htm", picture = dir.path() / "отчет.bmp";
        WriteWholeFile(page, "old page");
        WriteWholeFile(picture, "old picture");
        if (oldFolder) {
            fs::create_directories(dir.path() / "отчет_files");
            WriteWholeFile(dir.path() / "отчет_files" / "1.bmp", "old first");
        }
        const std::vector<std::string> before = Names(dir.path());
        // With full in place, writing a file named отчет.htm fails with ENOSPC, so the third Add
        // throws after both pictures are staged.
        const FailingWrites full("отчет.htm", ENOSPC);  // the disk fills after the pictures
        {
            StagedFiles files;
            files.Add(picture, "new picture");
            files.AddPicture(dir.path() / "отчет_files", "1.bmp", "first");
            EXPECT_THROW(files.Add(page, "new page"), FileError);
        }
        EXPECT_EQ(ReadWholeFile(picture), "old picture");
        EXPECT_EQ(ReadWholeFile(page), "old page");
        EXPECT_EQ(Names(dir.path()), before);  // no temporary and no folder left
    }
}

TEST(StagedFiles, ARenameThatFailsPutsTheOldFilesBack) {
    // Each case names the file whose rename fails with EPERM during Commit; in the second case the
    // picture has already taken its new name when the page fails, so the picture must be put back.
    const struct {
        const char* name;
        bool old;             // an old report is there
        FileChange change;    // the change that fails
        const char* file;
    } cases[] = {
        {"the picture's", true, FileChange::Rename, "отчет.bmp"},
        {"the page's after the picture's", true, FileChange::Rename, "отчет.htm"},
        {"the page's, no old report", false, FileChange::Rename, "отчет.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const fs::path page = dir.path() / "отчет.htm", picture = dir.path() / "отчет.bmp";
        if (c.old) {
            WriteWholeFile(page, "old page");
            WriteWholeFile(picture, "old picture");
        }
        const std::vector<std::string> before = Names(dir.path());
        const ChangeHook failing([&](FileChange change, const fs::path& file) {
            // Only the chosen rename of the chosen file fails; returning 0 lets the other changes
            // go ahead.
            return change == c.change && file.filename() == c.file ? EPERM : 0;
        });
        try {
            StagedFiles files;
            files.Add(picture, "new picture");
            files.Add(page, "new page");
            files.Commit();
            // Reached only if Commit returns instead of throwing.
            ADD_FAILURE() << "committed";
        } catch (const FileError& e) {
            // The cause names the final path of the failing file, not a temporary, with the text
            // for EPERM.
            EXPECT_EQ(e.Cause(), "не удалось записать файл " + (dir.path() / c.file).string() + " (нет прав доступа)");
        }
        // With no old report, before is empty, so the picture that was already renamed must be
        // removed again.
        EXPECT_EQ(Names(dir.path()), before);
        if (c.old) {
            EXPECT_EQ(ReadWholeFile(picture), "old picture");
            EXPECT_EQ(ReadWholeFile(page), "old page");
        }
    }
}

TEST(StagedFiles, EveryFileIsOnTheDiskBeforeItTakesItsNameAndTheFolderAfter) {
    ScratchDir dir;
    const fs::path page = dir.path() / "отчет.htm", picture = dir.path() / "отчет.bmp";
    const fs::path folder = dir.path() / "отчет_files";
    std::vector<std::pair<FileChange, fs::path>> changes;
    // Records each change the hook sees, with its path, in order, and fails none.
    const ChangeHook watching([&](FileChange change, const fs::path& file) {
        changes.emplace_back(change, file);
        return 0;
    });
    const auto first = [&](FileChange change, const fs::path& file) {
        // Index of the first matching change; an absent one gives changes.size(), so checking it
        // below another index or below the count also demands that it happened.
        return std::find(changes.begin(), changes.end(), std::pair{change, file}) - changes.begin();
    };
    const auto last = [&](FileChange change) {
        const auto found = std::find_if(changes.rbegin(), changes.rend(), [&](const auto& c) { return c.first == change; });
        // Turns the reverse position into a forward index; with no change of that kind this gives
        // -1.
        return changes.rend() - found - 1;
    };
    // The second pass writes over the files and the folder that the first pass made.
    for (const bool old : {false, true}) {  // new files, then over old ones
        SCOPED_TRACE(old ? "over old files" : "new files");
        changes.clear();
        StagedFiles files;
        files.Add(picture, "picture");
        const fs::path own = files.AddPicture(folder, "1.bmp", "first").parent_path();
        files.AddPage({dir.path() / "отчет"}, LinkingPage(dir.path(), own / "1.bmp"));
        files.Commit();
        // Number of changes the commit made, used below to prove that a sync happened at all.
        const auto synced = static_cast<std::ptrdiff_t>(changes.size());
        for (const fs::path& file : {picture, page})
            EXPECT_LT(first(FileChange::Sync, file),
                      first(FileChange::Rename, file))
                << file;
        // Each of these paths must be synced during the commit and before the page is renamed, so
        // the page is not given its name before what it links is on the disk.
        for (const fs::path& linked : {folder / "1.bmp", own, folder}) {
            EXPECT_LT(first(FileChange::Sync, linked), synced) << linked;
            EXPECT_LT(first(FileChange::Sync, linked), first(FileChange::Rename, page)) << linked;
        }
        // The last sync comes after the last rename and is of dir itself, so the folder is synced
        // once the new names are in place.
        EXPECT_GT(last(FileChange::Sync), last(FileChange::Rename));
        EXPECT_EQ(changes[static_cast<std::size_t>(last(FileChange::Sync))].second, dir.path());
    }
    changes.clear();
    // WriteWholeFile keeps the same order: sync the file, rename it, then sync its folder.
    WriteWholeFile(dir.path() / "ид.dat", "data");
    EXPECT_LT(first(FileChange::Sync, dir.path() / "ид.dat"), first(FileChange::Rename, dir.path() / "ид.dat"));
    EXPECT_GT(first(FileChange::Sync, dir.path()), first(FileChange::Rename, dir.path() / "ид.dat"));
    EXPECT_LT(first(FileChange::Sync, dir.path()), static_cast<std::ptrdiff_t>(changes.size()));
    // A scratch file (a route picture in tmp/) takes its name the same way, without waiting for the disk.
    WriteWholeFile(dir.path() / "1.bmp", "old");
    changes.clear();
    // WriteScratchFile replaces the old file by a rename but makes no sync.
    WriteScratchFile(dir.path() / "1.bmp", "new");
    EXPECT_EQ(ReadWholeFile(dir.path() / "1.bmp"), "new");
    EXPECT_LT(first(FileChange::Rename, dir.path() / "1.bmp"), static_cast<std::ptrdiff_t>(changes.size()));
    EXPECT_EQ(std::count_if(changes.begin(), changes.end(), [](const auto& c) { return c.first == FileChange::Sync; }), 0);
}
