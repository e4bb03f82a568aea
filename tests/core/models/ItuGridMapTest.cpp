/*
 * Checks MapInterp, which reads an ITU-R grid file and interpolates it at a latitude and
 * longitude. It covers reference values and nodes of the real maps, interpolation on a small
 * synthetic grid, points off the grid, and error messages that name the file and quote the bad
 * value. It also covers the number forms the reader accepts and rereading a file after it changes.
 * The remaining cases are relative names resolved against the working folder and identical results
 * from several threads. The helpers read the file independently, catch error texts, and write a 3
 * x 5 test grid.
 */
#include "models/ItuGridMap.h"
#include "models/ClimateZoneMap.h"
#include "models/ItuGridFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "SyntheticItuMap.h"
#include "TestData.h"
#include "text/Utf8.h"

namespace {

// Full path of a real ITU-R map in the test data folder.
std::string Itu(const char* name) { return (ItuDir() / name).string(); }

// The n-th whitespace-separated number of a file, read independently of the reader.
double NthNumber(const std::string& file, int n) {
    // Counts n from 1: the loop reads n numbers and keeps the last one read.
    std::ifstream in(file);
    double v = 0;
    for (int i = 0; i < n; ++i) in >> v;
    return v;
}

// An exception not derived from std::exception is not caught and leaves the test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    // The empty text means the call threw nothing.
    return "";
}

// A 90-degree grid, 3 rows x 5 columns, whose value at row i, column j is 10 i + j:
// bilinear interpolation then gives exactly 10 r + c.
class TinyMap : public ::testing::Test {
protected:
    // Step 90 gives 180 / 90 + 1 = 3 rows and 360 / 90 + 1 = 5 columns, with i and j counted from
    // 1, so lat 90, lon 0 is node (1, 1) = 11.
    void SetUp() override { WriteItuMap(file, 90, [](int i, int j) { return 10.0 * i + j; }); }
    ScratchDir dir;
    std::string file = (dir.path() / "tiny.txt").string();
};

}  // namespace

TEST(ItuGridMapReal, ReferenceValuesAndNodes) {
    EXPECT_EQ(MapInterp(Itu("ESARAIN_MT_v5.txt"), 1.125, 0, 0), 887.0157);
    EXPECT_EQ(MapInterp(Itu("DN_Median.txt"), 1.5, 0, 0), 53.048);
    // lat 45, lon 3 is row 31, column 3 of a 1.5-degree map.
    EXPECT_EQ(MapInterp(Itu("DN_Median.txt"), 1.5, 45, 3), NthNumber(Itu("DN_Median.txt"), 30 * 241 + 3));
    // Latitude 90 is the first row itself, so the value is that node's value with no
    // interpolation.
    EXPECT_EQ(MapInterp(Itu("ESARAIN_PR6_v5.txt"), 1.125, 90, 0), 1.5070819e+001);
}

TEST(ItuGridMapReal, MeridianZeroFromBothSides) {
    for (const char* name : {"DN_Median.txt", "ESARAIN_BETA_v5.txt"}) {
        // The DN maps are on a 1.5-degree grid and the ESARAIN maps on a 1.125-degree grid.
        const double step = name[0] == 'D' ? 1.5 : 1.125;
        for (double lat : {61.3, 0.0, -33.7}) {
            // 360 E reads the last column, and -1e-20 shifted by 360 rounds to exactly 360, so
            // both must equal the first column at 0 E exactly. At -1e-9 the shift lands just
            // inside the last cell, so only near equality is expected.
            EXPECT_EQ(MapInterp(Itu(name), step, lat, 360), MapInterp(Itu(name), step, lat, 0)) << name << lat;
            EXPECT_EQ(MapInterp(Itu(name), step, lat, -1e-20), MapInterp(Itu(name), step, lat, 0)) << name << lat;
            EXPECT_NEAR(MapInterp(Itu(name), step, lat, -1e-9), MapInterp(Itu(name), step, lat, 0), 1e-6) << name;
        }
    }
}

TEST_F(TinyMap, InterpolatesBetweenTheRightNodes) {
    struct Case {
        double lat, lon, expected;
    };
    // Each expected value is 10 r + c with r = (90 - lat) / 90 + 1 and c = lon / 90 + 1 after
    // negatives are moved up by 360. For example, (67.5, 22.5) gives r = c = 1.25, so 12.5 + 1.25
    // = 13.75.
    const Case cases[] = {
        {90, 0, 11},           // first row, weight 1
        {-90, 0, 31},          // last row, weight 1 (last two rows used)
        {-90, 90, 32},         //
        {45, 0, 16},           // along column 1
        {0, 45, 21.5},         // along row 2
        {67.5, 22.5, 13.75},   // inside a cell
        {0, -180, 23},         // shifted to 180 E
        {0, -90, 24},          // 270 E
        {0, 360, 25},          // the 360 E column itself
        {0, -1e-20, 25},       // becomes exactly 360: the last column, not one past it
        {30, 359.5, 10 * (5.0 / 3) + 360 / 90.0 + 1 - 0.5 / 90},  // columns 4 and 5
    };
    // The bilinear result of a linear field is exact up to rounding, so 1e-12 suffices.
    for (const Case& c : cases)
        EXPECT_NEAR(MapInterp(file, 90, c.lat, c.lon), c.expected, 1e-12) << c.lat << ", " << c.lon;
}

TEST_F(TinyMap, PointsOffTheGrid) {
    // Latitudes past 90 and longitudes beyond 360 or below -360 throw std::out_of_range, while NaN
    // or infinite coordinates yield NaN instead of throwing. A step of 0 or NaN is rejected as an
    // invalid argument.
    EXPECT_THROW(MapInterp(file, 90, 90.5, 0), std::out_of_range);
    EXPECT_THROW(MapInterp(file, 90, 0, 360.5), std::out_of_range);
    EXPECT_THROW(MapInterp(file, 90, 0, -360.5), std::out_of_range);
    EXPECT_TRUE(std::isnan(MapInterp(file, 90, NAN, 0)));
    EXPECT_TRUE(std::isnan(MapInterp(file, 90, 0, INFINITY)));
    EXPECT_THROW(MapInterp(file, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(MapInterp(file, NAN, 0, 0), std::invalid_argument);
}

TEST(ItuGridMapFile, ErrorsNameTheFile) {
    ScratchDir dir;
    const std::string missing = (dir.path() / "DN_Median.txt").string();
    // The missing file is expected to be named in the exact message text between guillemets.
    EXPECT_EQ(ErrorOf([&] { MapInterp(missing, 1.5, 0, 0); }),
              "Файл карты ITU-R \u00ab" + missing + "\u00bb не удаётся открыть");

    const std::string shortFile = (dir.path() / "short.txt").string();
    // Fourteen numbers where a 3 x 5 grid needs fifteen: the error must contain the file name.
    std::ofstream(shortFile) << "1 2 3 4 5\n6 7 8 9 10\n11 12 13 14\n";
    EXPECT_NE(ErrorOf([&] { MapInterp(shortFile, 90, 0, 0); }).find(shortFile), std::string::npos);

    const std::string badToken = (dir.path() / "bad.txt").string();
    // A comma decimal separator is not a number: the message must name the file and quote the
    // token, and the exception is std::runtime_error.
    std::ofstream(badToken) << "1 2 3 4 5\n6 7 8,5 9 10\n11 12 13 14 15\n";
    const std::string error = ErrorOf([&] { MapInterp(badToken, 90, 0, 0); });
    EXPECT_NE(error.find(badToken), std::string::npos);
    EXPECT_NE(error.find("8,5"), std::string::npos);
    EXPECT_THROW(MapInterp(badToken, 90, 0, 0), std::runtime_error);
}

TEST(ItuGridMapFile, AMapNamedFromTheWorkingFolderIsNamedByItsFullPath) {
    ScratchDir dir;
    CurrentDirScope cwd(dir.path());
    // A relative name is reported by its absolute path under the current directory.
    const std::string median = (std::filesystem::current_path() / "DN_Median.txt").string();
    EXPECT_EQ(ErrorOf([] { MapInterp("DN_Median.txt", 1.5, 0, 0); }),
              "Файл карты ITU-R \u00ab" + median + "\u00bb не удаётся открыть");
    std::ofstream("DN_Median.txt") << "1 2 3 4 5\n6 x 8 9 10\n11 12 13 14 15\n";
    EXPECT_EQ(ErrorOf([] { MapInterp("DN_Median.txt", 90, 0, 0); }),
              "Файл карты ITU-R \u00ab" + median + "\u00bb содержит не число на месте 7 (строка 2): \u00abx\u00bb");
    std::ofstream("TropoClim.txt") << "1 2 3\n";
    // Three values fit neither of the two climate-zone layouts given in the expected message.
    EXPECT_EQ(ErrorOf([] { ClimateZone("TropoClim.txt", 0, 0); }),
              "Карта климатических зон \"" + (std::filesystem::current_path() / "TropoClim.txt").string() +
                  "\" содержит 3 значений; ожидается 259200 (360 x 720 ячеек) или 260281 (361 x 721 узлов)");
}

// A long bad value is quoted by its first 40 characters, never cut inside one,
// in the messages of the ITU-R maps and of the climate-zone map alike.
TEST(ItuGridMapFile, ALongBadValueIsQuotedCutAtALetter) {
    ScratchDir dir;
    std::string value = "x";
    // Each Ж takes two bytes in UTF-8, so the value is 91 bytes and 46 characters.
    for (int k = 0; k < 45; ++k) value += "Ж";  // byte 40 falls inside a letter
    std::string shown = "x";
    // The quoted part keeps 40 characters, x and 39 letters or 79 bytes, then an ellipsis.
    for (int k = 0; k < 39; ++k) shown += "Ж";
    const std::string median = (dir.path() / "DN_Median.txt").string();
    std::ofstream(median) << "1 2 3 4 5\n6 " << value << " 8 9 10\n11 12 13 14 15\n";
    const std::string climate = (dir.path() / "TropoClim.txt").string();
    std::ofstream(climate) << value << "\n";
    const struct {
        std::string message, expected;
    } cases[] = {
        {ErrorOf([&] { MapInterp(median, 90, 0, 0); }),
         "Файл карты ITU-R \u00ab" + median + "\u00bb содержит не число на месте 7 (строка 2): \u00ab" + shown + "…\u00bb"},
        {ErrorOf([&] { ClimateZone(climate, 0, 0); }),
         "Файл карты ITU-R \u00ab" + climate + "\u00bb содержит не целое число на месте 1 (строка 1): \u00ab" + shown +
             "…\u00bb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message, c.expected);
        // FirstInvalidUtf8 returning no position shows that the cut split no letter.
        EXPECT_EQ(FirstInvalidUtf8(c.message), std::nullopt) << c.message;
    }
}

TEST(ItuGridMapFile, InfinityNanAndWhatADoubleCannotHoldAreNotNumbers) {
    ScratchDir dir;
    const std::string file = (dir.path() / "words.txt").string();
    for (const char* token : {"nan", "NaN", "-nan", "nan(1)", "inf", "+INF", "-Infinity", "1e400", "-1e400",
                              "1.7976962697246314e308", "1.797693134862315808e308", "1e5000"}) {
        std::ofstream(file) << "1 2 3 4 5\n6 7 " << token << " 9 10\n11 12 13 14 15\n";
        const std::string error = ErrorOf([&] { MapInterp(file, 90, 45, 45); });
        EXPECT_NE(error.find(file), std::string::npos) << token << ": " << error;
        EXPECT_NE(error.find("(строка 2)"), std::string::npos) << token << ": " << error;
        EXPECT_NE(error.find(std::string("\u00ab") + token + "\u00bb"), std::string::npos) << token << ": " << error;
    }
    // The largest double, and a text just above it that still rounds to it.
    for (const char* token : {"1.7976931348623157e308", "-1.7976931348623158e308"}) {
        std::ofstream(file) << "1 2 3 4 5\n6 7 " << token << " 9 10\n11 12 13 14 15\n";
        const double value = ReadItuGrid(file, 3, 5).At(2, 3);
        EXPECT_EQ(std::abs(value), std::numeric_limits<double>::max()) << token;
        // Overflow to the maximum keeps the sign: the negative text gives -max.
        EXPECT_EQ(std::signbit(value), token[0] == '-') << token;
    }
}

TEST(ItuGridMapFile, ReadsNumberFormsAndIgnoresWhatFollowsTheGrid) {
    ScratchDir dir;
    const std::string file = (dir.path() / "forms.txt").string();
    // Exponent forms, a leading plus, a leading dot, CRLF line ends and tabs must all parse. Text
    // after the fifteenth number is never read.
    std::ofstream(file) << "6.5e+001 +1 -2.5 .5 7\r\n\t1E-3 0 0 0 0\n0 0 0 0 0 trailing text is never read";
    EXPECT_EQ(MapInterp(file, 90, 90, 0), 65);
    EXPECT_EQ(MapInterp(file, 90, 90, 90), 1);
    EXPECT_EQ(MapInterp(file, 90, 90, 180), -2.5);
    EXPECT_EQ(MapInterp(file, 90, 90, 270), 0.5);
    // Latitude 0 is row 2, whose first value 1E-3 was written in upper-case exponent form.
    EXPECT_EQ(MapInterp(file, 90, 0, 0), 1e-3);
}

TEST(ItuGridMapFile, ChangedFileIsReadAgain) {
    ScratchDir dir;
    const std::filesystem::path file = dir.path() / "map.txt";
    // Each constant map is 3 x 5. The values 1 and 2 give files of the same size, and 30 gives a
    // longer file.
    WriteConstantItuMap(file, 90, 1);
    EXPECT_EQ(MapInterp(file.string(), 90, 0, 0), 1);

    // Same size, later modification time.
    const auto stamp = std::filesystem::last_write_time(file);
    WriteConstantItuMap(file, 90, 2);
    // The new stamp is 5 s past the old one, so only the time tells the two same-sized files
    // apart.
    std::filesystem::last_write_time(file, stamp + std::chrono::seconds(5));
    EXPECT_EQ(MapInterp(file.string(), 90, 0, 0), 2);

    // Other size, the old modification time.
    WriteConstantItuMap(file, 90, 30);
    // The old stamp with a longer file: the size change alone must cause a reread.
    std::filesystem::last_write_time(file, stamp);
    EXPECT_EQ(MapInterp(file.string(), 90, 0, 0), 30);

    std::filesystem::remove(file);
    // A removed file is not served from memory but reported as an error.
    EXPECT_THROW(MapInterp(file.string(), 90, 0, 0), std::runtime_error);
}

TEST(ItuGridMapFile, RelativeNamesFollowTheWorkingDirectory) {
    ScratchDir a, b;
    WriteConstantItuMap(a.path() / "DN_Median.txt", 90, 4);
    WriteConstantItuMap(b.path() / "DN_Median.txt", 90, 5);
    {
        CurrentDirScope cwd(a.path());
        // The same relative name in another folder must give that folder's map, not the one read
        // before.
        EXPECT_EQ(MapInterp("DN_Median.txt", 90, 0, 0), 4);
    }
    // This scope lasts to the end of the test, and its destructor restores the previous folder.
    CurrentDirScope cwd(b.path());
    EXPECT_EQ(MapInterp("DN_Median.txt", 90, 0, 0), 5);
}

TEST(ItuGridMapFile, SameResultsFromSeveralThreads) {
    ScratchDir dir;
    const std::string file = (dir.path() / "map.txt").string();
    WriteItuMap(file, 1.125, [](int i, int j) { return i * 0.37 + j * 0.011; });
    // Row r = (90 - 12.34) / 1.125 + 1 and column c = 56.78 / 1.125 + 1. The field 0.37 i + 0.011
    // j is linear, so bilinear interpolation returns exactly 0.37 r + 0.011 c.
    const double r = 81 - 12.34 / 1.125, c = 56.78 / 1.125 + 1;

    // The threads start before the file was ever parsed.
    std::vector<double> results(8 * 200);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // Each thread writes only its own 200 slots, so the shared vector needs no lock.
            for (int n = 0; n < 200; ++n) results[t * 200 + n] = MapInterp(file, 1.125, 12.34, 56.78);
        });
    for (auto& thread : threads) thread.join();
    EXPECT_NEAR(results[0], 0.37 * r + 0.011 * c, 1e-12);
    // Every one of the 1600 results must match the first bit for bit.
    for (double result : results) ASSERT_EQ(result, results[0]);
}
