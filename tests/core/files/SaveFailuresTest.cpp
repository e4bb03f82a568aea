/*
 * Tests how saves behave when the disk or another running copy interferes, by injecting fsync,
 * rename and folder-creation failures or by holding the folder's lock in this process while a
 * forked child saves. Each test saves into a ScratchDir, triggers one failure, then checks the
 * exception type, its exact message, the entries left on disk and that later saves still work.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestData.h"
#include "WriteFaults.h"
#include "errors/FileError.h"
#include "errors/SaveErrors.h"
#include "files/FileChanges.h"
#include "files/FolderLock.h"
#include "files/ReportFiles.h"
#include "files/ReportText.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Returns every entry under the folder as a path relative to it, for example "r_files/X/1.bmp", so
// that a test can compare the whole tree as one set.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

// A one-picture report "r" in `folder`, its page linking its picture.
void SaveChart(const fs::path& folder, const std::string& text) {
    // The picture is staged before the page that links it, and Commit puts both in place, as r.bmp
    // and r.htm.
    StagedFiles staged;
    staged.Add(folder / "r.bmp", text + " picture");
    staged.AddPage({folder / "r"}, text + ReportPictureLine("r.bmp", ""));
    staged.Commit();
}

TEST(SaveFailures, AFolderTheDiskDoesNotConfirmIsToldWithTheSaveInPlace) {
    const ScratchDir dir;
    // Only the fsync of the scratch folder itself fails with EIO, so the file's data and rename
    // succeed but the folder entry is never confirmed.
    const FailingChanges unconfirmed(
        FileChange::Sync, [&](const fs::path& file) { return file == dir.path(); }, EIO);
    try {
        WriteWholeFile(dir.path() / "ид.dat", "data");
        ADD_FAILURE() << "nothing told";
    } catch (const SaveUnconfirmed& e) {
        EXPECT_EQ(std::string(e.what()), "Файл " + (dir.path() / "ид.dat").string() +
                                             " сохранён, но диск не подтвердил запись папки " + dir.path().string() +
                                             " (сбой диска или устройства): при сбое питания сохранение может "
                                             "пропасть, проверьте диск и сохраните ещё раз");
    }
    EXPECT_EQ(ReadWholeFile(dir.path() / "ид.dat"), "data");
    // A staged report save meets the same failing folder fsync and throws the same error, yet
    // leaves both its files in place and no staging folder behind.
    EXPECT_THROW(SaveChart(dir.path(), "new"), SaveUnconfirmed);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"ид.dat", "r.bmp", "r.htm"}));
}

TEST(SaveFailures, AFileSystemThatCannotSyncFoldersSavesAsUsual) {
    const ScratchDir dir;
    // As file systems that cannot sync a folder answer its fsync.
    const FailingChanges cannot(FileChange::Sync, [](const fs::path& file) { return fs::is_directory(file); }, EINVAL);
    EXPECT_NO_THROW(WriteWholeFile(dir.path() / "ид.dat", "data"));
    EXPECT_EQ(ReadWholeFile(dir.path() / "ид.dat"), "data");
    fs::path picture;
    EXPECT_NO_THROW({
        StagedFiles staged;
        picture = staged.AddPicture(dir.path() / "r_files", "1.bmp", "picture");
        staged.AddPage({dir.path() / "r"}, ReportPictureLine(fs::relative(picture, dir.path()).string(), ""));
        staged.Commit();
    });
    EXPECT_EQ(ReadWholeFile(picture), "picture");
    const std::string own = fs::relative(picture.parent_path(), dir.path()).string();
    // AddPicture chooses the name of the picture's own subfolder, so the expected name is taken
    // from the returned path.
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"ид.dat", "r.htm", "r_files", own, own + "/1.bmp"}));
}

TEST(SaveFailures, AnOldFileThatCannotBePutBackIsNamedWhereItIsKept) {
    const ScratchDir dir;
    SaveChart(dir.path(), "old");
    int renames = 0;
    // renames > 1 lets the first rename of r.bmp, the one putting the new picture in, succeed, so
    // only a later rename of r.bmp, the one putting the old picture back, fails.
    const ChangeHook failing([&](FileChange change, const fs::path& file) {
        if (change != FileChange::Rename) return 0;
        ++renames;
        // The page's rename fails, and so does putting the old picture back.
        return file.filename() == "r.htm" ? EPERM : renames > 1 && file.filename() == "r.bmp" ? EIO : 0;
    });
    std::string message;
    try {
        SaveChart(dir.path(), "new");
        ADD_FAILURE() << "saved";
    } catch (const SaveNotUndone& e) {
        message = e.what();
    }
    fs::path kept;
    // The old picture is kept under a name ending in "/0o" inside a folder whose name is not
    // fixed, so the test finds it by that suffix.
    for (const std::string& name : Names(dir.path()))
        if (name.ends_with("/0o")) kept = dir.path() / name;
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(ReadWholeFile(kept), "old picture");
    EXPECT_EQ(message, "Не сохранено: не удалось записать файл " + (dir.path() / "r.htm").string() +
                           " (нет прав доступа); прежний файл " + (dir.path() / "r.bmp").string() +
                           " вернуть на место не удалось (сбой диска или устройства), он сохранён как " + kept.string());
    // No later save removes it.
    SetFileChangeHook({});
    SaveChart(dir.path(), "next");
    EXPECT_EQ(ReadWholeFile(kept), "old picture");
}

TEST(SaveFailures, APictureFolderRemovedByAnotherCopyIsMadeAgain) {
    const ScratchDir dir;
    const fs::path pictures = dir.path() / "r_files";
    bool removed = false;
    // Where folders cannot be locked, another copy removes the empty picture
    // folder just before this save makes its own folder in it.
    const ChangeHook removing([&](FileChange change, const fs::path& file) {
        // Removes the picture folder only once, on the first attempt to make a subfolder in it, so
        // the save has to make r_files again and retry.
        if (change == FileChange::MakeFolder && file.parent_path() == pictures && !removed) {
            removed = true;
            fs::remove(pictures);
        }
        return 0;
    });
    StagedFiles staged;
    const fs::path picture = staged.AddPicture(pictures, "1.bmp", "picture");
    staged.AddPage({dir.path() / "r"}, ReportPictureLine(fs::relative(picture, dir.path()).string(), ""));
    staged.Commit();
    EXPECT_TRUE(removed);
    EXPECT_EQ(ReadWholeFile(picture), "picture");
}

// Ends the lock waits, as the program's SIGTERM handler does.
void OnSigterm(int) { StopLockWaits(); }

TEST(SaveFailures, ASaveWaitingForAnotherCopyEndsWhenTheProgramIsEnding) {
    const ScratchDir dir;
    // The other copy, stopped in the middle of its save, holds the folder's lock.
    const int held = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB makes the test skip, rather than block, where the folder cannot be locked.
    if (::flock(held, LOCK_EX | LOCK_NB) != 0) GTEST_SKIP() << "folders cannot be locked here";
    int waiting[2];
    ASSERT_EQ(::pipe(waiting), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(held);
        struct sigaction action{};
        action.sa_handler = OnSigterm;
        ::sigaction(SIGTERM, &action, nullptr);
        // Writes one byte to the pipe when the save reaches the lock, telling the parent that the
        // child is about to wait.
        SetFileChangeHook([&](FileChange change, const fs::path&) {
            if (change == FileChange::Lock && ::write(waiting[1], "w", 1) != 1) ::_exit(3);
            return 0;
        });
        try {
            WriteWholeFile(dir.path() / "ид.dat", "data");
        } catch (const FileError& e) {
            ::_exit(e.Cause() == "не удалось записать файл " + (dir.path() / "ид.dat").string() + " (действие прервано)"
                        ? 0
                        : 2);
        }
        ::_exit(1);
    }
    char c = 0;
    // Waiting for that byte ensures that SIGTERM arrives only after the handler is installed and
    // the child is at the lock.
    ASSERT_EQ(::read(waiting[0], &c, 1), 1);
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(held);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved, 2: another message";
    EXPECT_FALSE(fs::exists(dir.path() / "ид.dat"));
}

}  // namespace
