/*
 * Tests the calculator page through EnterCalcField. That call stores an edit's text in state.Calc
 * and returns the texts other controls must show. A state shared across calls within one test lets
 * earlier entries feed later results. The cases cover the link estimate, the unit rows, safe
 * distances, level conversions, the degree converter and the rule table. An empty result means the
 * entry was stored but nothing is shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "AppState.h"
#include "pages/calculator/CalcField.h"
#include "pages/calculator/DegreeConverter.h"

namespace {

using Shown = std::map<std::string, std::string>;

// Keyed by target, so results compare as a whole regardless of order; a repeated target keeps its
// last text.
Shown AsMap(const CalcTexts& texts) {
    Shown shown;
    for (const CalcText& text : texts) shown[text.Target] = text.Text;
    return shown;
}

class Calculator : public ::testing::Test {
protected:
    // Acts as leaving an edit with the given text and returns what the page would then show.
    Shown Leave(const char* edit, const char* text) { return AsMap(EnterCalcField(state, edit, text)); }
    AppState state;
};

// Edit114 is stored times 1000 in FreqMHz, so 1 becomes 1000. With 10 in Edit115, Label237 is 20
// log10(1000) + 32.442 + 20 log10(10) = 112.442, shown as "112.4".
TEST_F(Calculator, LinkEstimateNeedsBothValuesPositive) {
    EXPECT_TRUE(Leave("Edit114", "1").empty());  // no distance yet
    EXPECT_EQ(state.Calc.FreqMHz, 1000);
    EXPECT_EQ(Leave("Edit115", "10"), (Shown{{"Label198", "16.4"}, {"Label201", "18.4"}, {"Label237", "112.4"}}));

    EXPECT_TRUE(Leave("Edit114", "0").empty());
    EXPECT_TRUE(Leave("Edit114", "-2").empty());
    EXPECT_EQ(state.Calc.FreqMHz, -2000);  // stored whatever its sign
    // Still nothing shown: the stored frequency is -2000, so a positive distance alone is not
    // enough.
    EXPECT_TRUE(Leave("Edit115", "50").empty());
    // 2.4 GHz over 50 km: 20 log10(2400) + 32.442 + 20 log10(50) = 134.024
    EXPECT_EQ(Leave("Edit114", "2.4"), (Shown{{"Label198", "23.7"}, {"Label201", "72.8"}, {"Label237", "134.0"}}));
}

// Each row shows its partner: lengths and masses to three decimals, temperatures as whole degrees.
// For example, 98.6 F gives 37 C and -273 C gives -459 F.
TEST_F(Calculator, UnitRowsConvertBothWays) {
    struct Case { const char* edit; const char* text; const char* partner; const char* expected; };
    const Case cases[] = {
        {"Edit116", "1", "Edit117", "1.852"},   {"Edit117", "1.852", "Edit116", "1.000"},
        {"Edit118", "10", "Edit119", "9.144"},  {"Edit119", "1", "Edit118", "1.094"},
        {"Edit120", "100", "Edit121", "30.480"}, {"Edit121", "1", "Edit120", "3.281"},
        {"Edit122", "1", "Edit123", "2.540"},   {"Edit123", "10", "Edit122", "3.937"},
        {"Edit124", "1", "Edit125", "0.454"},   {"Edit125", "1", "Edit124", "2.205"},
        {"Edit126", "2", "Edit127", "56.699"},  {"Edit127", "100", "Edit126", "3.527"},
        {"Edit128", "-40", "Edit129", "-40"},   {"Edit129", "100", "Edit128", "212"},
        {"Edit128", "98.6", "Edit129", "37"},   {"Edit129", "-273", "Edit128", "-459"},
    };
    for (const Case& c : cases) EXPECT_EQ(Leave(c.edit, c.text), (Shown{{c.partner, c.expected}})) << c.edit;
}

// Each of these is at or below its row's limit: a negative or zero length, text that is no number,
// NaN, or a temperature below -460 F or -274 C. Each is stored but gives no conversion.
TEST_F(Calculator, UnitFieldAtOrBelowItsLimitIsStoredOnly) {
    struct Case { const char* edit; const char* text; };
    for (const Case& c : {Case{"Edit116", "-1"}, Case{"Edit119", "0"}, Case{"Edit127", "abc"},
                          Case{"Edit128", "-460"}, Case{"Edit129", "-274"}, Case{"Edit124", "nan"}})
        EXPECT_TRUE(Leave(c.edit, c.text).empty()) << c.edit;
    EXPECT_EQ(state.Calc.Fahrenheit, -460);
    EXPECT_EQ(state.Calc.Mile, -1);

    Leave("Edit116", "3");
    EXPECT_EQ(state.Calc.MileKm, 0);  // the partner's own entry is untouched
}

// With 30 in Edit130, Edit131 at 19.9 still gives centimetres and at 20 gives metres. Each 10 dB
// step multiplies the distances by about 3.16, as from 9 cm to 28 cm.
TEST_F(Calculator, SafeDistancesSwitchToMetresAt50Dbm) {
    EXPECT_EQ(Leave("Edit130", "30"), (Shown{{"Label203", "9 см"}, {"Label204", "20 см"},
                                              {"Label205", "45 см"}, {"Label206", "56 см"}}));
    EXPECT_EQ(Leave("Edit131", "10"), (Shown{{"Label203", "28 см"}, {"Label204", "63 см"},
                                              {"Label205", "141 см"}, {"Label206", "178 см"}}));
    EXPECT_EQ(Leave("Edit131", "19.9"), (Shown{{"Label203", "88 см"}, {"Label204", "197 см"},
                                                {"Label205", "441 см"}, {"Label206", "558 см"}}));
    EXPECT_EQ(Leave("Edit131", "20"), (Shown{{"Label203", "1 м"}, {"Label204", "2 м"},
                                              {"Label205", "4 м"}, {"Label206", "6 м"}}));
    EXPECT_TRUE(Leave("Edit130", "-1000").empty());
    EXPECT_EQ(state.Calc.EirpPower, -1000);
}

// 0 dBm is 1 mW, 1E-03 W and -30 dBW. Typing Edit135's own result back recovers 0 dBm to within
// 1e-5.
TEST_F(Calculator, LevelsFromDbmAndBack) {
    EXPECT_EQ(Leave("Edit132", "0"), (Shown{{"Edit133", "1.000E+00"}, {"Edit136", "-30"},
                                             {"Edit134", "1.000E-03"}, {"Edit135", "223607"}}));
    EXPECT_EQ(Leave("Edit135", "223607"), (Shown{{"Edit132", "0"}, {"Edit133", "1.000E+00"},
                                                  {"Edit136", "-30"}, {"Edit134", "1.000E-03"}}));
    EXPECT_NEAR(state.Calc.LevelDbm, 0, 1e-5);
}

// 1 W is 30 dBm and 1E+03 mW. -137 dBW is -107 dBm, which is why LevelDbm ends at -107.
TEST_F(Calculator, LevelsFromPowersAndDbw) {
    EXPECT_EQ(Leave("Edit134", "1"), (Shown{{"Edit132", "30"}, {"Edit133", "1.000E+03"},
                                             {"Edit136", "0"}, {"Edit135", "7071067.81"}}));
    EXPECT_EQ(Leave("Edit133", "0.001"), (Shown{{"Edit132", "-30"}, {"Edit136", "-60"},
                                                 {"Edit134", "1.000E-06"}, {"Edit135", "7071.07"}}));
    EXPECT_EQ(Leave("Edit136", "-137"), (Shown{{"Edit132", "-107"}, {"Edit133", "1.995E-11"},
                                                {"Edit134", "1.995E-14"}, {"Edit135", "1.00"}}));
    EXPECT_EQ(state.Calc.LevelDbm, -107);

    // Zero or negative powers, zero in Edit135, and very low dBW or dBm levels all show nothing.
    // The dBm level is still stored.
    EXPECT_TRUE(Leave("Edit133", "0").empty());
    EXPECT_TRUE(Leave("Edit134", "-1").empty());
    EXPECT_TRUE(Leave("Edit135", "0").empty());
    EXPECT_TRUE(Leave("Edit136", "-1000").empty());
    EXPECT_TRUE(Leave("Edit132", "-1000000").empty());
    EXPECT_EQ(state.Calc.LevelDbm, -1000000);
    EXPECT_EQ(state.Calc.LevelMw, 0);
}

// 55 degrees 30' 36" is 55 + 30/60 + 36/3600 = 55.51.
TEST_F(Calculator, DegreeConverterBothWays) {
    Leave("Edit3", "55");
    Leave("Edit4", "30");
    Leave("Edit5", "36");
    EXPECT_EQ(AsMap(DegreesToDecimal(state)), (Shown{{"Edit6", "55.51"}}));

    EXPECT_EQ(AsMap(DecimalToDegrees(state, "55.5")), (Shown{{"Edit3", "55"}, {"Edit4", "30"}, {"Edit5", "0"}}));
    // A negative decimal gives negative degrees and minutes alike: -3.25 becomes -3 and -15.
    EXPECT_EQ(AsMap(DecimalToDegrees(state, "-3.25")), (Shown{{"Edit3", "-3"}, {"Edit4", "-15"}, {"Edit5", "0"}}));
    EXPECT_EQ(state.Calc.CoordDec, -3.25);

    ClearCoordinates(state);  // the page was shown again
    EXPECT_EQ(AsMap(DegreesToDecimal(state)), (Shown{{"Edit6", "0"}}));
}

// Seconds are rounded, so floating noise near a whole minute carries into the minutes. Below one
// degree the sign moves to the first non-zero part: -0.0001 times 3600 is -0.36 seconds.
TEST_F(Calculator, DegreeConverterRoundsTheSecondsAndCarries) {
    struct Case { const char* decimal; const char *degrees, *minutes, *seconds; };
    const Case cases[] = {
        {"55.3", "55", "18", "0"},                // not 17' 59.9999999999898"
        {"55.1", "55", "6", "0"},                 // not 6' 5.1159E-12"
        {"0.999999999", "0", "59", "59.9999964"},
        {"-33.25", "-33", "-15", "0"},
        {"12.3456789", "12", "20", "44.44404"},
        {"-0.0001", "0", "0", "-0.36"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AsMap(DecimalToDegrees(state, c.decimal)),
                  (Shown{{"Edit3", c.degrees}, {"Edit4", c.minutes}, {"Edit5", c.seconds}}))
            << c.decimal;
}

// "1e999" overflows to infinity, so all three texts are refused. Level entries leave LevelDbm at
// its default 0.
TEST_F(Calculator, NonFiniteTextsAreNoNumbers) {
    for (const char* text : {"inf", "nan", "1e999"}) {
        EXPECT_THROW(DecimalToDegrees(state, text), std::invalid_argument) << text;
        EXPECT_TRUE(Leave("Edit132", text).empty()) << text;
    }
    EXPECT_EQ(state.Calc.LevelDbm, 0);
    // A level beyond what a double holds in milliwatts and watts shows as infinite.
    const Shown shown = Leave("Edit132", "4000");
    EXPECT_EQ(shown.at("Edit133"), "+Inf");
    EXPECT_EQ(shown.at("Edit134"), "+Inf");
}

// An edit outside the table throws, and each of Edit114 to Edit136 finds a rule carrying its own
// name.
TEST_F(Calculator, EveryEditHasOneRule) {
    EXPECT_THROW(CalcFieldRuleOf("Edit7"), std::out_of_range);
    for (int number = 114; number <= 136; ++number) {
        const std::string edit = "Edit" + std::to_string(number);
        EXPECT_EQ(CalcFieldRuleOf(edit).Edit, edit);
    }
}

}  // namespace
