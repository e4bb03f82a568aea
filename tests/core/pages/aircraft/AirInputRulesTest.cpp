/*
 * Tests the ground-air page's input rules. AirFieldRuleOf gives each edit a rule, and
 * ApplyNumericField stores a text through that rule only when it is a finite number inside the
 * edit's interval. ApplyExportDistance checks the export distance against a maximum range.
 * StoreAirPotentials fills both directions' potentials from the two stations' equipment.
 */
#include <gtest/gtest.h>

#include "pages/aircraft/AirInputRules.h"

namespace {

// One boundary check: the edit name, the text typed into it, and whether the rule must take it.
struct RangeCase {
    const char* edit;
    const char* text;
    bool accepted;
};

// Lets gtest name a failing case by its edit and text rather than by the struct's raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.edit << " \"" << c.text << "\""; }

class AirFieldRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(AirFieldRange, AcceptsExactlyItsInterval) {
    const RangeCase& c = GetParam();
    GroundAirInput in;
    const AirFieldRule& rule = AirFieldRuleOf(c.edit);
    // Writing through rule.Member puts the marker in the very field this rule owns, so the check
    // below looks at the field a rejected text must leave alone.
    rule.Member(in) = 123.25;  // a marker that a rejected entry must keep
    EXPECT_EQ(ApplyNumericField(in, rule, c.text), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(rule.Member(in), 123.25);
    }
}

// The ground latitude includes 82 (its hint names more), the longitude both ends of the circle.
INSTANTIATE_TEST_SUITE_P(
    Bounds, AirFieldRange,
    ::testing::Values(RangeCase{"Edit71", "82", true}, RangeCase{"Edit71", "82.5", false},
                      RangeCase{"Edit71", "-72", true}, RangeCase{"Edit71", "-72.1", false},
                      RangeCase{"Edit72", "-180", true}, RangeCase{"Edit72", "180", true},
                      RangeCase{"Edit72", "180.0001", false}, RangeCase{"Edit73", "2", true},
                      RangeCase{"Edit73", "100", true}, RangeCase{"Edit73", "100.1", false},
                      RangeCase{"Edit74", "0.03", false}, RangeCase{"Edit75", "0.0300001", true},
                      RangeCase{"Edit75", "350", true}, RangeCase{"Edit74", "350.0001", false},
                      RangeCase{"Edit76", "abc", false}, RangeCase{"Edit77", "70.1", false},
                      RangeCase{"Edit79", "50", true}, RangeCase{"Edit84", "-0.1", false},
                      RangeCase{"Edit81", "-10", true}, RangeCase{"Edit83", "70.5", false},
                      RangeCase{"Edit86", "-150", true}, RangeCase{"Edit87", "-49", false},
                      RangeCase{"Edit87", "", false}, RangeCase{"Edit88", "1", true},
                      RangeCase{"Edit88", "100", true}, RangeCase{"Edit88", "0.99", false},
                      RangeCase{"Edit1", "1", true}, RangeCase{"Edit1", "1.01", false},
                      RangeCase{"Edit2", "0", true}, RangeCase{"Edit2", "-0.01", false},
                      RangeCase{"Edit89", "360", true}, RangeCase{"Edit89", "360.5", false},
                      RangeCase{"Edit90", "0.1", true}, RangeCase{"Edit90", "0.09", false},
                      RangeCase{"Edit90", "90", true}, RangeCase{"Edit90", "", false},
                      RangeCase{"Edit91", "10", true}, RangeCase{"Edit91", "8000.5", false},
                      RangeCase{"Edit76", "inf", false}, RangeCase{"Edit1", "nan", false}));

// One export-distance text and whether it must be taken, always against a 96 km range.
struct ExportCase {
    const char* text;
    bool accepted;
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ExportDistance : public ::testing::TestWithParam<ExportCase> {};

// Compared with the 96 km range in single precision, with no lower bound.
TEST_P(ExportDistance, AcceptedUpToTheMaximumRange) {
    GroundAirInput in;
    // Marker value that a rejected text must leave in place.
    in.ExportDist = 7;
    EXPECT_EQ(ApplyExportDistance(in, 96, GetParam().text), GetParam().accepted);
    if (!GetParam().accepted) {
        EXPECT_EQ(in.ExportDist, 7);
    }
}

// "96.000001" passes because it rounds to 96 in single precision, while "96.001" does not. "-inf",
// "nan", empty text and the comma-decimal "5,5" are all refused as numbers.
INSTANTIATE_TEST_SUITE_P(Cases, ExportDistance,
                         ::testing::Values(ExportCase{"96", true}, ExportCase{"96.001", false},
                                           ExportCase{"96.000001", true}, ExportCase{"0", true},
                                           ExportCase{"-5", true}, ExportCase{"-1e300", true},
                                           ExportCase{"1e300", false}, ExportCase{"-inf", false},
                                           ExportCase{"nan", false}, ExportCase{"", false},
                                           ExportCase{"5,5", false}));

// With a maximum range of 0, only values up to 0 pass: "0" is taken and "0.001" is not.
TEST(ExportDistance, NoRangeYetAcceptsOnlyUpToZero) {
    GroundAirInput in;
    EXPECT_TRUE(ApplyExportDistance(in, 0, "0"));
    EXPECT_FALSE(ApplyExportDistance(in, 0, "0.001"));
}

// The first call runs on a default-built input and must overwrite the stale 5s with 0.
TEST(AirPotentials, TypicalStationsAndAllZero) {
    GroundAirInput in;
    GroundAirResult res;
    res.Pot12 = res.Pot21 = 5;
    StoreAirPotentials(in, res);
    EXPECT_EQ(res.Pot12, 0);
    EXPECT_EQ(res.Pot21, 0);

    in.Ground = {.Freq = 2.2, .Power = 33, .AntHeight = 2, .TxLoss = 2, .RxLoss = 2, .TxGain = 20, .RxGain = 20,
                 .Sens = -85};
    in.Air = {.Freq = 2.7, .Power = 30, .AntHeight = 0, .TxLoss = 0, .RxLoss = 1, .TxGain = 3, .RxGain = 4,
              .Sens = -90};
    StoreAirPotentials(in, res);
    // Pot12 is ground power plus ground transmit gain, minus ground transmit loss, plus air
    // receive gain, minus air receive loss, minus air sensitivity. Here that is 33 + 20 - 2 + 4 -
    // 1 + 90 = 144. Pot21 mirrors it from the aircraft side: 30 + 3 - 0 + 20 - 2 + 85 = 136.
    EXPECT_EQ(res.Pot12, 33 + 20 - 2 + 4 - 1 + 90);
    EXPECT_EQ(res.Pot21, 30 + 3 - 0 + 20 - 2 + 85);
}

}  // namespace
