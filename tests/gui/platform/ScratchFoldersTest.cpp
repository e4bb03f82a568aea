/*
 * Tests Platform::EmptyUnownedScratch on folders built on disk. Entries tied to a lock file that
 * another QLockFile holds stay, and everything else goes. Symbolic links are removed themselves,
 * and their targets are never followed into.
 */
#include <QLockFile>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "TestData.h"
#include "platform/ScratchFolders.h"

namespace fs = std::filesystem;

namespace {

// Creates or truncates `file` with one byte, so it is a non-empty regular file.
void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

// Lists only the direct entries of `folder`, each by its own name, so links are not followed.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(ScratchFolders, EmptyingRemovesWhatNoCopyHoldsAndNeverFollowsALink) {
    ScratchDir scratch;
    const fs::path tmp = scratch.path() / "tmp";
    const fs::path outside = scratch.path() / "outside";
    fs::create_directories(tmp / "sub" / "deeper");
    fs::create_directories(tmp / "held" / "sub");
    fs::create_directories(outside);
    Touch(tmp / "N55W003.hgt");
    Touch(tmp / "sub" / "deeper" / "a.bmp");
    Touch(tmp / "held" / "sub" / "1.bmp");
    Touch(outside / "keep.txt");
    fs::create_directory_symlink(outside, tmp / "link-to-folder");
    fs::create_symlink(outside / "keep.txt", tmp / "link-to-file");
    // While this lock is held, both held.lock and the folder named held, with its nested file,
    // must survive.
    QLockFile held(QString::fromStdString((tmp / "held.lock").string()));
    ASSERT_TRUE(held.tryLock(0));
    // The guard a copy holds while it takes over the stale lock "other.lock".
    QLockFile guard(QString::fromStdString((tmp / "other.lock.rmlock").string()));
    ASSERT_TRUE(guard.tryLock(0));

    Platform::EmptyUnownedScratch(tmp);

    EXPECT_EQ(NamesIn(tmp), (std::set<std::string>{"held", "held.lock", "other.lock.rmlock"}));
    EXPECT_TRUE(fs::exists(tmp / "held" / "sub" / "1.bmp"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST(ScratchFolders, AMissingSharedFolderOrOneThatIsALinkIsLeftAlone) {
    ScratchDir scratch;
    const fs::path outside = scratch.path() / "outside";
    fs::create_directories(outside);
    Touch(outside / "keep.txt");
    // A missing folder must not throw. Then tmp is made a link to outside, and emptying it must
    // leave outside's file in place.
    EXPECT_NO_THROW(Platform::EmptyUnownedScratch(scratch.path() / "tmp"));
    fs::create_directory_symlink(outside, scratch.path() / "tmp");

    Platform::EmptyUnownedScratch(scratch.path() / "tmp");

    EXPECT_EQ(NamesIn(outside), std::set<std::string>{"keep.txt"});
}

}  // namespace
