#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FileDialogFixture.h"
#include "errors/SystemReason.h"
#include "files/WholeFile.h"
#include "platform/ScratchFolders.h"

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
    // The program itself started in the working folder, headless.
    static std::unique_ptr<QProcess> StartProgram() {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program->setProcessEnvironment(environment);
        program->setWorkingDirectory(QString::fromStdString(fs::current_path().string()));
        program->start(ORVENA_APP, {});
        EXPECT_TRUE(program->waitForStarted());
        return program;
    }
    // The folder a program's main window makes in tmp/.
    static fs::path FolderOf(const QProcess& program) {
        return fs::current_path() / "tmp" / (std::to_string(program.processId()) + "-1");
    }
    static bool HasFolderAndLock(const fs::path& folder) {
        fs::path lock = folder;
        return fs::is_directory(folder) && fs::exists(lock += ".lock");
    }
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

    std::unique_ptr<QProcess> b = StartProgram();
    const fs::path bFolder = FolderOf(*b);
    // B has emptied tmp/ once only A's and B's folders and locks are left: what earlier
    // runs left there is gone, and so are the locks B took to remove it.
    std::set<std::string> bothOwn = FolderAndLock(a);
    bothOwn.merge(FolderAndLock(bFolder));
    std::set<std::string> inTmp;
    const bool emptied = QTest::qWaitFor([&] {
        inTmp = InTmp();
        return inTmp == bothOwn && fs::is_directory(bFolder);
    }, 120000);
    ASSERT_TRUE(emptied) << ::testing::PrintToString(inTmp);
    EXPECT_EQ(Read(a / "1.bmp"), "A");
    Write(bFolder / "1.bmp", "B");

    b->kill();  // as in a crash: the folder and the lock stay behind
    ASSERT_TRUE(b->waitForFinished());
    ASSERT_TRUE(fs::exists(bFolder / "1.bmp"));

    std::unique_ptr<TForm1> c = StartWindow();
    std::set<std::string> expected = FolderAndLock(a);
    expected.merge(FolderAndLock(c->ScratchFolder()));
    EXPECT_EQ(InTmp(), expected);
    EXPECT_EQ(Read(a / "1.bmp"), "A");
}

TEST_F(Copies, ProgramsStartingWhileAnotherCopyEmptiesTmpKeepTheirFoldersAndLocks) {
    // Another copy empties a tmp/ full of leftovers over and over while the programs start,
    // and each program empties it once more as it starts. The long names spread the folder's
    // listing over several reads of the system, so that a listing can meet entries made after it began.
    const fs::path tmp = fs::current_path() / "tmp";
    const std::string longName(200, 'x');
    std::atomic<bool> starting = true;
    std::thread emptier([&] {
        std::error_code ec;
        while (starting) {
            for (int k = 0; k < 200; ++k) {
                Write(tmp / (longName + "-left-" + std::to_string(k)), "left over");
                fs::create_directory(tmp / (longName + "-old-" + std::to_string(k)), ec);
            }
            Platform::EmptyUnownedScratch(tmp);
        }
    });
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int k = 0; k < 6; ++k) programs.push_back(StartProgram());
    const auto allHaveTheirOwn = [&] {
        for (const std::unique_ptr<QProcess>& program : programs)
            if (!HasFolderAndLock(FolderOf(*program))) return false;
        return true;
    };
    const bool started = QTest::qWaitFor(allHaveTheirOwn, 30000);
    starting = false;
    emptier.join();
    EXPECT_TRUE(started);
    EXPECT_TRUE(allHaveTheirOwn());
    EXPECT_TRUE(HasFolderAndLock(form->ScratchFolder()));
    for (const std::unique_ptr<QProcess>& program : programs) {
        program->kill();
        program->waitForFinished();
    }
}

// Ended by a signal, as by a desktop's logout or `kill PID`, while its start-up window is open.
struct EndingSignal {
    const char* Name;
    int Number;
};
void PrintTo(const EndingSignal& signal, std::ostream* os) { *os << signal.Name; }

class EndedBySignal : public Copies, public ::testing::WithParamInterface<EndingSignal> {};

TEST_P(EndedBySignal, AProgramRemovesItsFolderAndLockAsAtANormalExit) {
    Write("tmp/1.bmp", "an earlier run");
    std::unique_ptr<QProcess> b = StartProgram();
    const fs::path bFolder = FolderOf(*b);
    // Its main window has been activated, and the start-up window opens modally right after.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::is_directory(bFolder) && !fs::exists("tmp/1.bmp"); }, 60000));
    QTest::qWait(500);

    ASSERT_EQ(::kill(static_cast<pid_t>(b->processId()), GetParam().Number), 0);
    ASSERT_TRUE(b->waitForFinished(60000));
    EXPECT_EQ(b->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(b->exitCode(), 0);
    EXPECT_EQ(InTmp(), FolderAndLock(form->ScratchFolder()));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(EndingSignal{"SIGTERM", SIGTERM}, EndingSignal{"SIGHUP", SIGHUP}),
                         CaseName());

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

// tmp/ cannot be written: a file stands where the folder should be.
class UnwritableTmp : public CopiesCalculating {
protected:
    void BeforeStart() override {
        CopiesCalculating::BeforeStart();
        Write("tmp", "not a folder");
    }
};

TEST_F(UnwritableTmp, TheRouteStopsNamingTheFolderTmpWithTheSystemsReason) {
    CalculateRoutePreset(*form, "Copy A");
    const std::string expected = "Ошибка ввода-вывода: не удалось записать в папку " + (fs::current_path() / "tmp").string() +
                                 " (" + SystemReason(ENOTDIR) + ")";
    EXPECT_EQ(recorder.errors, QStringList{QString::fromStdString(expected)});
    EXPECT_EQ(Read("tmp"), "not a folder");
}

TEST_F(UnwritableTmp, EachRouteTakesItsFolderAgainAndNamesTheReasonOfNow) {
    CalculateRoutePreset(*form, "Copy A");
    const auto failure = [](int error) {
        return QString::fromStdString("Ошибка ввода-вывода: не удалось записать в папку " +
                                      (fs::current_path() / "tmp").string() + " (" + SystemReason(error) + ")");
    };
    ASSERT_EQ(recorder.errors, QStringList{failure(ENOTDIR)});

    fs::remove("tmp");
    fs::create_symlink("tmp", "tmp");  // a loop
    form->Button17->click();
    ASSERT_EQ(recorder.errors, (QStringList{failure(ENOTDIR), failure(ELOOP)}));

    fs::remove("tmp");
    fs::create_symlink("nothing", "tmp");  // a link to nothing
    form->Button17->click();
    ASSERT_EQ(recorder.errors, (QStringList{failure(ENOTDIR), failure(ELOOP), failure(ENOENT)}));
    EXPECT_FALSE(fs::exists("nothing"));

    fs::remove("tmp");
    fs::create_directory("tmp");
    form->Button17->click();
    EXPECT_EQ(recorder.errors.size(), 3);
    EXPECT_EQ(recorder.messages.back(), "Расчет окончен");
    const fs::path own = form->ScratchFolder();
    EXPECT_EQ(InTmp(), FolderAndLock(own));
    const int points = form->state().RouteIn.PointCount;
    ASSERT_GT(points, 1);
    for (int k = 1; k <= points; ++k) EXPECT_GT(Read(own / (std::to_string(k) + ".bmp")).size(), 1000u) << k;

    // tmp/ removed while the copy runs, its lock with it: the next route takes a lock again first.
    fs::remove_all("tmp");
    form->Button17->click();
    EXPECT_EQ(recorder.errors.size(), 3);
    EXPECT_EQ(InTmp(), FolderAndLock(form->ScratchFolder()));
    EXPECT_TRUE(fs::exists(form->ScratchFolder() / (std::to_string(points) + ".bmp")));
}

}  // namespace
