#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

#include "../FileDialogFixture.h"
#include "TestData.h"
#include "platform/FileDialogs.h"

namespace fs = std::filesystem;

namespace {

// A scratch working folder holding the dialogs' own folders, and a folder X elsewhere in it.
class FileDialogFolders : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(scratch_.path());
        for (const char* folder : {"_Maps", "_Trace", "elsewhere/X"}) fs::create_directories(folder);
    }
    void TearDown() override { fs::current_path(previous_); }
    static QString Absolute(const char* folder) { return QDir::current().absoluteFilePath(folder); }
    static QString X() { return Absolute("elsewhere/X"); }

private:
    ScratchDir scratch_;
    fs::path previous_;
};

// The folder each dialog is given: its start folder, then the folder of the file
// chosen while that is a folder, its start folder again while it is not.
TEST_F(FileDialogFolders, ADialogStartsInTheFolderLastUsedWhileItIsThereElseInItsOwn) {
    for (const char* start : {"_Maps", ""}) {
        SCOPED_TRACE(start);
        const QString own = *start ? Absolute(start) : QString();  // none: the platform's default
        std::vector<QString> given;
        std::optional<QString> answer;
        const Platform::FileDialogRunner previous =
            Platform::SetFileDialogRunner([&](QWidget*, const Platform::FileDialogRequest& request) {
                given.push_back(request.Folder);
                return std::exchange(answer, std::nullopt);
            });
        Platform::FileDialog dialog(Platform::FileDialogKind::Save, start);
        answer = X() + "/a.kml";
        dialog.Run(nullptr);
        dialog.Run(nullptr);  // cancelled
        fs::rename("elsewhere/X", "elsewhere/moved");
        dialog.Run(nullptr);
        fs::rename("elsewhere/moved", "elsewhere/X");
        dialog.Run(nullptr);
        fs::remove_all("elsewhere/X");
        std::ofstream("elsewhere/X") << "x";  // a file of that name is no folder
        dialog.Run(nullptr);
        fs::remove("elsewhere/X");
        fs::create_directories("elsewhere/X");
        Platform::SetFileDialogRunner(previous);
        EXPECT_EQ(given, (std::vector<QString>{own, X(), own, X(), own}));
    }
}

// The real dialog shows the folder it is given; one without a folder of its own
// shows the working folder, never the folder another dialog last showed.
TEST_F(FileDialogFolders, TheRealDialogShowsItsOwnFolderNotTheOneAnotherDialogShowedLast) {
    RealDialogs real;
    Platform::FileDialog maps(Platform::FileDialogKind::Save, "_Maps");
    Platform::FileDialog trace(Platform::FileDialogKind::Save, "_Trace");
    Platform::FileDialog aircraft(Platform::FileDialogKind::Open, "");
    QString shown;
    const auto show = [&](Platform::FileDialog& dialog) {
        real.Next([&](QFileDialog& d) {
            shown = d.directory().absolutePath();
            d.reject();
        });
        dialog.Run(nullptr);
        return shown;
    };

    real.Next([&](QFileDialog& d) {
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        name->setText(X() + "/a.kml");  // a path typed into the name field
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(maps.Run(nullptr), X() + "/a.kml");
    EXPECT_EQ(show(maps), X());
    EXPECT_EQ(show(trace), Absolute("_Trace"));
    fs::rename("elsewhere/X", "elsewhere/moved");
    EXPECT_EQ(show(maps), Absolute("_Maps"));
    EXPECT_EQ(show(trace), Absolute("_Trace"));
    EXPECT_EQ(show(aircraft), QDir::currentPath());
}

}  // namespace
