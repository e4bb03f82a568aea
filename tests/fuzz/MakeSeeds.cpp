// Writes the seed inputs of every fuzz target into DIR/<target>/, made with the
// tests' own fixture writers and the program's own file writer.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "AppState.h"
#include "TileArchives.h"
#include "files/GroundAirDataFile.h"
#include "files/RadioLinkDataFile.h"
#include "files/RouteDataFile.h"
#include "files/TropoDataFile.h"
#include "geodata/TileName.h"
#include "models/ClimateZoneMap.h"
#include "models/SyntheticItuMap.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Binary mode keeps each '\n' as one byte, so a seed holds exactly the bytes given.
void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every archive names the tile at latitude 55, longitude -4, the one the tile target loads;
// land-cover values are kept to 0..15 by % 16.
void TileSeeds(const fs::path& dir) {
    const std::string name = TileName(55, -4);
    // Heights r / 40 - 5 give -5 on row 0 and 10 on row 600, except the first nine cells of row
    // 600, which hold -32768.
    const std::string hgt = HgtBytes([](int r, int c) { return r == 600 && c < 9 ? -32768 : r / 40 - 5; });
    const std::string lcv121 = LcvBytes(121, [](int r, int c) { return (r + c) % 16; });
    WriteZip(dir / "hgt.zip", {{name + ".hgt", hgt}}, true);
    WriteZip(dir / "lcv121.zip", {{name + ".lcv", lcv121}});
    WriteZip(dir / "lcv361.zip", {{name + ".lcv", LcvBytes(361, [](int r, int) { return r % 16; })}}, true);
    WriteZip(dir / "lcv1201.zip", {{name + ".lcv", LcvBytes(1201, [](int, int c) { return c % 16; })}}, true);
    WriteZip(dir / "both.zip", {{"readme.txt", "x"}, {name + ".lcv", lcv121}, {name + ".hgt", hgt}}, true);
}

void ItuGridSeeds(const fs::path& dir) {
    // The first byte picks the step of the target's grid: 90, 45, 30, 15 degrees.
    const double steps[] = {90, 45, 30, 15};
    // The map is read back and rewritten with k as its first byte, because the target picks its
    // grid shape by data[0] % 4 and reads only the rest as the map; k = 2 gives the 7 x 13 grid of
    // 30-degree steps.
    for (int k = 0; k < 4; ++k) {
        const fs::path file = dir / ("step" + std::to_string(static_cast<int>(steps[k])));
        // Fractional values: k = 0, i = 0, j = 0 gives -3 * 1.25e-3 - 0.1 = -0.10375.
        WriteItuMap(file, steps[k], [k](int i, int j) { return (i - 3) * 1.25e-3 * (k + 1) + j * 10.0 - 0.1; });
        Put(file, std::string(1, static_cast<char>(k)) + FileBytes(file));
    }
}

// A climate map of `rows` x `cols` values, one line a row.
void WriteClimateMap(const fs::path& file, int rows, int cols) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < rows; ++i) {
        // Values (i + j) % 10 separated by blanks, with a newline after the last column; rows 2,
        // cols 3 give "0 1 2\n1 2 3\n".
        for (int j = 0; j < cols; ++j) out << (i + j) % 10 << (j + 1 < cols ? ' ' : '\n');
    }
}

void ClimateSeeds(const fs::path& dir) {
    // Maps of the expected size, one a row and a column larger, and one cut to three rows; then
    // tokens that are not plain non-negative integers or lie beyond int's range, ending in a blank
    // with no newline.
    WriteClimateMap(dir / "cells", kClimateRows, kClimateCols);
    WriteClimateMap(dir / "nodes", kClimateRows + 1, kClimateCols + 1);
    WriteClimateMap(dir / "short", 3, kClimateCols);
    Put(dir / "odd-values", "-1 256 300 2.0 1e2 +7 -0 0x1f 2147483647 -2147483649 ");
}

void RadioLinkSeeds(const fs::path& dir) {
    AppState state;
    // A fresh state's file first, so the defaults reach the fuzzer too.
    Put(dir / "defaults.dat", RadioLinkFileText(state));
    RadioLinkInput& in = state.LinkIn;
    in.Lat1 = 54.8572;
    in.Lon1 = -37.03161;
    in.St1.Freq = 0.152;
    in.St2.TxGain = -9;
    in.Season = 3;
    in.Availability = 99.995;
    in.Polarization = "H";
    in.Name1 = "Тест1МВ";
    in.Name2 = "Station 2";
    // Every obstacle row filled: starts 0, 1.5, 3, ..., heights 0, -20, -40, ..., types cycling 1,
    // 2, 3.
    for (int k = 0; k < ObstacleTable::Rows; ++k) {
        state.Obstacles.ObsStart[k] = k * 1.5;
        state.Obstacles.ObsHeight[k] = -k * 20.0;
        state.Obstacles.ObsType[k] = 1 + k % 3;
    }
    const std::string text = RadioLinkFileText(state);
    Put(dir / "typical.dat", text);
    std::string crlf;
    // The same text with each newline turned into CR LF.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Put(dir / "crlf.dat", crlf);
    // Cut just past the second name: find gives where "Station 2" starts, and 10 covers its nine
    // characters plus the next one.
    Put(dir / "names-only.dat", text.substr(0, text.find("Station 2") + 10));
}

void TropoSeeds(const fs::path& dir) {
    TropoInput in;
    Put(dir / "defaults.dat", TropoFileText(in));
    in.Name1 = "Тропо 1";
    in.Name2 = "B";
    in.Lat1 = 55.75;
    in.Lon1 = -3.2;
    in.Lat2 = 57.1;
    in.Lon2 = 1.5;
    in.St1.Freq = 4.7;
    in.TxDiam1 = 2.4;
    in.RxDiam2 = 3.5;
    in.Availability = 99.9;
    in.Polarization = "H";
    Put(dir / "typical.dat", TropoFileText(in));
}

void GroundAirSeeds(const fs::path& dir) {
    GroundAirInput in;
    Put(dir / "defaults.dat", GroundAirFileText(in));
    in.GroundLat = 55.75;
    in.GroundLon = -3.2;
    in.Ground.Freq = 0.3;
    in.Air.TxGain = -3;
    in.Polarization = "V";
    in.Availability = 99.5;
    in.ReflMod = 0.7;
    in.ReflPhase = 0.5;
    in.Azimuth = 270;
    in.ClimbAngle = 3;
    in.FlightAlt = 10000;
    Put(dir / "typical.dat", GroundAirFileText(in));
}

void RouteSeeds(const fs::path& dir) {
    RouteInput in;
    Put(dir / "defaults.dat", RouteFileText(in));
    in.FixedName = "База";
    in.MobileName = "M";
    // Points 0..5, each 0.01 north and 0.02 west of the previous one.
    for (int k = 0; k <= 5; ++k) {
        in.PtLat[k] = 55.5 + k * 0.01;
        in.PtLon[k] = -3.0 - k * 0.02;
    }
    in.PointCount = 5;
    in.Fixed.Freq = 0.45;
    in.Polarization = "C";
    in.Availability = 99;
    Put(dir / "typical.dat", RouteFileText(in));
}

void RouteKmlSeeds(const fs::path& dir) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n";
    std::string placemarks;
    // Four placemarks with coordinates in KML's longitude,latitude,height order, spread over
    // lines; k = 2 gives "-3.2,55.7,0".
    for (int k = 0; k < 4; ++k)
        placemarks += "  <Placemark>\n    <name>Т" + std::to_string(k) + "</name>\n    <Point>\n      <coordinates>\n        -3." +
                      std::to_string(k) + ",55.7,0\n      </coordinates>\n    </Point>\n  </Placemark>\n";
    Put(dir / "points.kml", head + placemarks + "</Document>\n</kml>\n");
    Put(dir / "line.kml", head + "<Placemark><LineString><coordinates>37.61,55.75,0 37.7,55.8,0</coordinates></LineString></Placemark>\n</Document>\n</kml>\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " DIR\n";
        return 2;
    }
    const fs::path root = argv[1];
    struct Target { const char* name; void (*write)(const fs::path&); };
    const Target targets[] = {{"tile", TileSeeds}, {"itu_grid", ItuGridSeeds}, {"climate_map", ClimateSeeds},
                              {"radio_link_file", RadioLinkSeeds}, {"tropo_file", TropoSeeds},
                              {"ground_air_file", GroundAirSeeds}, {"route_file", RouteSeeds},
                              {"route_kml", RouteKmlSeeds}};
    // Each target's folder is made before its writer runs, because the writers open files with
    // plain streams, which do not create folders.
    for (const Target& t : targets) {
        fs::create_directories(root / t.name);
        t.write(root / t.name);
    }
    return 0;
}
