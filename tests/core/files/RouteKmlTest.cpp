/*
 * Checks how KML text becomes route points: ReadRouteKml scans bytes for plain <coordinates>
 * elements and returns RouteKmlPoints with one latitude and longitude per element, the lines it
 * met and flags for placemarks and bytes left unread. RouteKmlCutNotice turns those flags and
 * lines into one message, and TakeRouteKml writes the points into a RouteInput. Refusals arrive as
 * std::invalid_argument, and the tests search its text for fragments; ReadRouteKmlFile also
 * refuses KMZ archives and UTF-16 text, naming what to open instead. Some cases run ogr2ogr and
 * unzip, so those tools must be installed. Element starts are looked for up to kRouteKmlLastStart,
 * and bytes past kRouteKmlBuffer are not read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "TestData.h"
#include "../geodata/TileArchives.h"
#include "files/RouteKml.h"
#include "files/WholeFile.h"
#include "pages/route/RouteInput.h"

namespace {

std::string Placemark(const std::string& coordinates) {
    // The name is fixed; only the coordinates text varies between cases.
    return "<Placemark><name>x</name><Point><coordinates>" + coordinates + "</coordinates></Point></Placemark>\n";
}

std::string Kml(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n" +
           body + "</Document>\n</kml>\n";
}

// The message of a refused read; empty when the file was read.
std::string RefusalOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return {};
}

std::string Refusal(const std::string& bytes) {
    return RefusalOf([&] { ReadRouteKml(bytes); });
}

std::string FileRefusal(const std::filesystem::path& file) {
    return RefusalOf([&] { ReadRouteKmlFile(file); });
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<double> lat, lon;
};

// Each element gives only its first pair, longitude first, with altitude optional; blanks, tabs
// and line ends around the numbers and the comma are skipped.
TEST(RouteKml, PointsOfTheFirstPairAfterEachOccurrence) {
    // The element name is matched case-sensitively, so <Coordinates> is ignored, and a comment
    // left unclosed at the end hides what follows it. Latitudes 82 and -72 and longitudes -180 and
    // 179.5 are accepted; a later test refuses latitude 82.5 and longitude 180.
    const ReadCase cases[] = {
        {"three placemarks",
         Kml(Placemark("37.61,55.75,0") + Placemark("37.62,55.76,0") + Placemark("37.63,55.77,0")),
         {55.75, 55.76, 55.77},
         {37.61, 37.62, 37.63}},
        {"no altitude", Kml(Placemark("37.61,55.75")), {55.75}, {37.61}},
        {"line end and indentation around the numbers",
         Kml(Placemark("\n          37.61,\r\n\t 55.75\n        ")),
         {55.75},
         {37.61}},
        {"blanks before and after the comma", Kml(Placemark(" 37.61 , 55.75 ,0")), {55.75}, {37.61}},
        {"other spellings of the element are not recognised", Kml("<Coordinates>1,2</Coordinates>" + Placemark("-3.2,55.9")),
         {55.9}, {-3.2}},
        {"comments are skipped",
         Kml("<!-- " + Placemark("1,2") + " -->" + Placemark("-3.2,55.9") + "<!--<coordinates>3,4</coordinates>"),
         {55.9}, {-3.2}},
        {"the route page's bounds are taken", Kml(Placemark("-180,82") + Placemark("179.5,-72")), {82, -72}, {-180, 179.5}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteKmlPoints points = ReadRouteKml(c.bytes);
        EXPECT_EQ(points.Lat, c.lat);
        EXPECT_EQ(points.Lon, c.lon);
        // None of these cases reaches the placemark limit or the byte buffer, so no notice is
        // made.
        EXPECT_FALSE(points.MorePlacemarks);
        EXPECT_FALSE(points.FileCut);
        EXPECT_FALSE(RouteKmlCutNotice(points));
    }
}

// A placemark with its name and geometry.
std::string Named(const std::string& name, const std::string& geometry) {
    return "<Placemark>\n  <name>" + name + "</name>\n  " + geometry + "\n</Placemark>\n";
}

TEST(RouteKml, WhatMapProgramsWriteIsTakenAndWhatIsLeftIsTold) {
    // Track points are blank-separated inside gx:coord, not inside <coordinates>, so the reader
    // skips them and only counts the track.
    const std::string track =
        "<gx:Track>\n<when>2024-05-01T10:00:00Z</when><gx:coord>-3.1 55.8 0</gx:coord>\n"
        "<when>2024-05-01T10:05:00Z</when><gx:coord>-3.0 55.7 0</gx:coord>\n</gx:Track>";
    // A LineString gives its first point, and the notice names the line by «name» with its point
    // count; a line without a name is told by its number. Taken placemarks are counted with their
    // roles: the first is the stationary station, later ones are route points. Prefixed kml:
    // elements and tracks are counted but not read, and inside a comment they are not counted.
    // Names keep CDATA text as written and have character references decoded.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<double> lat, lon;
        std::vector<std::string> notice;  // parts of the one message; nothing when all was taken
    } cases[] = {
        {"a line string of 5 points, indented, lon,lat,alt",
         Kml(Named("Маршрут", "<LineString>\n    <coordinates>\n      -3.2,55.9,0\n      -3.1,55.8,0\n      -3,55.7,0\n"
                              "      -2.9,55.6,0\n      -2.8,55.5,0\n    </coordinates>\n  </LineString>")),
         {55.9}, {-3.2},
         {"Из файла KML взято меток: 1 (стационарная станция).", "Из линии «Маршрут» взята только первая точка из 5."}},
        {"a 2-D line string on one line",
         Kml("<Placemark><LineString><coordinates>-3.2,55.9 -3.1,55.8</coordinates></LineString></Placemark>" +
             Placemark("-3,55.7")),
         {55.9, 55.7}, {-3.2, -3},
         {"взято меток: 2 (стационарная станция и точки трассы 1 - 1).", "Из линии 1 взята только первая точка из 2."}},
        {"blanks beside the commas keep one tuple", Kml(Placemark(" 37.61 , 55.75 , 0 ")), {55.75}, {37.61}, {}},
        {"a point followed by a track",
         Kml(Named("Старт", "<Point><coordinates>-3.2,55.9</coordinates></Point>") + Named("Поездка", track)),
         {55.9}, {-3.2},
         {"взято меток: 1", "Треки gx:Track не прочитаны (1): читаются только точки элементов <coordinates>."}},
        {"prefixed elements beside plain ones",
         Kml("<kml:Placemark><kml:Point><kml:coordinates>3,4</kml:coordinates></kml:Point></kml:Placemark>" +
             Placemark("-3.2,55.9")),
         {55.9}, {-3.2},
         {"Элементы <kml:coordinates> не прочитаны (1)"}},
        {"a commented track and line are not told", Kml("<!--" + track + "-->" + Placemark("-3.2,55.9")), {55.9}, {-3.2}, {}},
        {"names in CDATA and with references are told as they read",
         Kml(Named("<![CDATA[Путь <1> & </name>]]>", "<LineString><coordinates>-3.2,55.9 -3.1,55.8</coordinates></LineString>") +
             Named("Tom &amp; &#1055;", "<LineString><coordinates>-3,55.7 -2.9,55.6</coordinates></LineString>")),
         {55.9, 55.7}, {-3.2, -3},
         {"Из линии «Путь <1> & </name>» взята только первая точка из 2.", "Из линии «Tom & П» взята"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteKmlPoints points = ReadRouteKml(c.bytes);
        EXPECT_EQ(points.Lat, c.lat);
        EXPECT_EQ(points.Lon, c.lon);
        const std::optional<std::string> notice = RouteKmlCutNotice(points);
        // Presence is checked on its own, so a notice on a fully taken file fails too.
        EXPECT_EQ(notice.has_value(), !c.notice.empty()) << notice.value_or("");
        for (const std::string& part : c.notice) EXPECT_NE(notice.value_or("").find(part), std::string::npos) << *notice;
    }
}

// Each line is told by its placemark's name as far as it stands before the line:
// a name (or a CDATA section in it) that closes only after a line gives that
// line no name and the next ones the whole name.
TEST(RouteKml, ALineIsNamedByWhatStandsBeforeIt) {
    const std::string line = "<LineString><coordinates>1,2 3,4</coordinates></LineString>";
    // In the last case, the second placemark's first line comes before its <name>, so it gets ""
    // and not "A"; the third line follows <name>B&amp;</name> and gets "B&".
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> names;  // of the lines in order
    } cases[] = {
        {"a name closed after the first line", "<Placemark><name>Путь" + line + "</name>" + line, {"", "Путь" + line}},
        {"a CDATA section closed after the first line", "<Placemark><name><![CDATA[a" + line + "]]></name>" + line,
         {"", "a" + line}},
        {"a CDATA section holding </name> over the first line",
         "<Placemark><name><![CDATA[</name>" + line + "]]>x</name>" + line, {"", "</name>" + line + "x"}},
        {"a placemark whose name follows its first line",
         "<Placemark><name>A</name>" + line + "<Placemark>" + line + "<name>B&amp;</name>" + line, {"A", "", "B&"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names;
        // Kml() wraps the fragments, which are not whole files by themselves.
        for (const RouteKmlLine& l : ReadRouteKml(Kml(c.bytes)).Lines) names.push_back(l.Name);
        EXPECT_EQ(names, c.names);
    }
}

TEST(RouteKml, FilesWithoutPlainCoordinatesSayWhatTheyAre) {
    // A KMZ archive as map programs write it: the KML as doc.kml, deflated.
    const ScratchDir dir;
    const std::filesystem::path file = dir.path() / "route.kml";
    // Written under a .kml name, so the archive must be recognised by its bytes, not by its
    // extension.
    WriteZip(file, {{"doc.kml", Kml(Placemark("-3.2,55.9"))}}, true);
    const std::string kmz = ReadWholeFile(file).value_or("");
    // Little-endian UTF-16 with its byte order mark: each byte is followed by a zero.
    std::string utf16 = "\xFF\xFE";
    for (char c : Kml(Placemark("-3.2,55.9"))) utf16 += std::string{c, '\0'};
    std::string utf16NoMark;
    // With no mark and the zero first, big-endian order is recognised as UTF-16 too.
    for (char c : Kml(Placemark("-3.2,55.9"))) utf16NoMark += std::string{'\0', c};
    const std::pair<std::string, std::string> cases[] = {
        {kmz, "Файл не прочитан: это архив KMZ, а не файл KML. Распакуйте его как архив ZIP и откройте файл doc.kml "
              "из него: в нем есть элементы <coordinates>. Маршрут не изменен."},
        {utf16, "Файл KML не прочитан: файл в кодировке UTF-16, сохраните его в UTF-8. Маршрут не изменен."},
        {utf16NoMark, "файл в кодировке UTF-16, сохраните его в UTF-8"},
        {"<kml:kml><kml:Placemark><kml:Point><kml:coordinates>-3.2,55.9</kml:coordinates></kml:Point></kml:Placemark>"
         "</kml:kml>",
         "нет ни одного элемента <coordinates>: теги записаны с префиксом kml: (<kml:coordinates>)"},
        {Kml("<Placemark><gx:Track><gx:coord>-3.1 55.8 0</gx:coord></gx:Track></Placemark>"),
         "нет ни одного элемента <coordinates>: маршрут записан треком gx:Track, точки которого не читаются"},
        {Kml("<!-- " + Placemark("1,2") + " -->"), "нет ни одного элемента <coordinates>. Маршрут не изменен."},
    };
    // Every case rewrites the same file and reads it through ReadRouteKmlFile.
    for (const auto& [bytes, message] : cases) {
        WriteWholeFile(file, bytes);
        const std::string refusal = FileRefusal(file);
        EXPECT_NE(refusal.find(message), std::string::npos) << refusal;
    }
}

TEST(RouteKml, LinesWrittenByGdalGiveTheirFirstPointAndSayHowManyWereLeft) {
    const ScratchDir dir;
    WriteWholeFile(dir.path() / "line.geojson",
                   "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{\"name\":"
                   "\"Маршрут\"},\"geometry\":{\"type\":\"LineString\",\"coordinates\":[[-3.2,55.9],[-3.1,55.8],"
                   "[-3,55.7],[-2.9,55.6],[-2.8,55.5]]}}]}");
    // Both GDAL KML writers must yield one first point and a notice naming the 5-point line;
    // status 0 needs ogr2ogr on the path.
    for (const char* driver : {"KML", "LIBKML"}) {
        SCOPED_TRACE(driver);
        const std::filesystem::path kml = dir.path() / (std::string(driver) + ".kml");
        const auto [out, status] = RunCommand(std::string("ogr2ogr -f ") + driver + " " + ShellQuoted(kml.string()) + " " +
                                              ShellQuoted((dir.path() / "line.geojson").string()));
        ASSERT_EQ(status, 0) << out;
        const RouteKmlPoints points = ReadRouteKml(ReadWholeFile(kml).value_or(""));
        EXPECT_EQ(points.Lat, std::vector<double>{55.9});
        EXPECT_EQ(points.Lon, std::vector<double>{-3.2});
        EXPECT_NE(RouteKmlCutNotice(points).value_or("").find("Из линии «Маршрут» взята только первая точка из 5."),
                  std::string::npos)
            << ReadWholeFile(kml).value_or("");
    }
}

TEST(RouteKml, KmzWrittenByLibkmlIsToldToOpenItsLayerAndItsDocNamesTheLinkedLayer) {
    const ScratchDir dir;
    WriteWholeFile(dir.path() / "points.geojson",
                   "{\"type\":\"FeatureCollection\",\"features\":["
                   "{\"type\":\"Feature\",\"properties\":{\"name\":\"База\"},"
                   "\"geometry\":{\"type\":\"Point\",\"coordinates\":[-3.2,55.95]}},"
                   "{\"type\":\"Feature\",\"properties\":{\"name\":\"Точка\"},"
                   "\"geometry\":{\"type\":\"Point\",\"coordinates\":[-3.1,55.9]}}]}");
    const std::filesystem::path kmz = dir.path() / "points.kmz", unpacked = dir.path() / "unpacked";
    // The LIBKML driver writes a KMZ whose doc.kml links to layers/points.kml; unzip lays both
    // out, so each can be read alone.
    const auto [out, status] = RunCommand("ogr2ogr -f LIBKML " + ShellQuoted(kmz.string()) + " " +
                                          ShellQuoted((dir.path() / "points.geojson").string()) + " && unzip -q " +
                                          ShellQuoted(kmz.string()) + " -d " + ShellQuoted(unpacked.string()));
    ASSERT_EQ(status, 0) << out;

    // The archive refusal names the layer file, because that file holds <coordinates>.
    EXPECT_EQ(FileRefusal(kmz),
              "Файл не прочитан: это архив KMZ, а не файл KML. Распакуйте его как архив ZIP и откройте файл "
              "layers/points.kml из него: в нем есть элементы <coordinates>. Маршрут не изменен.");
    const std::string doc = ReadWholeFile(unpacked / "doc.kml").value_or("");
    EXPECT_EQ(Refusal(doc),
              "В файле KML нет ни одного элемента <coordinates>, он только ссылается на layers/points.kml: "
              "откройте этот файл. Маршрут не изменен.")
        << doc;
    const RouteKmlPoints points = ReadRouteKml(ReadWholeFile(unpacked / "layers/points.kml").value_or(""));
    EXPECT_EQ(points.Lat, (std::vector<double>{55.95, 55.9}));
    EXPECT_EQ(points.Lon, (std::vector<double>{-3.2, -3.1}));
}

TEST(RouteKml, AFileWithoutCoordinatesNamesTheLocalFileItsNetworkLinkNames) {
    const auto link = [](const std::string& inside) { return "<NetworkLink>" + inside + "</NetworkLink>\n"; };
    // The linked file comes from an <href> inside the <Link> or <Url> of a <NetworkLink>, with
    // blanks trimmed and references and CDATA decoded. A file: address is given as written, and an
    // http or https address in any letter case is passed over for the next link. An href outside a
    // link, in NetworkLinkControl, in a comment, left blank or left unclosed names nothing.
    const struct {
        const char* name;
        std::string body;
        std::string linked;  // empty: no file named
    } cases[] = {
        {"a link", link("<Link><href>layers/a.kml</href></Link>"), "layers/a.kml"},
        {"an Url, attributes and blanks", "<NetworkLink id=\"n\">\n<Url><href>\n  слой 1.kml \n</href></Url></NetworkLink>",
         "слой 1.kml"},
        {"references and CDATA decoded", link("<Link><href>a&amp;b<![CDATA[<c>]]>.kml</href></Link>"), "a&b<c>.kml"},
        {"a file address", link("<Link><href>file:///home/u/a.kml</href></Link>"), "file:///home/u/a.kml"},
        {"a network address is no local file", link("<Link><href>https://example.org/a.kml</href></Link>"), ""},
        {"the first local file after an address",
         link("<Link><href>HTTP://example.org/a.kml</href></Link>") + link("<Link><href>b.kml</href></Link>"), "b.kml"},
        {"an icon outside any link", "<Style><IconStyle><Icon><href>a.kml</href></Icon></IconStyle></Style>", ""},
        {"an icon after the link's end", link("<name>x</name>") + "<Icon><href>a.kml</href></Icon>", ""},
        {"a link control is no link", "<NetworkLinkControl><href>a.kml</href></NetworkLinkControl>", ""},
        {"a link in a comment", "<!-- " + link("<Link><href>a.kml</href></Link>") + " -->", ""},
        {"an empty name", link("<Link><href> </href></Link>"), ""},
        {"an unclosed name", "<NetworkLink><Link><href>a.kml", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built from the fixed start and end, with the link clause only when a file is named.
        EXPECT_EQ(Refusal(Kml(c.body)), "В файле KML нет ни одного элемента <coordinates>" +
                                            (c.linked.empty() ? "" : ", он только ссылается на " + c.linked + ": откройте этот файл") +
                                            ". Маршрут не изменен.");
    }
    // A file with coordinates is read as it is, whatever it links.
    EXPECT_EQ(ReadRouteKml(Kml(link("<Link><href>a.kml</href></Link>") + Placemark("-3.2,55.9"))).Lat,
              std::vector<double>{55.9});
}

TEST(RouteKml, KmzAdviceNamesTheFirstKmlInsideThatHoldsCoordinates) {
    const ScratchDir dir;
    const std::string coordinates = Kml(Placemark("-3.2,55.9")), none = Kml("<!-- " + Placemark("-3.2,55.9") + " -->");
    // A KML text whose coordinates start just after the part the reader looks at.
    const std::string late = std::string(kRouteKmlLastStart + 1, ' ') + Placemark("-3.2,55.9");
    // Blank text as long as kRouteKmlLastStart plus "<coordinates>", the most a match starting at
    // the last start needs.
    const std::string filler(kRouteKmlLastStart + std::string_view("<coordinates>").size(), ' ');
    // Count fillers with no coordinates, then last.kml holding them, so only the inflation limit
    // decides whether last.kml is reached.
    const auto fillers = [&](int count) {
        std::vector<ZipItem> items;
        for (int k = 0; k < count; ++k) items.push_back({"filler" + std::to_string(k) + ".kml", filler});
        items.push_back({"last.kml", coordinates});
        return items;
    };
    const std::string holding = " из него: в нем есть элементы <coordinates>";
    // Entries are searched in order for a .kml name in either letter case, so files/Маршрут.KML
    // counts and notes.txt does not, whether stored or deflated. When none holds coordinates, the
    // advice falls back to a top-level doc.kml, matched exactly (files/doc.kml and DOC.KML are
    // not), and otherwise to a general KML file. Nine fillers leave room for last.kml, while ten
    // use up the inflation the case name gives.
    const struct {
        const char* name;
        std::vector<ZipItem> items;
        bool deflate;
        std::string advice;  // what the user is told to open
    } cases[] = {
        {"the one after a doc that only links", {{"doc.kml", Kml("<NetworkLink/>")}, {"files/Маршрут.KML", coordinates}}, true,
         "files/Маршрут.KML" + holding},
        {"the first of two, stored", {{"a.kml", none}, {"b.kml", coordinates}, {"c.kml", coordinates}}, false, "b.kml" + holding},
        {"none holds any: the doc", {{"doc.kml", none}, {"late.kml", late}}, true, "doc.kml из него"},
        {"only a file that is no KML holds them", {{"doc.kml", none}, {"notes.txt", coordinates}}, true, "doc.kml из него"},
        {"none holds any and there is no doc", {{"files/doc.kml", none}, {"DOC.KML", none}}, true, "KML из него"},
        {"the last after 9 entries of what the reader looks at", fillers(9), true, "last.kml" + holding},
        {"not after 10 of them: 10,000,000 bytes are inflated at most", fillers(10), true, "KML из него"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewritten for each case; c.deflate chooses deflated or stored entries.
        WriteZip(dir.path() / "route.kmz", c.items, c.deflate);
        EXPECT_EQ(FileRefusal(dir.path() / "route.kmz"),
                  "Файл не прочитан: это архив KMZ, а не файл KML. Распакуйте его как архив ZIP и откройте файл " +
                      c.advice + ". Маршрут не изменен.");
    }
}

// Refusal for an archive whose directory cannot be read: no file is named in it.
const std::string kKmzUnreadable = "Файл не прочитан: это архив KMZ, а не файл KML, и заглянуть в архив не удалось: "
                                   "он поврежден или обрезан. Маршрут не изменен.";

TEST(RouteKml, KmzAdviceLooksIntoArchivesOfAnySizeAndNamesNoFileOfADamagedOne) {
    // A route with a photo after it, as map programs pack them: larger than the part of a file that is read.
    const ScratchDir dir;
    const std::filesystem::path kmz = dir.path() / "route.kmz";
    // The 12,000,000-byte photo pushes the archive past kRouteKmlBuffer + 1 bytes, so the
    // directory at its end lies beyond the part a KML read takes in.
    WriteZip(kmz, {{"route.kml", Kml(Placemark("-3.2,55.9"))}, {"photo.jpg", std::string(12'000'000, 'j')}});
    ASSERT_GT(std::filesystem::file_size(kmz), kRouteKmlBuffer + 1);
    EXPECT_EQ(FileRefusal(kmz), "Файл не прочитан: это архив KMZ, а не файл KML. Распакуйте его как архив ZIP и "
                                "откройте файл route.kml из него: в нем есть элементы <coordinates>. Маршрут не изменен.");

    const std::string whole = ReadWholeFile(kmz).value_or("");
    // Each damage leaves no usable ZIP directory: a cut at the buffer size, the
    // end-of-central-directory record (signature PK\x05\x06, at least 22 bytes) overwritten, or a
    // lone local header followed by a name.
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"cut off before its directory", whole.substr(0, kRouteKmlBuffer + 1)},
        {"its directory's end overwritten", whole.substr(0, whole.rfind("PK\x05\x06")) + std::string(22, 'x')},
        {"only the head of an entry", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10) + "doc.kml"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        WriteWholeFile(kmz, c.bytes);
        // Damage gives the general refusal and names no file.
        EXPECT_EQ(FileRefusal(kmz), kKmzUnreadable);
    }
}

TEST(RouteKml, TextsThatAreNoCoordinateRefuseTheFileNamingThePlacemark) {
    // Messages name the placemark by number and role and quote the bad text. A latitude that runs
    // to the end of the file is refused as cut off even though "55.7" has valid digits, and "nan"
    // is refused. 1 followed by 400 zeros with e-1 is 10^399, beyond a double, so its leading
    // digits are quoted.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> message;  // parts the message holds
    } cases[] = {
        {"no occurrence", Kml("<Placemark><name>a</name></Placemark>"), {"нет ни одного элемента <coordinates>"}},
        {"empty element",
         Kml(Placemark("37.61,55.75") + "<Placemark><Point><coordinates></coordinates></Point></Placemark>" +
             Placemark("37.62,55.76")),
         {"метка 2 (точка 1 трассы)", "долгота", "не является числом"}},
        {"not a number", Kml(Placemark("37.61,55.75") + Placemark("37.62,5a5")), {"метка 2", "широта \"5a5\""}},
        {"latitude out of range", Kml(Placemark("37.61,82.5")), {"метка 1 (стационарная станция)", "широта 82.5"}},
        {"longitude 180", Kml(Placemark("37.61,55.75") + Placemark("180,55")), {"метка 2", "долгота 180"}},
        {"not a finite number", Kml(Placemark("nan,55")), {"метка 1", "долгота \"nan\" не является числом"}},
        {"beyond a double with a negative exponent", Kml(Placemark("1" + std::string(400, '0') + "e-1,55")),
         {"метка 1", "долгота \"1000", "не является числом"}},
        {"cut off by the end of the file", "<coordinates>37.61", {"метка 1", "обрывается в конце файла"}},
        {"latitude cut off", "<coordinates>37.61,55.7", {"метка 1", "широта \"55.7\" обрывается"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = Refusal(c.bytes);
        ASSERT_FALSE(message.empty());
        for (const std::string& part : c.message) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST(RouteKml, LongBadTextIsQuotedShortWithoutBreakingACharacter) {
    std::string text = "<coordinates>xxx";
    // 500,000 two-byte characters put about a megabyte of bad text before the comma.
    for (int k = 0; k < 500'000; ++k) text += "я";
    const std::string message = Refusal(text + ",1");
    EXPECT_LT(message.size(), 300u);
    // The quote keeps the first characters plus an ellipsis and is cut on a character boundary.
    EXPECT_NE(message.find("\"xxxяяяяяяяяяяяяяяяяяя…\""), std::string::npos) << message;
}

TEST(RouteKml, CutOffsAreReportedWithThePointsTaken) {
    std::string many;
    // Placemark k has longitude 37.k; of 40, only 33 are taken: the stationary station and route
    // points 1 to 32.
    for (int k = 0; k < 40; ++k) many += Placemark("37." + std::to_string(k) + ",55");
    const RouteKmlPoints first33 = ReadRouteKml(Kml(many));
    ASSERT_EQ(first33.Lat.size(), 33u);
    // The 33rd taken is k = 32.
    EXPECT_EQ(first33.Lon[32], 37.32);
    EXPECT_TRUE(first33.MorePlacemarks);
    const std::string notice = RouteKmlCutNotice(first33).value_or("");
    EXPECT_NE(notice.find("33 (стационарная станция и точки трассы 1 - 32)"), std::string::npos) << notice;

    // An occurrence that starts after the scan window is not found, but told.
    std::string late = Placemark("37.61,55.75");
    // Padding makes the text kRouteKmlLastStart + 1 bytes long, so the next element starts one
    // byte past the last start looked at.
    late += std::string(kRouteKmlLastStart + 1 - late.size(), ' ');
    const RouteKmlPoints one = ReadRouteKml(late + "<coordinates>37.62,55.76</coordinates>");
    EXPECT_EQ(one.Lat, std::vector<double>{55.75});
    EXPECT_TRUE(one.MorePlacemarks);
    // With no earlier element, the refusal says coordinates appear only past the scan window.
    EXPECT_NE(Refusal(std::string(kRouteKmlLastStart + 1, ' ') + "<coordinates>37.62,55.76</coordinates>")
                  .find("только после 1 000 000-го байта"),
              std::string::npos);
    // The last start position still counts.
    EXPECT_FALSE(ReadRouteKml(std::string(kRouteKmlLastStart, ' ') + "<coordinates>1,2<").MorePlacemarks);

    // Bytes beyond the buffer are the sign of a larger file: they are not looked at.
    std::string large = Placemark("37.61,55.75");
    // The text becomes kRouteKmlBuffer + 1 bytes; the extra "<" sets FileCut but, lying past the
    // buffer, is not taken as another element start.
    large += std::string(kRouteKmlBuffer - large.size(), ' ') + "<";
    const RouteKmlPoints cut = ReadRouteKml(large);
    EXPECT_TRUE(cut.FileCut);
    EXPECT_FALSE(cut.MorePlacemarks);
    EXPECT_NE(RouteKmlCutNotice(cut).value_or("").find("больше 10 000 000 байт"), std::string::npos);
}

TEST(RouteKml, AnImportReplacesTheWholeRoute) {
    RouteInput in;
    in.PtLat.fill(1);
    in.PtLon.fill(2);
    in.PointCount = 50;
    // The first placemark fills index 0, the stationary station, and the next two fill route
    // points 1 and 2. PointCount counts route points only, and the old 50 and the 1s and 2s past
    // index 2 are cleared.
    TakeRouteKml(in, ReadRouteKml(Placemark("37.61,55.75") + Placemark("37.62,55.76") + Placemark("37.63,55.77")));
    EXPECT_EQ(in.PointCount, 2);  // the stationary station and route points 1 and 2
    EXPECT_EQ(in.PtLat[0], 55.75);
    EXPECT_EQ(in.PtLon[1], 37.62);
    EXPECT_EQ(in.PtLat[2], 55.77);
    for (int r = 3; r <= RouteInput::MaxPoints; ++r) {
        EXPECT_EQ(in.PtLat[r], 0) << r;
        EXPECT_EQ(in.PtLon[r], 0) << r;
    }
    // One placemark leaves only the station: PointCount becomes 0 and route point 1 is cleared.
    TakeRouteKml(in, ReadRouteKml(Placemark("37.61,55.75")));
    EXPECT_EQ(in.PointCount, 0);
    EXPECT_EQ(in.PtLat[1], 0);
}

}  // namespace
