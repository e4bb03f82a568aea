/*
 * Tests the number text rules under a comma-decimal locale, when one is installed.
 * FieldTextToNumber returns no value for anything but one complete finite number.
 * TextToNumberStrict trims blanks and throws std::invalid_argument with a message naming the
 * field. The Format functions write the fixed, general, rounded and exponent forms. The locale
 * shows that both parsing and formatting keep a point whatever the C locale says.
 */
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Runs every case under a locale whose decimal separator is a comma, where one is installed.
class NumberText : public ::testing::Test {
protected:
    // The first name setlocale accepts is used; if none is installed, the cases run in the locale
    // already set.
    void SetUp() override {
        for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8"})
            if (std::setlocale(LC_ALL, name)) break;
    }
    // Restores the C locale so that later tests do not inherit the comma separator.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(NumberText, FieldRuleTable) {
    struct Case { std::string text; double expected; };
    const Case numbers[] = {
        {"55.75", 55.75}, {"  -7", -7}, {"+3", 3}, {"1e3", 1000}, {"2.5E-2", 0.025}, {".5", 0.5}, {"0", 0},
        {std::string(254, ' ') + "7", 7},
    };
    for (const auto& c : numbers) EXPECT_EQ(FieldTextToNumber(c.text), c.expected) << '"' << c.text << '"';
    // Not one complete number: no value at all, never a silent 0.
    const std::string notNumbers[] = {
        "55,33", "55.33 ", "", " ", "abc", "1e", "--1", "0x10", "12a", "1.2.3", "+", ".", "55\n",
        std::string(256, '1'),
    };
    // Trailing blanks and a line end are refused, although leading blanks are accepted above.
    for (const auto& text : notNumbers) EXPECT_FALSE(FieldTextToNumber(text).has_value()) << '"' << text << '"';
}

// Infinite and undefined values are not numbers to either rule, whatever their spelling.
TEST_F(NumberText, OnlyFiniteNumbersAreNumbers) {
    // Each spelling is checked against both rules: the field rule returns no value and the strict
    // rule throws.
    for (const char* text : {"Inf", "-INF", "+inf", "nan", "NaN", "-nan", "infinity", "1e999", "-1e999", "1E+400"}) {
        EXPECT_FALSE(FieldTextToNumber(text).has_value()) << text;
        EXPECT_THROW(TextToNumberStrict(text), std::invalid_argument) << text;
    }
    EXPECT_EQ(FieldTextToNumber("1e-999"), 0.0);  // too small for a double: 0
    // The largest finite double still parses to exactly that value.
    EXPECT_EQ(FieldTextToNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

// Whether a value is beyond a double is told by its size, not by the sign of its exponent.
TEST_F(NumberText, TooLargeIsRefusedAndTooSmallIsZeroHoweverWritten) {
    // Four hundred zeros push the digits far beyond any double, so only the whole value decides.
    // For example, "0.000" followed by 400 zeros, a 1 and e800 is 1e396, which is too large.
    const std::string zeros(400, '0');
    const std::string tooLarge[] = {
        "1" + zeros + "e-1", "-1" + zeros + "e-1", "1" + zeros + ".5e-90", "0.1e310", "0.000" + zeros + "1e800",
    };
    for (const std::string& text : tooLarge) EXPECT_THROW(TextToNumberStrict(text), std::invalid_argument) << text;
    // 10^400 times 10^-100 is 1e300, which lies within range and parses exactly.
    EXPECT_EQ(TextToNumberStrict("1" + zeros + "e-100"), 1e300);
    // "0." followed by 400 zeros and a 1 is 1e-401, and a 1 with 400 zeros times 1e-800 is 1e-400;
    // both underflow to 0.
    const std::string tooSmall[] = {"1e-400", "-1e-400", "10e-400", "0." + zeros + "1", "1" + zeros + "e-800", ".5e-400"};
    for (const std::string& text : tooSmall) EXPECT_EQ(TextToNumberStrict(text), 0.0) << text;
}

TEST_F(NumberText, StrictFormTrimsAndThrows) {
    EXPECT_EQ(TextToNumberStrict("  2.5  "), 2.5);
    EXPECT_THROW(TextToNumberStrict(""), std::invalid_argument);
    EXPECT_THROW(TextToNumberStrict("1,5"), std::invalid_argument);
    for (const char* text : {"1,5", " inf"}) {
        try {
            // The second argument names the field, and the message is that name, a colon and the
            // text in guillemets.
            TextToNumberStrict(text, "Препятствие 1, \u00abВысота, м\u00bb");
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Препятствие 1, \u00abВысота, м\u00bb: \u00ab") + text + "\u00bb не является числом");
        }
    }
}

TEST_F(NumberText, FixedFormat) {
    EXPECT_EQ(FormatFixed(55.75, 6), "55.750000");
    EXPECT_EQ(FormatFixed(-7, 6), "-7.000000");
    // A negative value that rounds to zero loses its sign: -0.04 at one place gives 0.0.
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(FormatFixed(-0.0, 2), "0.00");
    // Halves go to even: 2.5 at no places gives 2, and 1234567.125 at two places gives 1234567.12.
    EXPECT_EQ(FormatFixed(2.5, 0), "2");
    EXPECT_EQ(FormatFixed(1234567.125, 2), "1234567.12");
}

TEST_F(NumberText, GeneralFormat) {
    struct Case { double value; const char* expected; };
    // The cases show up to 15 significant digits (1/3 gives 0.333333333333333). Plain notation
    // runs from 1e-5 to below 1e15. Outside that range the exponent has a capital E and no plus
    // sign. Rounding to 15 digits can carry, so 99999999999999.98 becomes 100000000000000.
    const Case cases[] = {
        {0.395, "0.395"}, {40, "40"}, {-85, "-85"}, {0, "0"}, {1.5e20, "1.5E20"}, {2e-6, "2E-6"},
        {1e-5, "0.00001"}, {99.89999002, "99.89999002"}, {1e14, "100000000000000"}, {1e15, "1E15"},
        {0.1 + 0.2, "0.3"}, {123456789012345678.0, "1.23456789012346E17"},
        {1e-4, "0.0001"}, {0.00012345678901234567, "0.000123456789012346"}, {99999999999999.98, "100000000000000"},
        {99999999999999.4, "99999999999999.4"}, {-37.03161, "-37.03161"}, {1.0 / 3, "0.333333333333333"}, {-0.0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.value;
}

TEST_F(NumberText, WholeNumbersRoundHalvesToEven) {
    EXPECT_EQ(FormatRounded(0.5), "0");
    EXPECT_EQ(FormatRounded(1.5), "2");
    EXPECT_EQ(FormatRounded(2.5), "2");
    // A negative value that rounds to zero has no sign, and NaN is written as "Nan".
    EXPECT_EQ(FormatRounded(-0.4), "0");
    EXPECT_EQ(FormatRounded(std::nan("")), "Nan");
}

TEST_F(NumberText, ExponentFormat) {
    struct Case { double value; const char* expected; };
    // Four significant digits, a signed exponent at least two digits wide (three for 1e100), and
    // infinity written as "+Inf".
    const Case cases[] = {
        {1000, "1.000E+03"}, {2.51188643e-7, "2.512E-07"}, {1, "1.000E+00"}, {0, "0.000E+00"},
        {1e100, "1.000E+100"}, {-0.0015, "-1.500E-03"}, {HUGE_VAL, "+Inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatExponent(c.value), c.expected) << c.value;
}

}  // namespace
