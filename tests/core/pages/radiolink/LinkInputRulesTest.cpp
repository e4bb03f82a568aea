/*
 * Checks the numeric field rules of the radio-link page. Each edit name maps to a RadioLinkInput
 * member with an interval, a text format, a hint and a follow-up. ApplyNumericField stores the
 * text only when it parses fully as a finite number in range. Coordinate fields copy the old value
 * into their detector either way. The file also covers the availability-to-time conversion and the
 * polarisation and season list items.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pages/Availability.h"
#include "pages/radiolink/LinkInputRules.h"

namespace {

struct RangeCase {
    const char* edit;
    const char* text;
    bool accepted;
};

// Lets gtest print each parameter as the edit name and the quoted text.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.edit << " \"" << c.text << "\""; }

class LinkFieldRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(LinkFieldRange, AcceptsExactlyItsInterval) {
    const RangeCase& c = GetParam();
    RadioLinkInput in;
    const LinkFieldRule& rule = LinkFieldRuleOf(c.edit);
    rule.Member(in) = 123.25;  // a marker that a rejected entry must keep
    EXPECT_EQ(ApplyNumericField(in, rule, c.text), c.accepted) << c.edit << " " << c.text;
    if (!c.accepted) {
        EXPECT_EQ(rule.Member(in), 123.25);
    }
}

// Each field has its own bounds. Edit7 excludes 83 while Edit8 includes −72; Edit39 excludes 0.03;
// Edit17 spans 1 to 100 inclusive. Empty text, inf, -inf and nan are rejected, even for Edit40,
// which takes 0.
INSTANTIATE_TEST_SUITE_P(
    Bounds, LinkFieldRange,
    ::testing::Values(RangeCase{"Edit7", "82.99999", true}, RangeCase{"Edit7", "83", false},
                      RangeCase{"Edit8", "-72", true}, RangeCase{"Edit8", "-72.0001", false},
                      RangeCase{"Edit15", "-180", true}, RangeCase{"Edit16", "180", false},
                      RangeCase{"Edit39", "0.03", false}, RangeCase{"Edit39", "0.0300001", true},
                      RangeCase{"Edit46", "350", true}, RangeCase{"Edit46", "350.0001", false},
                      RangeCase{"Edit39", "", false}, RangeCase{"Edit40", "0", true},
                      RangeCase{"Edit47", "70.1", false}, RangeCase{"Edit41", "2", true},
                      RangeCase{"Edit49", "8000", true}, RangeCase{"Edit41", "1.99", false},
                      RangeCase{"Edit42", "50", true}, RangeCase{"Edit54", "-0.1", false},
                      RangeCase{"Edit43", "-10", true}, RangeCase{"Edit56", "70.5", false},
                      RangeCase{"Edit44", "-150", true}, RangeCase{"Edit52", "-49", false},
                      RangeCase{"Edit44", "abc", false}, RangeCase{"Edit17", "1", true},
                      RangeCase{"Edit17", "100", true}, RangeCase{"Edit17", "0.99", false},
                      RangeCase{"Edit40", "inf", false}, RangeCase{"Edit40", "nan", false},
                      RangeCase{"Edit7", "-inf", false}));

TEST(LinkFieldRules, TextThatIsNoNumberIsRejectedWhereZeroWouldBeInRange) {
    RadioLinkInput in;
    in.Lat1 = 55;
    in.St1.Power = 33;
    // A decimal comma and a trailing space are rejected outright, not read as 55 or 55.75.
    for (const char* text : {"55,75", "55.75 ", "", "abc"}) {
        EXPECT_FALSE(ApplyNumericField(in, LinkFieldRuleOf("Edit7"), text)) << text;
        EXPECT_FALSE(ApplyNumericField(in, LinkFieldRuleOf("Edit40"), text)) << text;
    }
    EXPECT_EQ(in.Lat1, 55);
    EXPECT_EQ(in.St1.Power, 33);
    EXPECT_EQ(in.PrevLat1, 55);  // the detector is still copied, as for any rejected value
}

TEST(LinkFieldRules, CoordinateFieldsKeepThePreviousValueInTheirDetector) {
    RadioLinkInput in;
    in.Lat1 = 10;
    in.Lon2 = 20;
    // The detector takes the value from before the edit. PrevLat1 keeps 10 after Lat1 becomes 11,
    // and the rejected 999 still copies 20 into PrevLon2.
    ApplyNumericField(in, LinkFieldRuleOf("Edit7"), "11");
    ApplyNumericField(in, LinkFieldRuleOf("Edit16"), "999");  // rejected, detector still copied
    EXPECT_EQ(in.PrevLat1, 10);
    EXPECT_EQ(in.Lat1, 11);
    EXPECT_EQ(in.PrevLon2, 20);
    EXPECT_EQ(in.Lon2, 20);
}

TEST(LinkFieldRules, TextsAndFollowUps) {
    RadioLinkInput in;
    in.Lat1 = 55.75;
    in.Lon2 = -7;
    in.St1.Freq = 0.395;
    in.St2.Sens = -85;
    // Coordinates print with six decimals; the frequency and sensitivity print as 0.395 and -85.
    EXPECT_EQ(NumericFieldText(in, LinkFieldRuleOf("Edit7")), "55.750000");
    EXPECT_EQ(NumericFieldText(in, LinkFieldRuleOf("Edit16")), "-7.000000");
    EXPECT_EQ(NumericFieldText(in, LinkFieldRuleOf("Edit39")), "0.395");
    EXPECT_EQ(NumericFieldText(in, LinkFieldRuleOf("Edit52")), "-85");
    // Edit7 and Edit15 ask for Station1Moved, Edit8 and Edit16 for nothing, and Edit17 for a
    // refresh. An unknown name throws out_of_range.
    EXPECT_EQ(LinkFieldRuleOf("Edit7").Then, LinkFollowUp::Station1Moved);
    EXPECT_EQ(LinkFieldRuleOf("Edit15").Then, LinkFollowUp::Station1Moved);
    EXPECT_EQ(LinkFieldRuleOf("Edit8").Then, LinkFollowUp::None);
    EXPECT_EQ(LinkFieldRuleOf("Edit16").Then, LinkFollowUp::None);
    EXPECT_EQ(LinkFieldRuleOf("Edit17").Then, LinkFollowUp::Refresh);
    EXPECT_STREQ(LinkFieldRuleOf("Edit55").Hint, "от-10 до 70 дБи");
    EXPECT_THROW(LinkFieldRuleOf("Edit18"), std::out_of_range);
}

TEST(LinkFieldRules, EveryMemberIsDistinct) {
    RadioLinkInput in;
    double n = 1;
    // Writing 1, 2, 3… through every rule and reading the values back fails if two rules share a
    // member, because the later write overwrites the earlier one.
    for (const LinkFieldRule& rule : LinkFieldRules()) rule.Member(in) = n++;
    n = 1;
    for (const LinkFieldRule& rule : LinkFieldRules()) EXPECT_EQ(rule.Member(in), n++) << rule.Edit;
}

struct TimeCase {
    double availability, ptime, qtime, minutes;
};

TEST(Availability, TimePercentagesAndLostMinutes) {
    // PTime and QTime always sum to 100, and neither goes closer than 1e-5 to 0 or 100. Lost
    // minutes are QTime percent of 525600: 0.10000998 × 5256 = 525.65, which rounds to 526.
    const TimeCase cases[] = {
        {99.9, 99.89999002, 0.10000998, 526},
        {100, 99.99999, 1e-5, 0},
        {50, 50, 50, 262800},
        {0, 1e-5, 99.99999, 525600},
    };
    for (const TimeCase& c : cases) {
        const TimePercentages t = TimeFromAvailability(c.availability);
        EXPECT_NEAR(t.PTime, c.ptime, 1e-9) << c.availability;
        EXPECT_NEAR(t.QTime, c.qtime, 1e-9) << c.availability;
        EXPECT_EQ(LostMinutesPerYear(t.QTime), c.minutes) << c.availability;
    }
}

TEST(Availability, LostMinutesRoundHalfToEven) {
    // 0.5 and 1.5 minutes per year
    EXPECT_EQ(LostMinutesPerYear(0.5 / 5256), 0);
    EXPECT_EQ(LostMinutesPerYear(1.5 / 5256), 2);
}

TEST(LinkChoices, PolarizationAndSeasonItems) {
    // Item 0 is V, item 1 is H, and any other index is C. Any text but exactly V or H, lowercase
    // included, maps back to item 2. Any season item but 0 gives 1.
    EXPECT_EQ(PolarizationOfItem(0), "V");
    EXPECT_EQ(PolarizationOfItem(1), "H");
    EXPECT_EQ(PolarizationOfItem(2), "C");
    EXPECT_EQ(PolarizationOfItem(-1), "C");
    EXPECT_EQ(PolarizationItem("V"), 0);
    EXPECT_EQ(PolarizationItem("H"), 1);
    EXPECT_EQ(PolarizationItem(""), 2);
    EXPECT_EQ(PolarizationItem("v"), 2);
    EXPECT_EQ(SeasonOfItem(0), 0);
    EXPECT_EQ(SeasonOfItem(1), 1);
    EXPECT_EQ(SeasonOfItem(-1), 1);
}

}  // namespace
