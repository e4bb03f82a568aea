#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "AppState.h"
#include "FolderSnapshot.h"
#include "InterruptedSaves.h"
#include "SavedRoutes.h"
#include "TestData.h"
#include "errors/FileError.h"
#include "files/ReportFiles.h"
#include "files/ReportText.h"
#include "files/RouteReport.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Whether `all` holds every entry of `users` as it was.
void ExpectKept(const std::map<std::string, std::string>& users, const std::map<std::string, std::string>& all) {
    for (const auto& [name, what] : users) {
        const auto found = all.find(name);
        if (found == all.end())
            ADD_FAILURE() << "removed: " << name;
        else
            EXPECT_EQ(found->second, what) << name;
    }
}

void SaveChart(const fs::path& base, bool picture) {
    const ReportFiles files{base};
    StagedFiles staged;
    if (picture) staged.Add(files.Picture(), "chart");
    staged.AddPage(files, picture ? ReportPictureLine(base.filename().string() + ".bmp", "") : "page");
    staged.Commit();
}

// Entries of the user's named as a save names its own, in `folder`, beside
// and inside the names of the reports "rep" and "link": drawn by `random`.
void PutUsersEntries(const fs::path& folder, std::mt19937& random) {
    const auto pick = [&](std::vector<std::string> names) { return names[random() % names.size()]; };
    const auto file = [&](const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        if (!fs::exists(fs::symlink_status(path))) std::ofstream(path, std::ios::binary) << text;  // not by a save
    };
    const std::vector<std::string> folders = {".orvena-backup", ".orvena-lck123", ".orvena-lkf123", ".orvena-emp123",
                                              ".orvena-Ab12Cd", "rep_files/backup", "rep_files/Zz99Zz",
                                              "link_files/keepme", "rep_files", "link_files"};
    const std::vector<std::string> names = {"1", "2", "0o", "1.bmp", "2.bmp", "12.bmp", "1.bmp.partAb12Cd", "lock",
                                            "readme.txt"};
    for (int k = 0, count = 4 + static_cast<int>(random() % 8); k < count; ++k) {
        const fs::path at = folder / pick(folders);
        const std::string name = pick(names);
        switch (random() % 6) {
            case 0: fs::create_directories(at); break;  // an empty folder
            case 1: file(at / name, pick({"", "my own lock", "Orvena"})); break;
            case 2:
                fs::create_directories(at);
                if (!fs::exists(fs::symlink_status(at / name))) ::mkfifo((at / name).c_str(), 0600);  // none on exFAT
                break;
            case 3:
                fs::create_directories(folder / "elsewhere");
                file(folder / "elsewhere" / "1.bmp", "elsewhere");
                fs::create_directories(at);
                if (!fs::exists(fs::symlink_status(at / name))) {
                    std::error_code none;  // no links on exFAT
                    fs::create_directory_symlink(folder / "elsewhere", at / name, none);
                }
                break;
            default: file(at / name, "the user's " + name); break;
        }
    }
    // Always the very shapes of a save's own folder: no mark, a lock of the
    // user's text, an empty lock, a lock listing names without the program's first line.
    for (const char* name : {".orvena-backup/1", ".orvena-backup/2", ".orvena-lkf123/1", ".orvena-Xy12Zw/0",
                             ".orvena-Xy12Zw/1o"})
        file(folder / name, "the user's");
    file(folder / ".orvena-lck123" / "lock", "my own lock");
    file(folder / ".orvena-lkf123" / "lock", "");
    file(folder / ".orvena-Xy12Zw" / "lock", ".orvena-Xy12Zw/0\n.orvena-Xy12Zw/1o\n");
    fs::create_directories(folder / ".orvena-emp123");
    file(folder / "rep.htm.partAb12Cd", "the user's");
    file(folder / "link.bmp.partAb12Cd", "the user's");
}

// Every kind of save, into `folder`.
void SaveEveryKind(const fs::path& folder, const AppState& route, const fs::path& source) {
    WriteWholeFile(folder / "ид.dat", "data");
    SaveChart(folder / "link", true);
    SaveRouteReport(route, source, folder / "rep");
    SaveChart(folder / "link", false);
    SaveChart(folder / "rep", true);  // over the route report
    SaveRouteReport(route, source, folder / "rep");
}

// The own folder of a route report save "rep" in `folder` that was killed
// just before its page took its name, and the six letters of its name.
std::string EndedRouteReportSave(const fs::path& folder, const AppState& route, const fs::path& source) {
    SaveEndedAt([](FileChange change, const fs::path& file) { return change == FileChange::Rename && file.filename() == "rep.htm"; },
                [&] { SaveRouteReport(route, source, folder / "rep"); });
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".orvena-")) return entry.path().filename().string();
    ADD_FAILURE() << "no save folder left";
    return {};
}

TEST(SaveOwnership, TheUsersEntriesStayWhateverTheirNamesAndContents) {
    const ScratchDir sources, ended;
    const AppState route = Route("Трасса", 3, sources.path());
    // A real mark of a save, copied with its folder into half of the folders
    // (from a backup, another machine), beside the user's files at the names that save made.
    const std::string copied = EndedRouteReportSave(ended.path(), route, sources.path());
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ScratchDir dir;
        std::mt19937 random(seed);
        PutUsersEntries(dir.path(), random);
        const bool copies = seed % 2 == 1;
        if (copies) {
            fs::copy(ended.path() / copied, dir.path() / copied, fs::copy_options::recursive);
            const fs::path pictures = dir.path() / "rep_files" / copied.substr(8);
            fs::create_directories(pictures);
            for (const char* name : {"1.bmp", "2.bmp"}) std::ofstream(pictures / name) << "the user's";
        }
        std::map<std::string, std::string> users = Snapshot(dir.path());
        std::erase_if(users, [&](const auto& entry) { return copies && entry.first.starts_with(copied); });
        for (int round = 0; round < 2; ++round) SaveEveryKind(dir.path(), route, sources.path());
        const std::map<std::string, std::string> after = Snapshot(dir.path());
        ExpectKept(users, after);
        // Of the saves' own, only the last reports and the data file are left.
        for (const auto& [name, what] : after)
            if (!users.contains(name) && !(copies && name.starts_with(copied))) {
                EXPECT_TRUE(name == "ид.dat" || name == "link.htm" || name == "rep.htm" || name == "rep_files" ||
                            name.starts_with("rep_files/"))
                    << name;
            }
    }
}

TEST(SaveOwnership, TheUsersEntriesStayWhereverASaveEnds) {
    const ScratchDir sources;
    const AppState route = Route("Трасса", 2, sources.path());
    std::map<std::string, std::string> users;
    const auto prepare = [&](const fs::path& f) {
        std::mt19937 random(7);
        PutUsersEntries(f, random);
        users = Snapshot(f);
        SaveChart(f / "link", true);  // the report that two of the saves replace
    };
    const std::vector<std::function<void(const fs::path&)>> saves = {
        [](const fs::path& f) { WriteWholeFile(f / "ид.dat", "data"); },
        [](const fs::path& f) { SaveChart(f / "link", false); },
        [&](const fs::path& f) { SaveRouteReport(route, sources.path(), f / "link"); },
    };
    for (std::size_t s = 0; s < saves.size(); ++s) {
        SCOPED_TRACE("save " + std::to_string(s));
        EndBeforeEveryStep(prepare, saves[s], [&](const fs::path& f, const SaveEnd&) {
            const std::map<std::string, std::string> left = Snapshot(f);
            ExpectKept(users, left);
            // The user writes files of their own at the names the ended save made or took over.
            std::map<std::string, std::string> own = users;
            const auto write = [&](const std::string& name) {
                std::ofstream(f / name, std::ios::binary) << "the user's, after the end";
                own[name] = "file the user's, after the end";
            };
            for (const auto& [name, what] : left)
                if (!users.contains(name) && what.starts_with("file ") && !name.starts_with(".orvena-") &&
                    !name.ends_with(".htm") && name != "ид.dat")
                    write(name);
            if (!left.contains("link.bmp")) write("link.bmp");
            WriteWholeFile(f / "ид.dat", "data");
            ExpectKept(own, Snapshot(f));
            SaveEveryKind(f, route, sources.path());  // the next saves clean up what the ended one left in its folder
            ExpectKept(users, Snapshot(f));
        });
    }
}

TEST(SaveOwnership, APictureFolderThatIsALinkIsRefusedAndWhatItLeadsToStays) {
    const ScratchDir sources, dir;
    const AppState route = Route("Трасса", 2, sources.path());
    const fs::path pictures = dir.path() / "Pictures";
    for (const char* name : {"1.bmp", "2.bmp", "family/4.bmp", "holiday/3.bmp", "readme.txt"}) {
        fs::create_directories((pictures / name).parent_path());
        WriteWholeFile(pictures / name, std::string("the user's ") + name);
    }
    fs::create_directory_symlink("Pictures", dir.path() / "rep_files");
    WriteWholeFile(dir.path() / "rep.htm", ReportFileText(RouteReportLines(route, kClock, "rep_files")));
    const std::map<std::string, std::string> before = Snapshot(dir.path());
    for (int round = 0; round < 2; ++round) {
        try {
            SaveRouteReport(route, sources.path(), dir.path() / "rep");
            ADD_FAILURE() << "saved through the link";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Cause(), "не удалось записать файл " + (dir.path() / "rep_files" / "1.bmp").string() +
                                     " (папка rep_files — символическая ссылка, через неё рисунки отчёта не сохраняются)");
        }
        // A report without pictures replacing it removes nothing through the link either.
        SaveChart(dir.path() / "rep", false);
        std::map<std::string, std::string> after = Snapshot(dir.path());
        after["rep.htm"] = before.at("rep.htm");
        EXPECT_EQ(after, before);
        WriteWholeFile(dir.path() / "rep.htm", ReportFileText(RouteReportLines(route, kClock, "rep_files")));
    }
}

}  // namespace
