/*
 * Checks each save command of the main window against station names that contain double quotes,
 * using the real file dialog. The fixture puts quoted names into the link, tropo and route inputs
 * after the window starts. Each case may first run coverage, then triggers its menu item twice.
 * RealDialogs::Next must be armed before each trigger, because its callback runs from a timer
 * inside the modal dialog's own event loop. The first pass accepts the proposed name. The second
 * types a quoted name and expects a refusal that writes nothing and leaves the user's files as
 * they were.
 */
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <map>
#include <string>

#include "FileDialogFixture.h"
#include "MapsPageFixture.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Station names with double quotes, which the real save dialog's name field reads
// as the bounds of names in a list ("q", "2").
class QuotedStationNames : public MapsPage {
protected:
    // Runs before the window is constructed, so the folders and map links already exist when it
    // starts.
    void BeforeStart() override {
        MapsPage::BeforeStart();
        LinkItuMaps();
        for (const char* folder : {"_RadioCh", "_Tropo", "_Maps", "_Trace"}) fs::create_directories(folder);
    }
    void SetUp() override {
        MapsPage::SetUp();
        AppState& s = form->state();
        // One quoted name per station role is shared by all three inputs, so every save command
        // meets a quote.
        s.LinkIn.Name1 = s.TropoIn.Name1 = s.RouteIn.FixedName = "Ст1 \"q\"";
        s.LinkIn.Name2 = s.TropoIn.Name2 = s.RouteIn.MobileName = "B \"2\"";
    }
    // The files the quoted names would turn into, each the user's own.
    static std::map<fs::path, std::string> PutUsersFiles(const fs::path& folder) {
        std::map<fs::path, std::string> files;
        // Each file is keyed by its full path, and its text names it, so any overwrite shows in
        // the final comparison.
        for (const char* name : {"q", "2", "q.htm", "q.bmp", "q.dat", "q.kml", "2.htm"}) {
            files[folder / name] = std::string("the user's ") + name;
            WriteWholeFile(folder / name, files[folder / name]);
        }
        return files;
    }
    static QLineEdit* NameField(QFileDialog& dialog) { return dialog.findChild<QLineEdit*>("fileNameEdit"); }

    RealDialogs dialogs;
    BrowserRecorder browser;
};

struct SaveCase {
    const char* Name;
    QAction* TForm1::*Item;
    const char* Ending;  // of the file written, beyond the proposed name
    bool Coverage;       // a coverage run comes first
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.Name; }

class QuotedStationNamesSave : public QuotedStationNames, public ::testing::WithParamInterface<SaveCase> {};

// The lambdas capture locals by reference; this is sound only because they run during
// item->trigger(), before those locals go out of scope.
TEST_P(QuotedStationNamesSave, ReturnSavesUnderTheProposedNameAndATypedQuoteIsRefused) {
    const SaveCase& c = GetParam();
    if (c.Coverage) {
        QTest::mouseClick(form->Button6, Qt::LeftButton);
        QTest::mouseClick(form->Button12, Qt::LeftButton);
        ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    }
    QAction* item = form.get()->*c.Item;

    fs::path folder;
    std::map<fs::path, std::string> users;
    QString proposed;
    dialogs.Next([&](QFileDialog& dialog) {
        folder = Platform::ToPath(dialog.directory().absolutePath());
        users = PutUsersFiles(folder);
        proposed = NameField(dialog)->text();
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
    });
    item->trigger();
    ASSERT_FALSE(proposed.isEmpty());
    EXPECT_FALSE(proposed.contains(u'"')) << proposed.toStdString();
    // Report cases (Ending ".htm") may propose a name without an extension; data and coverage
    // saves must propose ".dat" or ".kml".
    EXPECT_TRUE(proposed.endsWith(".dat") || proposed.endsWith(".kml") || std::string(c.Ending) == ".htm")
        << proposed.toStdString();
    const fs::path written = folder / (proposed.toStdString() + c.Ending);
    EXPECT_TRUE(fs::is_regular_file(written)) << written;
    EXPECT_EQ(recorder.errors, QStringList());

    const int messagesBefore = recorder.messages.size();
    // The entry count is taken before the second save; an equal count afterwards shows that the
    // refused save left no file and no folder behind.
    const auto entriesBefore = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    bool stayedOpen = false;
    QString typed, typedShown;
    dialogs.Next([&](QFileDialog& dialog) {
        // Typed as a user types, into the focused field.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog, 60000));
        NameField(dialog)->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return NameField(dialog)->hasFocus(); }, 60000));
        NameField(dialog)->selectAll();
        // The typed name keeps the proposed extension, so only the quotes can cause the refusal.
        typed = QString("St1 \"q\"-B \"2\"") + (proposed.endsWith(".kml") ? ".kml" : ".dat");
        QTest::keyClicks(NameField(dialog), typed);
        typedShown = NameField(dialog)->text();
        QTest::keyClick(NameField(dialog), Qt::Key_Return);
        // Visibility is read right after Return, before reject() closes the dialog; without
        // reject(), trigger would never return.
        stayedOpen = dialog.isVisible();
        dialog.reject();
    });
    item->trigger();
    EXPECT_EQ(typedShown, typed);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(recorder.messages.size(), messagesBefore + 1);
    EXPECT_EQ(recorder.messages.back(), "В имени файла не должно быть кавычек (\"): введите имя без них");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), entriesBefore);
    for (const auto& [file, text] : users) EXPECT_EQ(ReadWholeFile(file), text) << file;
}

// CaseName keeps only the letters and digits of Name, giving test names such as RadioLinkFile.
INSTANTIATE_TEST_SUITE_P(
    AllSaves, QuotedStationNamesSave,
    ::testing::Values(SaveCase{"RadioLinkFile", &TForm1::MenuItem22, "", false},
                      SaveCase{"TropoFile", &TForm1::MenuItem23, "", false},
                      SaveCase{"AircraftFile", &TForm1::MenuItem27, "", false},
                      SaveCase{"RouteFile", &TForm1::MenuItem28, "", false},
                      SaveCase{"RadioLinkReport", &TForm1::MenuItem29, ".htm", false},
                      SaveCase{"TropoReport", &TForm1::MenuItem18, ".htm", false},
                      SaveCase{"AircraftReport", &TForm1::MenuItem1, ".htm", false},
                      SaveCase{"RouteReport", &TForm1::MenuItem30, ".htm", false},
                      SaveCase{"FullCoverage", &TForm1::MenuItem25, "", true},
                      SaveCase{"CoverageWithoutWaterAndForest", &TForm1::MenuItem26, "", true}),
    CaseName());

}  // namespace
