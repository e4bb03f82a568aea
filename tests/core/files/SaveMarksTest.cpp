/*
 * Tests how later saves treat the folder and lock mark that an ended save leaves behind, and how a
 * failed save puts back, or keeps aside, the files it replaced. Helpers end a save partway
 * through, and the tests then edit its mark, swap its folder for a symlink or let another copy
 * write in the meantime, using Snapshot to check that none of the user's entries change. Other
 * tests inject rename, remove and link failures through ChangeHook, or run a save as another user
 * in a forked child, and check the exact messages and which old files come back.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AppState.h"
#include "FolderSnapshot.h"
#include "InterruptedSaves.h"
#include "SavedRoutes.h"
#include "TestData.h"
#include "WriteFaults.h"
#include "errors/FileError.h"
#include "errors/SaveErrors.h"
#include "files/OwnNames.h"
#include "files/ReportFiles.h"
#include "files/ReportText.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Creates any missing parent folders and then writes the text as is, truncating any existing file,
// so the user's entries are made without going through the save code.
void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A one-picture report "r" in `folder`, its page linking its picture.
void SaveChart(const fs::path& folder, const std::string& text, const std::string& name = "r") {
    // name picks the base: "other" stages other.bmp and other.htm, whose page links other.bmp.
    StagedFiles staged;
    staged.Add(folder / (name + ".bmp"), text + " picture");
    staged.AddPage({folder / name}, text + ReportPictureLine(name + ".bmp", ""));
    staged.Commit();
}

// The save's own folder that a data file save killed before its rename left in `folder`.
fs::path EndedDataFileSave(const fs::path& folder) {
    // Ends a data-file save at its first rename, so that its own folder, named with the
    // save-folder prefix checked below, stays in place; the first such entry found is returned.
    SaveEndedAt([](FileChange change, const fs::path&) { return change == FileChange::Rename; },
                [&] { WriteWholeFile(folder / "ид.dat", "data"); });
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".orvena-")) return entry.path();
    ADD_FAILURE() << "no save folder left";
    return {};
}

TEST(SaveMarks, AMarkHoldingANameNoSaveWritesRemovesNothing) {
    // Each line is added to the mark of a real save that was killed, with the
    // user's entries it names (relative to the folder; "X" is the save's folder).
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> files, folders;
    } cases[] = {
        {"a NUL after a file's name", std::string("photo\0.bmp\n", 11), {"photo"}, {}},
        {"a NUL after a folder's name", std::string("photos\0_files/\n", 15), {}, {"photos"}},
        {"a picture of a report", "r_files/AbCdEf/1.bmp\n", {"r_files/AbCdEf/1.bmp", "r.bmp"}, {}},
        {"a report's picture", "r.bmp\n", {"r.bmp"}, {}},
        {"a name of its folder but not of its shape", "X/0x\n", {"X/0x"}, {}},
        {"a name with a control character", "X/1\t\n", {"X/1\t"}, {}},
        {"a way out of its folder", "X/../photo\n", {"photo"}, {}},
        {"another save's folder", ".orvena-Zz99Zz/0\n", {".orvena-Zz99Zz/0"}, {}},
        {"a cut last line", "X/1", {"X/1"}, {}},
        {"an absolute path", "/ABS/photo\n", {"photo"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchDir dir;
        const fs::path own = EndedDataFileSave(dir.path());
        const std::string x = own.filename().string();
        // Replaces the "X" in a name with the real name of the ended save's folder, for example
        // turning "X/0x" into that folder's name followed by "/0x".
        const auto named = [&](std::string name) {
            if (name.starts_with("X/")) name = x + name.substr(1);
            return name;
        };
        std::string line = c.line;
        if (line.starts_with("X/")) line = x + line.substr(1);
        // "/ABS/" becomes the scratch folder's absolute path, so the line names photo by its full
        // path.
        if (line.starts_with("/ABS/")) line = dir.path().string() + line.substr(4);
        // Appends the case's line to the lock file that the ended save left, which lists the names
        // that save wrote; each case adds a name that save never wrote.
        std::ofstream(own / "lock", std::ios::app | std::ios::binary) << line;
        for (const std::string& file : c.files) Put(dir.path() / named(file), "the user's");
        for (const std::string& folder : c.folders) fs::create_directories(dir.path() / named(folder));
        // Once the three entries the next saves make are erased, the tree must equal this
        // snapshot, so a mark with any such line leads to no removal at all, not even of the ended
        // save's own folder.
        const std::map<std::string, std::string> before = Snapshot(dir.path());
        WriteWholeFile(dir.path() / "ид.dat", "next");
        SaveChart(dir.path(), "next", "other");
        std::map<std::string, std::string> after = Snapshot(dir.path());
        for (const char* saved : {"ид.dat", "other.bmp", "other.htm"}) after.erase(saved);
        EXPECT_EQ(after, before);
    }
    // The mark as its save left it: the next save removes that save's folder.
    const ScratchDir dir;
    // Control case: with the mark left as it was, the next data save removes the whole folder;
    // symlink_status also checks that not even a link of that name is left.
    const fs::path own = EndedDataFileSave(dir.path());
    ASSERT_TRUE(fs::exists(own / "0"));
    WriteWholeFile(dir.path() / "ид.dat", "next");
    EXPECT_FALSE(fs::exists(fs::symlink_status(own)));
}

TEST(SaveMarks, ASaveFolderThatIsALinkIsNeverEntered) {
    const ScratchDir dir;
    // The ended save's folder moves to "elsewhere", and a symlink with its old name points there;
    // cleanup must neither follow the link nor remove it.
    const fs::path own = EndedDataFileSave(dir.path());
    const std::string name = own.filename().string();
    fs::rename(own, dir.path() / "elsewhere");
    fs::create_directory_symlink("elsewhere", dir.path() / name);
    const std::map<std::string, std::string> before = Snapshot(dir.path() / "elsewhere");
    WriteWholeFile(dir.path() / "ид.dat", "next");
    EXPECT_EQ(Snapshot(dir.path() / "elsewhere"), before);
    EXPECT_TRUE(fs::is_symlink(dir.path() / name));
}

// The names `page` (a report page in `folder`) links, each there with its content.
void ExpectLinksThere(const fs::path& folder, const fs::path& page) {
    // An unreadable page gives empty text, so it fails the non-empty check instead of passing with
    // no links.
    const std::vector<std::string> links = PageLinks(ReadWholeFile(page).value_or(""));
    EXPECT_FALSE(links.empty());
    for (const std::string& link : links) EXPECT_TRUE(ReadWholeFile(folder / link).has_value()) << link;
}

TEST(SaveMarks, WhatIsInPlaceIsTheReportsWhereverTheSaveThatPutItEnded) {
    const ScratchDir sources;
    const AppState first = Route("Старая", 3, sources.path() / "old"), second = Route("Новая", 2, sources.path() / "new");
    const auto routeOver = [&](const fs::path& f) { SaveRouteReport(first, sources.path() / "old", f / "r"); };
    const auto chartOver = [&](const fs::path& f) { SaveChart(f, "old"); };
    const auto secondRoute = [&](const fs::path& f) { SaveRouteReport(second, sources.path() / "new", f / "r"); };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> old;
        // The save that ends, or whose removals are refused.
        bool killed;
        // What the user does then: renames the report, or writes their own picture at the old name.
        bool renames;
    } cases[] = {
        {"a route report ended right after its page, then renamed", routeOver, true, true},
        {"a route report whose removals were refused, then renamed", routeOver, false, true},
        {"a route report over a chart report ended right after its page", chartOver, true, false},
        {"a route report over a chart report whose removals were refused", chartOver, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchDir dir;
        const fs::path& f = dir.path();
        c.old(f);
        if (c.killed) {
            // RightAfter ends the second save just after r.htm takes its name, so the new page is
            // live while the files it replaced are not yet cleaned up; Completed being false
            // confirms that the save did end.
            EXPECT_FALSE(SaveEndedAt(RightAfter(FileChange::Rename, "r.htm"), [&] { secondRoute(f); }).Completed);
        } else {
            // Every removal fails with EACCES, so the save completes but leaves behind the files
            // it replaced.
            const FailingChanges refused(FileChange::Remove, [](const fs::path&) { return true; }, EACCES);
            secondRoute(f);
        }
        // In both ways, the new route page must already be in place before the user acts.
        ASSERT_NE(ReadWholeFile(f / "r.htm").value_or("").find("Новая"), std::string::npos);
        if (c.renames) {
            fs::rename(f / "r.htm", f / "final.htm");
        } else {
            Put(f / "r.bmp", "the user's own");
        }
        // These later saves clean up what the ended save left, and every file the live page links
        // must survive that cleanup, whether the page was renamed or the user wrote at the old
        // picture name.
        WriteWholeFile(f / "ид.dat", "data");  // any save into the folder
        SaveChart(f, "other", "other");
        ExpectLinksThere(f, f / (c.renames ? "final.htm" : "r.htm"));
        if (!c.renames) {
            EXPECT_EQ(ReadWholeFile(f / "r.bmp"), "the user's own");
        }
    }
}

TEST(SaveMarks, AReplacedPageTakesOverOnlyNamesOfTheShapesASaveMakes) {
    const ScratchDir sources, dir;
    const fs::path& f = dir.path();
    const AppState route = Route("Новая", 2, sources.path());
    // A page of the user's under the report's name, linking entries a save never makes.
    const std::vector<std::string> users = {"r_files/my photos/1.bmp", "r_files/1.bmp.jpg", "r_files/AbCdEfG/1.bmp",
                                            "r_files/AbCdE/1.bmp",  "r_files/Ab-dEf/1.bmp", "r_files/AbCdEf/x1.bmp",
                                            "r_files/AbCdEf/1.bmp/2.bmp", "r.bmp.jpg", "other_files/1.bmp"};
    // Each name differs from what a save makes in one way: a space, an extra extension, a folder
    // of seven, five or hyphenated letters, a prefix, a nested path, or another report's folder.
    std::string page;
    for (const std::string& name : users) {
        Put(f / name, "the user's");
        page += ReportPictureLine(name, "");
    }
    // The user's page stands at r.htm, so the route save replaces it, and its links must not lead
    // that save to remove the entries they name.
    Put(f / "r.htm", page);
    SaveRouteReport(route, sources.path(), f / "r");
    for (const std::string& name : users) EXPECT_EQ(ReadWholeFile(f / name), "the user's") << name;
}

TEST(SaveMarks, ANameTakenOverIsKeptWhenAnotherCopySavedThereMeanwhile) {
    const ScratchDir sources, dir;
    const fs::path& f = dir.path();
    const AppState route = Route("Новая", 2, sources.path());
    SaveChart(f, "old");
    // Where folders cannot be locked, another copy saves the chart report "r"
    // whole just before this save removes the old r.bmp that it took over.
    bool saved = false;
    const ChangeHook other([&](FileChange change, const fs::path& file) {
        // Fires once, just before the save removes the old r.bmp it took over, and puts a new
        // r.bmp and r.htm in place by rename, as another copy's whole save would.
        if (change == FileChange::Remove && file == f / "r.bmp" && !saved) {
            saved = true;
            Put(f / "new.tmp", "other's picture");
            fs::rename(f / "new.tmp", f / "r.bmp");
            Put(f / "page.tmp", "other's page" + ReportPictureLine("r.bmp", ""));
            fs::rename(f / "page.tmp", f / "r.htm");
        }
        return 0;
    });
    SaveRouteReport(route, sources.path(), f / "r");
    EXPECT_TRUE(saved);
    // The save must notice that r.bmp changed after it took the name over, and leave the other
    // copy's picture in place.
    EXPECT_EQ(ReadWholeFile(f / "r.bmp"), "other's picture");
}

// Runs `save` in a child process as the user nobody where the tests run as
// root: whether it ran without an exception, and what it said.
std::pair<bool, std::string> AsAnotherUser(const std::function<void()>& save) {
    // The pipe carries the exception text from child to parent; exit code 0 means no exception, 1
    // an exception, and 3 that the child could not switch user or write to the pipe.
    int said[2];
    if (::pipe(said) != 0) ADD_FAILURE() << "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        // Only a root process switches to uid and gid 65534, and setgid comes first because after
        // setuid the process could no longer change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::string message;
        int code = 0;
        try {
            save();
        } catch (const std::exception& e) {
            message = e.what();
            code = 1;
        }
        if (::write(said[1], message.data(), message.size()) < 0) ::_exit(3);
        ::_exit(code);
    }
    ::close(said[1]);
    std::string message;
    char chunk[4096];
    // Reads until end of file, which comes when the child exits; this works only because the
    // parent closed its own write end above.
    for (ssize_t got; (got = ::read(said[0], chunk, sizeof chunk)) > 0;) message.append(chunk, static_cast<std::size_t>(got));
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1 and so counts as failed.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 3) ADD_FAILURE() << "the child could not become another user";
    return {code == 0, message};
}

TEST(SaveMarks, AnOldPictureThatCannotBeReadIsReplacedAndToldWhenItCannotComeBack) {
    const ScratchDir dir;
    const fs::path& f = dir.path();
    // The folder is opened to everyone so that the unprivileged child can make and rename entries
    // in it.
    fs::permissions(f, fs::perms::all);
    SaveChart(f, "old", "link");
    fs::permissions(f / "link.bmp", fs::perms::none);
    // The case needs a picture that the saving user cannot read; a non-root owner who can still
    // read mode 000 makes it impossible, so the test skips.
    if (::geteuid() != 0 && ReadWholeFile(f / "link.bmp")) GTEST_SKIP() << "a file of mode 000 can be read here";
    // Saved, as the old picture can be replaced.
    const auto [saved, said] = AsAnotherUser([&] { SaveChart(f, "new", "link"); });
    // The save must succeed even though it cannot read, and so cannot copy, the old picture.
    EXPECT_TRUE(saved) << said;
    // Read permission comes back only so that the test can check the content.
    fs::permissions(f / "link.bmp", fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadWholeFile(f / "link.bmp"), "new picture");
    // Without hard links, and the page's rename failing: the old page now shows the new picture, and says so.
    SaveChart(f, "old", "link");
    fs::permissions(f / "link.bmp", fs::perms::none);
    const auto [failed, message] = AsAnotherUser([&] {
        // With hard links refused and the page's rename failing, the save cannot keep the old
        // picture by linking it and has to undo.
        const ChangeHook noLinks([](FileChange change, const fs::path& file) {
            return change == FileChange::Link ? EPERM : change == FileChange::Rename && file.extension() == ".htm" ? EPERM : 0;
        });
        SaveChart(f, "new", "link");
    });
    EXPECT_FALSE(failed);
    // The message names the page that failed and says the old picture was already replaced with no
    // copy made, so the old page now shows the new picture.
    EXPECT_EQ(message, "Не сохранено: не удалось записать файл " + (f / "link.htm").string() +
                           " (нет прав доступа); прежний файл " + (f / "link.bmp").string() +
                           " уже заменён новым, а копию прежнего сделать не удалось: прежняя страница отчёта показывает "
                           "новый рисунок");
}

TEST(SaveMarks, EveryFileThatCannotBePutBackIsNamedAndTheOthersArePutBack) {
    const ScratchDir dir;
    const fs::path& f = dir.path();
    // The page's rename fails, and then removing the new picture (there was none before).
    {
        // No r.bmp existed before, so undoing means removing the new one, and that removal fails
        // with EIO; the message says the new file stays.
        const ChangeHook failing([&](FileChange change, const fs::path& file) {
            return change == FileChange::Rename && file.filename() == "r.htm"  ? EPERM
                   : change == FileChange::Remove && file.filename() == "r.bmp" ? EIO
                                                                                 : 0;
        });
        try {
            SaveChart(f, "new");
            ADD_FAILURE() << "saved";
        } catch (const SaveNotUndone& e) {
            EXPECT_EQ(std::string(e.what()), "Не сохранено: не удалось записать файл " + (f / "r.htm").string() +
                                                 " (нет прав доступа); новый файл " + (f / "r.bmp").string() +
                                                 " убрать не удалось (сбой диска или устройства), он остался на месте");
        }
    }
    // Three files: putting back the second fails, the first still comes back.
    for (const char* name : {"a.bmp", "b.bmp", "r.htm"}) Put(f / name, std::string("old ") + name);
    int renames = 0;
    const ChangeHook failing([&](FileChange change, const fs::path& file) {
        if (change != FileChange::Rename) return 0;
        ++renames;
        // renames > 3 spares the first three renames, which can include putting the new b.bmp in
        // place, so only a later rename of b.bmp, the one restoring the old file, fails.
        return file.filename() == "r.htm" ? EPERM : renames > 3 && file.filename() == "b.bmp" ? EIO : 0;
    });
    try {
        StagedFiles staged;
        for (const char* name : {"a.bmp", "b.bmp", "r.htm"}) staged.Add(f / name, std::string("new ") + name);
        staged.Commit();
        ADD_FAILURE() << "saved";
    } catch (const SaveNotUndone& e) {
        EXPECT_NE(std::string(e.what()).find("прежний файл " + (f / "b.bmp").string() + " вернуть на место не удалось"),
                  std::string::npos)
            << e.what();
        // a.bmp was put back, so the message must not name it.
        EXPECT_EQ(std::string(e.what()).find("a.bmp"), std::string::npos) << e.what();
    }
    // a.bmp and the page return to their old text even though b.bmp could not.
    EXPECT_EQ(ReadWholeFile(f / "a.bmp"), "old a.bmp");
    EXPECT_EQ(ReadWholeFile(f / "r.htm"), "old r.htm");
}

TEST(SaveMarks, AnOldPictureIsKeptAsideWithoutBeingReadOrWrittenWhereTheDiskHasHardLinks) {
    const ScratchDir dir;
    const fs::path& f = dir.path();
    Put(f / "probe", "");
    // Probes hard-link support with a throwaway file and a link to it, both removed before the
    // real save.
    if (::link((f / "probe").c_str(), (f / "probe2").c_str()) != 0) GTEST_SKIP() << "no hard links here";
    fs::remove(f / "probe");
    fs::remove(f / "probe2");
    SaveChart(f, "old");
    std::vector<FileChange> changes;
    // Records each change that touches r.bmp during the second save.
    const ChangeHook watching([&](FileChange change, const fs::path& file) {
        if (file.filename() == "r.bmp") changes.push_back(change);
        return 0;
    });
    SaveChart(f, "new");
    // One write of the new picture and one link keeping the old one show that the old picture is
    // set aside without being read or rewritten.
    EXPECT_EQ(std::count(changes.begin(), changes.end(), FileChange::Write), 1);
    EXPECT_EQ(std::count(changes.begin(), changes.end(), FileChange::Link), 1);
    EXPECT_EQ(ReadWholeFile(f / "r.bmp"), "new picture");
    // Only the two report files remain, so the set-aside copy is gone once the save completes.
    EXPECT_EQ(Snapshot(f).size(), 2u);
}

}  // namespace
