/*
 * Tests the ground-to-aircraft data file. GroundAirFileText writes a GroundAirInput as one value
 * per line, and ParseGroundAirFile reads it over a base input, keeping the base's fields that the
 * file does not hold. Tests check the line order, save-open-save byte equality, availability as a
 * fraction, cut files and the proposed file name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AppState.h"
#include "FileCuts.h"
#include "files/DataFileBytes.h"
#include "files/GroundAirDataFile.h"

namespace {

// Most values are distinct, so a value's place in the text shows which field was written there.
GroundAirInput Sample() {
    GroundAirInput in;
    in.GroundLat = 55.97;
    in.GroundLon = -37.41;
    in.Ground = {1.2, 40, 10, 1, 1.5, 12, 11, -100};
    in.Air = {1.25, 37, 0, 0.5, 0.7, 3, -2, -98};
    in.Polarization = "V";
    in.Availability = 99.99;
    in.Azimuth = 270;
    in.ClimbAngle = 5;
    in.FlightAlt = 9000;
    in.ReflMod = 0.3;
    in.ReflPhase = -0.5;
    return in;
}

// Parses from a default input and writes the result, so two reads compare as text.
std::string ReadBack(const std::string& cut) { return GroundAirFileText(ParseGroundAirFile(cut, GroundAirInput{})); }

}  // namespace

TEST(GroundAirDataFile, OneValuePerLineInItsOrder) {
    const std::string text = GroundAirFileText(Sample());
    // Each line is 24 characters plus a line end, so the first four lines take 4 * 25 bytes. 55.97
    // comes out as 5.5969999999999999E+001 because the stored double is written in full.
    EXPECT_EQ(text.substr(0, 4 * 25),
              " 5.5969999999999999E+001\n"
              "-3.7409999999999997E+001\n"
              " 1.0000000000000000E+001\n"
              " 1.2000000000000000E+000\n");
    // The run is searched for anywhere in the text. Polarisation is written as a plain text line
    // between numbers.
    EXPECT_NE(text.find("\n-2.0000000000000000E+000\n"  // line 11, the aircraft's receiving gain
                        " 1.0000000000000000E+000\n"
                        " 5.0000000000000000E-001\n"
                        " 1.5000000000000000E+000\n"
                        " 6.9999999999999996E-001\n"
                        "-1.0000000000000000E+002\n"
                        "-9.8000000000000000E+001\n"
                        "V\n"
                        " 9.9989999999999995E+001\n"),
              std::string::npos);
    // There are 24 line ends, one after every line, the last included.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
}

TEST(GroundAirDataFile, TheStartUpInputSetHoldsThePolarisationThePageShows) {
    const std::string text = GroundAirFileText(AppState().AirIn);
    EXPECT_NE(text.find("E+000\nV\n"), std::string::npos) << text;  // line 18
}

TEST(GroundAirDataFile, SaveOpenSaveGivesTheSameBytes) {
    GroundAirInput base;
    // The file holds neither AntHeight nor ExportDist, so both keep the base's values 77 and 120.
    base.Air.AntHeight = 77;  // not in the file
    base.ExportDist = 120;
    const GroundAirInput read = ParseGroundAirFile(GroundAirFileText(Sample()), base);
    EXPECT_EQ(GroundAirFileText(read), GroundAirFileText(Sample()));
    EXPECT_EQ(read.ReflPhase, -0.5);
    EXPECT_EQ(read.Air.AntHeight, 77);
    EXPECT_EQ(read.ExportDist, 120);
}

TEST(GroundAirDataFile, AvailabilityBelowOneIsAFraction) {
    GroundAirInput in = Sample();
    in.Availability = 0.995;
    // 0.995 is written as it is, and reading it gives 99.5 percent.
    EXPECT_EQ(ParseGroundAirFile(GroundAirFileText(in), {}).Availability, 99.5);
}

TEST(GroundAirDataFile, EveryCutIsRefused) {
    const std::string file = GroundAirFileText(Sample());
    // Only the cut that drops the final line end reads the same as the whole file; every shorter
    // cut throws.
    ExpectCutsBeforeRefused(file, file.size() - 1, ReadBack);  // the last line end may be missing
}

// The last three fields appear unpadded, joined by hyphens, as "0-0-9".
TEST(GroundAirDataFile, ProposedName) { EXPECT_EQ(GroundAirFileName({2025, 12, 31, 0, 0, 9}), "Канал_ЗС-ЛА_2025-12-31_0-0-9.dat"); }
