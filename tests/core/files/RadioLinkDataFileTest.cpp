/*
 * Tests the radio-link data file. RadioLinkFileText writes the inputs as fixed 24-character real
 * fields with the two stations' values paired on one line, then the season, availability,
 * polarisation and names, and finally the 40 obstacle fields. ReadRadioLinkFile and
 * ParseRadioLinkFile read that text back. The tests cover the exact text, a bit-for-bit round
 * trip, line-end forms, number syntax, cut files and encodings. They also check that a refused
 * read leaves the whole state as it was, and they cover the proposed file name and
 * PrepareRadioLinkRead.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

#include "AppState.h"
#include "files/DataFileBytes.h"
#include "files/DataFileText.h"
#include "files/RadioLinkDataFile.h"

namespace {

// The inputs of the "МВ" typical data.
AppState TypicalMv() {
    // The eight station values are given in StationParams order: Freq, Power, AntHeight, TxLoss,
    // RxLoss, TxGain, RxGain, Sens.
    AppState s;
    RadioLinkInput& in = s.LinkIn;
    in.Lat1 = 54.8572;
    in.Lon1 = 37.03161;
    in.Lat2 = 55.1002;
    in.Lon2 = 35.930487;
    in.St1 = {0.152, 33, 100, 1, 1, 9, 9, -97};
    in.St2 = {0.165, 33, 100, 1, 1, 9, 9, -97};
    in.Season = 0;
    in.Availability = 99.5;
    in.Polarization = "V";
    in.Name1 = "Тест1МВ";
    in.Name2 = "Тест2МВ";
    return s;
}

// Returns an empty string when times is zero or negative.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += piece;
    return out;
}

// Both zeros, 0 and -0.0, are written as this 24-character field.
const std::string kZeroField = " 0.0000000000000000E+000";

std::string TypicalMvText() {
    return " 5.4857199999999999E+001\n"
           " 3.7031610000000001E+001\n"
           " 5.5100200000000001E+001\n"
           " 3.5930486999999999E+001\n"
           " 1.5200000000000000E-001 1.6500000000000001E-001\n"
           " 3.3000000000000000E+001 3.3000000000000000E+001\n"
           " 1.0000000000000000E+002 1.0000000000000000E+002\n"
           " 1.0000000000000000E+000 1.0000000000000000E+000\n"
           " 1.0000000000000000E+000 1.0000000000000000E+000\n"
           " 9.0000000000000000E+000 9.0000000000000000E+000\n"
           " 9.0000000000000000E+000 9.0000000000000000E+000\n"
           "-9.7000000000000000E+001\n"
           "-9.7000000000000000E+001\n"
           "0\n"
           " 9.9500000000000000E+001\n"
           "V\n"
           "Тест1МВ\n"
           "Тест2МВ\n" +
           Repeat(kZeroField, 40);
}

// Every field the file holds, compared bit for bit.
void ExpectSameFileFields(const AppState& a, const AppState& b) {
    // Compares bit patterns, which is stricter than ==: 0.0 and -0.0 differ, and a NaN equals a
    // NaN only with the same bits.
    const auto same = [](double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); };
    const RadioLinkInput &x = a.LinkIn, &y = b.LinkIn;
    for (auto [p, q] : {std::pair{x.Lat1, y.Lat1}, {x.Lon1, y.Lon1}, {x.Lat2, y.Lat2}, {x.Lon2, y.Lon2},
                        {x.Availability, y.Availability}})
        EXPECT_TRUE(same(p, q)) << p << " " << q;
    for (auto [s, t] : {std::pair{&x.St1, &y.St1}, {&x.St2, &y.St2}})
        for (auto field : {&StationParams::Freq, &StationParams::Power, &StationParams::AntHeight, &StationParams::TxLoss,
                           &StationParams::RxLoss, &StationParams::TxGain, &StationParams::RxGain, &StationParams::Sens})
            EXPECT_TRUE(same(s->*field, t->*field)) << s->*field << " " << t->*field;
    EXPECT_EQ(x.Season, y.Season);
    EXPECT_EQ(x.Polarization, y.Polarization);
    EXPECT_EQ(x.Name1, y.Name1);
    EXPECT_EQ(x.Name2, y.Name2);
    // All four obstacle columns are compared, row by row.
    for (int k = 0; k < ObstacleTable::Rows; ++k) {
        EXPECT_TRUE(same(a.Obstacles.ObsStart[k], b.Obstacles.ObsStart[k]));
        EXPECT_TRUE(same(a.Obstacles.ObsHeight[k], b.Obstacles.ObsHeight[k]));
        EXPECT_TRUE(same(a.Obstacles.ObsEnd[k], b.Obstacles.ObsEnd[k]));
        EXPECT_TRUE(same(a.Obstacles.ObsType[k], b.Obstacles.ObsType[k]));
    }
}

}  // namespace

// The leading column holds a blank or '-', followed by 17 significant digits and a three-digit
// exponent. Non-finite values are right-aligned in the same 24 characters.
TEST(RealField, TwentyFourCharactersWithSeventeenDigits) {
    EXPECT_EQ(RealField(1), " 1.0000000000000000E+000");
    EXPECT_EQ(RealField(0), kZeroField);
    EXPECT_EQ(RealField(-0.0), kZeroField);
    EXPECT_EQ(RealField(0.152), " 1.5200000000000000E-001");
    // The 17 digits show the nearest double (…99999), enough for the text to read back to the same
    // bits.
    EXPECT_EQ(RealField(54.8572), " 5.4857199999999999E+001");
    EXPECT_EQ(RealField(-97), "-9.7000000000000000E+001");
    EXPECT_EQ(RealField(1.7976931348623157e308), " 1.7976931348623157E+308");
    EXPECT_EQ(RealField(5e-324), " 4.9406564584124654E-324");
    EXPECT_EQ(RealField(std::nan("")).size(), 24u);
    EXPECT_EQ(RealField(-INFINITY), "                    -Inf");
}

TEST(RadioLinkDataFile, TypicalInputsGiveTheKnownText) {
    const std::string text = RadioLinkFileText(TypicalMv());
    EXPECT_EQ(text, TypicalMvText());
    // 960 = 40 fields × 24 characters.
    EXPECT_EQ(text.substr(text.rfind('\n') + 1).size(), 960u);  // no line end after the obstacles
}

// The values chosen would lose bits under shorter output: 0.1+0.2, 1/3, a nextafter step and the
// subnormal 5e-324. The names have edge blanks and markup characters, which are not escaped in the
// file.
TEST(RadioLinkDataFile, WrittenAndReadBackGivesEveryFieldBitForBit) {
    AppState saved = TypicalMv();
    saved.LinkIn.Lat1 = -33.123456789012345;
    saved.LinkIn.Lon2 = 0.1 + 0.2;
    saved.LinkIn.St2.TxGain = -2;
    saved.LinkIn.St1.Freq = 1.0 / 3;
    saved.LinkIn.Season = 1;
    saved.LinkIn.Availability = 99.999;
    saved.LinkIn.Polarization = "C";
    saved.LinkIn.Name1 = "  пробелы впереди и сзади  ";
    saved.LinkIn.Name2 = "<Б & \"В\">";
    for (int k = 0; k < ObstacleTable::Rows; ++k) {
        saved.Obstacles.ObsStart[k] = 0.1 * k + 1e-17;
        saved.Obstacles.ObsHeight[k] = -k * 2.5;
        saved.Obstacles.ObsEnd[k] = std::nextafter(0.1 * k + 0.05, 1.0);
        saved.Obstacles.ObsType[k] = k % 3 + 1;
    }
    saved.Obstacles.ObsStart[9] = 5e-324;

    AppState read;
    ReadRadioLinkFile(read, RadioLinkFileText(saved));
    ExpectSameFileFields(saved, read);
}

// A negative second value fills the sign column, so only one blank separates it from the first.
TEST(RadioLinkDataFile, GainPairWithNegativeValueReadsBack) {
    AppState saved = TypicalMv();
    saved.LinkIn.St2.TxGain = -2;
    const std::string text = RadioLinkFileText(saved);
    EXPECT_NE(text.find("\n 9.0000000000000000E+000 -2.0000000000000000E+000\n"), std::string::npos);
    AppState read;
    ReadRadioLinkFile(read, text);
    EXPECT_EQ(read.LinkIn.St2.TxGain, -2);
    EXPECT_EQ(read.LinkIn.St1.TxGain, 9);
}

// Both "\r\n" and a lone '\r' must end a line exactly as '\n' does.
TEST(RadioLinkDataFile, WindowsAndOldMacLineEndsReadTheSame) {
    std::string crlf, cr;
    for (char c : TypicalMvText()) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    for (const std::string& text : {crlf, cr}) {
        AppState read;
        ReadRadioLinkFile(read, text);
        ExpectSameFileFields(TypicalMv(), read);
        EXPECT_EQ(read.LinkIn.Name2, "Тест2МВ");
    }
}

TEST(RadioLinkDataFile, FileEndingAfterTheNamesKeepsTheObstacles) {
    std::string text = TypicalMvText();
    // Cuts the text right after the second name's line end, dropping every obstacle field.
    text.erase(text.rfind('\n') + 1);
    AppState read;
    read.Obstacles.ObsHeight[3] = 17;
    ReadRadioLinkFile(read, text);
    EXPECT_EQ(read.LinkIn.Name2, "Тест2МВ");
    // With no obstacle text, the read leaves the obstacles already in the state untouched.
    EXPECT_EQ(read.Obstacles.ObsHeight[3], 17);
}

TEST(RadioLinkDataFile, ObstaclesMaySpreadOverLines) {
    std::string text = TypicalMvText();
    text.erase(text.rfind('\n') + 1);
    // Value k falls in column k / 10: 0-9 are starts, 10-19 heights, 20-29 ends and 30-39 types.
    // Line ends fall after 0, 7, 14, 21, 28 and 35 and do not matter.
    for (int k = 0; k < 40; ++k) text += std::to_string(k) + (k % 7 == 0 ? "\r\n" : "  ");
    AppState read;
    ReadRadioLinkFile(read, text);
    EXPECT_EQ(read.Obstacles.ObsStart[0], 0);
    EXPECT_EQ(read.Obstacles.ObsHeight[0], 10);
    EXPECT_EQ(read.Obstacles.ObsType[9], 39);
}

// A line that is present but empty after the names is refused, unlike the plain end of the text.
// No field is written, neither from before nor after the failing line.
TEST(RadioLinkDataFile, EmptyLineAfterTheNamesIsRefusedAndChangesNothing) {
    std::string text = TypicalMvText();
    text.erase(text.rfind('\n') + 1);
    text += "\n";
    AppState read;
    read.Obstacles.ObsStart.fill(5);
    EXPECT_THROW(ReadRadioLinkFile(read, text), DataFileError);
    EXPECT_EQ(read.LinkIn.Name2, "");
    EXPECT_EQ(read.LinkIn.Lat1, 0);
    EXPECT_EQ(read.Obstacles.ObsStart[0], 5);
}

// A value below 1 is read as a fraction and scaled by 100, so 0.995 gives 99.5. A value of 1 stays
// 1, and 0 stays 0.
TEST(RadioLinkDataFile, AvailabilityBelowOneIsAFraction) {
    const auto availabilityRead = [](const std::string& value) {
        std::string text = TypicalMvText();
        text.replace(text.find(" 9.9500000000000000E+001"), 24, value);
        AppState read;
        ReadRadioLinkFile(read, text);
        return read.LinkIn.Availability;
    };
    EXPECT_EQ(availabilityRead("0.995"), 99.5);
    EXPECT_EQ(availabilityRead("1"), 1);
    EXPECT_EQ(availabilityRead("0"), 0);
    EXPECT_THROW(availabilityRead("-0.5"), DataFileError);  // -50 is no availability
}

// The season is read as a whole number and only its lowest 8 bits are kept, so 257 gives 1 and -1
// gives 255. A decimal point, or a number too large to read as an integer, is refused.
TEST(RadioLinkDataFile, SeasonTakesTheLowestEightBits) {
    const auto read = [](const std::string& season) {
        std::string text = TypicalMvText();
        // Points just after the line end before the season's single digit "0" and replaces that
        // digit.
        text.replace(text.find("\n0\n") + 1, 1, season);
        AppState state;
        ReadRadioLinkFile(state, text);
        return static_cast<int>(state.LinkIn.Season);
    };
    EXPECT_EQ(read("257"), 1);
    EXPECT_EQ(read("+1"), 1);
    EXPECT_EQ(read("-1"), 255);
    EXPECT_EQ(read("1 зима"), 1);  // text behind the value is ignored
    EXPECT_THROW(read("1.0"), DataFileError);
    EXPECT_THROW(read("99999999999999999999"), DataFileError);
}

TEST(RadioLinkDataFile, PairWithOneValueShiftsTheFollowingLines) {
    std::string text = TypicalMvText();
    // The frequency line now holds one value instead of two.
    text.replace(text.find(" 1.5200000000000000E-001 1.6500000000000001E-001"), 48, "0.152");
    text.replace(text.find(" 3.3000000000000000E+001 3.3000000000000000E+001"), 48, "34 35");
    // The pair takes the first value of the power line and skips its rest, so
    // the items are read one line late: the two sensitivity lines fill the gain
    // pair, and the season's place holds the polarisation letter, which is no number.
    AppState read = TypicalMv();
    try {
        ReadRadioLinkFile(read, text);
        ADD_FAILURE() << "read without an error";
    } catch (const DataFileError& e) {
        // The message gives the line number counted from 1 and quotes the text that is not a
        // number.
        EXPECT_STREQ(e.what(), "Файл не прочитан: в строке 16 \"V\" не является числом.");
    }
    ExpectSameFileFields(TypicalMv(), read);  // nothing read is kept
}

TEST(RadioLinkDataFile, MalformedNumbersStopTheReading) {
    const struct {
        const char* what;
        std::string replacement;  // in place of line 1
    } cases[] = {
        {"decimal comma", "54,8572"},
        {"text behind the number", "54.8572abc"},
        {"sign only", "-"},
        {"point only", "."},
        {"exponent without digits", "5E"},
        {"hexadecimal", "0x10"},
        {"infinity", "inf"},
        {"not a number", "nan"},
        {"beyond a double", "1E999"},
        {"doubled sign", "--5"},
    };
    // Each malformed first field, including hexadecimal, inf, nan and an overflowing exponent,
    // fails the whole read. Lat1 and Lon1 are preset to 7 and 8 to show that no earlier or later
    // field was stored.
    for (const auto& c : cases) {
        std::string text = TypicalMvText();
        text.replace(0, 24, c.replacement);
        AppState read;
        read.LinkIn.Lat1 = 7;
        read.LinkIn.Lon1 = 8;
        EXPECT_THROW(ReadRadioLinkFile(read, text), DataFileError) << c.what;
        EXPECT_EQ(read.LinkIn.Lat1, 7) << c.what;  // nothing changes
        EXPECT_EQ(read.LinkIn.Lon1, 8) << c.what;
    }
}

// Blanks and tabs around the value, a leading '+', digits on only one side of the point, and an
// exponent with either case and a sign all count as numbers.
TEST(RadioLinkDataFile, AcceptedNumberForms) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"+5", 5}, {"5.", 5}, {".5", 0.5}, {"-1e2", -100}, {"2.5E+1", 25}, {"\t 7\t", 7}};
    for (const auto& c : cases) {
        std::string text = TypicalMvText();
        text.replace(0, 24, c.text);
        AppState read;
        ReadRadioLinkFile(read, text);
        EXPECT_EQ(read.LinkIn.Lat1, c.value) << c.text;
    }
}

TEST(RadioLinkDataFile, EndOfFile) {
    AppState read;
    EXPECT_THROW(ReadRadioLinkFile(read, ""), DataFileError);

    // Only blanks before the end: line 2 is missing.
    AppState blanks = TypicalMv();
    // The second line holds only blanks, so it counts as missing. Lat1 keeps 54.8572 instead of
    // taking 1.5.
    EXPECT_THROW(ReadRadioLinkFile(blanks, " 1.5\n   "), DataFileError);
    EXPECT_EQ(blanks.LinkIn.Lat1, 54.8572);
    EXPECT_EQ(blanks.LinkIn.Lon1, 37.03161);

    // The text lines must be there too.
    std::string text = TypicalMvText();
    // The first "V\n" is the polarisation line, since the names hold Cyrillic letters. Every
    // numeric line survives, but the text lines do not.
    text.erase(text.find("V\n"));
    AppState strings = TypicalMv();
    strings.LinkIn.Availability = 50;
    EXPECT_THROW(ReadRadioLinkFile(strings, text), DataFileError);
    EXPECT_EQ(strings.LinkIn.Polarization, "V");
    EXPECT_EQ(strings.LinkIn.Availability, 50);
}

TEST(RadioLinkDataFile, EveryCutBeforeTheEndOfTheNamesIsRefused) {
    // The saved ObsEnd stays zero while the base's is filled with 7, so a result shows which table
    // the obstacles came from.
    RadioLinkFileData saved{TypicalMv().LinkIn, {}};
    for (int k = 0; k < ObstacleTable::Rows; ++k) {
        saved.Obstacles.ObsStart[k] = 0.3 * k;
        saved.Obstacles.ObsHeight[k] = -1.5 * k;
        saved.Obstacles.ObsType[k] = k % 3 + 1;
    }
    RadioLinkFileData base;
    base.Obstacles.ObsEnd.fill(7);
    const std::string file = RadioLinkFileText(saved);
    const std::size_t afterNames = file.rfind('\n') + 1;
    // ParseRadioLinkFile starts from base and returns new data. The result is written out again so
    // that two reads compare as text.
    const auto readBack = [&base](const std::string& cut) { return RadioLinkFileText(ParseRadioLinkFile(cut, base)); };
    for (std::size_t length = 0; length < file.size(); ++length) {
        const std::string cut = file.substr(0, length);
        // Any prefix that ends before the names' line end must be refused.
        if (length < afterNames) {
            EXPECT_THROW(readBack(cut), DataFileError) << "cut after " << length << " bytes";
            continue;
        }
        // Ending after the names keeps the obstacles; a cut obstacle line is
        // refused, but for a cut in its last number, which may read the same.
        const RadioLinkFileData expected{saved.LinkIn, length == afterNames ? base.Obstacles : saved.Obstacles};
        try {
            EXPECT_EQ(readBack(cut), RadioLinkFileText(expected)) << "cut after " << length << " bytes";
        } catch (const DataFileError&) {
            EXPECT_GT(length, afterNames);
        }
    }
    EXPECT_EQ(readBack(file), file);
}

TEST(RadioLinkDataFile, LineEndInANameIsWrittenAsABlank) {
    AppState saved = TypicalMv();
    // Each line-end character in a name becomes one blank, so "\r\n" gives two. The obstacle
    // fields still land in their own places.
    saved.LinkIn.Name1 = "Стан\nция";
    saved.LinkIn.Name2 = "Б\r\n";
    AppState read;
    ReadRadioLinkFile(read, RadioLinkFileText(saved));
    EXPECT_EQ(read.LinkIn.Name1, "Стан ция");
    EXPECT_EQ(read.LinkIn.Name2, "Б  ");
    EXPECT_EQ(read.Obstacles.ObsType, saved.Obstacles.ObsType);
}

TEST(RadioLinkDataFile, ByteOrderMarkSkippedOtherEncodingsRefused) {
    AppState read;
    // A leading UTF-8 byte order mark is skipped.
    ReadRadioLinkFile(read, "\xEF\xBB\xBF" + TypicalMvText());
    ExpectSameFileFields(TypicalMv(), read);

    std::string cp1251 = TypicalMvText();
    // Puts bytes that are not valid UTF-8 in the first name. The read must fail and keep the old
    // name.
    cp1251.replace(cp1251.find("Тест1МВ"), std::string("Тест1МВ").size(), "\xD2\xE5\xF1\xF2\x31\xCC\xC2");
    AppState kept = TypicalMv();
    kept.LinkIn.Name1 = "прежнее";
    EXPECT_THROW(ReadRadioLinkFile(kept, cp1251), DataFileError);
    EXPECT_EQ(kept.LinkIn.Name1, "прежнее");
}

TEST(RadioLinkDataFile, ProposedNameHoldsNamesAndStamp) {
    AppState s;
    s.LinkIn.Name1 = "А";
    s.LinkIn.Name2 = "<Б&>";
    // The name joins "Радиоканал", both station names and the clock stamp. Angle brackets and '&'
    // are kept as they are.
    EXPECT_EQ(RadioLinkBaseName(s, {2024, 1, 5, 9, 3, 7}), "Радиоканал-А-<Б&>_2024-1-5_9-3-7");
    s.LinkIn.Name1 = "../A/B";
    // Each '/' becomes '_', while the dots are kept.
    EXPECT_EQ(RadioLinkBaseName(s, {2024, 12, 31, 23, 59, 0}), "Радиоканал-.._A_B-<Б&>_2024-12-31_23-59-0");
    // The save dialog reads text in double quotes as a list of names.
    s.LinkIn.Name1 = "Ст1 \"q\"";
    s.LinkIn.Name2 = std::string("B \"2\"\t\x7F\x01|*?\\:'", 14);
    EXPECT_EQ(RadioLinkBaseName(s, {2024, 1, 5, 9, 3, 7}), "Радиоканал-Ст1 _q_-B _2____|*?\\:'_2024-1-5_9-3-7");
    s.LinkIn.Name2 = std::string("a\0b", 3);
    // The embedded NUL is replaced too, and the rest of the name after it is kept.
    EXPECT_EQ(RadioLinkBaseName(s, {2024, 1, 5, 9, 3, 7}), "Радиоканал-Ст1 _q_-a_b_2024-1-5_9-3-7");
}

TEST(RadioLinkDataFile, PreparingToReadKeepsTheStationsAsChangeDetectors) {
    AppState s = TypicalMv();
    s.MapGrid.HgtValid = s.MapGrid.LCValid = true;
    // The Prev fields take the coordinates held before the read, and both grid flags are cleared.
    // A later comparison can then tell whether the read moved a station.
    PrepareRadioLinkRead(s);
    EXPECT_EQ(s.LinkIn.PrevLat1, 54.8572);
    EXPECT_EQ(s.LinkIn.PrevLon1, 37.03161);
    EXPECT_EQ(s.LinkIn.PrevLat2, 55.1002);
    EXPECT_EQ(s.LinkIn.PrevLon2, 35.930487);
    EXPECT_FALSE(s.MapGrid.HgtValid);
    EXPECT_FALSE(s.MapGrid.LCValid);
}
