/*
 * These tests drive the form's radio-link file menu through a FileDialogTest fixture: `dialogs`
 * hands out queued answers and logs each request, `recorder` collects errors and messages, and
 * `browser` logs the URLs opened. MenuItem22 saves the inputs, MenuItem6 opens them and MenuItem29
 * writes a report. Each test triggers the action, then checks the logged dialog requests, the
 * form's state and widgets, and the files left in the test folder. An empty answer queue or a
 * std::nullopt answer stands for a cancelled dialog.
 */
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QUrl>
#include <fstream>
#include <optional>
#include <vector>

#include "FileDialogFixture.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Adds nothing to FileDialogTest; it only names the suite.
class LinkFile : public FileDialogTest {};

// Saves typed inputs, changes them, and checks that opening the file brings every saved field back
// while resetting the page and the map flags.
TEST_F(LinkFile, SavedInputsOpenAgainIntoTheFieldsAndTheInputSet) {
    EnterAndTab(form->Edit7, "54.8572");
    EnterAndTab(form->Edit15, "37.03161");
    EnterAndTab(form->Edit8, "55.1002");
    EnterAndTab(form->Edit16, "35.930487");
    EnterAndTab(form->Edit39, "0.152");
    EnterAndTab(form->Edit51, "-2");
    EnterAndTab(form->Edit17, "99.5");
    form->Edit18->setText("Тест1МВ");
    form->Edit18Exit();
    // The leading spaces must survive: both the proposed file name and the reopened Name2 are
    // expected to keep them.
    form->Edit19->setText("  Тест2 МВ");
    form->Edit19Exit();
    form->ComboBox1->setCurrentIndex(2);  // "круговая"
    form->ComboBox1Change();
    // Set in the state with no widget, so the check after reopening shows that obstacle heights
    // travel through the file too.
    form->state().Obstacles.ObsHeight[2] = 12.5;
    const AppState saved = form->state();

    const QString file = InFolder("_RadioCh/линк.dat");
    dialogs.answers = {file};
    form->MenuItem22->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].Kind, Platform::FileDialogKind::Save);
    EXPECT_EQ(dialogs.requests[0].Folder, QDir::current().absoluteFilePath("_RadioCh"));
    // The proposed name is "Радиоканал-", Name1, "-", Name2 and "_" followed by more text, with a
    // ".dat" extension.
    EXPECT_TRUE(dialogs.requests[0].ProposedName.startsWith("Радиоканал-Тест1МВ-  Тест2 МВ_"));
    EXPECT_TRUE(dialogs.requests[0].ProposedName.endsWith(".dat"));
    // The "_RadioCh" subfolder did not exist before; saving must create it.
    ASSERT_TRUE(fs::exists(Platform::ToPath(file)));  // its folder was made

    // Change everything, then open the file again.
    EnterAndTab(form->Edit7, "10");
    EnterAndTab(form->Edit39, "2");
    form->Edit19->setText("другое");
    form->Edit19Exit();
    form->state().Obstacles.ObsHeight[2] = 0;
    // A non-zero page and a valid height map, so the open can be seen resetting both.
    form->PageControl1->setCurrentIndex(3);
    form->state().MapGrid.HgtValid = true;

    dialogs.answers = {file};
    form->MenuItem6->trigger();
    EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].Kind, Platform::FileDialogKind::Open);
    EXPECT_EQ(dialogs.requests[1].Folder, QDir::current().absoluteFilePath("_RadioCh"));

    const RadioLinkInput& in = form->state().LinkIn;
    EXPECT_EQ(in.Lat1, saved.LinkIn.Lat1);
    EXPECT_EQ(in.St1.Freq, 0.152);
    EXPECT_EQ(in.St2.TxGain, -2);
    EXPECT_EQ(in.Name2, "  Тест2 МВ");
    EXPECT_EQ(in.Polarization, "C");
    EXPECT_EQ(in.PrevLat1, 10);  // the stations before the file: the next calculation rebuilds the path
    EXPECT_EQ(form->state().Obstacles.ObsHeight[2], 12.5);
    EXPECT_FALSE(form->state().MapGrid.HgtValid);
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    // Latitude is shown with six decimals ("54.8572" becomes "54.857200"), while the frequency
    // field keeps the text "0.152".
    EXPECT_EQ(form->Edit7->text(), "54.857200");
    EXPECT_EQ(form->Edit39->text(), "0.152");
    EXPECT_EQ(form->Edit19->text(), "  Тест2 МВ");
    EXPECT_EQ(form->ComboBox1->currentIndex(), 2);
}

// The save dialog starts where the last chosen file lay; the second save is cancelled by the
// std::nullopt answer.
TEST_F(LinkFile, DialogsStartInTheFolderOfTheLastChosenFile) {
    const QString file = InFolder("elsewhere/deeper/a.dat");
    dialogs.answers = {file, std::nullopt};
    form->MenuItem22->trigger();
    form->MenuItem22->trigger();
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].Folder, InFolder("elsewhere/deeper"));
    form->MenuItem6->trigger();  // the open dialog keeps its own folder
    EXPECT_EQ(dialogs.requests[2].Folder, QDir::current().absoluteFilePath("_RadioCh"));
}

// Opening clears old results, map validity and the page even when the dialog is cancelled; a
// cancel shows no message.
TEST_F(LinkFile, CancelledOrUnreadableOpenStillClearsResultsAndMaps) {
    form->state().MapGrid.HgtValid = form->state().MapGrid.LCValid = true;
    form->Label30->setText("старый результат");
    form->PageControl1->setCurrentIndex(1);
    const RadioLinkInput before = form->state().LinkIn;

    form->MenuItem6->trigger();  // cancelled
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(form->Label30->text().isEmpty());
    EXPECT_FALSE(form->state().MapGrid.HgtValid);
    EXPECT_FALSE(form->state().MapGrid.LCValid);
    EXPECT_TRUE(recorder.messages.isEmpty());

    // InFolder("") names the test folder itself, which cannot be read as a file.
    dialogs.answers = {InFolder("no-such.dat"), InFolder("")};  // a missing file, a folder
    form->MenuItem6->trigger();
    form->MenuItem6->trigger();
    EXPECT_EQ(recorder.messages, QStringList({"Файл поврежден", "Файл поврежден"}));
    EXPECT_EQ(form->state().LinkIn.Name1, before.Name1);
    EXPECT_EQ(form->state().LinkIn.Lat1, before.Lat1);
}

TEST_F(LinkFile, DamagedFileStopsWithAnErrorAndChangesNothing) {
    const QString file = InFolder("bad.dat");
    std::ofstream(Platform::ToPath(file)) << " 12.5\n 13,5\n";
    const QString shownLon = form->Edit15->text();
    const RadioLinkInput before = form->state().LinkIn;
    dialogs.answers = {file};
    form->MenuItem6->trigger();
    ASSERT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(recorder.errors[0].contains("строке 2 \"13,5\""));
    EXPECT_EQ(form->state().LinkIn.Lat1, before.Lat1);  // nothing of the file is kept
    EXPECT_EQ(form->Edit15->text(), shownLon);
}

// The answer points below a regular file, so no folder can be made there; one error is expected
// and the old content stays.
TEST_F(LinkFile, FailedSaveReportsAnErrorAndKeepsTheOldFile) {
    // "kept.dat" is a file, so nothing can be written below it.
    const QString file = InFolder("kept.dat");
    std::ofstream(Platform::ToPath(file)) << "old";
    dialogs.answers = {file + "/inside.dat"};
    form->MenuItem22->trigger();
    EXPECT_EQ(recorder.errors.size(), 1);
    EXPECT_EQ(ReadWholeFile(Platform::ToPath(file)), "old");
}

// The report must HTML-escape "А<&>", save the chart as a BMP next to the page with the same base
// name, and open the page in the browser.
TEST_F(LinkFile, ReportWritesPageAndPictureAndOpensThePage) {
    form->state().LinkIn.Name1 = "А<&>";
    form->state().LinkIn.Name2 = "Б";
    RecordLinkCalculation(form->state());  // results for these inputs, so the report has the chart
    form->PageControl1->setCurrentIndex(2);
    const QString base = InFolder("reports/name");  // a chosen "name.htm" keeps its one extension
    dialogs.answers = {base + ".htm"};
    form->MenuItem29->trigger();
    EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(dialogs.requests[0].ProposedName.startsWith("Радиоканал-А<&>-Б_"));
    // Without an extension, a chosen "name.htm" gives the base "name", and the picture becomes
    // "name.bmp".
    EXPECT_FALSE(dialogs.requests[0].ProposedName.contains("."));  // no extension

    const QImage picture(base + ".bmp", "BMP");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), form->Chart1->grab().size());
    const std::optional<std::string> html = ReadWholeFile(Platform::ToPath(base + ".htm"));
    ASSERT_TRUE(html);
    EXPECT_NE(html->find("\n<img src=\"name.bmp\" alt=\"профиль трассы\">\n"), std::string::npos);
    EXPECT_NE(html->find("радиоканала \"А&lt;&amp;&gt; - Б\"</h4>\n"), std::string::npos);
    EXPECT_EQ(html->back(), '\n');
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0].toLocalFile(), base + ".htm");
}

// A cancelled report still returns to the first page, but leaves no .htm or .bmp anywhere under
// the test folder.
TEST_F(LinkFile, CancelledReportWritesAndOpensNothing) {
    form->PageControl1->setCurrentIndex(4);
    form->MenuItem29->trigger();
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(browser.opened.empty());
    for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
        EXPECT_NE(entry.path().extension(), ".htm");
        EXPECT_NE(entry.path().extension(), ".bmp");
    }
}

}  // namespace
