// Time of every file reader over constructed worst cases, at sizes doubling up
// to the reader's limit: the route KML import (a name of empty CDATA sections,
// of "&" without ";" or of "</name" pieces before one or 33 lines of several
// pairs, in the first 1,000,000 bytes; comments and tracks up to the end of its
// 10,000,000-byte buffer; KMZ archives of that size holding empty .kml entries,
// or .kml entries of deflated blanks as long as the part of a file the reader
// looks at, none with coordinates), the four input-data files (line ends before the last
// number, a long text line, a long bad last number; 1 MB at most), the ITU-R
// maps and the climate-zone map (read whole, with no limit: up to 8 MB here),
// the tile archives (their sizes are fixed), and what a save reads of the
// disk: the report page it replaces (distinct links of a save's shapes, all
// linked by the new page too, or none) and the mark of an ended save (distinct
// names of its folder), up to 4 MB. A reader that is linear in what
// it reads shows about the same time per byte at every size. A case stops
// growing once one read takes more than 5 s.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "AppState.h"
#include "BenchFigures.h"
#include "TestData.h"
#include "TileArchives.h"
#include "files/DataFileBytes.h"
#include "files/GroundAirDataFile.h"
#include "files/RadioLinkDataFile.h"
#include "files/RouteDataFile.h"
#include "files/OwnNames.h"
#include "files/RouteKml.h"
#include "files/StagingFolder.h"
#include "files/TropoDataFile.h"
#include "files/TypicalInputs.h"
#include "files/WholeFile.h"
#include "geodata/Tiles.h"
#include "models/ItuGridFile.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGiveUpMs = 5000;

std::string Repeat(std::string_view piece, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + piece.size());
    while (out.size() < bytes) out += piece;
    return out;
}

// Best of three reads in ms; a read that throws counts as done (a refusal is read too).
double BestMs(const std::function<void()>& read) {
    double best = 1e300;
    for (int run = 0; run < 3 && (run == 0 || best <= kGiveUpMs); ++run) {
        best = std::min(best, Milliseconds([&] {
                            try {
                                read();
                            } catch (const std::exception&) {
                            }
                        }));
    }
    return best;
}

void Row(const char* reader, const char* kind, std::size_t bytes, double ms) {
    std::printf("%-14s %-40s %10zu B %10.2f ms %8.1f ns/B\n", reader, kind, bytes, ms, ms * 1e6 / bytes);
}

// One case at sizes from `smallest`, doubling while `largest` is not passed
// (and `largest` itself): `make(size)` builds the input, `read` reads it.
void Grow(const char* reader, const char* kind, std::size_t smallest, std::size_t largest,
          const std::function<std::string(std::size_t)>& make, const std::function<void(const std::string&)>& read) {
    for (std::size_t size = smallest;; size = std::min(size * 2, largest)) {
        const std::string input = make(size);
        const double ms = BestMs([&] { read(input); });
        Row(reader, kind, input.size(), ms);
        if (ms > kGiveUpMs) {
            std::printf("%-14s %-40s stopped: slower than %.0f s\n", reader, kind, kGiveUpMs / 1000);
            return;
        }
        if (size == largest) return;
    }
}

// ---- Route KML import: occurrences start in the first 1,000,000 bytes.

constexpr std::string_view kPairs = "<coordinates>37.61,55.75 37.62,55.76 37.63,55.77</coordinates>";

// A placemark whose name is `size` bytes of `piece`, closed before its `lines`
// lines or after them.
std::string KmlNameOf(std::string_view piece, std::size_t size, int lines, bool closedBefore) {
    std::string text = "<kml><Placemark><name>" + Repeat(piece, size) + (closedBefore ? "</name>" : "");
    for (int k = 0; k < lines; ++k) text += "<LineString>" + std::string(kPairs) + "</LineString>";
    return text + (closedBefore ? "" : "</name>") + "</Placemark></kml>";
}

void KmlCases() {
    const auto read = [](const std::string& text) { (void)ReadRouteKml(text); };
    // Room for 33 lines before the last start.
    const std::size_t first = kRouteKmlLastStart / 8 - 4000, last = kRouteKmlLastStart - 4000;
    const struct {
        const char* kind;
        std::string_view piece;
        int lines;
        bool closedBefore;
    } names[] = {
        {"name of empty CDATA sections, 1 line", "<![CDATA[]]>", 1, false},
        {"name of empty CDATA sections, 33 lines", "<![CDATA[]]>", 33, false},
        {"closed name of CDATA sections, 33 lines", "<![CDATA[]]>", 33, true},
        {"closed name of \"&\" without \";\", 33 lines", "&", 33, true},
        {"name of \"</name\" pieces, 33 lines", "</name", 33, false},
    };
    for (const auto& name : names)
        Grow("route KML", name.kind, first, last,
             [&](std::size_t n) { return KmlNameOf(name.piece, n, name.lines, name.closedBefore); }, read);
    Grow("route KML", "comments and tracks to the buffer's end", kRouteKmlBuffer / 8, kRouteKmlBuffer,
         [](std::size_t n) { return std::string(kPairs) + Repeat("<!--<coordinates>--><gx:Track>", n - kPairs.size()); },
         read);
}

// KMZ archives of up to the buffer's size whose .kml entries, all `entry`, hold
// no coordinates: every entry is looked at.
void KmzCases(const fs::path& folder) {
    const fs::path archive = folder / "route.kmz";
    // The archive last made is the one read.
    const auto read = [&](const std::string&) { (void)ReadRouteKmlFile(archive); };
    const auto kmzOf = [&](const std::string& entry, std::size_t entries) {
        std::vector<ZipItem> items;
        for (std::size_t k = 0; k < entries; ++k) {
            const std::string number = std::to_string(k);
            items.push_back({std::string(7 - number.size(), '0') + number + ".kml", entry});  // names of one length
        }
        WriteZip(archive, items, true);
        return ReadWholeFile(archive).value_or("");
    };
    const std::string blanks(kRouteKmlLastStart + std::string_view("<coordinates>").size(), ' ');
    for (const std::string& entry : {std::string(), blanks}) {
        // The bytes each entry adds to an archive, and those of the archive's end.
        const std::size_t one = kmzOf(entry, 1).size(), step = kmzOf(entry, 2).size() - one, none = one - step;
        Grow("route KML", entry.empty() ? "KMZ of empty .kml entries" : "KMZ of .kml entries of deflated blanks",
             kRouteKmlBuffer / 8, kRouteKmlBuffer, [&](std::size_t n) { return kmzOf(entry, (n - none) / step); }, read);
    }
}

// ---- Input-data files: at most kMaxDataFileBytes bytes.

struct DataFile {
    const char* name;
    std::string text;  // as the program writes it
    std::function<void(const std::string&)> read;
};

std::vector<DataFile> DataFiles() {
    AppState s;
    ApplyLinkPreset(s, LinkPreset::Metre);
    ApplyTropoPreset(s, TropoPreset::Uhf);
    ApplyAircraftPreset(s.AirIn);
    ApplyRoutePreset(s.RouteIn);
    // Every point of the route, so that the reader reads the file to its last line.
    s.RouteIn.PtLat.fill(55.75);
    s.RouteIn.PtLon.fill(37.62);
    return {
        {"radio link", RadioLinkFileText(s), [](const std::string& t) { (void)ParseRadioLinkFile(t, {}); }},
        {"troposcatter", TropoFileText(s.TropoIn), [](const std::string& t) { (void)ParseTropoFile(t, {}); }},
        {"aircraft", GroundAirFileText(s.AirIn), [](const std::string& t) { (void)ParseGroundAirFile(t, {}); }},
        {"route", RouteFileText(s.RouteIn), [](const std::string& t) { (void)ParseRouteFile(t, {}); }},
    };
}

// Where the file's last number starts.
std::size_t LastNumberStart(const std::string& text) {
    return text.find_last_of(" \n", text.find_last_of('E')) + 1;
}

void DataFileCases() {
    const std::size_t first = kMaxDataFileBytes / 8, last = kMaxDataFileBytes;
    for (const DataFile& file : DataFiles()) {
        const std::size_t number = LastNumberStart(file.text);
        const std::size_t room = last - file.text.size();
        Grow(file.name, "line ends before the last number", first, room,
             [&](std::size_t n) { return file.text.substr(0, number) + std::string(n, '\n') + file.text.substr(number); },
             file.read);
        const std::size_t text = file.text.find("\nV\n") + 1;  // the polarisation line
        Grow(file.name, "long text line", first, room,
             [&](std::size_t n) { return file.text.substr(0, text) + std::string(n, 'V') + file.text.substr(text + 1); },
             file.read);
        Grow(file.name, "long bad last number (refused)", first, room,
             [&](std::size_t n) { return file.text.substr(0, number) + std::string(n, '7') + "x"; }, file.read);
    }
}

// ---- ITU-R maps and the climate-zone map: the whole file is read.

void MapCases(const fs::path& folder) {
    const fs::path file = folder / "map.txt";
    const auto write = [&](const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
        return text;
    };
    // The 1.5-degree grid of the refractivity maps.
    constexpr int rows = 121, cols = 241;
    const auto grid = [&](std::size_t bytes, std::string_view value, std::string_view last) {
        const std::string separator((bytes / (rows * cols)) + 1, ' ');
        std::string text;
        for (int k = 0; k + 1 < rows * cols; ++k) (text += value) += separator;
        return write(text + std::string(last));
    };
    const std::size_t first = 1 << 20, largest = 8 << 20;
    const auto readGrid = [&](const std::string&) { (void)ReadItuGrid(file, rows, cols); };
    Grow("ITU-R map", "values between long blank runs", first, largest,
         [&](std::size_t n) { return grid(n, "1.2345678901234567", "1"); }, readGrid);
    Grow("ITU-R map", "long last value", first, largest,
         [&](std::size_t n) { return grid(0, "1.25", "1." + std::string(n, '3')); }, readGrid);
    Grow("ITU-R map", "long bad last value (refused)", first, largest,
         [&](std::size_t n) { return grid(0, "1.25", std::string(n, '3') + "x"); }, readGrid);
    const auto readIntegers = [&](const std::string&) { (void)ReadMapIntegers(file); };
    Grow("climate map", "zones with long leading zeros", first, largest,
         [&](std::size_t n) { return write(Repeat(std::string(n / 259200, '0') + "7 ", n)); }, readIntegers);
    Grow("climate map", "long bad value (refused)", first, largest,
         [&](std::size_t n) { return write("1 2 " + std::string(n, '3') + "x"); }, readIntegers);
}

// ---- Tiles: an HGT tile of voids, land-cover tiles of each size and one too large.

void TileCases(const fs::path& folder) {
    const fs::path archive = folder / "tile.zip";
    std::string hgt(2ULL * 1201 * 1201, '\x80');
    for (std::size_t k = 1; k < hgt.size(); k += 2) hgt[k] = 0;  // -32768, a void
    WriteZip(archive, {{"N00E000.hgt", hgt}}, true);
    Row("tiles", "HGT tile of voids", hgt.size(), BestMs([&] { (void)ReadHgtTile(archive, "N00E000.hgt"); }));
    for (const int side : {121, 361, 1201, 3601, 3602}) {
        const std::string lcv(static_cast<std::size_t>(side) * side, '\x07');
        WriteZip(archive, {{"N00E000.lcv", lcv}}, true);
        const std::string kind = "land-cover tile " + std::to_string(side) + (side == 3602 ? " (refused)" : "");
        Row("tiles", kind.c_str(), lcv.size(), BestMs([&] { (void)ReadLcvTile(archive, "N00E000.lcv"); }));
    }
}

// ---- Saves: the page a report replaces and the mark an ended save left.

constexpr std::size_t kSaveBytes = 4 * 1024 * 1024;

// A route report page of `bytes` of distinct picture links in one save's folder, which is there.
std::string PageOfLinks(std::size_t bytes) {
    std::string page;
    for (std::size_t k = 0; page.size() < bytes; ++k) page += "<img src=\"rep_files/AbCdEf/" + std::to_string(k) + ".bmp\" alt=\"\">\n";
    return page;
}

void SaveCases(const fs::path& folder) {
    fs::create_directories(folder / "rep_files" / "AbCdEf");
    for (const bool kept : {false, true}) {
        Grow("report save", kept ? "replaced page, all links kept" : "replaced page, no link kept", kSaveBytes / 8,
             kSaveBytes, PageOfLinks, [&](const std::string& page) {
                 const std::vector<std::string> links = kept ? PageLinks(page) : std::vector<std::string>{};
                 (void)TakenOverEntries(folder, "rep", page, links);
             });
    }
    // The mark's first line, as a save writes it.
    StagingFolder staging;
    if (staging.Make(folder) != 0) return;
    const std::string first = ReadWholeFile(folder / staging.Name() / "lock").value_or("");
    const std::string name = staging.Name();
    staging.Remove();
    // At most as large as a mark is read.
    Grow("report save", "mark of an ended save", kSaveBytes / 8, kSaveBytes - 64,
         [&](std::size_t bytes) {
             std::string mark = first;
             for (std::size_t k = 0; mark.size() < bytes; ++k) mark += name + "/" + std::to_string(k) + "\n";
             return mark;
         },
         [&](const std::string& mark) {
             fs::create_directories(folder / name);
             std::ofstream(folder / name / "lock", std::ios::binary) << mark;
             RemoveEndedSaves(folder);
         });
}

}  // namespace

int main() {
    KmlCases();
    DataFileCases();
    const ScratchDir folder;
    KmzCases(folder.path());
    MapCases(folder.path());
    TileCases(folder.path());
    SaveCases(folder.path());
}
