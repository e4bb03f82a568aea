#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppState.h"
#include "TestData.h"
#include "files/CoverageKml.h"
#include "files/WholeFile.h"

namespace {

using Segments = std::vector<std::pair<int, int>>;

CoveredColumn ColumnCovering(const std::vector<std::pair<int, int>>& runs) {
    CoveredColumn c{};
    for (const auto& [a, b] : runs)
        for (int y = a; y <= b; ++y) c[y] = 1;
    return c;
}

TEST(CoverageKml, EachColumnsRunsBecomeSegments) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> covered;
        Segments segments;
    } cases[] = {
        {"rows 100 to 199", {{100, 199}}, {{100, 200}}},
        {"rows 0 to 5", {{0, 5}}, {{1, 6}}},
        {"row 0 only", {{0, 0}}, {}},
        {"rows 590 to 600", {{590, 600}}, {{590, 600}}},
        {"row 600 only", {{600, 600}}, {}},
        {"two runs", {{10, 12}, {20, 30}}, {{10, 13}, {20, 31}}},
        {"the whole column", {{0, 600}}, {{1, 600}}},
        {"a lone cell in row 0 then a run", {{0, 0}, {5, 7}}, {{5, 8}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColumnSegments(ColumnCovering(c.covered)), c.segments);
    }
}

TEST(CoverageKml, LineWidthFollowsTheMapScale) {
    const std::pair<double, const char*> widths[] = {{0.5, "64"}, {1, "32"}, {2, "16"}, {4, "8"}, {8, "4"}, {0, "+Inf"}};
    for (const auto& [zoom, width] : widths) EXPECT_EQ(CoverageLineWidth(zoom), width) << zoom;
}

// A map whose cell (x, y) lies at 37 + x / 1000 east, 55 - y / 1000 north, nothing covered.
AppState SmallMap() {
    AppState s;
    MapGrids& g = s.MapGrid;
    g.Zoom = g.BuiltZoom = 1;
    for (int y = 0; y < MapGrids::Size; ++y) {
        g.RowLat[y] = 55 - y / 1000.0;
        for (int x = 0; x < MapGrids::Size; ++x) {
            g.CellLon[y][x] = 37 + x / 1000.0;
            g.Margin[x][y] = -1;
            g.LandCover[x][y] = LandClass::lcWater;
        }
    }
    RadioLinkInput& in = s.LinkIn;
    in.Name1 = "Ан & <Б>";
    in.Name2 = "\"В\" 'Г'";
    in.Lat1 = 54.8572;
    in.Lon1 = 37.03161;
    in.Lat2 = 55.1002;
    in.Lon2 = -0.5;
    return s;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    EXPECT_EQ(from, text.size()) << "the last line ends with a line end";
    return lines;
}

TEST(CoverageKml, DocumentLinesStationsAndSegments) {
    AppState s = SmallMap();
    for (int y = 100; y <= 199; ++y) s.MapGrid.Margin[3][y] = 5;
    const std::vector<std::string> lines = Lines(CoverageKmlText(s, CoverageKmlKind::Full));
    const std::vector<std::string> expected = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<kml>",
        "<Document>",
        "<Style id=\"LS0\">",
        "<LineStyle>",
        "<color>5533FFFF</color>",
        "<width>32</width>",
        "</LineStyle></Style>",
        "<Placemark><name>Ан &amp; &lt;Б&gt; (станция 1)</name><Point><coordinates>37.03161,54.8572</coordinates>"
        "</Point></Placemark>",
        "<Placemark><name>&quot;В&quot; &#39;Г&#39; (станция 2)</name><Point><coordinates>-0.5,55.1002</coordinates>"
        "</Point></Placemark>",
        "<Placemark><styleUrl>LS</styleUrl><LineString><coordinates>37.03161,54.8572,",
        "-0.5,55.1002</coordinates></LineString></Placemark>",
        "<Placemark><styleUrl>#LS0</styleUrl><LineString><coordinates>37.003,54.9,",
        "37.003,54.8</coordinates></LineString></Placemark>",
        "</Document>",
        "</kml>",
    };
    EXPECT_EQ(lines, expected);
}

TEST(CoverageKml, LineWidthIsThatOfTheMapAsBuilt) {
    AppState s = SmallMap();
    s.MapGrid.Zoom = 0.5;  // another size chosen since the build
    EXPECT_NE(CoverageKmlText(s, CoverageKmlKind::Full).find("<width>32</width>"), std::string::npos);
}

// The number of segments in a document.
int SegmentCount(const std::string& text) {
    int count = 0;
    for (std::size_t at = 0; (at = text.find("#LS0</styleUrl>", at)) != std::string::npos; ++at) ++count;
    return count;
}

TEST(CoverageKml, WaterAndForestAreLeftOutOnlyWithoutThem) {
    AppState s = SmallMap();
    MapGrids& g = s.MapGrid;
    const std::pair<int, LandClass> cells[] = {{10, LandClass::lcForestSteppe}, {20, LandClass(8)}, {30, LandClass::lcNoData}};
    for (const auto& [x, cls] : cells) {
        g.Margin[x][100] = 0;
        g.LandCover[x][100] = cls;
    }
    g.Margin[40][100] = NAN;
    g.LandCover[40][100] = LandClass(8);
    const std::string full = CoverageKmlText(s, CoverageKmlKind::Full);
    const std::string land = CoverageKmlText(s, CoverageKmlKind::WithoutWaterAndForest);
    EXPECT_EQ(SegmentCount(full), 3);
    EXPECT_EQ(SegmentCount(land), 2);
    EXPECT_EQ(full.find("37.04,"), std::string::npos);  // NaN is not covered
    EXPECT_EQ(land.find("37.01,"), std::string::npos);  // class 7
    EXPECT_NE(land.find("37.02,54.9,\n37.02,54.899</coordinates>"), std::string::npos);
}

TEST(CoverageKml, DefaultNames) {
    AppState s;
    s.LinkIn.Name1 = "Пункт/1";
    const ClockReading clock{2024, 3, 5, 9, 7, 5};
    EXPECT_EQ(CoverageKmlName(s, CoverageKmlKind::Full, clock), "Полное покрытие-Пункт_1_2024-3-5_9-7-5.kml");
    EXPECT_EQ(CoverageKmlName(s, CoverageKmlKind::WithoutWaterAndForest, clock),
              "ПокрытиеБезВодыЛеса-Пункт_1_2024-3-5_9-7-5.kml");
}

// Standard output of a command run by the shell, and its exit status.
std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {out, -1};
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    return {out, pclose(pipe)};
}

TEST(CoverageKml, MapProgramsReadTheFile) {
    AppState s = SmallMap();
    MapGrids& g = s.MapGrid;
    for (int x = 0; x < MapGrids::Size; x += 50)
        for (int y = 0; y < MapGrids::Size; ++y) g.Margin[x][y] = (y / 7) % 2 == 0 ? 3 : -3;
    const std::string text = CoverageKmlText(s, CoverageKmlKind::Full);
    const ScratchDir dir;
    const std::string file = (dir.path() / "покрытие.kml").string();
    WriteWholeFile(file, text);

    const auto [xmlOut, xmlStatus] = RunCommand("xmllint --noout '" + file + "'");
    EXPECT_EQ(xmlStatus, 0) << xmlOut;
    const std::string features = "Feature Count: " + std::to_string(3 + SegmentCount(text));
    for (const char* driver : {"--config GDAL_SKIP LIBKML", ""}) {
        const auto [gdalOut, gdalStatus] = RunCommand(std::string("ogrinfo ") + driver + " -ro -al -so '" + file + "'");
        EXPECT_EQ(gdalStatus, 0) << gdalOut;
        EXPECT_NE(gdalOut.find(features), std::string::npos) << features << "\n" << gdalOut;
        EXPECT_EQ(gdalOut.find("ERROR"), std::string::npos) << gdalOut;
    }
}

}  // namespace
