/*
 * Tests FileError and SystemReason. A failed write or read must give the action, the absolute path
 * and a Russian reason. A failed write must leave the old content in place and no other file in
 * the folder. The errno cases are forced through FailingWrites with a file name and an errno;
 * missing folders, folders, over-long names and paths through a file are real failures.
 * SystemReason must give a lower-case reason with no full stop for errors that file access meets,
 * and a numbered fallback otherwise.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "TestData.h"
#include "WriteFaults.h"
#include "errors/FileError.h"
#include "errors/SystemReason.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

TEST(FileError, TheMessageGivesTheFullPathAndTheSystemsReason) {
    ScratchDir dir;
    const fs::path file = dir.path() / "данные.dat";
    // This content is what every failed write below must leave in place.
    WriteWholeFile(file, "old");
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "на диске нет места"},
        {EROFS, "файловая система доступна только для чтения"},
        {EACCES, "нет прав доступа"},
        {EPERM, "нет прав доступа"},
        {EIO, "сбой диска или устройства"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Created inside the loop, it lives for one case only, so each pass gets its own errno.
        const FailingWrites failing("данные.dat", c.error);
        try {
            WriteWholeFile(file, "new");
            ADD_FAILURE() << "written";
        } catch (const FileError& e) {
            // Cause is the bare message; what() adds a prefix in front of it.
            const std::string cause = "не удалось записать файл " + file.string() + " (" + c.reason + ")";
            EXPECT_EQ(e.Cause(), cause);
            EXPECT_EQ(e.what(), "Ошибка ввода-вывода: " + cause);
        }
        // The file still reads "old" and the folder holds only that one file, so a failed write
        // changes nothing on disk.
        EXPECT_EQ(ReadWholeFile(file), "old");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

TEST(FileError, FailuresOfTheSystemItselfAreNamedAlike) {
    ScratchDir dir;
    // Returns the cause of the FileError the action throws, or "no error" if it throws none; any
    // other exception passes through.
    const auto cause = [](const auto& action) {
        try {
            action();
        } catch (const FileError& e) {
            return e.Cause();
        }
        return std::string("no error");
    };
    // The intermediate folder is never created, so both the write and the read fail on a missing
    // path.
    const fs::path missing = dir.path() / "нет" / "7.bmp";
    EXPECT_EQ(cause([&] { WriteWholeFile(missing, "x"); }),
              "не удалось записать файл " + missing.string() + " (нет такого файла или папки)");
    EXPECT_EQ(cause([&] { ReadWholeFileOrThrow(missing); }),
              "не удалось прочитать файл " + missing.string() + " (нет такого файла или папки)");
    // Writing to a folder, or reading one, gives the folder reason rather than a generic one.
    EXPECT_EQ(cause([&] { WriteWholeFile(dir.path(), "x"); }), "не удалось записать файл " + dir.path().string() + " (это папка)");
    EXPECT_EQ(cause([&] { ReadWholeFileOrThrow(dir.path()); }), "не удалось прочитать файл " + dir.path().string() + " (это папка)");
    // A name longer than the system allows, and a path through a file.
    const fs::path longName = dir.path() / (std::string(300, 'a') + ".htm");
    EXPECT_EQ(cause([&] { WriteWholeFile(longName, "x"); }),
              "не удалось записать файл " + longName.string() + " (слишком длинное имя)");
    // A plain file, so that treating it as a folder in the next path fails.
    WriteWholeFile(dir.path() / "файл", "x");
    const fs::path throughFile = dir.path() / "файл" / "7.bmp";
    EXPECT_EQ(cause([&] { ReadWholeFileOrThrow(throughFile); }),
              "не удалось прочитать файл " + throughFile.string() + " (часть пути не является папкой)");
    // A file named from the working folder is named by its full path.
    EXPECT_EQ(FileError(FileError::Action::Write, "tmp/7.bmp", ENOSPC).Cause(),
              "не удалось записать файл " + (fs::current_path() / "tmp/7.bmp").string() + " (на диске нет места)");
}

TEST(FileError, TheErrorsAFileReadOrWriteMeetsHaveRussianReasons) {
    // The errors that file reads and writes commonly meet; each must have its own reason rather
    // than the numbered fallback.
    const int common[] = {ENOSPC, EDQUOT, EROFS,  EACCES, EPERM,  ENOENT,    EISDIR,  ENOTDIR,  ENAMETOOLONG, ELOOP, EXDEV,
                          EEXIST, ENOTEMPTY, EBUSY, ETXTBSY, EMFILE, ENFILE,  EMLINK,  EFBIG,    EIO,     ENXIO, ENODEV,
                          EINVAL, ENOMEM, EAGAIN, EINTR,  ESTALE, ETIMEDOUT, ENOTCONN, EOPNOTSUPP, ENOLCK};
    // A capital Cyrillic letter is 0xD0 0x81 or 0xD0 0x90..0xAF in UTF-8.
    const auto startsWithCapital = [](const std::string& s) {
        return s.size() > 1 && static_cast<unsigned char>(s[0]) == 0xD0 && static_cast<unsigned char>(s[1]) < 0xB0;
    };
    for (const int error : common) {
        const std::string reason = SystemReason(error);
        // No reason may be the generic numbered text.
        EXPECT_EQ(reason.find("системная ошибка"), std::string::npos) << error;
        // Lower case, no full stop: it stands in parentheses after a path.
        EXPECT_FALSE(reason.empty() || startsWithCapital(reason) || reason.back() == '.') << reason;
    }
    // A number a file hardly ever meets keeps its number.
    EXPECT_EQ(SystemReason(EDOM), "системная ошибка " + std::to_string(EDOM));
}
