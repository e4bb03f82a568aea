#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "TestData.h"
#include "errors/FileError.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// Each entry in the folder and below it, with its size (-1: a folder).
std::map<std::string, std::intmax_t> Entries(const fs::path& folder) {
    std::map<std::string, std::intmax_t> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries[fs::relative(entry.path(), folder).string()] =
            entry.is_directory() ? -1 : static_cast<std::intmax_t>(entry.file_size());
    return entries;
}

// Tests of saves on a failing disk (support/DiskFaults.cpp), each run by its
// own ctest entry with the fault's knob: skipped, with the reason, without it.
class DiskFaultTest : public testing::Test {
protected:
    void SkipWithout(const char* knob, const char* entry) {
        const char* value = std::getenv(knob);
        if (value == nullptr || *value == '\0' || std::getenv("ORVENA_FAULTS_UNDER") == nullptr)
            GTEST_SKIP() << "the disk does not fail here: run with " << knob << " and ORVENA_FAULTS_UNDER under "
                         << "LD_PRELOAD=liborvena_disk_faults.so (ctest -R " << entry << ")";
    }
};

class WriteBackFailsAtClose : public DiskFaultTest {
    void SetUp() override { SkipWithout("ORVENA_CLOSE_FAILS_IN", "SavesWhereCloseReportsAFailedWriteBack"); }
};

class DiskIsFull : public DiskFaultTest {
    void SetUp() override { SkipWithout("ORVENA_DISK_FULL", "SavesOnAFullDisk"); }
};

// Run where closing a file written in a save's own folder fails.
TEST_F(WriteBackFailsAtClose, ADataFileSaveFailsNamingItAndLeavesTheOldFile) {
    const ScratchDir dir;
    const fs::path file = dir.path() / "ид.dat";
    const std::string old("old\r\n\0bytes", 11);
    std::ofstream(file, std::ios::binary) << old;
    try {
        WriteWholeFile(file, "new");
        ADD_FAILURE() << "saved";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Cause(), "не удалось записать файл " + file.string() + " (сбой диска или устройства)");
    }
    EXPECT_EQ(ReadWholeFile(file), old);
    EXPECT_EQ(Entries(dir.path()), (std::map<std::string, std::intmax_t>{{"ид.dat", 11}}));
}

// Run where no byte can be written.
TEST_F(DiskIsFull, SavesFailAtTheirFirstWriteAndLeaveTheFolderAsItWas) {
    const ScratchDir dir;
    // Written before the disk filled: made empty and its size set, as no byte can be written now.
    std::ofstream(dir.path() / "ид.dat").close();
    fs::resize_file(dir.path() / "ид.dat", 100);
    fs::create_directory(dir.path() / "отчеты");
    const auto before = Entries(dir.path());
    for (const char* name : {"ид.dat", "новый.dat", "ид.dat"}) {
        SCOPED_TRACE(name);
        const fs::path file = dir.path() / name;
        try {
            WriteWholeFile(file, "new");
            ADD_FAILURE() << "saved";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Cause(), "не удалось записать файл " + file.string() + " (на диске нет места)");
        }
        EXPECT_EQ(Entries(dir.path()), before);
    }
    EXPECT_EQ(ReadWholeFile(dir.path() / "ид.dat"), std::string(100, '\0'));
}

}  // namespace
