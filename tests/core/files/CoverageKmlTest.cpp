/*
 * Tests the coverage KML export. It covers how covered cells in each map column become line
 * segments, the line width at each map scale and the exact document for a small map. It also
 * covers leaving out water and forest cells and the default file names. Last, xmllint, both GDAL
 * KML readers and fastkml must read a written file back as the expected stations, path and
 * segments. SmallMap and StripedMap build grids whose cell positions are known, and
 * ExpectedSegments derives from the same grid what each reader should report.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppState.h"
#include "TestData.h"
#include "files/CoverageKml.h"
#include "files/WholeFile.h"
#include "RunCommand.h"
#include "text/NumberText.h"

namespace {

using Segments = std::vector<std::pair<int, int>>;

// Marks rows a to b of each run, both inclusive; every other row stays 0 from value
// initialization.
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
    // As the cases show, a run a..b becomes the segment (a, b + 1). Row 0 never starts a segment,
    // so a run from 0 starts at 1. A run that reaches row 600 ends there, and a run of row 0 alone
    // or row 600 alone gives nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColumnSegments(ColumnCovering(c.covered)), c.segments);
    }
}

TEST(CoverageKml, LineWidthFollowsTheMapScale) {
    // The width is 32 divided by the zoom, so 0.5 gives 64 and 8 gives 4; zoom 0 gives "+Inf".
    const std::pair<double, const char*> widths[] = {{0.5, "64"}, {1, "32"}, {2, "16"}, {4, "8"}, {8, "4"}, {0, "+Inf"}};
    for (const auto& [zoom, width] : widths) EXPECT_EQ(CoverageLineWidth(zoom), width) << zoom;
}

// A map whose cell (x, y) lies at 37 + x / 1000 east, 55 - y / 1000 north, nothing covered.
AppState SmallMap() {
    AppState s;
    MapGrids& g = s.MapGrid;
    // Zoom and BuiltZoom are both 1, which gives the width 32 in the expected document.
    g.Zoom = g.BuiltZoom = 1;
    for (int y = 0; y < MapGrids::Size; ++y) {
        g.RowLat[y] = 55 - y / 1000.0;
        for (int x = 0; x < MapGrids::Size; ++x) {
            g.CellLon[y][x] = 37 + x / 1000.0;
            // A margin of -1 leaves every cell uncovered; ExpectedSegments counts a margin of 0 or
            // more as covered.
            g.Margin[x][y] = -1;
            g.LandCover[x][y] = LandClass::lcWater;
        }
    }
    RadioLinkInput& in = s.LinkIn;
    // The names hold XML special characters to check their escaping, and station 2 lies at a
    // negative longitude.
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
    // Splits at each newline; text after the last newline is not returned, and the check below
    // reports it.
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    EXPECT_EQ(from, text.size()) << "the last line ends with a line end";
    return lines;
}

TEST(CoverageKml, DocumentLinesStationsAndSegments) {
    AppState s = SmallMap();
    // Covers rows 100 to 199 of column 3, which gives one segment at longitude 37.003, from
    // latitude 55 - 0.1 = 54.9 to 55 - 0.2 = 54.8.
    for (int y = 100; y <= 199; ++y) s.MapGrid.Margin[3][y] = 5;
    const std::vector<std::string> lines = Lines(CoverageKmlText(s, CoverageKmlKind::Full));
    // Two styles, the stations with escaped names, the path between them, then the one coverage
    // segment. Pairs are written as lon,lat, and the second point of each line string starts a new
    // line.
    const std::vector<std::string> expected = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<kml xmlns=\"http://www.opengis.net/kml/2.2\">",
        "<Document>",
        "<Style id=\"LS0\">",
        "<LineStyle>",
        "<color>5533FFFF</color>",
        "<width>32</width>",
        "</LineStyle></Style>",
        "<Style id=\"LS\"><LineStyle><color>ffffffff</color><width>1</width></LineStyle></Style>",
        "<Placemark><name>Ан &amp; &lt;Б&gt; (станция 1)</name><Point><coordinates>37.03161,54.8572</coordinates>"
        "</Point></Placemark>",
        "<Placemark><name>&quot;В&quot; &#39;Г&#39; (станция 2)</name><Point><coordinates>-0.5,55.1002</coordinates>"
        "</Point></Placemark>",
        "<Placemark><styleUrl>#LS</styleUrl><LineString><coordinates>37.03161,54.8572",
        "-0.5,55.1002</coordinates></LineString></Placemark>",
        "<Placemark><styleUrl>#LS0</styleUrl><LineString><tessellate>1</tessellate><coordinates>37.003,54.9",
        "37.003,54.8</coordinates></LineString></Placemark>",
        "</Document>",
        "</kml>",
    };
    EXPECT_EQ(lines, expected);
}

TEST(CoverageKml, LineWidthIsThatOfTheMapAsBuilt) {
    AppState s = SmallMap();
    s.MapGrid.Zoom = 0.5;  // another size chosen since the build
    // The width still comes from BuiltZoom 1, which gives 32, and not from the later Zoom of 0.5,
    // which would give 64.
    EXPECT_NE(CoverageKmlText(s, CoverageKmlKind::Full).find("<width>32</width>"), std::string::npos);
}

// The number of segments in a document.
int SegmentCount(const std::string& text) {
    int count = 0;
    // Counts the references to the segment style, one per segment placemark.
    for (std::size_t at = 0; (at = text.find("#LS0</styleUrl>", at)) != std::string::npos; ++at) ++count;
    return count;
}

TEST(CoverageKml, WaterAndForestAreLeftOutOnlyWithoutThem) {
    AppState s = SmallMap();
    MapGrids& g = s.MapGrid;
    // Three single covered cells in row 100, each with margin 0: forest steppe, class 8 and no
    // data.
    const std::pair<int, LandClass> cells[] = {{10, LandClass::lcForestSteppe}, {20, LandClass(8)}, {30, LandClass::lcNoData}};
    for (const auto& [x, cls] : cells) {
        g.Margin[x][100] = 0;
        g.LandCover[x][100] = cls;
    }
    g.Margin[40][100] = NAN;
    g.LandCover[40][100] = LandClass(8);
    const std::string full = CoverageKmlText(s, CoverageKmlKind::Full);
    const std::string land = CoverageKmlText(s, CoverageKmlKind::WithoutWaterAndForest);
    // The full export keeps all three cells; the other kind drops column 10 and keeps columns 20
    // and 30.
    EXPECT_EQ(SegmentCount(full), 3);
    EXPECT_EQ(SegmentCount(land), 2);
    EXPECT_EQ(full.find("37.04,"), std::string::npos);  // NaN is not covered
    EXPECT_EQ(land.find("37.01,"), std::string::npos);  // class 7
    // A single covered cell still gives a segment, from row 100 at 54.9 to row 101 at 54.899.
    EXPECT_NE(land.find("37.02,54.9\n37.02,54.899</coordinates>"), std::string::npos);
}

TEST(CoverageKml, DefaultNames) {
    AppState s;
    s.LinkIn.Name1 = "Пункт/1";
    // The clock fields are written without leading zeros, and the slash in the station name
    // becomes an underscore.
    const ClockReading clock{2024, 3, 5, 9, 7, 5};
    EXPECT_EQ(CoverageKmlName(s, CoverageKmlKind::Full, clock), "Полное покрытие-Пункт_1_2024-3-5_9-7-5.kml");
    EXPECT_EQ(CoverageKmlName(s, CoverageKmlKind::WithoutWaterAndForest, clock),
              "ПокрытиеБезВодыЛеса-Пункт_1_2024-3-5_9-7-5.kml");
}

// What a map program reads from the file: one line per placemark, its kind and
// its positions, as "LINESTRING (37.003 54.9,37.003 54.8)".
// Every number is written as the program writes it ("37.0" becomes "37").
std::vector<std::string> Geometries(const std::string& listing, const std::string& kind) {
    std::vector<std::string> found;
    // Each occurrence of the kind, up to the next closing parenthesis, counts as one geometry.
    for (std::size_t at = listing.find(kind); at != std::string::npos; at = listing.find(kind, at + 1)) {
        const std::string text = listing.substr(at, listing.find(')', at) + 1 - at);
        std::string geometry;
        for (std::size_t i = 0; i < text.size();) {
            // Numbers are reparsed and written back by FormatGeneral, the same writer
            // ExpectedSegments uses, so both sides spell them alike.
            if (text[i] == '-' || (text[i] >= '0' && text[i] <= '9')) {
                char* end = nullptr;
                geometry += FormatGeneral(std::strtod(text.c_str() + i, &end));
                i = static_cast<std::size_t>(end - text.c_str());
            } else {
                geometry += text[i++];
            }
        }
        found.push_back(geometry);
    }
    return found;
}

// A map covered in stripes on every 50th column, stations with a control character in a name.
AppState StripedMap() {
    AppState s = SmallMap();
    MapGrids& g = s.MapGrid;
    // Every 50th column alternates 7 covered rows (y / 7 even, margin 3) with 7 uncovered ones,
    // which gives many short segments.
    for (int x = 0; x < MapGrids::Size; x += 50)
        for (int y = 0; y < MapGrids::Size; ++y) g.Margin[x][y] = (y / 7) % 2 == 0 ? 3 : -3;
    // Name2 holds a form feed, another control character and further bytes; the form feed must not
    // reach the document.
    s.LinkIn.Name2 = "В\x0cГ\x01\xEF\xBF\xBF";
    return s;
}

// Each segment as map programs give it: "lon lat,lon lat" of its two cells.
std::vector<std::string> ExpectedSegments(const AppState& s) {
    std::vector<std::string> segments;
    const MapGrids& g = s.MapGrid;
    CoveredColumn covered;
    for (int x = 0; x < MapGrids::Size; ++x) {
        // Applies the same coverage rule and ColumnSegments as the export. Note that Margin is
        // indexed by column, then row, while CellLon is indexed by row, then column.
        for (int y = 0; y < MapGrids::Size; ++y) covered[y] = g.Margin[x][y] >= 0;
        for (const auto& [a, b] : ColumnSegments(covered))
            segments.push_back(FormatGeneral(g.CellLon[a][x]) + " " + FormatGeneral(g.RowLat[a]) + "," +
                               FormatGeneral(g.CellLon[b][x]) + " " + FormatGeneral(g.RowLat[b]));
    }
    return segments;
}

TEST(CoverageKml, MapProgramsReadEverySegmentAsTwoPoints) {
    const AppState s = StripedMap();
    const std::string text = CoverageKmlText(s, CoverageKmlKind::Full);
    // The form feed in Name2 must not appear anywhere in the written text.
    EXPECT_EQ(text.find('\x0c'), std::string::npos);
    EXPECT_EQ(s.LinkIn.Name2, "В\x0cГ\x01\xEF\xBF\xBF");  // the page keeps the name as typed
    const ScratchDir dir;
    // The name has a space, a hash and Cyrillic letters, so it is shell-quoted for the commands
    // below.
    const std::string file = ShellQuoted((dir.path() / "покрытие #1.kml").string());
    WriteWholeFile(dir.path() / "покрытие #1.kml", text);
    const std::vector<std::string> segments = ExpectedSegments(s);
    // The striped grid must give well over 500 segments; fewer means it was not built as intended.
    ASSERT_GT(segments.size(), 500u);
    // Expected lines follow document order: the path between the stations first, then the segments
    // column by column.
    std::vector<std::string> lines = {"LINESTRING (37.03161 54.8572,-0.5 55.1002)"};
    for (const std::string& segment : segments) lines.push_back("LINESTRING (" + segment + ")");
    const std::vector<std::string> points = {"POINT (37.03161 54.8572)", "POINT (-0.5 55.1002)"};

    // With --noout, xmllint prints nothing and returns 0 for well-formed XML.
    const auto [xmlOut, xmlStatus] = RunCommand("xmllint --noout " + file);
    EXPECT_EQ(xmlStatus, 0) << xmlOut;
    EXPECT_EQ(xmlOut, "");

    // GDAL with its default reader, LIBKML, and with its older KML reader.
    for (const char* driver : {"", "--config GDAL_SKIP LIBKML "}) {
        SCOPED_TRACE(driver);
        // The -ro option opens the file read-only, and -al lists every layer with all of its
        // features.
        const auto [gdalOut, gdalStatus] = RunCommand(std::string("ogrinfo ") + driver + "-ro -al " + file);
        EXPECT_EQ(gdalStatus, 0) << gdalOut;
        // Neither errors nor warnings may appear; a failure prints only the first 2000 characters.
        EXPECT_EQ(gdalOut.find("ERROR"), std::string::npos) << gdalOut.substr(0, 2000);
        EXPECT_EQ(gdalOut.find("Warning"), std::string::npos) << gdalOut.substr(0, 2000);
        EXPECT_EQ(Geometries(gdalOut, "LINESTRING"), lines);
        EXPECT_EQ(Geometries(gdalOut, "POINT"), points);
    }

    // fastkml, as the Python programs read KML.
    const auto [pyOut, pyStatus] = RunCommand(
        "/usr/bin/python3 -W ignore -c '"
        "import sys\n"
        "from fastkml import kml\n"
        "k = kml.KML()\n"
        "k.from_string(open(sys.argv[1], \"rb\").read())\n"
        "def walk(f):\n"
        "    for x in f.features():\n"
        "        if hasattr(x, \"features\"): walk(x)\n"
        "        else: print(x.geometry.geom_type.upper(), \"(\" + \",\".join(\" \".join(\"%.15g\" % v for v in c) for c in x.geometry.coords) + \")\")\n"
        "walk(k)' " +
        file);
    // The script walks nested features and prints each geometry as "KIND (x y,x y)" with 15
    // significant digits, so Geometries reads it like the ogrinfo output.
    EXPECT_EQ(pyStatus, 0) << pyOut.substr(0, 2000);
    EXPECT_EQ(Geometries(pyOut, "LINESTRING"), lines);
    EXPECT_EQ(Geometries(pyOut, "POINT"), points);
}

}  // namespace
