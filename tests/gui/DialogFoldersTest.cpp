#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "FileDialogFixture.h"
#include "MapsPageFixture.h"

namespace {

namespace fs = std::filesystem;

// The window's real dialogs over the working folder's own folders, with a coverage calculated.
class DialogFolders : public MapsPage {
protected:
    void BeforeStart() override {
        MapsPage::BeforeStart();
        LinkItuMaps();
        for (const char* folder : {"_RadioCh", "_Tropo", "_Maps", "_Trace", "X"}) fs::create_directories(folder);
    }
    void SetUp() override {
        MapsPage::SetUp();
        QTest::mouseClick(form->Button6, Qt::LeftButton);
        QTest::mouseClick(form->Button12, Qt::LeftButton);
        ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    }
    // Saves through the menu item under a path typed into the dialog's name field.
    void SaveTyped(QAction* item, const QString& path) {
        dialogs.Next([&](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        item->trigger();
        ASSERT_TRUE(fs::exists(Platform::ToPath(path))) << path.toStdString();
    }
    // The folder the menu item's dialog shows (it is then cancelled).
    QString Shown(QAction* item) {
        QString shown;
        dialogs.Next([&](QFileDialog& dialog) {
            shown = dialog.directory().absolutePath();
            dialog.reject();
        });
        item->trigger();
        return shown;
    }
    static QString Absolute(const char* folder) { return QDir::current().absoluteFilePath(folder); }

    RealDialogs dialogs;
    BrowserRecorder browser;
};

TEST_F(DialogFolders, ADialogWhoseFolderWasMovedAwayStartsInItsOwnNotInTheOneShownLast) {
    SaveTyped(form->MenuItem18, Absolute("X/тропо.htm"));   // the troposcatter report, as the coverage KML
    SaveTyped(form->MenuItem30, Absolute("X/трасса.htm"));  // the route report
    EXPECT_EQ(Shown(form->MenuItem25), Absolute("X"));
    fs::rename("X", "X moved");
    EXPECT_EQ(Shown(form->MenuItem25), Absolute("_Maps"));
    EXPECT_EQ(Shown(form->MenuItem30), Absolute("_Trace"));
    EXPECT_EQ(Shown(form->MenuItem26), Absolute("_Maps"));
    EXPECT_EQ(Shown(form->MenuItem27), QDir::currentPath());  // the aircraft file: the working folder
    EXPECT_EQ(recorder.errors, QStringList());
}

}  // namespace
