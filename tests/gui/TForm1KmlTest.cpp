/*
 * GUI tests that drive the main window through its menu items and buttons to import a route from
 * KML files and to export a coverage KML. File dialogs are answered in order from DialogAnswers,
 * and the boxes the form shows are collected by recorder as messages and errors. RouteKmlImport
 * first puts the route into a known state, so each test can tell what an import replaced and what
 * it left alone. The route tests cover a normal import, an import over a longer route followed by
 * save and report, cancelled, missing and malformed files, too many points, KMZ archives, CDATA
 * names and a KMZ written by ogr2ogr. CoverageExport checks that export is refused until a
 * coverage of the current maps exists.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <fstream>

#include "FileDialogFixture.h"
#include "RunCommand.h"
#include "MapsPageFixture.h"
#include "files/CoverageKml.h"
#include "files/RouteDataFile.h"
#include "files/RouteReport.h"
#include "files/WholeFile.h"
#include "pages/route/RoutePoints.h"

namespace {

namespace fs = std::filesystem;

// Gives the dialog answer for a file in the scratch folder; an empty name yields the folder's own
// path, which the bad-file test uses as an answer that cannot be read as a file.
QString InFolder(const ScratchDir& dir, const std::string& name) {
    return QString::fromStdString((dir.path() / name).string());
}

void WriteFile(const QString& file, const std::string& bytes) {
    // Binary mode writes the bytes exactly as given, with no line-ending translation; the
    // temporary stream is flushed and closed at the end of the statement, before the form opens
    // the file.
    std::ofstream(Platform::ToPath(file), std::ios::binary) << bytes;
}

// A route as map programs write it: the numbers on lines of their own.
const std::string kToolKml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n  <Document>\n"
    "    <Placemark>\n      <name>База</name>\n      <Point>\n        <coordinates>\n"
    "          -3.2,55.7,0\n        </coordinates>\n      </Point>\n    </Placemark>\n"
    "    <Placemark>\n      <Point>\n        <coordinates>\n          -2.8,55.6,0\n        </coordinates>\n"
    "      </Point>\n    </Placemark>\n"
    "    <Placemark>\n      <Point>\n        <coordinates>\n          -3.4,55.85,0\n        </coordinates>\n"
    "      </Point>\n    </Placemark>\n"
    "  </Document>\n</kml>\n";

// Route page fixture: every point starts at latitude 1 and longitude 2, so a cell still showing
// these values was not touched by an import.
class RouteKmlImport : public Form1Test {
protected:
    // SetID_5 runs while Availability is 99.9, so Edit111 shows 99.9; Availability is then changed
    // to 50 without a refresh, so Edit111 only changes if an import refreshes the page. The text
    // in row 1, column 3 stands for an earlier result and shows whether an import clears results.
    void SetUp() override {
        Form1Test::SetUp();
        RouteInput& in = form->state().RouteIn;
        in.PtLat.fill(1);
        in.PtLon.fill(2);
        in.Availability = 99.9;
        form->SetID_5();
        in.Availability = 50;  // stored but not shown: a refresh would show it
        form->StringGrid1->item(0, 3)->setText("результат");
    }
    // Row is 1-based and counts route points after the first, whose values sit in Edit112 and
    // Edit113; column 0 is the point number, 1 the latitude, 2 the longitude and 3 the result.
    QString Cell(int column, int row) const { return form->StringGrid1->item(row - 1, column)->text(); }
    // Writes into the longitude column, as a user typing into the grid would.
    void SetCellText(int row, const QString& longitude) { form->StringGrid1->item(row - 1, 2)->setText(longitude); }
    // Everything of the page the import may change.
    QStringList Shown() const {
        // Snapshot of the first point's two edits and all 100 rows of 4 cells, compared before and
        // after to prove that nothing changed.
        QStringList shown = {form->Edit112->text(), form->Edit113->text()};
        for (int r = 1; r <= 100; ++r)
            for (int c = 0; c < 4; ++c) shown << Cell(c, r);
        return shown;
    }
    // Answers are handed out one per dialog in the order listed; std::nullopt acts as Cancel. Each
    // dialog the form opens is kept in requests.
    DialogAnswers dialogs;
};

// The first placemark becomes point 0, shown in Edit112 and Edit113, and the other two become grid
// rows 1 and 2, so PointCount is 2: it counts the points after the first.
TEST_F(RouteKmlImport, RouteAsMapProgramsWriteItFillsThePointsAndTheGrid) {
    const QString file = InFolder(folder_, "маршрут.kml");
    WriteFile(file, kToolKml);
    dialogs.answers = {file};
    form->MenuItem10->trigger();
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    EXPECT_TRUE(recorder.messages.isEmpty());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].Kind, Platform::FileDialogKind::Open);
    // The open dialog starts in the _Trace folder under the current folder.
    EXPECT_EQ(dialogs.requests[0].Folder, QDir::current().absoluteFilePath("_Trace"));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet5);

    const RouteInput& in = form->state().RouteIn;
    EXPECT_EQ(in.PointCount, 2);
    EXPECT_EQ(in.PtLat[0], 55.7);
    EXPECT_EQ(in.PtLon[0], -3.2);
    EXPECT_EQ(in.PtLat[2], 55.85);
    EXPECT_EQ(in.PtLat[3], 0);  // the import is the whole route
    EXPECT_EQ(form->Edit112->text(), "55.700000");
    EXPECT_EQ(form->Edit113->text(), "-3.200000");
    EXPECT_EQ(Cell(1, 1), "55.6");
    EXPECT_EQ(Cell(2, 2), "-3.4");
    // Row 3 keeps its number but its coordinates are zeroed.
    EXPECT_EQ(Cell(0, 3), "3");
    EXPECT_EQ(Cell(1, 3), "0");
    EXPECT_EQ(Cell(2, 100), "0");
    EXPECT_EQ(Cell(3, 1), "");  // results of the route before are gone
    EXPECT_EQ(form->Edit111->text(), "99.9");  // no refresh of the page
}

// The route is first loaded from MenuItem21 with five points, so rows 3 to 5 hold values that the
// import must clear. The second dialog answer is the file name used later by MenuItem28 to save.
TEST_F(RouteKmlImport, AnImportOverALongerRouteLeavesOnlyTheImportedPoints) {
    form->MenuItem21->trigger();  // "Трасса": five points
    SetCellText(2, "-3,3");       // typed, not a number, not taken
    const QString file = InFolder(folder_, "три.kml");
    WriteFile(file, kToolKml);
    const QString saved = InFolder(folder_, "трасса.dat");
    dialogs.answers = {file, saved};
    form->MenuItem10->trigger();
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    RouteInput& in = form->state().RouteIn;
    EXPECT_EQ(in.PointCount, 2);
    EXPECT_EQ(Cell(2, 2), "-3.4");
    // A refresh, the saved file and the report show the same two points.
    EnterAndTab(form->Edit111, "99.9");
    // Once the refresh has run, rows 3 to 5 show zeros both in the state and in the grid, not the
    // older route's points.
    for (int r = 3; r <= 5; ++r) {
        EXPECT_EQ(in.PtLat[r], 0) << r;
        EXPECT_EQ(Cell(1, r), "0") << r;
        EXPECT_EQ(Cell(2, r), "0") << r;
    }
    form->MenuItem28->trigger();
    const std::optional<std::string> written = ReadWholeFile(Platform::ToPath(saved));
    ASSERT_TRUE(written);
    // Parsing the saved file again gives the same two points.
    EXPECT_EQ(CountRoutePoints(ParseRouteFile(*written, RouteInput{})), 2);
    // The report has a row for point 2 with dashes for its results and no row for point 3.
    const std::vector<std::string> report = RouteReportLines(form->state(), ReadClock(), "x");
    const auto has = [&](const std::string& row) {
        return std::find(report.begin(), report.end(), row) != report.end();
    };
    EXPECT_TRUE(has("<tr><td>2</td><td>55.85</td><td>-3.4</td><td>---</td><td>---</td><td>---</td><td>---</td>"
                    "<td>---</td></tr>"));
    EXPECT_FALSE(std::any_of(report.begin(), report.end(),
                             [](const std::string& line) { return line.starts_with("<tr><td>3</td>"); }));
}

// Four triggers use the four answers in turn: cancel, a file that does not exist, the folder
// itself, and a file whose second coordinates element holds a word.
TEST_F(RouteKmlImport, CancelUnreadableOrBadFileChangesNothing) {
    const RouteInput before = form->state().RouteIn;
    const QStringList shown = Shown();
    const QString bad = InFolder(folder_, "bad.kml");
    // The first coordinates element is valid and the second has "abc" as latitude. The error names
    // placemark 2 (route point 1) and quotes the token, and the valid first point must not be
    // applied on its own either.
    WriteFile(bad, "<coordinates>37.61,55.75</coordinates><coordinates>\n37.62,abc</coordinates>");
    dialogs.answers = {std::nullopt, InFolder(folder_, "no-such.kml"), InFolder(folder_, ""), bad};
    for (int k = 0; k < 4; ++k) form->MenuItem10->trigger();
    // Two of the three failing answers give the corrupted-file message and one gives the parse
    // error; the cancel gives neither.
    EXPECT_EQ(recorder.messages, QStringList({"Файл поврежден", "Файл поврежден"}));
    ASSERT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(recorder.errors[0].contains("метка 2 (точка 1 трассы)")) << recorder.errors[0].toStdString();
    EXPECT_TRUE(recorder.errors[0].contains("\"abc\""));
    const RouteInput& in = form->state().RouteIn;
    EXPECT_EQ(in.PtLat, before.PtLat);
    EXPECT_EQ(in.PtLon, before.PtLon);
    EXPECT_EQ(in.PointCount, before.PointCount);
    EXPECT_EQ(Shown(), shown);
}

// Longitudes run from -3.0 to -3.34. Point 0 and grid rows 1 to 32 take the first 33 placemarks
// (row 32 gets -3.32), and the last two are reported in a single message after the import.
TEST_F(RouteKmlImport, PointsLeftOutAreToldOnceAfterTheImport) {
    std::string many;
    for (int k = 0; k < 35; ++k) many += "<coordinates>-3." + std::to_string(k) + ",55.5</coordinates>\n";
    const QString file = InFolder(folder_, "many.kml");
    WriteFile(file, many);
    dialogs.answers = {file};
    form->MenuItem10->trigger();
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].contains("1 - 32"));
    EXPECT_EQ(form->state().RouteIn.PointCount, 32);
    EXPECT_EQ(Cell(2, 32), "-3.32");
    EXPECT_EQ(Cell(2, 33), "0");
}

TEST_F(RouteKmlImport, AKmzArchiveIsToldToBeUnpackedAndANameInCdataIsShownAsItReads) {
    const RouteInput before = form->state().RouteIn;
    // A route with a photo after it: larger than the part of a file that is read.
    const QString kmz = InFolder(folder_, "маршрут.kmz");
    // The 12,000,000-byte photo comes after the KML in the archive, so the KML name can only be
    // found if the reader looks past the part of the file it reads.
    WriteZip(Platform::ToPath(kmz), {{"маршрут.kml", kToolKml}, {"photo.jpg", std::string(12'000'000, 'j')}});
    const QString named = InFolder(folder_, "путь.kml");
    // The line name uses CDATA with a bare "&". The message must quote it as written, with no
    // entity escaping, and say that only the first of the LineString's two points is taken.
    WriteFile(named, "<kml><Document><name><![CDATA[Маршрут]]></name><Placemark><name><![CDATA[Путь & обратно]]></name>"
                     "<LineString><coordinates>-3.2,55.7 -3.1,55.8</coordinates></LineString></Placemark>"
                     "</Document></kml>");
    dialogs.answers = {kmz, named};
    form->MenuItem10->trigger();
    ASSERT_EQ(recorder.errors.size(), 1);
    EXPECT_EQ(recorder.errors[0], "Файл не прочитан: это архив KMZ, а не файл KML. Распакуйте его как архив ZIP и "
                                  "откройте файл маршрут.kml из него: в нем есть элементы <coordinates>. Маршрут не изменен.");
    EXPECT_EQ(form->state().RouteIn.PtLat, before.PtLat);
    form->MenuItem10->trigger();
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].contains("Из линии «Путь & обратно» взята только первая точка из 2."))
        << recorder.messages[0].toStdString();
    EXPECT_EQ(form->state().RouteIn.PtLat[0], 55.7);
}

// Needs ogr2ogr and unzip on the PATH. It turns a two-point GeoJSON into a LIBKML KMZ and unpacks
// it into points/, where doc.kml only refers to layers/points.kml.
TEST_F(RouteKmlImport, AKmzOfGdalsLibkmlDriverLeadsThroughItsDocToTheLayerThatIsImported) {
    const RouteInput before = form->state().RouteIn;
    const QStringList shown = Shown();
    WriteFile(InFolder(folder_, "points.geojson"),
              "{\"type\":\"FeatureCollection\",\"features\":["
              "{\"type\":\"Feature\",\"properties\":{\"name\":\"База\"},"
              "\"geometry\":{\"type\":\"Point\",\"coordinates\":[-3.2,55.95]}},"
              "{\"type\":\"Feature\",\"properties\":{\"name\":\"Точка\"},"
              "\"geometry\":{\"type\":\"Point\",\"coordinates\":[-3.1,55.9]}}]}");
    const auto [out, status] = RunCommand("ogr2ogr -f LIBKML points.kmz points.geojson && unzip -q points.kmz -d points");
    ASSERT_EQ(status, 0) << out;

    // The three answers walk the user's path: the archive, its doc.kml, then the layer. The first
    // two are refused with a hint naming the next file.
    dialogs.answers = {InFolder(folder_, "points.kmz"), InFolder(folder_, "points/doc.kml"),
                       InFolder(folder_, "points/layers/points.kml")};
    form->MenuItem10->trigger();
    form->MenuItem10->trigger();
    EXPECT_EQ(recorder.errors,
              QStringList({"Файл не прочитан: это архив KMZ, а не файл KML. Распакуйте его как архив ZIP и откройте файл "
                           "layers/points.kml из него: в нем есть элементы <coordinates>. Маршрут не изменен.",
                           "В файле KML нет ни одного элемента <coordinates>, он только ссылается на layers/points.kml: "
                           "откройте этот файл. Маршрут не изменен."}));
    EXPECT_EQ(form->state().RouteIn.PtLat, before.PtLat);
    EXPECT_EQ(Shown(), shown);
    form->MenuItem10->trigger();
    // The layer import adds no error and no message.
    EXPECT_EQ(recorder.errors.size(), 2);
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("; ").toStdString();
    // Feature "База" becomes point 0 (55.95, -3.2) and "Точка" becomes row 1, so PointCount is 1.
    EXPECT_EQ(form->state().RouteIn.PointCount, 1);
    EXPECT_EQ(form->Edit112->text(), "55.950000");
    EXPECT_EQ(form->Edit113->text(), "-3.200000");
    EXPECT_EQ(Cell(1, 1), "55.9");
    EXPECT_EQ(Cell(2, 1), "-3.1");
}

// The maps page of MapsPage with the ITU-R maps, for a coverage run.
class CoverageExport : public MapsPage {
protected:
    // The ITU-R maps are linked after the base setup, so the coverage run has the maps it needs.
    void BeforeStart() override {
        MapsPage::BeforeStart();
        LinkItuMaps();
    }
    DialogAnswers dialogs;
};

// Three refusals in a row: MenuItem25 before anything is calculated, then Button6 builds the maps
// and reports missing height tiles, then MenuItem26 with maps but no coverage. None of them opens
// a dialog.
TEST_F(CoverageExport, RefusedWithoutACoverageOfTheBuiltMapsWrittenWithOne) {
    form->state().LinkIn.Name1 = "Пункт & Co";
    form->PageControl1->setCurrentIndex(0);
    form->MenuItem25->trigger();  // nothing calculated yet
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    form->MenuItem26->trigger();  // maps, but no coverage
    EXPECT_TRUE(dialogs.requests.empty());
    // Each refusal says so; the map build between them names the fixture's missing tiles.
    const QString refused = "Покрытие для текущей карты не рассчитано";
    ASSERT_EQ(recorder.messages.size(), 3) << recorder.messages.join(" | ").toStdString();
    EXPECT_TRUE(recorder.messages[0].startsWith(refused));
    EXPECT_TRUE(recorder.messages[1].startsWith("Нет тайлов высот"));
    EXPECT_TRUE(recorder.messages[2].startsWith(refused));
    EXPECT_EQ(form->PageControl1->currentIndex(), 1);

    // Button12 calculates the coverage for the maps built by Button6, which lets the export
    // proceed.
    QTest::mouseClick(form->Button12, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("; ").toStdString();
    const QString file = InFolder(folder_, "_Maps/покрытие.kml");
    dialogs.answers = {file};
    form->MenuItem25->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].Folder, QDir::current().absoluteFilePath("_Maps"));
    // The proposed name starts with the station name as typed, with "&" unescaped.
    EXPECT_TRUE(dialogs.requests[0].ProposedName.startsWith("Полное покрытие-Пункт & Co_"));
    const std::optional<std::string> written = ReadWholeFile(Platform::ToPath(file));
    ASSERT_TRUE(written);
    // The file holds exactly the text CoverageKmlText gives for a full coverage; inside the KML,
    // "&" in the station name is escaped.
    EXPECT_EQ(*written, CoverageKmlText(form->state(), CoverageKmlKind::Full));
    EXPECT_NE(written->find("<name>Пункт &amp; Co (станция 1)</name>"), std::string::npos);

    // A rebuild for another station 1 takes the coverage away.
    EnterAndTab(form->Edit7, "55.45");
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    form->MenuItem25->trigger();
    EXPECT_EQ(dialogs.requests.size(), 1u);
    // The rebuild misses the same tiles: the note on the page names them, without a second box.
    ASSERT_EQ(recorder.messages.size(), 4) << recorder.messages.join(" | ").toStdString();
    EXPECT_EQ(form->MapsTilesNote->text(), recorder.messages[1]);
    EXPECT_TRUE(recorder.messages[3].startsWith(refused));
}

}  // namespace
