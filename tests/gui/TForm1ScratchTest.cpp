#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "FileDialogFixture.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Copy A is the fixture's window; further copies start in the same working folder.
class Copies : public FileDialogTest {
protected:
    // A second main window of this process, shown and activated as at a start.
    static std::unique_ptr<TForm1> StartWindow() {
        auto copy = std::make_unique<TForm1>();
        copy->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(copy.get()));
        return copy;
    }
    // The names in tmp/.
    static std::set<std::string> InTmp() {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator("tmp")) names.insert(entry.path().filename());
        return names;
    }
    static std::set<std::string> FolderAndLock(const fs::path& folder) {
        return {folder.filename().string(), folder.filename().string() + ".lock"};
    }
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    static std::string Read(const fs::path& file) { return ReadWholeFile(file).value_or("(missing)"); }
};

TEST_F(Copies, EachWindowWorksInAFolderOfItsOwnThatGoesWhenTheWindowEnds) {
    const fs::path a = form->ScratchFolder();
    EXPECT_TRUE(a.is_absolute());
    EXPECT_EQ(a.parent_path(), fs::current_path() / "tmp");
    Write(a / "1.bmp", "A");

    std::unique_ptr<TForm1> b = StartWindow();
    const fs::path bFolder = b->ScratchFolder();
    EXPECT_NE(bFolder, a);
    EXPECT_TRUE(fs::is_directory(bFolder));
    EXPECT_EQ(Read(a / "1.bmp"), "A");  // B's start left A's folder alone
    Write(bFolder / "1.bmp", "B");

    b.reset();
    EXPECT_EQ(InTmp(), FolderAndLock(a));
    EXPECT_EQ(Read(a / "1.bmp"), "A");
    form.reset();
    EXPECT_EQ(InTmp(), std::set<std::string>());
}

TEST_F(Copies, AProgramStartedBesideKeepsThePicturesAndACrashedOnesFolderGoesAtTheNextStart) {
    const fs::path a = form->ScratchFolder();
    Write(a / "1.bmp", "A");
    Write("tmp/1.bmp", "an earlier run");
    fs::create_directories("tmp/old");

    QProcess b;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    b.setProcessEnvironment(environment);
    b.setWorkingDirectory(QString::fromStdString(fs::current_path().string()));
    b.start(ORVENA_APP, {});
    ASSERT_TRUE(b.waitForStarted());
    // B has emptied tmp/ once what earlier runs left there is gone.
    EXPECT_TRUE(QTest::qWaitFor([] { return !fs::exists("tmp/1.bmp") && !fs::exists("tmp/old"); }, 60000));
    EXPECT_EQ(Read(a / "1.bmp"), "A");
    std::set<std::string> bOwns = InTmp();
    for (const std::string& name : FolderAndLock(a)) bOwns.erase(name);
    ASSERT_EQ(bOwns.size(), 2u);
    const fs::path bFolder = fs::path("tmp") / *bOwns.begin();
    EXPECT_TRUE(fs::is_directory(bFolder));
    Write(bFolder / "1.bmp", "B");

    b.kill();  // as in a crash: the folder and the lock stay behind
    ASSERT_TRUE(b.waitForFinished());
    ASSERT_TRUE(fs::exists(bFolder / "1.bmp"));

    std::unique_ptr<TForm1> c = StartWindow();
    std::set<std::string> expected = FolderAndLock(a);
    expected.merge(FolderAndLock(c->ScratchFolder()));
    EXPECT_EQ(InTmp(), expected);
    EXPECT_EQ(Read(a / "1.bmp"), "A");
}

// Both copies calculate routes, with the ITU-R maps.
class CopiesCalculating : public Copies {
protected:
    void BeforeStart() override { LinkItuMaps(); }
    // The route preset under another stationary name, calculated.
    static void CalculateRoutePreset(TForm1& copy, const QString& stationaryName) {
        copy.MenuItem21->trigger();
        EnterAndTab(copy.Edit93, stationaryName);
        copy.Button17->click();
    }
    // The route report saved as `name`.htm, and the pictures it shows.
    std::pair<std::string, std::vector<std::string>> RouteReport(const std::string& name) {
        dialogs.answers = {InFolder(QString::fromStdString(name + ".htm"))};
        form->MenuItem30->trigger();
        const fs::path page = folder_.path() / (name + ".htm");
        // The folder of this save's pictures, the only one left in name_files.
        const fs::path saved = fs::directory_iterator(folder_.path() / (name + "_files"))->path();
        std::vector<std::string> pictures;
        for (int k = 1; k <= form->state().RouteIn.PointCount; ++k)
            pictures.push_back(Read(saved / (std::to_string(k) + ".bmp")));
        return {Read(page), pictures};
    }
};

TEST_F(CopiesCalculating, ASecondCopysRouteLeavesTheFirstCopysPicturesAndReportAlone) {
    CalculateRoutePreset(*form, "Copy A");
    ASSERT_EQ(recorder.errors, QStringList());
    ASSERT_EQ(recorder.messages.back(), "Расчет окончен");
    const int points = form->state().RouteIn.PointCount;
    ASSERT_GT(points, 1);
    const auto [before, picturesBefore] = RouteReport("A1");
    ASSERT_NE(before.find("Copy A"), std::string::npos);

    std::unique_ptr<TForm1> b = StartWindow();
    CalculateRoutePreset(*b, "Copy B");
    ASSERT_EQ(recorder.errors, QStringList());
    ASSERT_EQ(recorder.messages.back(), "Расчет окончен");

    const auto [after, picturesAfter] = RouteReport("A2");
    EXPECT_EQ(recorder.errors, QStringList());
    for (int k = 1; k <= points; ++k) {
        SCOPED_TRACE(k);
        const std::string own = Read(form->ScratchFolder() / (std::to_string(k) + ".bmp"));
        EXPECT_GT(own.size(), 1000u);
        EXPECT_TRUE(picturesBefore[k - 1] == own);
        EXPECT_TRUE(picturesAfter[k - 1] == picturesBefore[k - 1]);  // A's report still shows A's charts
        EXPECT_TRUE(Read(b->ScratchFolder() / (std::to_string(k) + ".bmp")) != own);  // B's chart carries B's name
    }
    EXPECT_EQ(after.find("Copy B"), std::string::npos);
}

}  // namespace
