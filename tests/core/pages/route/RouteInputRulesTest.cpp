/*
 * Tests the route page's numeric fields. Each edit name maps to a rule with a member accessor and
 * an accepted range. ApplyNumericField either stores the text's value or refuses it and leaves the
 * member alone. NumericFieldText shows coordinates with six decimals and other values plainly.
 * UpdateRouteTimes derives PTime and QTime from the availability.
 */
#include "pages/route/RouteInputRules.h"

#include <gtest/gtest.h>

#include "pages/Availability.h"

namespace {

struct Case {
    const char* edit;
    const char* text;
    bool accepted;
};

TEST(RouteInputRules, RangesOfThePageFields) {
    const Case cases[] = {
        {"Edit112", "82", true},    {"Edit112", "82.5", false}, {"Edit112", "-72", true},
        {"Edit113", "100", true},   {"Edit113", "-180", true},  {"Edit113", "180", false},
        {"Edit99", "50", true},     {"Edit99", "50.5", false},  {"Edit100", "10", true},
        {"Edit100", "10.5", false}, {"Edit95", "0.03", false},  {"Edit96", "350", true},
        {"Edit109", "-150", true},  {"Edit110", "-49", false},  {"Edit111", "abc", false},
        {"Edit111", "Nan", false},
    };
    for (const Case& c : cases) {
        RouteInput in;
        const RouteFieldRule& rule = RouteFieldRuleOf(c.edit);
        // Writes 7 through the rule's accessor first, so a refused text can be seen to leave the
        // member unchanged.
        const double before = rule.Member(in) = 7;  // a marker the rejected text must leave
        EXPECT_EQ(ApplyNumericField(in, rule, c.text), c.accepted) << c.edit << " " << c.text;
        if (!c.accepted) {
            EXPECT_EQ(rule.Member(in), before) << c.edit;
        }
    }
}

TEST(RouteInputRules, EveryEditOfThePageHasOneRuleAndCoordinatesShowSixDecimals) {
    RouteInput in;
    in.PtLat[0] = 55.5;
    EXPECT_EQ(NumericFieldText(in, RouteFieldRuleOf("Edit112")), "55.500000");
    in.Fixed.Freq = 2.4;
    EXPECT_EQ(NumericFieldText(in, RouteFieldRuleOf("Edit95")), "2.4");
    // Nineteen numeric rules in all. A name field such as Edit93 has none, and looking it up
    // throws out_of_range.
    EXPECT_EQ(RouteFieldRules().size(), 19u);
    EXPECT_THROW(RouteFieldRuleOf("Edit93"), std::out_of_range);  // a name field
}

TEST(RouteInputRules, AvailabilityGivesTheTimesAndLostMinutes) {
    RouteInput in;
    in.Availability = 99.9;
    UpdateRouteTimes(in);
    EXPECT_DOUBLE_EQ(in.PTime, 99.9 + (50 - 99.9) * 1e-5 / 50);
    EXPECT_DOUBLE_EQ(in.QTime, 100 - in.PTime);
    // QTime is about 0.10001 %. Of the 525600 minutes in a year that is about 525.65, which rounds
    // to 526.
    EXPECT_EQ(LostMinutesPerYear(in.QTime), 526);
}

}  // namespace
