#include <QAction>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "InterruptedSaves.h"
#include "ReportsFixture.h"
#include "SavedRoutes.h"
#include "WriteFaults.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// What the saves through the menus remove of what is in their folder, and
// what they tell when they fail.
class ReportMenusOwnership : public Reports {
protected:
    void SetUp() override {
        Reports::SetUp();
        RecordLinkCalculation(form->state());  // a radio-link report has its picture
        RecordThreePointRoute();
    }
    // Saves through the menu item, the file dialog answering `file`.
    void Save(QAction* TForm1::*item, const fs::path& file) {
        dialogs.answers = {QString::fromStdString(file.string())};
        (form.get()->*item)->trigger();
    }
    // A route report through its menu, whose pictures N.bmp hold `text` and N.
    void SaveRoute(const fs::path& base, const std::string& text) {
        for (int k = 1; k <= 3; ++k)
            Put(form->ScratchFolder() / (std::to_string(k) + ".bmp"), text + " " + std::to_string(k));
        Save(&TForm1::MenuItem30, base);
    }
    // Writes a file as the user does, not through a save.
    static void Put(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The one folder of a save's own that an ended save left in `folder`.
    static fs::path SaveFolderLeftIn(const fs::path& folder) {
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with(".orvena-")) left.push_back(entry.path());
        EXPECT_EQ(left.size(), 1u);
        return left.empty() ? fs::path() : left[0];
    }
    // The first line of the mark that a data file save killed before its rename left.
    static std::string MarksFirstLine() {
        const ScratchDir dir;
        EXPECT_FALSE(SaveEndedAt([](FileChange change, const fs::path&) { return change == FileChange::Rename; },
                                 [&] { WriteWholeFile(dir.path() / "ид.dat", "data"); }).Completed);
        const std::string mark = ReadWholeFile(SaveFolderLeftIn(dir.path()) / "lock").value_or("");
        return mark.substr(0, mark.find('\n') + 1);
    }
    // A route report "name" of three points saved in a child process over the
    // report in `folder`, ended right after its page took its name; its pictures hold `text` and N.
    static void EndRouteReportRightAfterItsPage(const fs::path& folder, const std::string& name,
                                                const std::string& text) {
        const ScratchDir source;
        const AppState route = Route(text, 3, source.path());
        EXPECT_FALSE(SaveEndedAt(RightAfter(FileChange::Rename, name + ".htm"),
                                 [&] { SaveRouteReport(route, source.path(), folder / name); }).Completed);
    }
};

// A save into a folder through the menus, and the files it writes there.
struct NextSave {
    const char* Name;
    QAction* TForm1::*Item;
    const char* Chosen;
    std::vector<std::string> Written;
};

const NextSave kNextSaves[] = {
    {"a data file", &TForm1::MenuItem22, "ид.dat", {"ид.dat"}},
    {"a radio-link report", &TForm1::MenuItem29, "другой", {"другой.htm", "другой.bmp"}},
};

// The entries of `folder` but the saves' own folders and the files `written`.
std::map<std::string, std::string> UsersFiles(const fs::path& folder, const std::vector<std::string>& written = {}) {
    std::map<std::string, std::string> files = Files(folder);
    std::erase_if(files, [&](const auto& file) {
        return file.first.starts_with(".orvena-") ||
               std::find(written.begin(), written.end(), file.first) != written.end();
    });
    return files;
}

TEST_F(ReportMenusOwnership, AMarkListingTheUsersEntriesRemovesNoneOfThem) {
    const std::string firstLine = MarksFirstLine();
    ASSERT_FALSE(firstLine.empty());
    const ScratchDir pictures;
    const AppState route = Route("трасса", 3, pictures.path());
    const struct {
        const char* name;
        std::function<void(const fs::path& folder)> prepare;
    } marks[] = {
        {"names cut by a NUL",
         [&](const fs::path& folder) {
             Put(folder / "photo", "the user's photo");
             fs::create_directories(folder / "photos");
             Put(folder / ".orvena-AbCdEf" / "lock",
                 firstLine + std::string("photo\0.bmp\n", 11) + std::string("photos\0_files/\n", 15));
         }},
        {"copied with its folder",
         [&](const fs::path& folder) {
             // Elsewhere a route report over a radio-link report, ended after its pictures were written.
             const fs::path elsewhere = folder.parent_path() / (folder.filename().string() + " (прежняя)");
             Save(&TForm1::MenuItem29, elsewhere / "r");
             EXPECT_FALSE(SaveEndedAt([](FileChange change, const fs::path&) { return change == FileChange::Rename; },
                                      [&] { SaveRouteReport(route, pictures.path(), elsewhere / "r"); }).Completed);
             const fs::path own = SaveFolderLeftIn(elsewhere);
             ASSERT_FALSE(own.empty());
             // Here the user's files bear the names that save gave its own.
             const std::string letters = own.filename().string().substr(std::string(".orvena-").size());
             Put(folder / "r.bmp", "the user's r.bmp");
             for (int k = 1; k <= 3; ++k)
                 Put(folder / "r_files" / letters / (std::to_string(k) + ".bmp"), "the user's " + std::to_string(k));
             fs::copy(own, folder / own.filename(), fs::copy_options::recursive);
         }},
    };
    for (const auto& mark : marks)
        for (const NextSave& next : kNextSaves) {
            SCOPED_TRACE(std::string(mark.name) + ", then " + next.Name);
            const fs::path folder = folder_.path() / (std::string(mark.name) + ", " + next.Name);
            fs::create_directories(folder);
            mark.prepare(folder);
            const std::map<std::string, std::string> users = UsersFiles(folder);
            recorder.errors.clear();
            Save(next.Item, folder / next.Chosen);
            EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
            EXPECT_EQ(UsersFiles(folder, next.Written), users);
        }
}

TEST_F(ReportMenusOwnership, ARenamedReportKeepsItsPicturesAfterItsSaveDidNotFinish) {
    const struct {
        const char* name;
        std::function<void(const fs::path& folder)> save;  // the second route report "rep", whose pictures hold "новая"
    } saves[] = {
        {"ended right after its page's rename",
         [&](const fs::path& folder) { EndRouteReportRightAfterItsPage(folder, "rep", "новая"); }},
        {"its removals refused",
         [&](const fs::path& folder) {
             const FailingChanges refused(FileChange::Remove, [](const fs::path&) { return true; }, EACCES);
             SaveRoute(folder / "rep", "новая");
         }},
    };
    for (const auto& save : saves)
        for (const NextSave& next : kNextSaves) {
            SCOPED_TRACE(std::string(save.name) + ", then " + next.Name);
            const fs::path folder = folder_.path() / (std::string(save.name) + ", " + next.Name);
            SaveRoute(folder / "rep", "прежняя");
            save.save(folder);
            fs::rename(folder / "rep.htm", folder / "final.htm");  // as the user renames a finished report
            recorder.errors.clear();
            Save(next.Item, folder / next.Chosen);
            EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();

            const QString page = QString::fromStdString((folder / "final.htm").string());
            const std::vector<QString> addresses = PictureAddresses(ReadWholeFile(folder / "final.htm").value_or(""));
            ASSERT_EQ(addresses.size(), 3u);
            for (int k = 1; k <= 3; ++k) {
                const fs::path picture = Platform::ToPath(Resolved(page, addresses[k - 1]));
                EXPECT_EQ(ReadWholeFile(picture), "новая " + std::to_string(k)) << picture;
            }
        }
}

TEST_F(ReportMenusOwnership, TheUsersPictureAtANameATakenOverReportHadStays) {
    for (const NextSave& next : kNextSaves) {
        SCOPED_TRACE(next.Name);
        const fs::path folder = folder_.path() / next.Name;
        Save(&TForm1::MenuItem29, folder / "r");
        ASSERT_TRUE(fs::exists(folder / "r.bmp"));
        EndRouteReportRightAfterItsPage(folder, "r", "трасса");
        fs::remove(folder / "r.bmp");  // the route report's page no longer links it: the user puts their own there
        Put(folder / "r.bmp", "the user's picture");
        recorder.errors.clear();
        Save(next.Item, folder / next.Chosen);
        EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
        EXPECT_EQ(ReadWholeFile(folder / "r.bmp"), std::string("the user's picture"));
    }
}

TEST_F(ReportMenusOwnership, AReportThatCouldNotBeUndoneNamesTheNewPictureLeft) {
    const fs::path folder = folder_.path() / "отчёты";
    const ChangeHook failing([](FileChange change, const fs::path& file) {
        if (change == FileChange::Rename && file.filename() == "r.htm") return EPERM;
        if (change == FileChange::Remove && file.filename() == "r.bmp") return EIO;
        return 0;
    });
    Save(&TForm1::MenuItem29, folder / "r");
    const std::string page = (folder / "r.htm").string(), picture = (folder / "r.bmp").string();
    EXPECT_EQ(recorder.errors,
              QStringList{QString::fromStdString("Не сохранено: не удалось записать файл " + page +
                                                 " (нет прав доступа); новый файл " + picture +
                                                 " убрать не удалось (сбой диска или устройства), он остался на месте")});
    EXPECT_TRUE(fs::exists(folder / "r.bmp"));
    EXPECT_FALSE(fs::exists(folder / "r.htm"));
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(ReportMenusOwnership, ASaveRefusedSinceAnotherCopyHoldsTheFolderSaysSo) {
    const fs::path folder = folder_.path() / "папка другой копии";
    fs::create_directories(folder);
    // Another copy's save: the folder's lock taken through an open folder of its own.
    const int other = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    Save(&TForm1::MenuItem22, folder / "ид.dat");
    ::close(other);
    EXPECT_EQ(recorder.errors,
              QStringList{QString::fromStdString("Не сохранено: не удалось записать файл " + (folder / "ид.dat").string() +
                                                 " (другая копия программы сохраняет файлы в эту папку и не закончила"
                                                 " за 10 с; повторите сохранение позже)")});
    EXPECT_TRUE(fs::is_empty(folder));
}

// Runs as a user without the right to read every file (see tests/CMakeLists.txt).
TEST_F(ReportMenusOwnership, AReportReplacesAnOldPictureNobodyCanRead) {
    const fs::path folder = folder_.path() / "отчёты";
    for (const char* old : {"link.bmp", "link.htm"}) {
        Put(folder / old, std::string("old ") + old);
        fs::permissions(folder / old, fs::perms::none);
    }
    if (const int readable = ::open((folder / "link.bmp").c_str(), O_RDONLY | O_CLOEXEC); readable >= 0) {
        ::close(readable);
        GTEST_SKIP() << "a file of mode 000 can be read here: the test runs with the rights of the superuser";
    }
    Save(&TForm1::MenuItem29, folder / "link");
    EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"link.bmp", "link.htm"}));  // no old file kept aside, no save's folder
    EXPECT_FALSE(QImage(QString::fromStdString((folder / "link.bmp").string()), "BMP").isNull());
    const std::string page = ReadWholeFile(folder / "link.htm").value_or("");
    EXPECT_NE(page.find("<h4>Отчет о расчете радиоканала"), std::string::npos) << page;
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0].toLocalFile().toStdString(), (folder / "link.htm").string());
}

}  // namespace
