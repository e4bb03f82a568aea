#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AppState.h"
#include "InterruptedSaves.h"
#include "SavedRoutes.h"
#include "TestData.h"
#include "errors/FileError.h"
#include "files/FileChanges.h"
#include "WriteFaults.h"
#include "files/ReportFiles.h"
#include "files/ReportText.h"
#include "files/RouteReport.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// A one-picture report's page of the text `text`, linking its picture when it has one.
std::string ChartPage(const fs::path& base, const std::string& text, bool picture) {
    return picture ? text + ReportPictureLine(base.filename().string() + ".bmp", "") : text;
}

// Saves a one-picture report as the report menu does: with its picture when
// `picture` holds one, else the page alone (ChartPage of `page`).
void SaveChartReport(const fs::path& base, const std::string& page, const std::optional<std::string>& picture) {
    const ReportFiles files{base};
    StagedFiles staged;
    if (picture) staged.Add(files.Picture(), *picture);
    staged.AddPage(files, ChartPage(base, page, picture.has_value()));
    staged.Commit();
}

// The paths of the page's pictures relative to it, in their order.
std::vector<std::string> PicturePaths(const std::string& html) {
    std::vector<std::string> paths;
    const std::string open = "<img src=\"";
    for (auto at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
        std::string path;
        for (auto c = at + open.size(); html[c] != '"'; ++c)
            if (html[c] == '%') {
                path += static_cast<char>(std::stoi(html.substr(c + 1, 2), nullptr, 16));
                c += 2;
            } else {
                path += html[c];
            }
        paths.push_back(path);
    }
    return paths;
}

// Every file and folder under `folder`, relative to it.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries.insert(fs::relative(entry.path(), folder).string());
    return entries;
}

// `entries` (of `folder`) less what a save killed between making its folder
// and marking it, or between removing its mark and its folder, leaves: an
// empty ".orvena-XXXXXX", or one holding an empty "lock". Nothing shows that a
// save made these, so they stay, as the user's own would.
std::set<std::string> WithoutUnmarkedFolders(const fs::path& folder, std::set<std::string> entries) {
    for (auto e = entries.begin(); e != entries.end();) {
        const fs::path path = folder / *e;
        const bool folderOfASave = e->starts_with(".orvena-") && e->size() == 14 && fs::is_directory(path) &&
                                   (fs::is_empty(path) || (Entries(path) == std::set<std::string>{"lock"} &&
                                                          fs::file_size(path / "lock") == 0));
        if (folderOfASave) {
            entries.erase(*e + "/lock");
            e = entries.erase(e);
        } else {
            ++e;
        }
    }
    return entries;
}

// The route report's page, its pictures whole and all of the route the page
// names, and nothing else in its folder but what the page links and what of
// `leftovers` is still there, when `only`. Returns the route's name, or nothing when there is no page.
std::optional<std::string> CheckRouteReport(const fs::path& folder, const std::string& name, bool only,
                                            const std::set<std::string>& leftovers = {}) {
    const std::optional<std::string> page = ReadWholeFile(folder / (name + ".htm"));
    if (!page) return std::nullopt;
    EXPECT_TRUE(page->ends_with("</table>\n"));
    const std::string route = page->find("между Старая ") != std::string::npos ? "Старая" : "Новая";
    const std::vector<std::string> addresses = PicturePaths(*page);
    EXPECT_EQ(addresses.size(), route == "Старая" ? 5u : 2u);
    std::set<std::string> linked = {name + ".htm", name + "_files"};
    for (std::size_t k = 1; k <= addresses.size(); ++k) {
        const fs::path picture = fs::path(addresses[k - 1]);
        EXPECT_EQ(ReadWholeFile(folder / picture), route + " " + std::to_string(k)) << addresses[k - 1];
        for (fs::path part = picture; !part.empty(); part = part.parent_path()) linked.insert(part.string());
    }
    if (only) {
        std::set<std::string> there = WithoutUnmarkedFolders(folder, Entries(folder));
        for (const std::string& e : leftovers) there.erase(e);
        for (const std::string& e : linked) there.insert(e);
        EXPECT_EQ(there, linked);
    }
    return route;
}

// The page and pictures of the old report of a former version: the pictures
// loose in the folder.
void PutLooseReport(const fs::path& folder, const AppState& old, const fs::path& source) {
    fs::create_directories(folder / "r_files");
    for (int k = 1; k <= 5; ++k) fs::copy_file(source / (std::to_string(k) + ".bmp"), folder / "r_files" / (std::to_string(k) + ".bmp"));
    WriteWholeFile(folder / "r.htm", ReportFileText(RouteReportLines(old, kClock, "r_files")));
}

TEST(ReportSaves, ARouteReportIsAllOldOrAllNewWhereverTheSaveEnds) {
    const ScratchDir sources;
    const AppState old = Route("Старая", 5, sources.path() / "old"), cut = Route("Новая", 2, sources.path() / "new");
    const struct {
        const char* name;
        std::function<void(const fs::path&)> put;
    } olds[] = {
        {"a report of this version", [&](const fs::path& f) { SaveRouteReport(old, sources.path() / "old", f / "r"); }},
        {"a report of a former version", [&](const fs::path& f) { PutLooseReport(f, old, sources.path() / "old"); }},
        {"no report", [](const fs::path&) {}},
    };
    for (const auto& o : olds) {
        SCOPED_TRACE(o.name);
        std::set<std::string> seen;
        EndBeforeEveryStep(o.put, [&](const fs::path& f) { SaveRouteReport(cut, sources.path() / "new", f / "r"); },
                           [&](const fs::path& f, const SaveEnd& end) {
                               const std::optional<std::string> route = CheckRouteReport(f, "r", end.Completed);
                               seen.insert(route.value_or("none"));
                               if (end.Completed) {
                                   EXPECT_EQ(route, "Новая");
                               }
                               // The next save removes the ended one's own folder; what it made or
                               // would have removed in the report's picture folder stays.
                               std::set<std::string> leftovers;
                               for (const std::string& e : Entries(f))
                                   if (e.starts_with("r_files/")) leftovers.insert(e);
                               SaveRouteReport(cut, sources.path() / "new", f / "r");
                               CheckRouteReport(f, "r", true, leftovers);
                           });
        EXPECT_TRUE(seen.contains("Новая"));
    }
}

TEST(ReportSaves, AChartReportIsWholeAndPairedWhereverTheSaveEnds) {
    for (const bool oldReport : {true, false}) {
        SCOPED_TRACE(oldReport ? "over an old report" : "a first report");
        EndBeforeEveryStep(
            [&](const fs::path& f) {
                if (!oldReport) return;
                WriteWholeFile(f / "r.bmp", "old picture");
                WriteWholeFile(f / "r.htm", "old page");
            },
            [](const fs::path& f) {
                StagedFiles files;
                files.Add(f / "r.bmp", "new picture");
                files.Add(f / "r.htm", "new page");
                files.Commit();
            },
            [&](const fs::path& f, const SaveEnd& end) {
                const std::string none = oldReport ? "old" : "none";
                const std::string picture = ReadWholeFile(f / "r.bmp").value_or("none picture");
                const std::string page = ReadWholeFile(f / "r.htm").value_or("none page");
                const std::string pictureSave = picture.substr(0, picture.find(' ')), pageSave = page.substr(0, page.find(' '));
                EXPECT_TRUE(picture == pictureSave + " picture" && page == pageSave + " page") << picture << ", " << page;
                // Two names cannot change at one instant: only between the two
                // renames does the new picture meet the old page.
                if (end.Next == FileChange::Rename && end.NextFile == "r.htm")
                    EXPECT_EQ(pictureSave + pageSave, "new" + none);
                else
                    EXPECT_EQ(pictureSave, pageSave);
                if (end.Completed) {
                    EXPECT_EQ(pageSave, "new");
                    EXPECT_EQ(Entries(f), (std::set<std::string>{"r.bmp", "r.htm"}));
                }
            });
    }
}

TEST(ReportSaves, ADataFileIsOldOrNewWhereverTheSaveEnds) {
    EndBeforeEveryStep([](const fs::path& f) { WriteWholeFile(f / "ид.dat", "old"); },
                       [](const fs::path& f) { WriteWholeFile(f / "ид.dat", "new"); },
                       [](const fs::path& f, const SaveEnd& end) {
                           const std::optional<std::string> text = ReadWholeFile(f / "ид.dat");
                           EXPECT_TRUE(text == "old" || text == "new") << text.value_or("none");
                           if (end.Completed) {
                               EXPECT_EQ(text, "new");
                           }
                           WriteWholeFile(f / "ид.dat", "next");  // removes what the ended save left
                           EXPECT_EQ(WithoutUnmarkedFolders(f, Entries(f)), std::set<std::string>{"ид.dat"});
                       });
}

TEST(ReportSaves, ANameAsLongAsANameMayBeSaves) {
    const ScratchDir sources, dir;
    // A name of exactly `bytes` bytes, in two-byte letters.
    const auto named = [](std::size_t bytes) {
        std::string name;
        while (name.size() + 2 <= bytes) name += "ж";
        return name.size() < bytes ? name + "a" : name;
    };
    const std::string data = named(255), chart = named(255 - 4), route = named(255 - 6);
    ASSERT_EQ(data.size(), 255u);
    WriteWholeFile(dir.path() / data, "data");
    EXPECT_EQ(ReadWholeFile(dir.path() / data), "data");
    SaveChartReport(dir.path() / chart, "page", "picture");  // name.htm and name.bmp of 255 bytes
    EXPECT_EQ(ReadWholeFile(dir.path() / (chart + ".htm")), ChartPage(chart, "page", true));
    EXPECT_EQ(ReadWholeFile(dir.path() / (chart + ".bmp")), "picture");
    const ScratchDir routes;
    SaveRouteReport(Route("Новая", 2, sources.path()), sources.path(), routes.path() / route);  // name_files of 255
    EXPECT_EQ(CheckRouteReport(routes.path(), route, true), "Новая");
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{data, chart + ".htm", chart + ".bmp"}));
}

// Whether folders can be locked where the tests make theirs (not on a network file system).
bool FolderLocksWork();

TEST(ReportSaves, WhatARunningSaveWritesIsKept) {
    const ScratchDir sources, dir;
    const AppState old = Route("Старая", 5, sources.path() / "old"), cut = Route("Новая", 2, sources.path() / "new");
    // Another copy saves the same report and waits just before writing its page.
    int waiting[2], go[2];
    ASSERT_EQ(::pipe(waiting), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        SetFileChangeHook([&](FileChange change, const fs::path& file) {
            if (change == FileChange::Write && file.extension() == ".htm") {
                char c = 'w';
                if (::write(waiting[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(3);
            }
            return 0;
        });
        try {
            SaveRouteReport(old, sources.path() / "old", dir.path() / "r");
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    struct Ended {
        pid_t pid;
        ~Ended() {
            if (pid == 0) return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } ended{other};
    char c = 0;
    ASSERT_EQ(::read(waiting[0], &c, 1), 1);
    const std::set<std::string> running = Entries(dir.path());
    // Its hidden folder and the mark it holds locked, the picture folder, its own folder and pictures.
    ASSERT_EQ(running.size(), 1u + 1u + 1u + 1u + 5u) << testing::PrintToString(running);

    if (FolderLocksWork()) {
        // It holds the folder's lock: this copy waits for it a while, then
        // gives up, as beside a copy stopped in the middle of its save.
        try {
            SaveRouteReport(cut, sources.path() / "new", dir.path() / "r");
            ADD_FAILURE() << "saved beside a running save";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Cause(), "не удалось записать файл " + (dir.path() / "r_files" / "1.bmp").string() +
                                     " (другая копия программы сохраняет файлы в эту папку и не закончила за 10 с; "
                                     "повторите сохранение позже)");
            EXPECT_EQ(std::string(e.what()), "Не сохранено: " + e.Cause());  // no input-output error
        }
        EXPECT_EQ(Entries(dir.path()), running);
    } else {
        SaveRouteReport(cut, sources.path() / "new", dir.path() / "r");
        std::set<std::string> entries = Entries(dir.path());
        for (const std::string& e : running) EXPECT_TRUE(entries.contains(e)) << e;
        EXPECT_EQ(CheckRouteReport(dir.path(), "r", false), "Новая");
    }

    // Killed, the other copy leaves its own folder to the next save, and its
    // pictures, which no page ever linked, where they are.
    ASSERT_EQ(::kill(other, SIGKILL), 0);
    ::waitpid(other, nullptr, 0);
    ended.pid = 0;
    SaveRouteReport(cut, sources.path() / "new", dir.path() / "r");
    std::set<std::string> leftovers;
    for (const std::string& e : running)
        if (e.starts_with("r_files/")) leftovers.insert(e);
    CheckRouteReport(dir.path(), "r", true, leftovers);
    EXPECT_EQ(Entries(dir.path()).size(), 2u + 1u + 2u + 1u + 5u);
}

TEST(ReportSaves, TheUsersOwnEntriesStayWhateverTheirNames) {
    const ScratchDir sources, dir;
    const fs::path& f = dir.path();
    const AppState route = Route("Новая", 2, sources.path());
    // Entries of the user's, named as a save names its own, some in their very shape.
    fs::create_directories(f / ".orvena-notes");
    WriteWholeFile(f / ".orvena-notes" / "important.txt", "notes");
    WriteWholeFile(f / ".orvena-config", "config");
    fs::create_directories(f / ".orvena-Ab12Cd");
    WriteWholeFile(f / ".orvena-Ab12Cd" / "important.txt", "mine");
    fs::create_directories(f / "elsewhere");
    WriteWholeFile(f / "elsewhere" / "0", "mine too");
    fs::create_directory_symlink("elsewhere", f / ".orvena-Zz99Zz");
    const fs::path pictures = f / ".orvena-r_files";
    fs::create_directories(pictures / "Xy12Zw");
    WriteWholeFile(pictures / "notes.txt", "notes");
    WriteWholeFile(pictures / "Xy12Zw" / "notes.txt", "notes");
    fs::create_directory_symlink("../elsewhere", pictures / "Qq11Qq");
    const std::set<std::string> users = Entries(f);

    for (int round = 0; round < 2; ++round) {
        WriteWholeFile(f / "ид.dat", "data");
        SaveChartReport(f / "линк", "page", "picture");
        SaveRouteReport(route, sources.path(), f / ".orvena-r");
    }
    std::set<std::string> entries = Entries(f);
    for (const std::string& e : users) EXPECT_TRUE(entries.contains(e)) << e;
    EXPECT_EQ(ReadWholeFile(f / ".orvena-notes" / "important.txt"), "notes");
    EXPECT_EQ(ReadWholeFile(f / ".orvena-Ab12Cd" / "important.txt"), "mine");
    EXPECT_EQ(ReadWholeFile(f / "elsewhere" / "0"), "mine too");
    // The report named as a save's folder keeps its pictures.
    const std::optional<std::string> page = ReadWholeFile(f / ".orvena-r.htm");
    ASSERT_TRUE(page);
    const std::vector<std::string> addresses = PicturePaths(*page);
    ASSERT_EQ(addresses.size(), 2u);
    for (std::size_t k = 1; k <= 2; ++k) EXPECT_EQ(ReadWholeFile(f / addresses[k - 1]), "Новая " + std::to_string(k));
    for (const std::string& e : users) entries.erase(e);
    const std::string own = fs::path(addresses[0]).parent_path().string();
    EXPECT_EQ(entries, (std::set<std::string>{"ид.dat", "линк.htm", "линк.bmp", ".orvena-r.htm", own, own + "/1.bmp",
                                              own + "/2.bmp"}));
}

TEST(ReportSaves, APictureFolderLinkedToNothingStopsTheSaveWithItsReason) {
    const ScratchDir sources, dir;
    const AppState route = Route("Новая", 2, sources.path());
    fs::create_directory_symlink("нет такой", dir.path() / "r_files");
    // In a child that the alarm ends should the save never end.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        try {
            SaveRouteReport(route, sources.path(), dir.path() / "r");
        } catch (const FileError& e) {
            const bool named = e.Cause() == "не удалось записать файл " + (dir.path() / "r_files" / "1.bmp").string() +
                                                " (папка r_files — символическая ссылка, через неё рисунки "
                                                "отчёта не сохраняются)";
            ::_exit(named ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the save did not end";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved, 2: another message";
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"r_files"});
}

TEST(ReportSaves, AFailedRouteReportNamesItsOwnFileAndLeavesNoFolder) {
    const ScratchDir sources;
    AppState route = Route("Новая", 2, sources.path());
    {
        const ScratchDir dir;
        const FailingWrites full("2.bmp", ENOSPC);
        try {
            SaveRouteReport(route, sources.path(), dir.path() / "r");
            ADD_FAILURE() << "saved";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Cause(), "не удалось записать файл " + (dir.path() / "r_files" / "2.bmp").string() +
                                     " (на диске нет места)");
        }
        EXPECT_EQ(Entries(dir.path()), std::set<std::string>{});
    }
    route.Calculated.RoutePointsDone = 0;  // no point calculated: no picture
    const ScratchDir dir;
    const FailingChanges refused(FileChange::Rename, "r.htm", EPERM);
    EXPECT_THROW(SaveRouteReport(route, sources.path(), dir.path() / "r"), FileError);
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{});
}

TEST(ReportSaves, AfterAReportOnlyWhatItsPageLinksIsLeftOfItsNames) {
    const ScratchDir sources;
    const AppState route = Route("Старая", 5, sources.path());
    const struct {
        const char* name;
        std::function<void(const fs::path&)> old;
        std::optional<std::string> picture;  // of the new report
        std::set<std::string> left;
    } cases[] = {
        {"a one-picture report saved again without its picture",
         [](const fs::path& f) { SaveChartReport(f / "r", "old page", "old picture"); }, std::nullopt, {"r.htm"}},
        {"a one-picture report over a route report",
         [&](const fs::path& f) { SaveRouteReport(route, sources.path(), f / "r"); }, "picture", {"r.htm", "r.bmp"}},
        {"a route report over a one-picture report",
         [](const fs::path& f) { SaveChartReport(f / "r", "old page", "old picture"); }, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool newRoute = c.left.empty();
        const auto save = [&](const fs::path& f) {
            if (newRoute)
                SaveRouteReport(route, sources.path(), f / "r");
            else
                SaveChartReport(f / "r", "new page", c.picture);
        };
        const auto prepare = [&](const fs::path& f) {
            c.old(f);
            WriteWholeFile(f / "r.htm.partAb12Cd", "a former version's temporary");
            WriteWholeFile(f / "r.htm.part-notes", "the user's");
        };
        // A refused rename puts all back.
        {
            const ScratchDir dir;
            prepare(dir.path());
            const std::set<std::string> before = Entries(dir.path());
            const FailingChanges refused(FileChange::Rename, "r.htm", EPERM);
            EXPECT_THROW(save(dir.path()), FileError);
            EXPECT_EQ(Entries(dir.path()), before);
        }
        // Over a route report, a picture folder holding a file of the user's stays, with it.
        if (c.picture) {
            const ScratchDir dir;
            prepare(dir.path());
            WriteWholeFile(dir.path() / "r_files" / "notes.txt", "the user's");
            save(dir.path());
            EXPECT_EQ(ReadWholeFile(dir.path() / "r_files" / "notes.txt"), "the user's");
        }
        EndBeforeEveryStep(prepare, save, [&](const fs::path& f, const SaveEnd& end) {
            const std::string page = ReadWholeFile(f / "r.htm").value_or("");
            // An old route page has all its pictures until the new page replaced it.
            if (page.find("Старая") != std::string::npos) CheckRouteReport(f, "r", false);
            if (!end.Completed) return;
            // Names like a former version's temporaries are the user's, as any others.
            std::set<std::string> left = {"r.htm.part-notes", "r.htm.partAb12Cd"};
            if (newRoute) {
                CheckRouteReport(f, "r", false);
                for (const std::string& e : Entries(f))
                    if (e.starts_with("r_files") || e == "r.htm") left.insert(e);
            } else {
                EXPECT_EQ(page, ChartPage("r", "new page", c.picture.has_value()));
                left.insert(c.left.begin(), c.left.end());
            }
            EXPECT_EQ(Entries(f), left);
        });
    }
}

// Runs `save` in a child process: returns its pid. It exits with 0 when the save went through.
pid_t SaveInChild(const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    try {
        save();
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

bool FolderLocksWork() {
    const ScratchDir probe;
    const int fd = ::open(probe.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool works = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return works;
}

int ExitCode(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReportSaves, TwoCopiesSavingOneReportAtOnceLeaveOneWholeReport) {
    const ScratchDir sources, dir;
    const AppState old = Route("Старая", 5, sources.path() / "old"), cut = Route("Новая", 2, sources.path() / "new");
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<pid_t> copies;
        for (const bool first : {true, false})
            copies.push_back(SaveInChild([&] {
                // Random delays between the changes, so that the two copies' changes meet in every order.
                std::mt19937 random(static_cast<unsigned>(round * 2 + first));
                SetFileChangeHook([&](FileChange, const fs::path&) {
                    if (random() % 3 == 0) ::usleep(random() % 2000);
                    return 0;
                });
                for (int save = 0; save < 4; ++save)
                    SaveRouteReport(first ? old : cut, sources.path() / (first ? "old" : "new"), dir.path() / "r");
            }));
        for (const pid_t copy : copies) EXPECT_EQ(ExitCode(copy), 0);
        // One of the two reports, whole, and nothing else: no picture folder
        // of the other (where the picture folder cannot be locked, the next
        // save removes what the other left).
        EXPECT_TRUE(CheckRouteReport(dir.path(), "r", FolderLocksWork()));
    }
}

TEST(ReportSaves, ASaveMakingItsFolderKeepsItFromASaveCleaningTheFolder) {
    const ScratchDir dir;
    if (!FolderLocksWork()) GTEST_SKIP() << "folders cannot be locked here";
    int made[2], go[2];
    ASSERT_EQ(::pipe(made), 0);
    ASSERT_EQ(::pipe(go), 0);
    // One copy stops with its staging folder made, before it marks it.
    const pid_t maker = SaveInChild([&] {
        SetFileChangeHook([&](FileChange change, const fs::path& file) {
            static bool stopped = false;
            if (change == FileChange::Write && file.parent_path().parent_path() == dir.path() &&
                file.filename() != "0" && !std::exchange(stopped, true)) {
                char c = 'm';
                if (::write(made[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(3);
            }
            return 0;
        });
        WriteWholeFile(dir.path() / "первый.dat", "first");
    });
    char c = 0;
    ASSERT_EQ(::read(made[0], &c, 1), 1);
    const std::set<std::string> making = Entries(dir.path());
    ASSERT_EQ(making.size(), 1u);
    const fs::path staging = dir.path() / *making.begin();
    bool removed = false;
    // The other saves into the same folder: it lets the first go on once it
    // waits for the folder's lock, or, when that is free, once it has cleaned the folder.
    bool released = false;
    const auto release = [&] {
        if (released) return;
        released = true;
        char g = 'g';
        if (::write(go[1], &g, 1) != 1) ADD_FAILURE() << "no pipe";
    };
    {
        const ChangeHook watching([&](FileChange change, const fs::path& file) {
            if (change == FileChange::Lock && file == dir.path()) {
                const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (::flock(fd, LOCK_EX | LOCK_NB) != 0) release();
                ::close(fd);
            }
            if (change == FileChange::MakeFolder) release();
            if (change == FileChange::Remove && file == staging) removed = true;
            return 0;
        });
        WriteWholeFile(dir.path() / "второй.dat", "second");
    }
    release();
    EXPECT_FALSE(removed) << "the first copy's folder was taken for a dead save's";
    EXPECT_EQ(ExitCode(maker), 0);
    EXPECT_EQ(ReadWholeFile(dir.path() / "первый.dat"), "first");
    EXPECT_EQ(ReadWholeFile(dir.path() / "второй.dat"), "second");
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"первый.dat", "второй.dat"}));
}

// Copy B saves and stops where `stops` says; copy A saves meanwhile, then B
// goes on: where folders can be locked, as soon as A waits for B's lock, else
// once A is through. Both saves must go through.
void TwoCopiesMeet(const fs::path& folder, const std::function<bool(FileChange, const fs::path&)>& stops,
                   const std::function<void()>& saveB, const std::function<void()>& saveA) {
    int stopped[2], go[2], waiting[2];
    ASSERT_EQ(::pipe(stopped), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(waiting), 0);
    const pid_t b = SaveInChild([&] {
        SetFileChangeHook([&](FileChange change, const fs::path& file) {
            static bool once = false;
            char c = 's';
            if (stops(change, file) && !std::exchange(once, true) &&
                (::write(stopped[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1))
                ::_exit(3);
            return 0;
        });
        saveB();
    });
    char c = 0;
    ASSERT_EQ(::read(stopped[0], &c, 1), 1);
    const pid_t a = SaveInChild([&] {
        SetFileChangeHook([&](FileChange change, const fs::path& file) {
            static bool once = false;
            if (change == FileChange::Lock && file == folder && !std::exchange(once, true) && ::write(waiting[1], "w", 1) != 1)
                ::_exit(3);
            return 0;
        });
        saveA();
    });
    ASSERT_EQ(::read(waiting[0], &c, 1), 1);
    int aEnd = -2;
    if (!FolderLocksWork()) aEnd = ExitCode(a);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(ExitCode(b), 0) << "copy B";
    EXPECT_EQ(aEnd == -2 ? ExitCode(a) : aEnd, 0) << "copy A";
}

TEST(ReportSaves, TwoCopiesMeetingInOneSaveLeaveAWholeReportAndSayTrue) {
    const ScratchDir sources;
    const AppState old = Route("Старая", 5, sources.path() / "old"), cut = Route("Новая", 2, sources.path() / "new");
    {
        SCOPED_TRACE("a full report saved while a report linking less removes the old names");
        const ScratchDir dir;
        SaveRouteReport(old, sources.path() / "old", dir.path() / "r");
        bool renamed = false;
        TwoCopiesMeet(
            dir.path(),
            [&](FileChange change, const fs::path& file) {
                if (change == FileChange::Rename && file.filename() == "r.htm") renamed = true;
                return renamed && change == FileChange::Remove;
            },
            [&] { SaveChartReport(dir.path() / "r", "page", std::nullopt); },
            [&] { SaveRouteReport(cut, sources.path() / "new", dir.path() / "r"); });
        const std::optional<std::string> page = ReadWholeFile(dir.path() / "r.htm");
        if (page == "page") {  // B last, where A waited for it
            EXPECT_FALSE(fs::exists(dir.path() / "r_files"));
        } else {
            EXPECT_EQ(CheckRouteReport(dir.path(), "r", false), "Новая");
        }
    }
    {
        SCOPED_TRACE("a report without pictures saved while a route report writes its pictures");
        const ScratchDir dir;
        TwoCopiesMeet(
            dir.path(), [&](FileChange change, const fs::path& file) { return change == FileChange::Write && file.extension() == ".htm"; },
            [&] { SaveRouteReport(cut, sources.path() / "new", dir.path() / "r"); },
            [&] { SaveChartReport(dir.path() / "r", "page", std::nullopt); });
        if (ReadWholeFile(dir.path() / "r.htm") == "page") {
            EXPECT_FALSE(fs::exists(dir.path() / "r_files"));
        } else {
            EXPECT_EQ(CheckRouteReport(dir.path(), "r", false), "Новая");
        }
    }
}

}  // namespace
