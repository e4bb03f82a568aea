#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The route from a KML file: the first longitude-latitude pair after each
// "<coordinates>" (exactly these bytes) is one point, the first the stationary
// station, the others route points 1, 2, and so on. The file is not parsed as
// XML; only comments "<!-- -->" are skipped. A pair ends at a "<", a "," or a
// blank or line end, which separate the tuples of a line.

// At most this many bytes of a file are looked at; the reader of the file passes
// one byte more when there is one, so that a longer file is known to be cut.
inline constexpr std::size_t kRouteKmlBuffer = 10'000'000;
// Occurrences are found only when they start at one of the positions 0 to this one.
inline constexpr std::size_t kRouteKmlLastStart = 1'000'000;
// Point 0 and route points 1 to 32.
inline constexpr int kRouteKmlMaxPoints = 33;

// A "<coordinates>" that holds more tuples than the one taken.
struct RouteKmlLine {
    std::string Name;   // the text of its placemark's <name> (XmlCharacterData), empty when it has none
    int Placemark = 0;  // the point it gave
    bool Line = false;  // a LineString
    int Tuples = 0;
};

struct RouteKmlPoints {
    std::vector<double> Lat, Lon;     // degrees; element 0 the stationary station
    std::vector<RouteKmlLine> Lines;  // placemarks of which only the first tuple was taken
    int Tracks = 0;                   // gx:Track geometries, which have no "<coordinates>"
    int PrefixedElements = 0;         // "<kml:coordinates>", not recognised
    bool MorePlacemarks = false;      // occurrences after the last one taken were left out
    bool FileCut = false;             // the file is larger than the buffer
};

// The points of a KML file's bytes. Blanks, tabs and line ends around each
// number are skipped. Throws std::invalid_argument, with a message naming the
// placemark, for a text that is not a number (also one cut off by the end of
// the file) or a coordinate outside the route page's ranges, for a UTF-16 file,
// and for a file without any "<coordinates>" (saying what it holds instead, or
// naming the local file its first "<NetworkLink>" to one links to).
RouteKmlPoints ReadRouteKml(std::string_view bytes);

// The points of the file's first kRouteKmlBuffer + 1 bytes, as ReadRouteKml
// reads them; nothing when the file cannot be read. Throws as ReadRouteKml does,
// and for a KMZ archive (a zip archive), which is looked into whatever its size:
// the message names the .kml in it to open once unpacked, the first that holds a
// "<coordinates>" the reader takes, else its doc.kml when it holds one, or says
// that the archive cannot be looked into.
std::optional<RouteKmlPoints> ReadRouteKmlFile(const std::filesystem::path& file);

// What the user is told, in one message, after an import that left something
// out (tuples after the first of a line, tracks, points after the 33rd, the
// rest of a large file); nothing when the whole file was taken.
std::optional<std::string> RouteKmlCutNotice(const RouteKmlPoints& points);

struct RouteInput;

// The whole route from the file's k points: points 0 to k - 1, the points after
// them cleared to 0, 0 as an empty grid row shows them, and PointCount := k - 1,
// the route points without the stationary station.
void TakeRouteKml(RouteInput& in, const RouteKmlPoints& points);
