/*
 * GUI tests that drive the form's report and save menu items and check the files they write. Each
 * test records results in `form->state()` or works the form's widgets, queues file names in
 * `dialogs.answers`, triggers a menu action through a member pointer, and then inspects the
 * written .htm and .bmp files, `dialogs.requests`, `recorder` messages and errors, and
 * `browser.opened`. `ReportsAfterCalculation` adds sample tiles and maps, and its `Report` helper
 * writes one report and returns the page text. `ClearedResults` is instantiated once per entry of
 * `kClearingWays`, each pairing a calculation with an action that must drop that page's results.
 * `FailingChanges` and `ChangeHook` make chosen file changes fail with a given errno while they
 * live.
 */
#include <QAction>
#include <QChartView>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ReportsFixture.h"
#include "WriteFaults.h"
#include "files/Folders.h"
#include "files/WholeFile.h"
#include "widgets/CanvasImage.h"

namespace {

namespace fs = std::filesystem;

// Three chart reports are written in turn. Each must select its page, propose a name from the
// inputs, write one page with one relative picture address, and open the page; the folder must
// then survive a rename intact.
TEST_F(Reports, ChartReportsWriteOnePageAndItsPictureAndOpenIt) {
    // The name holds '&', '<' and '>'. The proposed name keeps them raw, while the title check
    // below needs them escaped as &amp;, &lt; and &gt;.
    form->state().TropoIn.Name1 = "Юг&<1>";
    form->state().TropoIn.Name2 = "Север";
    // Each page holds results for its present inputs, so each report has its chart.
    RecordLinkCalculation(form->state());
    RecordTropoCalculation(form->state());
    RecordFlightChart(form->state());
    // Each row gives the menu action, the page index it must select, the chart whose grab size the
    // bitmap must match, the start of the proposed name, the folder the dialog must start in (an
    // empty QString for the ЗС-ЛА row), the typed answer, the expected page and picture names, and
    // a title fragment.
    const struct {
        QAction* TForm1::* item;
        int page;
        QChartView* TForm1::* chart;
        const char* namePrefix;
        QString startFolder;
        const char* chosenName;
        const char* pageName;
        const char* pictureName;
        const char* title;
    } cases[] = {
        {&TForm1::MenuItem18, 2, &TForm1::Chart2, "ТропоКанал-Юг&<1>-Север_", QDir::current().absoluteFilePath("_Maps"),
         "тропо.htm", "тропо.htm", "тропо.bmp", "тропосферной связи \"Юг&amp;&lt;1&gt; - Север\"</h4>"},
        {&TForm1::MenuItem1, 3, &TForm1::Chart4, "КаналЗС-ЛА_", QString(), "ЗС ЛА", "ЗС ЛА.htm", "ЗС ЛА.bmp",
         "<h4>Отчет о расчете канала ЗС-ЛА</h4>"},
        {&TForm1::MenuItem29, 0, &TForm1::Chart1, "Радиоканал-", QDir::current().absoluteFilePath("_RadioCh"),
         "линк.htm", "линк.htm", "линк.bmp", "<h4>Отчет о расчете радиоканала"},
    };
    // The cases share one folder, so by the end it holds all three reports.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.namePrefix);
        // Cleared per case so that the size checks below count only this report's dialog and
        // browser open.
        dialogs.requests.clear();
        browser.opened.clear();
        // Starting on page 4, which no case expects, shows that the action itself switched to
        // `c.page`.
        form->PageControl1->setCurrentIndex(4);
        const QString folder = InFolder(kFolder);
        // The ЗС-ЛА row answers "ЗС ЛА" with no extension and expects "ЗС ЛА.htm". The other rows
        // already end in .htm and must not get a second one.
        dialogs.answers = {folder + c.chosenName};
        (form.get()->*c.item)->trigger();
        EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
        EXPECT_EQ(form->PageControl1->currentIndex(), c.page);
        // Exactly one save dialog per report.
        ASSERT_EQ(dialogs.requests.size(), 1u);
        // Folders are compared as whole absolute strings, built from the current directory as the
        // report code sees it.
        EXPECT_EQ(dialogs.requests[0].Folder, c.startFolder);
        EXPECT_TRUE(dialogs.requests[0].ProposedName.startsWith(c.namePrefix))
            << dialogs.requests[0].ProposedName.toStdString();

        const QString page = folder + c.pageName, picture = folder + c.pictureName;
        // The picture is read explicitly as BMP, so a file in another format fails the null check.
        const QImage image(picture, "BMP");
        ASSERT_FALSE(image.isNull());
        // The bitmap must have the same pixel size as the chart widget's own grab.
        EXPECT_EQ(image.size(), (form.get()->*c.chart)->grab().size());
        const std::optional<std::string> html = ReadWholeFile(Platform::ToPath(page));
        ASSERT_TRUE(html);
        EXPECT_NE(html->find(c.title), std::string::npos);
        // One picture address per chart report; resolved against the page's own path, it must name
        // the written bitmap.
        const std::vector<QString> addresses = PictureAddresses(*html);
        ASSERT_EQ(addresses.size(), 1u);
        EXPECT_EQ(Resolved(page, addresses[0]), picture) << addresses[0].toStdString();
        // Opening goes through the fixture's browser, which records the URL; its local file is the
        // page itself.
        ASSERT_EQ(browser.opened.size(), 1u);
        EXPECT_EQ(browser.opened[0].toLocalFile(), page);
    }
    // Every report declares its encoding; the folder holds nothing else.
    for (const char* name : {"тропо.htm", "ЗС ЛА.htm", "линк.htm"})
        EXPECT_EQ(ReadWholeFile(Platform::ToPath(InFolder(kFolder) + name))->find("<meta charset=\"utf-8\">"),
                  std::string("<!DOCTYPE html><html lang=\"ru\"><head>").size());
    // The meta check above compares the tag's offset with the prefix's length, so the charset must
    // follow the opening head tag directly. This count of six entries allows only the three pages
    // and three bitmaps.
    const fs::directory_iterator written(Platform::ToPath(InFolder(kFolder)));
    EXPECT_EQ(std::distance(written, fs::directory_iterator()), 6);

    // Moved, copied or zipped as a folder, each report still finds its picture.
    fs::rename(Platform::ToPath(InFolder(kFolder)), Platform::ToPath(InFolder(kMoved)));
    // After the rename, each address must parse as relative in strict mode and still resolve to a
    // readable bitmap in the new folder.
    for (const char* name : {"тропо", "ЗС ЛА", "линк"}) {
        SCOPED_TRACE(name);
        const QString page = InFolder(kMoved) + name + ".htm";
        const std::vector<QString> addresses = PictureAddresses(*ReadWholeFile(Platform::ToPath(page)));
        ASSERT_EQ(addresses.size(), 1u);
        EXPECT_TRUE(QUrl(addresses[0], QUrl::StrictMode).isRelative()) << addresses[0].toStdString();
        EXPECT_EQ(Resolved(page, addresses[0]), InFolder(kMoved) + name + ".bmp") << addresses[0].toStdString();
        EXPECT_TRUE(QImage(Resolved(page, addresses[0]), "BMP").width() > 0);
    }
}

// With `browser.opens` false, every report is still written, and a single message gives the page's
// path and says it could not be opened.
TEST_F(Reports, WhenNothingOpensTheUserIsToldWhereTheReportIs) {
    browser.opens = false;
    const struct {
        QAction* TForm1::* item;
        const char* chosen;
    } cases[] = {{&TForm1::MenuItem29, "линк"}, {&TForm1::MenuItem18, "тропо"}, {&TForm1::MenuItem1, "ЗС ЛА"},
                 {&TForm1::MenuItem30, "трасса.htm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        recorder.messages.clear();
        dialogs.answers = {InFolder(kFolder) + c.chosen};
        (form.get()->*c.item)->trigger();
        // `replace(".htm", "")` followed by appending ".htm" maps both "линк" and "трасса.htm" to
        // one page name, matching how the answer is completed.
        const QString page = InFolder(kFolder) + QString(c.chosen).replace(".htm", "") + ".htm";
        EXPECT_TRUE(fs::exists(Platform::ToPath(page)));
        // The message list must hold exactly this one line, so no other advice is shown alongside
        // it.
        EXPECT_EQ(recorder.messages, QStringList{"Отчет сохранен: " + page + "; открыть его не удалось"});
    }
}

// The route report copies its point pictures from the form's scratch folder next to itself, so
// they remain after the form is destroyed.
TEST_F(Reports, RouteReportKeepsItsPointPicturesBesideItself) {
    RouteInput& in = form->state().RouteIn;
    in.FixedName = "База";
    in.MobileName = "Авто";
    RecordThreePointRoute();
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int k = 1; k <= 3; ++k) {
        // Widths 41, 42 and 43 and three distinct colours make each picture unique, so the checks
        // below prove that picture k sits at address k.
        QImage image(40 + k, 30, QImage::Format_RGB32);
        image.fill(colours[k - 1]);
        const fs::path picture = form->ScratchFolder() / (std::to_string(k) + ".bmp");
        ASSERT_TRUE(image.save(QString::fromStdString(picture.string()), "BMP"));
    }
    // The chosen folder has a space and a '#', which an address must carry escaped to reach the
    // file.
    const QString chosen = InFolder("Маршруты #1/трасса.htm");
    dialogs.answers = {chosen};
    // MenuItem30 is the route report item; the test starts on no particular page and expects page
    // 4 afterwards.
    form->MenuItem30->trigger();
    EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("; ").toStdString();  // no advice on a folder
    EXPECT_EQ(form->PageControl1->currentIndex(), 4);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].Folder, QDir::current().absoluteFilePath("_Trace"));  // not tmp/, whose folders go with their copies
    // The proposed name starts from both station names set above.
    EXPECT_TRUE(dialogs.requests[0].ProposedName.startsWith("КаналыТрассы-База-Авто_"));
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0].toLocalFile(), chosen);

    form.reset();  // the copy ends, and its scratch folder with it
    const std::optional<std::string> html = ReadWholeFile(Platform::ToPath(chosen));
    ASSERT_TRUE(html);
    const std::vector<QString> addresses = PictureAddresses(*html);
    // Three addresses, one per point, in point order.
    ASSERT_EQ(addresses.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const QImage shown(Resolved(chosen, addresses[k - 1]), "BMP");
        ASSERT_FALSE(shown.isNull()) << addresses[k - 1].toStdString();
        EXPECT_EQ(shown.width(), 40 + k);
        EXPECT_EQ(shown.pixelColor(0, 0), colours[k - 1]);
    }
}

// Each case makes one write or rename fail. The report must give one error naming the absolute
// path and the reason, leave the folder exactly as before, and open nothing.
TEST_F(Reports, AReportThatCannotBeWrittenLeavesTheOldReportAsItWas) {
    RecordLinkCalculation(form->state());
    RecordTropoCalculation(form->state());
    RecordFlightChart(form->state());
    RecordThreePointRoute();
    // The route report needs its three scratch pictures, or it would fail on reading before any
    // write.
    for (int k = 1; k <= 3; ++k) WriteWholeFile(form->ScratchFolder() / (std::to_string(k) + ".bmp"), "new picture");

    // The old report of each, and the file whose write fails: the disk fills
    // up before the page or before a picture.
    const fs::path folder = Platform::ToPath(InFolder("старые"));
    // Old route pictures live in "трасса_files", beside the old route page.
    MakeFolder(folder / "трасса_files");
    for (const char* old : {"линк.htm", "линк.bmp", "тропо.htm", "тропо.bmp", "ЗС.htm", "ЗС.bmp", "трасса.htm",
                            "трасса_files/1.bmp", "трасса_files/2.bmp", "трасса_files/3.bmp"})
        WriteWholeFile(folder / old, std::string("old ") + old);
    // A rename that fails after the picture's (the old page another user's, in
    // a folder where only the owner may replace a file) puts the old picture back.
    const struct {
        // Fields after `failing` have defaults, so the first six rows are write failures with
        // ENOSPC.
        QAction* TForm1::* item;
        const char* chosen;
        const char* failing;
        FileChange change = FileChange::Write;
        int error = ENOSPC;
        const char* reason = "на диске нет места";
    } cases[] = {
        {&TForm1::MenuItem29, "линк", "линк.htm"},   {&TForm1::MenuItem29, "линк", "линк.bmp"},
        {&TForm1::MenuItem18, "тропо", "тропо.htm"}, {&TForm1::MenuItem1, "ЗС", "ЗС.htm"},
        {&TForm1::MenuItem30, "трасса", "трасса.htm"}, {&TForm1::MenuItem30, "трасса", "3.bmp"},
        {&TForm1::MenuItem29, "линк", "линк.htm", FileChange::Rename, EPERM, "нет прав доступа"},
        {&TForm1::MenuItem1, "ЗС", "ЗС.bmp", FileChange::Rename, EACCES, "нет прав доступа"},
        {&TForm1::MenuItem30, "трасса", "трасса.htm", FileChange::Rename, EPERM, "нет прав доступа"},
    };
    // A snapshot of every file in the folder and its content, compared after each case.
    const std::map<std::string, std::string> before = Files(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        recorder.errors.clear();
        fs::path failed;
        // While `full` lives, changes of kind `c.change` to a file with the failing name fail with
        // `c.error`; the lambda records the path that was hit.
        const FailingChanges full(
            c.change,
            [&](const fs::path& file) {
                // Matching only by file name lets "3.bmp" catch the third route picture wherever
                // it is being written.
                if (file.filename() != c.failing) return false;
                failed = file;
                return true;
            },
            c.error);
        dialogs.answers = {QString::fromStdString((folder / c.chosen).string())};
        (form.get()->*c.item)->trigger();
        // Proves the fault really fired; otherwise an unchanged folder would pass vacuously.
        ASSERT_FALSE(failed.empty());
        // The expected text is built from the recorded path made absolute, followed by the reason
        // in parentheses.
        EXPECT_EQ(recorder.errors, QStringList{QString::fromStdString(
                                       "Отчёт не сохранён, прежний отчёт не изменён: не удалось записать файл " +
                                       fs::absolute(failed).string() + " (" + c.reason + ")")});
        EXPECT_EQ(Files(folder), before);  // no file replaced, no temporary left
        // Nothing is opened after a failed save.
        EXPECT_TRUE(browser.opened.empty());
    }
}

// Only pictures 1 and 3 exist in scratch. The report must stop with a read error on 2.bmp and
// create neither the page nor its pictures' folder.
TEST_F(Reports, ARouteReportWhosePictureIsGoneIsNotSaved) {
    RecordThreePointRoute();
    for (int k : {1, 3}) WriteWholeFile(form->ScratchFolder() / (std::to_string(k) + ".bmp"), "picture");
    dialogs.answers = {InFolder("трасса")};
    form->MenuItem30->trigger();
    ASSERT_EQ(recorder.errors.size(), 1);
    // The prefix ends in '/', so the path in the message must be absolute.
    const QString prefix = "Отчёт не сохранён, прежний отчёт не изменён: не удалось прочитать файл /";
    EXPECT_TRUE(recorder.errors[0].startsWith(prefix)) << recorder.errors[0].toStdString();
    EXPECT_TRUE(recorder.errors[0].endsWith("/2.bmp (нет такого файла или папки)")) << recorder.errors[0].toStdString();
    EXPECT_FALSE(fs::exists(Platform::ToPath(InFolder("трасса.htm"))));
    EXPECT_FALSE(fs::exists(Platform::ToPath(InFolder("трасса_files"))));
    EXPECT_TRUE(browser.opened.empty());
}

// The pages with the sample tiles and the ITU-R maps, for a calculation.
class ReportsAfterCalculation : public Reports {
protected:
    // Tiles and maps are put in place before the form starts.
    void BeforeStart() override { PutSampleTilesAndMaps(); }
    // The report page written for the item, and whether its picture was written.
    std::pair<std::string, bool> Report(QAction* item, const QString& name) {
        dialogs.answers = {InFolder(name + ".htm")};
        item->trigger();
        EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
        return {ReadWholeFile(Platform::ToPath(InFolder(name + ".htm"))).value_or(""),
                fs::exists(Platform::ToPath(InFolder(name + ".bmp")))};
    }
};

// A link calculation at 0.4 GHz gives 111.4 dB free-space loss. After the frequencies change, that
// figure, the picture and the img tag must all vanish, while the new input 15 still shows.
TEST_F(ReportsAfterCalculation, AReportShowsNoResultsOfOtherInputs) {
    const std::pair<QLineEdit*, const char*> link[] = {
        {form->Edit18, "Tinto"}, {form->Edit19, "Broad Law"}, {form->Edit7, "55.5917"}, {form->Edit15, "-3.6617"},
        {form->Edit8, "55.4983"}, {form->Edit16, "-3.3517"}, {form->Edit39, "0.4"}, {form->Edit46, "0.4"},
        {form->Edit17, "99.99"},
    };
    // `EnterAndTab` types each value and leaves the field.
    for (const auto& [edit, text] : link) EnterAndTab(edit, text);
    form->Button2->click();
    // Structured bindings unpack the page text and whether a bitmap was written.
    const auto [calculated, picture] = Report(form->MenuItem29, "до");
    EXPECT_TRUE(picture);
    EXPECT_NE(calculated.find("<img src="), std::string::npos);
    EXPECT_NE(calculated.find("Потери в свободном пространстве, дБ</td><td colspan=\"2\">111.4</td>"), std::string::npos)
        << calculated;

    // New frequencies: the results of 0.4 GHz belong to nobody.
    EnterAndTab(form->Edit39, "15");
    EnterAndTab(form->Edit46, "15");
    const auto [changed, changedPicture] = Report(form->MenuItem29, "после");
    EXPECT_FALSE(changedPicture);
    EXPECT_EQ(changed.find("<img"), std::string::npos);
    // The inputs are still reported even though the results are gone.
    EXPECT_NE(changed.find("<td colspan=\"2\">15</td>"), std::string::npos);
    // Both result columns show "---" in place of the old loss.
    EXPECT_NE(changed.find("Потери в свободном пространстве, дБ</td><td colspan=\"2\">---</td><td colspan=\"2\">---"),
              std::string::npos)
        << changed;
    EXPECT_EQ(changed.find("111.4"), std::string::npos);

    // Nothing calculated on the other pages yet.
    const auto [tropo, tropoPicture] = Report(form->MenuItem18, "тропо");
    EXPECT_FALSE(tropoPicture);
    EXPECT_NE(tropo.find("<tr><td>RSSI, дБ</td><td colspan=\"2\">---</td><td colspan=\"2\">---</td></tr></table>"),
              std::string::npos)
        << tropo;
    // No ЗС-ЛА picture until MenuItem20 is triggered and Button16 clicked.
    EXPECT_FALSE(Report(form->MenuItem1, "ЗС-ЛА").second);
    form->MenuItem20->trigger();
    form->Button16->click();
    EXPECT_TRUE(Report(form->MenuItem1, "ЗС-ЛА 2").second);
}

// The pages whose results a report shows, with the report item and the page's missing-tiles note.
enum class ResultPage { Link, Tropo, Route };

// Declared ahead because `ClearingWay` holds pointers to members of `ClearedResults`, which
// follows it.
class ClearedResults;

// A calculation on one page, and a way of that page to clear its results; most
// ways leave the inputs as the calculation had them.
struct ClearingWay {
    // Used as the parameter's printed name.
    const char* Name;
    ResultPage Page;
    // Run first to produce results; `Clear` is then expected to drop them.
    void (ClearedResults::*Calculate)();
    void (ClearedResults::*Clear)();
};

// Makes gtest print a parameter as its name, not as raw bytes.
void PrintTo(const ClearingWay& way, std::ostream* os) { *os << way.Name; }

class ClearedResults : public ReportsAfterCalculation, public ::testing::WithParamInterface<ClearingWay> {
public:
    // Tinto to Broad Law at 0.4 GHz on the radio-link page; no land-cover tiles.
    void CalculateTintoBroadLaw() {
        // Typing leaves each field, and then Button2 calculates.
        TypeTintoBroadLaw();
        form->Button2->click();
    }
    // The same nine values as the unparameterized test, so both describe one link.
    void TypeTintoBroadLaw() {
        const std::pair<QLineEdit*, const char*> link[] = {
            {form->Edit18, "Tinto"}, {form->Edit19, "Broad Law"}, {form->Edit7, "55.5917"}, {form->Edit15, "-3.6617"},
            {form->Edit8, "55.4983"}, {form->Edit16, "-3.3517"}, {form->Edit39, "0.4"}, {form->Edit46, "0.4"},
            {form->Edit17, "99.99"},
        };
        for (const auto& [edit, text] : link) EnterAndTab(edit, text);
    }
    void CalculateLinkPreset() {
        form->MenuItem13->trigger();  // "ДМВ", where no tiles are
        form->Button2->click();
    }
    // A flight point exported with the ground station at Tinto, then calculated.
    void CalculateExportedFlight() {
        form->MenuItem20->trigger();
        // Ground station coordinates are set in state directly, not typed, before the export.
        GroundAirInput& air = form->state().AirIn;
        air.GroundLat = 55.5917;
        air.GroundLon = -3.6617;
        air.ExportDist = 15;
        ExportFlight();
        form->Button2->click();
    }
    void ExportFlight() {
        // Enabled by hand so that the click always runs the export, whatever state the button was
        // in.
        form->Button15->setEnabled(true);
        form->Button15->click();
    }
    void CalculateTropoPreset() {
        form->MenuItem19->trigger();  // "4.4 - 5 ГГц"
        form->Button31->click();
    }
    void CalculateRoutePreset() {
        form->MenuItem21->trigger();
        form->Button17->click();
    }
    // The route preset's equipment on three points of a KML file around Tinto.
    void CalculateKmlRoute() {
        form->MenuItem21->trigger();
        ImportKml();
        form->Button17->click();
    }
    void ImportKml() {
        const QString file = InFolder("трасса.kml");
        // KML coordinates are longitude, latitude, altitude; the first and last placemarks use the
        // link's station positions.
        std::string kml = "<kml><Document>";
        for (const char* point : {"-3.6617,55.5917,0", "-3.5,55.55,0", "-3.4,55.52,0", "-3.3517,55.4983,0"})
            kml += std::string("<Placemark><Point><coordinates>") + point + "</coordinates></Point></Placemark>";
        WriteWholeFile(Platform::ToPath(file), kml + "</Document></kml>");
        // The queued answer is the file the import dialog returns.
        dialogs.answers = {file};
        form->MenuItem10->trigger();
    }

    // Two swaps restore the stations, yet the results must still be cleared.
    void SwapTwice() {
        form->Button18->click();
        form->Button18->click();
    }
    void CancelOpen() {
        // A nullopt answer cancels the dialog.
        dialogs.answers = {std::nullopt};
        form->MenuItem6->trigger();
    }
    void OpenTheSavedFile() {
        const QString file = InFolder("линк.dat");
        // Two answers: the first goes to the save (MenuItem22), the second to the open (MenuItem6)
        // of the same file.
        dialogs.answers = {file, file};
        form->MenuItem22->trigger();
        form->MenuItem6->trigger();
    }
    void ApplyLinkPreset() { form->MenuItem13->trigger(); }
    // Into the field and out again, nothing typed.
    static void Leave(QLineEdit* edit) {
        // The click gives focus and Tab takes it away, so the field's leave handling runs with
        // unchanged text.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    void LeaveStation1Latitude() { Leave(form->Edit7); }
    void ClickTheMap() {
        form->PageControl1->setCurrentIndex(1);
        // The click lands at (300, 300) on Image1 after switching to page 1.
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(300, 300));
    }
    // A calculation at 15 GHz, whose rain attenuation finds no rain maps.
    void FailACalculation() {
        EnterAndTab(form->Edit39, "15");
        EnterAndTab(form->Edit46, "15");
        // Removing files whose names start with "ESARAIN" from the current folder makes the 15 GHz
        // calculation fail.
        for (const auto& map : fs::directory_iterator(".")) {
            if (map.path().filename().string().starts_with("ESARAIN")) fs::remove(map.path());
        }
        form->Button2->click();
        // Proves the calculation failed. The errors are then cleared, because the parameterized
        // test requires none after the clearing step.
        ASSERT_FALSE(recorder.errors.isEmpty());
        recorder.errors.clear();
    }
    void ApplyTropoPreset() { form->MenuItem19->trigger(); }
    void LeaveTropoLatitude() { Leave(form->Edit31); }
    void OpenTheSavedTropoFile() {
        const QString file = InFolder("тропо.dat");
        dialogs.answers = {file, file};
        form->MenuItem23->trigger();
        form->MenuItem7->trigger();
    }
    void ApplyRoutePreset() { form->MenuItem21->trigger(); }
    void LeaveRouteName() { Leave(form->Edit93); }
    void OpenTheSavedRouteFile() {
        const QString file = InFolder("трасса.dat");
        dialogs.answers = {file, file};
        form->MenuItem28->trigger();
        form->MenuItem9->trigger();
    }
};

TEST_P(ClearedResults, AReportShowsNoResultsThePageHasClearedNorTheirTilesNote) {
    const ClearingWay& way = GetParam();
    QAction* item = nullptr;
    QLabel* note = nullptr;
    switch (way.Page) {
        // The comma operator sets both pointers in one statement per case.
        case ResultPage::Link: item = form->MenuItem29, note = form->LinkTilesNote; break;
        case ResultPage::Tropo: item = form->MenuItem18, note = form->TropoTilesNote; break;
        case ResultPage::Route: item = form->MenuItem30, note = form->RouteTilesNote; break;
    }
    (this->*way.Calculate)();
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    // After a calculation, the page's tiles note is visible.
    EXPECT_TRUE(note->isVisible());
    const auto [calculated, picture] = Report(item, "до");
    // A full report has no "---" and has a picture.
    EXPECT_EQ(calculated.find("---"), std::string::npos) << calculated;
    EXPECT_NE(calculated.find("<img"), std::string::npos);
    // The route report keeps its pictures in a folder beside the page rather than in a name +
    // ".bmp" file, so only Link and Tropo write one.
    EXPECT_EQ(picture, way.Page != ResultPage::Route);

    (this->*way.Clear)();
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    // Clearing hides the note and also empties its text.
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(note->text().isEmpty());
    const auto [cleared, clearedPicture] = Report(item, "после");
    EXPECT_NE(cleared.find("---"), std::string::npos) << cleared;
    EXPECT_EQ(cleared.find("<img"), std::string::npos) << cleared;
    EXPECT_FALSE(clearedPicture);
}

// Breaking a point's latitude and typing it back drops only that row's results. The report must
// then show that point with "---" and no picture, while point 2 keeps its picture.
TEST_F(ClearedResults, APointTypedOverAndBackIsReportedAsTheGridShowsIt) {
    CalculateKmlRoute();
    QTableWidgetItem* latitude = form->StringGrid1->item(0, 1);  // point 1
    const QString typed = latitude->text();
    latitude->setText("abc");  // not a number: the row's results go
    latitude->setText(typed);  // its own position again: they do not come back
    // Row 0's column 3 is empty and row 1's is not, so exactly one row lost its results.
    ASSERT_TRUE(form->StringGrid1->item(0, 3)->text().isEmpty());
    ASSERT_FALSE(form->StringGrid1->item(1, 3)->text().isEmpty());
    EXPECT_TRUE(form->RouteTilesNote->isVisible());  // the other points' results stay, with their note

    // `.first` keeps the page text; the route report writes no single bitmap.
    const std::string report = Report(form->MenuItem30, "трасса").first;
    EXPECT_NE(report.find("<tr><td>1</td><td>55.55</td><td>-3.5</td><td>---</td>"), std::string::npos) << report;
    // Addresses end in "/k.bmp" followed by a quote, so point 1 has none and point 2 has one.
    EXPECT_EQ(report.find("/1.bmp\""), std::string::npos);
    EXPECT_NE(report.find("/2.bmp\""), std::string::npos);
}

// For each page, a calculation is followed by a click into one of its fields and a report from the
// menu. The report must keep all results and pictures, and the focus must stay in the field.
TEST_F(ClearedResults, AReportFromTheMenuLeavesTheResultsOfAnUntouchedFieldsPage) {
    // Leaving each field would clear its page's results; a menu command does not leave it.
    const struct {
        void (ClearedResults::*calculate)();
        QLineEdit* TForm1::*field;
        QAction* TForm1::*item;
    } cases[] = {
        {&ClearedResults::CalculateTintoBroadLaw, &TForm1::Edit7, &TForm1::MenuItem29},
        {&ClearedResults::CalculateTropoPreset, &TForm1::Edit31, &TForm1::MenuItem18},
        {&ClearedResults::CalculateRoutePreset, &TForm1::Edit93, &TForm1::MenuItem30},
    };
    for (const auto& c : cases) {
        QLineEdit* field = form.get()->*c.field;
        SCOPED_TRACE(field->objectName().toStdString());
        // The field of the case before lets go, so that no page switch moves the focus into another field.
        if (QWidget* focused = Focused()) focused->clearFocus();
        (this->*c.calculate)();
        QTest::mouseClick(field, Qt::LeftButton);
        // Confirms the click gave focus, so the later check shows that the menu report did not
        // take it away.
        ASSERT_EQ(Focused(), field);
        // The report name includes the field's object name, so each case writes its own file.
        const std::string report = Report(form.get()->*c.item, field->objectName() + " отчёт").first;
        EXPECT_EQ(report.find("---"), std::string::npos) << report;
        EXPECT_NE(report.find("<img"), std::string::npos);
        EXPECT_EQ(Focused(), field);
    }
}

// How often `part` stands in `text`.
std::size_t Count(const std::string& text, const std::string& part) {
    // Counts matches of `part`; an empty `part` would match at every position.
    std::size_t count = 0;
    // Each search restarts one character after the last match, so overlapping matches count: "aa"
    // in "aaa" gives 2.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Whether the five points come from the preset, replace three KML points, or come from a file, the
// route report lists exactly five points. Before calculation each point has "---" cells; after it,
// each has a picture.
TEST_F(ClearedResults, TheRouteReportListsThePointsThePageShows) {
    // The same five points come from the preset and from a file of it, after a KML file of three.
    const QString file = InFolder("пять точек.dat");
    ApplyRoutePreset();
    dialogs.answers = {file};
    // MenuItem28 saves the preset's five points to `file` for the third case.
    form->MenuItem28->trigger();
    const struct {
        const char* name;
        std::function<void()> show;
        bool calculated;
    } cases[] = {
        {"the preset", [&] { ApplyRoutePreset(); }, false},
        {"three KML points, then the preset", [&] { ImportKml(); ApplyRoutePreset(); }, false},
        {"three KML points, then a file of five",
         [&] {
             ImportKml();
             dialogs.answers = {file};
             form->MenuItem9->trigger();
         },
         false},
        {"the preset calculated", [&] { CalculateRoutePreset(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        // Row 4 is filled and row 5 is zero, so the grid shows exactly five points.
        ASSERT_NE(form->StringGrid1->item(4, 1)->text(), "0");  // the grid shows five points
        ASSERT_EQ(form->StringGrid1->item(5, 1)->text(), "0");
        const std::string report = Report(form->MenuItem30, "трасса").first;
        // Each point number starts exactly two table rows in the report, and point 6 starts none.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(Count(report, "<tr><td>" + std::to_string(k) + "</td>"), 2u) << k;
        EXPECT_EQ(Count(report, "<tr><td>6</td>"), 0u);
        // Uncalculated, the report has 5 × 5 × 2 = 50 "---" cells; calculated, it has none.
        EXPECT_EQ(Count(report, "<td>---</td>"), c.calculated ? 0u : 5u * 5 * 2) << report;
        // One img tag per point once calculated.
        EXPECT_EQ(Count(report, "<img"), c.calculated ? 5u : 0u) << report;
    }
}

// Each entry names a case, its page, the calculation and the clearing action the parameterized
// test runs in that order.
const ClearingWay kClearingWays[] = {
    {"swapped twice", ResultPage::Link, &ClearedResults::CalculateTintoBroadLaw, &ClearedResults::SwapTwice},
    {"open cancelled", ResultPage::Link, &ClearedResults::CalculateTintoBroadLaw, &ClearedResults::CancelOpen},
    {"the same file opened", ResultPage::Link, &ClearedResults::CalculateTintoBroadLaw,
     &ClearedResults::OpenTheSavedFile},
    {"station 1 left as it was", ResultPage::Link, &ClearedResults::CalculateTintoBroadLaw,
     &ClearedResults::LeaveStation1Latitude},
    {"a click on the map", ResultPage::Link, &ClearedResults::CalculateTintoBroadLaw, &ClearedResults::ClickTheMap},
    {"a preset elsewhere", ResultPage::Link, &ClearedResults::CalculateTintoBroadLaw, &ClearedResults::ApplyLinkPreset},
    {"a calculation that failed", ResultPage::Link, &ClearedResults::CalculateTintoBroadLaw,
     &ClearedResults::FailACalculation},
    {"the preset applied again", ResultPage::Link, &ClearedResults::CalculateLinkPreset,
     &ClearedResults::ApplyLinkPreset},
    {"the flight point exported again", ResultPage::Link, &ClearedResults::CalculateExportedFlight,
     &ClearedResults::ExportFlight},
    {"troposcatter preset applied again", ResultPage::Tropo, &ClearedResults::CalculateTropoPreset,
     &ClearedResults::ApplyTropoPreset},
    {"troposcatter station 1 left as it was", ResultPage::Tropo, &ClearedResults::CalculateTropoPreset,
     &ClearedResults::LeaveTropoLatitude},
    {"the same troposcatter file opened", ResultPage::Tropo, &ClearedResults::CalculateTropoPreset,
     &ClearedResults::OpenTheSavedTropoFile},
    {"route preset applied again", ResultPage::Route, &ClearedResults::CalculateRoutePreset,
     &ClearedResults::ApplyRoutePreset},
    {"route name left as it was", ResultPage::Route, &ClearedResults::CalculateRoutePreset,
     &ClearedResults::LeaveRouteName},
    {"the same route file opened", ResultPage::Route, &ClearedResults::CalculateRoutePreset,
     &ClearedResults::OpenTheSavedRouteFile},
    {"the same KML imported", ResultPage::Route, &ClearedResults::CalculateKmlRoute, &ClearedResults::ImportKml},
};

// Instantiates `ClearedResults` once per clearing way, naming each instance with `CaseName()`.
INSTANTIATE_TEST_SUITE_P(Ways, ClearedResults, ::testing::ValuesIn(kClearingWays), CaseName());

// A cancelled report dialog still switches to the report's page, opens nothing, shows no message
// and writes no .htm or .bmp anywhere under the fixture's folder.
TEST_F(Reports, CancelSelectsThePageAndWritesNothing) {
    const std::pair<QAction*, int> reports[] = {{form->MenuItem18, 2}, {form->MenuItem1, 3}, {form->MenuItem30, 4}};
    for (const auto& [item, page] : reports) {
        form->PageControl1->setCurrentIndex(0);
        // Requests still accumulate, so three triggers must give three requests.
        dialogs.answers = {std::nullopt};
        item->trigger();
        EXPECT_EQ(form->PageControl1->currentIndex(), page);
    }
    EXPECT_EQ(dialogs.requests.size(), 3u);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(recorder.messages.isEmpty());
    // A recursive scan of the fixture's whole folder, subfolders included.
    for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
        EXPECT_NE(entry.path().extension(), ".htm");
        EXPECT_NE(entry.path().extension(), ".bmp");
    }
}

// With locks refused in four ways, every save and report must succeed twice over the same files.
// The folder must end with exactly the expected entries, and the route pictures must sit in the
// latest report's own folder.
TEST_F(Reports, EveryFileSavesWhereTheFileSystemRefusesLocks) {
    RecordLinkCalculation(form->state());
    RecordTropoCalculation(form->state());
    RecordFlightChart(form->state());
    RecordThreePointRoute();
    for (int k = 1; k <= 3; ++k) WriteWholeFile(form->ScratchFolder() / (std::to_string(k) + ".bmp"), "picture");
    const struct {
        const char* name;
        std::function<int(const fs::path& locked)> refusal;
    } fileSystems[] = {
        // A network file system: a lock needs a file open for writing, and a folder opens only for reading.
        {"network", [](const fs::path& locked) { return fs::is_directory(locked) ? EBADF : 0; }},
        {"no locks", [](const fs::path&) { return ENOLCK; }},
        {"no such operation", [](const fs::path&) { return EOPNOTSUPP; }},
        {"no such call", [](const fs::path&) { return ENOSYS; }},
    };
    // Eight actions, four .dat saves and four reports, paired by index with `names`.
    QAction* TForm1::* const saves[] = {&TForm1::MenuItem22, &TForm1::MenuItem23, &TForm1::MenuItem27,
                                        &TForm1::MenuItem28, &TForm1::MenuItem29, &TForm1::MenuItem18,
                                        &TForm1::MenuItem1,  &TForm1::MenuItem30};
    const char* const names[] = {"линк.dat", "тропо.dat", "зс.dat", "трасса.dat", "линк", "тропо", "ЗС", "трасса"};
    for (const auto& system : fileSystems) {
        SCOPED_TRACE(system.name);
        const fs::path folder = Platform::ToPath(InFolder(QString("на диске ") + system.name));
        // Only `FileChange::Lock` changes get the system's refusal; every other change returns 0
        // and goes ahead.
        const ChangeHook refusing([&](FileChange change, const fs::path& file) {
            return change == FileChange::Lock ? system.refusal(file) : 0;
        });
        // The second round overwrites the first, which tests replacing existing files with locks
        // refused.
        for (int round = 0; round < 2; ++round)  // the second over the first
            for (std::size_t i = 0; i < std::size(saves); ++i) {
                SCOPED_TRACE(names[i]);
                recorder.errors.clear();
                dialogs.answers = {QString::fromStdString((folder / names[i]).string())};
                (form.get()->*saves[i])->trigger();
                EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
            }
        std::set<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            entries.insert(fs::relative(entry.path(), folder).string());
        const std::optional<std::string> route = ReadWholeFile(folder / "трасса.htm");
        ASSERT_TRUE(route);
        const std::vector<QString> addresses = PictureAddresses(*route);
        ASSERT_EQ(addresses.size(), 3u);
        // The picture folder's relative name is taken from the first address after
        // percent-decoding, since the test does not fix it in advance.
        const std::string own =
            fs::path(QUrl::fromPercentEncoding(addresses[0].toUtf8()).toStdString()).parent_path().string();
        // Besides the saves and reports, the set allows only "трасса_files" and the pictures' own
        // folder with its three bitmaps.
        std::set<std::string> expected = {"линк.dat", "тропо.dat", "зс.dat", "трасса.dat", "линк.htm", "линк.bmp",
                                          "тропо.htm", "тропо.bmp", "ЗС.htm", "ЗС.bmp", "трасса.htm",
                                          "трасса_files", own};
        for (int k = 1; k <= 3; ++k) expected.insert(own + "/" + std::to_string(k) + ".bmp");
        EXPECT_EQ(entries, expected);  // nothing left over, even the first route report's pictures gone
        // The picture's bytes are the scratch file's content, copied unchanged.
        EXPECT_EQ(ReadWholeFile(folder / own / "2.bmp"), "picture");
    }
}

}  // namespace
