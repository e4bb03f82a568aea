/*
 * Checks the HTML route report. RouteReportLines builds the page as a list of lines from AppState:
 * an inputs table, a results table whose points each carry a picture row, and a second results
 * table of the same points. A point shows results and a picture only while it lies within
 * Calculated.RoutePointsDone and its position and the route inputs still equal those in
 * Calculated.RouteCalc; otherwise its cells read "---". CopyRoutePictures copies the matching
 * pictures into a staged folder whose name the report lines use, and RouteReportName builds the
 * base name from the station names and the clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "AppState.h"
#include "TestData.h"
#include "errors/FileError.h"
#include "files/ReportText.h"
#include "files/RouteReport.h"
#include "files/StagedFiles.h"
#include "files/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// A fixed clock, so the timestamp line and the report name are known in advance.
const ClockReading kClock{2024, 3, 5, 9, 7, 5};

// The names hold & and < to check HTML escaping; results differ per point (margins 11.5, 12.5,
// 13.5), so rows can be told apart.
AppState ThreePoints() {
    AppState s;
    RouteInput& in = s.RouteIn;
    in.FixedName = "База & <1>";
    in.MobileName = "Машина";
    in.Fixed = {0.45, 40, 30, 1, 2, 10, 11, -110};
    in.Mobile = {0.46, 37.5, 2.5, 0.5, 0.25, 2, 3, -105.125};
    in.Polarization = "V";
    in.Season = 1;
    in.Availability = 99.5;
    in.QTime = 0.5000099;
    in.PtLat[0] = 55.9;
    in.PtLon[0] = -3.2;
    for (int k = 1; k <= 3; ++k) {  // point 4 at latitude 0 ends the route
        in.PtLat[k] = 55.9 + k / 100.0;
        in.PtLon[k] = -3.2 - k / 100.0;
        s.RouteRes.Margin12Pt[k] = 10 + k + 0.5;
        s.RouteRes.Margin21Pt[k] = -k - 0.1;
        s.RouteRes.Dist[k] = 1.234 * k;
        s.RouteRes.Overlap[k] = 10 * k;
        s.RouteRes.OverlapDist[k] = 0.5 * k;
    }
    // Copy of the inputs: later changes to RouteIn are compared against it.
    s.Calculated.RouteCalc = in;  // as the route calculation of points 1 to 3 left it
    s.Calculated.RoutePointsDone = 3;
    return s;
}

const std::string kResultsHead = "<br><table border=\"1\" ><tr><th colspan=\"8\">Результаты расчета</th></tr>";
const std::string kColumns =
    "<tr><td><b>№ точки</b></td><td><b>Широта</b></td><td><b>Долгота</b></td><td><b>Запас СС->МС, дБ</b></td>"
    "<td><b>Запас МС->СС, дБ</b></td><td><b>Дистанция, км</b></td><td><b>Перекрытие з. Френеля, %</b></td>"
    "<td><b>Расст. до перекрытия, км</b></td></tr>";

TEST(RouteReport, InputsAndTwoTablesOfThePoints) {
    // Availability 99.5 gives the lost-minutes figure: (100 - 99.5) / 100 × 525,600 minutes a year
    // = 2,628.
    const std::vector<std::string> head = {
        "<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><title>Отчет о расчете радиоканала между "
        "База &amp; &lt;1&gt; - Машина</title></head><body>",
        "<h4>Отчет о расчете радиоканала между База &amp; &lt;1&gt; - Машина</h4>",
        "5.3.2024 г. 9:7:5<br>",
        "<table border=\"1\"><tr><th>Исходные данные</th><th>Стационарная станция 1</th><th>Мобильная станция 2</th>"
        "</tr>",
        "<tr><td>Название станции</td><td>База &amp; &lt;1&gt;</td><td>Машина</td></tr>",
        "<tr><td>Доступность канала</td><td colspan=\"2\">99.5 (среднее к-во потерянных минут / год: 2628 )</td></tr>",
        "<tr><td>Поляризация</td><td colspan=\"2\">V</td></tr>",
        "<tr><td>Наличие листвы</td><td colspan=\"2\">нет</td></tr>",
        "<tr><th>Параметры оборудования</th><th colspan=\"2\"></th></tr>",
        "<tr><td>Частота, ГГц</td><td>0.45</td><td>0.46</td></tr>",
        "<tr><td>Мощность передатчика, дБм</td><td>40</td><td>37.5</td></tr>",
        "<tr><td>Высота антенны, м</td><td>30</td><td>2.5</td></tr>",
        "<tr><td>Затухание кабеля ПРД, дБ</td><td>1</td><td>0.5</td></tr>",
        "<tr><td>КУ антенны ПРД, дБи</td><td>10</td><td>2</td></tr>",
        "<tr><td>КУ антенны ПРМ, дБи</td><td>11</td><td>3</td></tr>",
        "<tr><td>Затухание кабеля ПРМ, дБ</td><td>2</td><td>0.25</td></tr>",
        "<tr><td>Реальная чувствительность, дБм</td><td>-110</td><td>-105.125</td></tr>",
        "<tr><td>Широта, град</td><td>55.9</td><td></td></tr>",
        "<tr><td>Долгота, град</td><td>-3.2</td><td></td></tr></table>",
        kResultsHead,
        kColumns,
    };
    // Index 0 is empty, so point[k] is route point k.
    const std::string point[] = {
        "",
        "<tr><td>1</td><td>55.91</td><td>-3.21</td><td>11.5</td><td>-1.1</td><td>1.234</td><td>10</td><td>0.5</td></tr>",
        "<tr><td>2</td><td>55.92</td><td>-3.22</td><td>12.5</td><td>-2.1</td><td>2.468</td><td>20</td><td>1</td></tr>",
        "<tr><td>3</td><td>55.93</td><td>-3.23</td><td>13.5</td><td>-3.1</td><td>3.702</td><td>30</td><td>1.5</td></tr>",
    };
    std::vector<std::string> expected = head;
    for (int k = 1; k <= 3; ++k) {
        expected.push_back(point[k]);
        // The picture path percent-encodes the folder as UTF-8: "К" becomes %D0%9A, the blank %20
        // and "#" %23.
        expected.push_back("<tr><td colspan=\"8\"><img src=\"%D0%9A%20%231_files/" + std::to_string(k) +
                           ".bmp\" alt=\"профиль трассы до точки " + std::to_string(k) + "\"></td></tr>");
        expected.push_back("<tr><td colspan=\"8\"></td></tr>");
    }
    // The second table repeats the rows without pictures.
    expected.insert(expected.end(), {"</table>", kResultsHead, kColumns, point[1], point[2], point[3],
                                     "</table>"});
    const AppState s = ThreePoints();
    EXPECT_EQ(RouteReportLines(s, kClock, "К #1_files"), expected);
    // The name keeps the station names raw, unescaped.
    EXPECT_EQ(RouteReportName(s, kClock), "КаналыТрассы-База & <1>-Машина_2024-3-5_9-7-5");
}

TEST(RouteReport, ListsThePointsThePageShowsWhateverTheStoredCount) {
    // Points 1 to 3 keep their results, so their pictures, while they stay where they were.
    const struct {
        const char* name;
        std::function<void(RouteInput&)> change;
        // Route points expected in the list, and pictures expected in the first table.
        int points, pictures;
    } cases[] = {
        {"as calculated", [](RouteInput&) {}, 3, 3},
        {"no stored count", [](RouteInput& in) { in.PointCount = 0; }, 3, 3},
        {"a count below 0", [](RouteInput& in) { in.PointCount = -5; }, 3, 3},
        {"a count beyond the points", [](RouteInput& in) { in.PointCount = 1000; }, 3, 3},
        {"no points", [](RouteInput& in) { in.PtLat[1] = 0; }, 0, 0},
        {"a route file's end mark", [](RouteInput& in) { in.PtLat[3] = -90; }, 2, 2},
        {"a latitude the grid takes as 0", [](RouteInput& in) { in.PtLat[2] = 85; }, 1, 1},
        {"all 100", [](RouteInput& in) { in.PtLat.fill(55); }, 100, 0},
    };
    for (const auto& c : cases) {
        AppState s = ThreePoints();
        c.change(s.RouteIn);
        // The stored PointCount is ignored: the list ends at a latitude of 0, at -90, or at 85. In
        // "all 100" every latitude, the station's included, becomes 55, so nothing matches the
        // calculation and no picture stays.
        const std::vector<std::string> report = RouteReportLines(s, kClock, "x");
        // The heads and ends of both tables, two lines per point and its picture
        // line in the first, one line per point in the second.
        ASSERT_EQ(report.size(), 21u + 4u + 3u * c.points + c.pictures) << c.name;
        // Index 20 is the column row of the first results table, whatever the points.
        EXPECT_EQ(report[20], kColumns) << c.name;
        EXPECT_EQ(report.back(), "</table>") << c.name;
        // The second table ends with the last point.
        if (c.points > 0) {
            // rfind at position 0 tests that the line starts with the last point's number.
            EXPECT_EQ(report[report.size() - 2].rfind("<tr><td>" + std::to_string(c.points) + "</td>", 0), 0u) << c.name;
        }
    }
}

TEST(RouteReport, APointWithoutItsOwnResultsShowsNoneAndNoPicture) {
    const std::string none = "<td>---</td><td>---</td><td>---</td><td>---</td><td>---</td></tr>";
    AppState s = ThreePoints();
    // Point 2 no longer matches its calculated place, so its row shows five "---" cells and its
    // picture row is dropped: 3 × 4 - 1 = 11 point lines.
    s.RouteIn.PtLat[2] = 56.5;  // moved since the calculation
    s.RouteIn.FixedName = "Другая";  // names do not count
    std::vector<std::string> lines = RouteReportLines(s, kClock, "x");
    ASSERT_EQ(lines.size(), 21u + 4u + 4u * 3 - 1);
    EXPECT_EQ(lines[21], "<tr><td>1</td><td>55.91</td><td>-3.21</td><td>11.5</td><td>-1.1</td><td>1.234</td>"
                         "<td>10</td><td>0.5</td></tr>");
    EXPECT_EQ(lines[24], "<tr><td>2</td><td>56.5</td><td>-3.22</td>" + none);
    EXPECT_EQ(lines[25], "<tr><td colspan=\"8\"></td></tr>");  // no picture of another point
    EXPECT_EQ(lines[26], "<tr><td>3</td><td>55.93</td><td>-3.23</td><td>13.5</td><td>-3.1</td><td>3.702</td>"
                         "<td>30</td><td>1.5</td></tr>");
    // Index 33 is point 2 in the second table: point 3's picture, the blank row and "</table>" at
    // 27 to 29 are followed by the second head, the columns and point 1.
    EXPECT_EQ(lines[33], lines[24]);

    // The route's inputs count for every point; a point beyond the calculation has none.
    const std::function<void(AppState&)> changes[] = {
        [](AppState& a) { a.RouteIn.PtLon[0] = -3.3; },
        [](AppState& a) { a.RouteIn.Mobile.AntHeight = 3; },
        [](AppState& a) { a.RouteIn.Season = 0; },
        [](AppState& a) { a.RouteIn.Polarization = "H"; },
        [](AppState& a) { a.RouteIn.Availability = 99; },
        [](AppState& a) { a.Calculated.RoutePointsDone = 0; },
    };
    for (std::size_t c = 0; c < std::size(changes); ++c) {
        AppState changed = ThreePoints();
        changes[c](changed);
        const std::vector<std::string> report = RouteReportLines(changed, kClock, "x");
        // With no point matching, each point has two lines in the first table and one in the
        // second: 21 + 4 + 6 + 3 = 34.
        ASSERT_EQ(report.size(), 21u + 4u + 2u * 3 + 3u) << c;
        EXPECT_NE(report[21].find(none), std::string::npos) << c;
    }
    AppState longer = ThreePoints();
    longer.RouteIn.PtLat[4] = 55.94;
    longer.RouteIn.PtLon[4] = -3.24;
    // Point 4 lies beyond RoutePointsDone; it follows three points of three lines each, at index
    // 30, and shows "---".
    EXPECT_NE(RouteReportLines(longer, kClock, "x")[30].find("<tr><td>4</td><td>55.94</td><td>-3.24</td>" + none),
              std::string::npos);
}

TEST(RouteReport, PicturesAreCopiedAndStalePicturesRemoved) {
    ScratchDir scratch;
    const fs::path source = scratch.path() / "tmp", target = scratch.path() / "отчет_files";
    fs::create_directories(source);
    std::ofstream(source / "1.bmp") << "first";
    std::ofstream(source / "2.bmp") << "second";
    std::ofstream(source / "3.bmp") << "third";
    // 9.bmp lies beyond the three calculated points and must not be copied.
    std::ofstream(source / "9.bmp") << "beyond the count";
    // Saved as the report menu saves it: the folder the pictures went to,
    // relative to the page, and the files in `to`.
    const auto copy = [&](const AppState& state, const fs::path& from, const fs::path& to) {
        StagedFiles files;
        const std::string folder = CopyRoutePictures(state, from, to, files);
        const std::string base = to.filename().string();
        // The page goes next to the folder and is named as the folder without its 6-byte "_files"
        // suffix.
        files.AddPage({to.parent_path() / base.substr(0, base.size() - 6)},
                      ReportFileText(RouteReportLines(state, kClock, folder)));
        files.Commit();
        std::map<std::string, std::string> pictures;
        std::error_code ignored;  // no folder at all
        // For a missing folder the error code is set and the loop sees nothing, so the map stays
        // empty.
        for (const auto& entry : fs::recursive_directory_iterator(to, fs::directory_options::none, ignored))
            if (entry.is_regular_file())
                pictures[fs::relative(entry.path(), scratch.path()).string()] = *ReadWholeFile(entry.path());
        return std::pair{folder, pictures};
    };

    const auto [folder, pictures] = copy(ThreePoints(), source, target);
    // The pictures go into a subfolder of the target, and the returned path includes it.
    EXPECT_TRUE(folder.starts_with("отчет_files/")) << folder;
    EXPECT_EQ(pictures, (std::map<std::string, std::string>{
                            {folder + "/1.bmp", "first"}, {folder + "/2.bmp", "second"}, {folder + "/3.bmp", "third"}}));
    EXPECT_EQ(ReadWholeFile(source / "1.bmp"), "first");  // the source stays

    // The picture of a point that has moved since shows another point.
    AppState moved = ThreePoints();
    moved.RouteIn.PtLon[3] = -3.5;
    const auto [movedFolder, movedPictures] = copy(moved, source, target);
    // A different set of matching points gives a new subfolder name; only its files are found, so
    // the earlier subfolder was removed.
    EXPECT_NE(movedFolder, folder);
    EXPECT_EQ(movedPictures, (std::map<std::string, std::string>{{movedFolder + "/1.bmp", "first"},
                                                                 {movedFolder + "/2.bmp", "second"}}));

    // Without any picture the folder goes.
    AppState none = ThreePoints();
    none.Calculated.RoutePointsDone = 0;
    copy(none, source, target);
    // With no picture to copy, the whole target folder is removed.
    EXPECT_FALSE(fs::exists(target));

    // A calculated point whose picture is gone: the report cannot show it and
    // says so, and nothing of it is written.
    const fs::path missing = scratch.path() / "none_files";
    try {
        // Reads pictures from a folder that does not exist.
        copy(ThreePoints(), scratch.path() / "empty", missing);
        ADD_FAILURE() << "copied";
    } catch (const FileError& e) {
        // The cause names the first picture, 1.bmp, and the system's reason.
        EXPECT_EQ(e.Cause(), "не удалось прочитать файл " + (scratch.path() / "empty" / "1.bmp").string() +
                                 " (нет такого файла или папки)");
    }
    // After the throw, no target folder is left.
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
