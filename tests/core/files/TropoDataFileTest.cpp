/*
 * Checks the tropospheric link data file. TropoFileText writes a TropoInput as text lines.
 * ParseTropoFile reads text over a base TropoInput, ReadTropoFile reads into AppState, and
 * TropoFileName proposes a file name. Sample fills the written fields, with a name that starts
 * with a space, a name with slashes and dots, and 1/3 to test full precision. ReadBack parses and
 * writes again, so tests compare texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AppState.h"
#include "FileCuts.h"
#include "files/DataFileBytes.h"
#include "files/TropoDataFile.h"

namespace {

TropoInput Sample() {
    TropoInput in;
    in.Name1 = " Станция 1";
    in.Name2 = "Б/../В";
    in.Lat1 = 55.75;
    in.Lon1 = 37.62;
    in.Lat2 = 57.1;
    in.Lon2 = -3.05;
    in.St1 = {4.7, 60, 30, 2, 2.5, 0, 0, -110};
    in.St2 = {4.8, 59, 25, 1.5, 2, 0, 0, -109.5};
    in.TxDiam1 = 5;
    in.TxDiam2 = 4.5;
    in.RxDiam1 = 5;
    in.RxDiam2 = 1.0 / 3;
    in.Availability = 99.9;
    in.Polarization = "H";
    return in;
}

std::string ReadBack(const std::string& cut) { return TropoFileText(ParseTropoFile(cut, TropoInput{})); }

}  // namespace

TEST(TropoDataFile, LinesAsWritten) {
    const std::string text = TropoFileText(Sample());
    // The header line comes first, then each name on its own line with its leading space kept; the
    // first number follows.
    EXPECT_EQ(text.substr(0, text.find(" 5.5750")),
              "#Тропосферный канал\n"
              " Станция 1\n"
              "Б/../В\n");
    // Numbers are written with 17 significant digits, so -3.05 shows its nearest double and reads
    // back exactly; a positive number gets a space where the sign goes.
    EXPECT_NE(text.find("\n-3.0499999999999998E+000\n"), std::string::npos);
    EXPECT_NE(text.find("\n 5.0000000000000000E+000 4.5000000000000000E+000\n"
                        " 5.0000000000000000E+000 3.3333333333333331E-001\n"
                        "-1.1000000000000000E+002\n"
                        "-1.0950000000000000E+002\n"
                        " 9.9900000000000006E+001\n"
                        "H\n"),
              std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
    EXPECT_EQ(text.back(), '\n');
}

TEST(TropoDataFile, SaveOpenSaveGivesTheSameBytes) {
    TropoInput base;
    base.St1.TxGain = 41;  // derived, not in the file: kept until derived again
    base.PrevLat1 = 12;
    // Fields the file does not hold keep their values from base.
    const TropoInput read = ParseTropoFile(TropoFileText(Sample()), base);
    EXPECT_EQ(TropoFileText(read), TropoFileText(Sample()));
    EXPECT_EQ(read.RxDiam2, 1.0 / 3);
    EXPECT_EQ(read.Name1, " Станция 1");
    EXPECT_EQ(read.St1.TxGain, 41);
    EXPECT_EQ(read.PrevLat1, 12);
}

TEST(TropoDataFile, AnyFirstLineIsTheHeader) {
    std::string text = TropoFileText(Sample());
    const std::string body = text.substr(text.find('\n'));
    // body starts with the newline that ends the first line, so header + body gives a file with
    // any first line, even an empty one.
    for (const std::string header : {"#", "", "другой"}) EXPECT_EQ(ReadBack(header + body), text) << header;
    // Without its first line the file is read one line off and refused where a number meets a text.
    EXPECT_THROW(ParseTropoFile(body.substr(1), TropoInput{}), DataFileError);
}

TEST(TropoDataFile, EveryCutIsRefused) {
    const std::string file = TropoFileText(Sample());
    ExpectCutsBeforeRefused(file, file.size() - 1, ReadBack);  // the last line end may be missing
}

TEST(TropoDataFile, ProposedNameStaysInItsFolder) {
    TropoInput in = Sample();
    // Fields are joined with hyphens, and each slash becomes an underscore so the name has no
    // folder part; clock fields have no leading zeros.
    EXPECT_EQ(TropoFileName(in, {2024, 1, 5, 9, 3, 7}), "ТропоКанал- Станция 1-Б_.._В_2024-1-5_9-3-7.dat");
}

TEST(TropoDataFile, FailedReadChangesNothing) {
    AppState state;
    state.TropoIn = Sample();
    std::string text = TropoFileText(TropoInput{});
    // rfind finds the last number, and 24 is its width: a space, a digit, a point, 16 digits and
    // E+000; the comma makes it no number.
    text.replace(text.rfind(" 0.0000"), 24, "0,5");  // the availability
    EXPECT_THROW(ReadTropoFile(state, text), DataFileError);
    // The state still writes Sample's text, so a refused read assigns nothing.
    EXPECT_EQ(TropoFileText(state.TropoIn), TropoFileText(Sample()));
}
