#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AppState.h"
#include "FileCuts.h"
#include "files/DataFileBytes.h"
#include "files/RouteDataFile.h"

namespace {

// A stationary station and six route points west of 0 degrees.
RouteInput Sample() {
    // Only points 0 to 6 are set, so point 7 is (0, 0) and closes the list when read back; the
    // slash in MobileName is there for the proposed file name.
    RouteInput in;
    in.FixedName = "База";
    in.MobileName = "../Машина";
    in.Fixed = {0.45, 40, 30, 1, 1, 8, 8, -105};
    in.Mobile = {0.46, 37, 2, 0.5, 0.5, 2, -1, -100};
    in.Season = 1;
    in.Availability = 99;
    in.Polarization = "C";
    for (int i = 0; i <= 6; ++i) {
        in.PtLat[i] = 55.9 + 0.01 * i;
        in.PtLon[i] = -3.2 - 0.013 * i;
    }
    return in;
}

// Reads a cut text over an empty RouteInput and writes it back, the form ExpectCutsBeforeRefused
// takes.
std::string ReadBack(const std::string& cut) { return RouteFileText(ParseRouteFile(cut, RouteInput{})); }

// Offset just after line `line` (from 1).
std::size_t AfterLine(const std::string& text, int line) {
    std::size_t pos = 0;
    // Each step moves past the next newline, so the result is the first byte of line `line` + 1.
    for (int k = 0; k < line; ++k) pos = text.find('\n', pos) + 1;
    return pos;
}

}  // namespace

TEST(RouteDataFile, AllPointLinesWritten) {
    const std::string text = RouteFileText(Sample());
    // 14 heading lines plus 101 point lines; the last is point 100, all zeros since Sample sets
    // only points 0 to 6.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 115);
    EXPECT_EQ(text.substr(AfterLine(text, 9), AfterLine(text, 15) - AfterLine(text, 9)),
              "1\n"
              " 9.9000000000000000E+001\n"
              "C\n"
              "База\n"
              "../Машина\n"
              " 5.5899999999999999E+001 -3.2000000000000002E+000\n");
    EXPECT_EQ(text.substr(AfterLine(text, 114)), " 0.0000000000000000E+000 0.0000000000000000E+000\n");
}

TEST(RouteDataFile, SaveOpenSaveGivesTheSameBytes) {
    RouteInput base;
    base.PointCount = 42;  // not in the file
    base.PtLat.fill(1);    // every point is replaced
    // Points are cleared before reading: PtLat[7] and PtLat[100] come back 0, not the base's 1,
    // while PointCount, absent from the file, keeps 42.
    const RouteInput read = ParseRouteFile(RouteFileText(Sample()), base);
    EXPECT_EQ(RouteFileText(read), RouteFileText(Sample()));
    EXPECT_EQ(read.PointCount, 42);
    EXPECT_EQ(read.PtLon[6], Sample().PtLon[6]);
    EXPECT_EQ(read.PtLat[7], 0);
    EXPECT_EQ(read.PtLat[100], 0);
}

TEST(RouteDataFile, PointListStops) {
    const struct {
        const char* what;
        int at;         // the point given the latitude
        double lat;
        int lastRead;   // the last point read
    } cases[] = {
        {"equator ends the list", 3, 0, 3},
        {"south pole is stored and ends the list", 3, -90, 3},
        {"below the south pole too", 2, -91, 2},
        {"stationary station on the equator", 0, 0, 0},
        {"just above the pole goes on", 3, -89.999, 7},
    };
    for (const auto& c : cases) {
        RouteInput saved = Sample();
        // The point that closes the list is kept with its longitude: in the first case point 3
        // reads back as (0, -3.239).
        saved.PtLat[c.at] = c.lat;
        std::string text = RouteFileText(saved);
        for (int i = c.lastRead + 1; i <= RouteInput::MaxPoints; ++i) {
            // Lines after the list are never read: spoil them.
            const std::size_t line = AfterLine(text, 15 + i - 1);
            // Overwrites the first byte of point i's line, a blank or a minus.
            text.replace(line, 1, "x");
        }
        const RouteInput read = ParseRouteFile(text, RouteInput{});
        for (int i = 0; i <= RouteInput::MaxPoints; ++i) {
            EXPECT_EQ(read.PtLat[i], i <= c.lastRead ? saved.PtLat[i] : 0) << c.what << ", point " << i;
            EXPECT_EQ(read.PtLon[i], i <= c.lastRead ? saved.PtLon[i] : 0) << c.what << ", point " << i;
        }
    }
}

TEST(RouteDataFile, HundredRoutePointsAreAllRead) {
    RouteInput full = Sample();
    for (int i = 0; i <= RouteInput::MaxPoints; ++i) {
        full.PtLat[i] = 10 + 0.1 * i;
        full.PtLon[i] = -0.5 * i;
    }
    const std::string text = RouteFileText(full);
    // Every latitude from 10 to 20 is non-zero, so reading runs to point 100 and stops; a trailing
    // "x" and a missing final newline are both accepted.
    EXPECT_EQ(RouteFileText(ParseRouteFile(text + "x", RouteInput{})), text);  // nothing read after point 100
    EXPECT_EQ(RouteFileText(ParseRouteFile(text.substr(0, AfterLine(text, 115) - 1), RouteInput{})), text);
}

TEST(RouteDataFile, FileEndingBeforeTheListEndsIsRefused) {
    const std::string text = RouteFileText(Sample());
    // Ends after point 2, before any point closes the list.
    EXPECT_THROW(ParseRouteFile(text.substr(0, AfterLine(text, 17)), RouteInput{}), DataFileError);
    // The offset given is the newline ending point 7's line.
    ExpectCutsBeforeRefused(text, AfterLine(text, 15 + 7) - 1, ReadBack);  // point 7 (0, 0) ends the list
}

TEST(RouteDataFile, FailedReadKeepsTheRoute) {
    AppState state;
    state.RouteIn = Sample();
    std::string text = RouteFileText(Sample());
    // Spoils the first byte of point 3's line; after the throw RouteIn still writes the same text
    // as Sample.
    text.replace(AfterLine(text, 17), 1, "?");
    EXPECT_THROW(ReadRouteFile(state, text), DataFileError);
    EXPECT_EQ(RouteFileText(state.RouteIn), RouteFileText(Sample()));
}

TEST(RouteDataFile, ProposedNameStaysInItsFolder) {
    // The slash in the mobile name becomes "_", and the clock parts are written without zero
    // padding.
    EXPECT_EQ(RouteFileName(Sample(), {2024, 1, 5, 9, 3, 7}), "КаналыТрассы-База-.._Машина_2024-1-5_9-3-7.dat");
}
