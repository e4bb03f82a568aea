#include <cmath>

#include "pages/calculator/CalcField.h"
#include "text/NumberText.h"

namespace {

// A level in microvolts across 50 ohm from dBW: 10^7 / sqrt(2) = sqrt(50) x 10^6.
double MicrovoltsOfDbw(long double dbw) { return static_cast<double>(std::pow(10.0L, dbw / 20 + 7) / std::sqrt(2.0L)); }

double DbmOfDbw(long double dbw) { return static_cast<double>(dbw + 30); }
double DbwOfDbm(long double dbm) { return static_cast<double>(dbm - 30); }
double PowerOfDecibels(long double db) { return static_cast<double>(std::pow(10.0L, db / 10)); }
double DecibelsOfPower(long double power) { return static_cast<double>(10 * std::log10(power)); }

// The texts of the four edits besides the one typed into; the microvolts keep two
// decimals unless they follow from dBm.
CalcTexts LevelTexts(const CalcState& calc, const char* typed) {
    const int microvoltDecimals = std::string_view(typed) == "Edit132" ? 0 : 2;
    const CalcText all[] = {
        {"Edit132", FormatFixed(calc.LevelDbm, 0)},
        {"Edit133", FormatExponent(calc.LevelMw)},
        {"Edit136", FormatFixed(calc.LevelDbw, 0)},
        {"Edit134", FormatExponent(calc.LevelW)},
        {"Edit135", FormatFixed(calc.LevelUv, microvoltDecimals)},
    };
    CalcTexts texts;
    for (const CalcText& text : all)
        if (std::string_view(text.Target) != typed) texts.push_back(text);
    return texts;
}

CalcTexts FromDbm(CalcState& c) {
    c.LevelMw = PowerOfDecibels(c.LevelDbm);
    c.LevelDbw = DbwOfDbm(c.LevelDbm);
    c.LevelW = PowerOfDecibels(c.LevelDbw);
    c.LevelUv = MicrovoltsOfDbw(c.LevelDbw);
    return LevelTexts(c, "Edit132");
}

CalcTexts FromMilliwatts(CalcState& c) {
    c.LevelDbm = DecibelsOfPower(c.LevelMw);
    c.LevelDbw = DbwOfDbm(c.LevelDbm);
    c.LevelW = PowerOfDecibels(c.LevelDbw);
    c.LevelUv = MicrovoltsOfDbw(c.LevelDbw);
    return LevelTexts(c, "Edit133");
}

CalcTexts FromDbw(CalcState& c) {
    c.LevelDbm = DbmOfDbw(c.LevelDbw);
    c.LevelMw = PowerOfDecibels(c.LevelDbm);
    c.LevelW = PowerOfDecibels(c.LevelDbw);
    c.LevelUv = MicrovoltsOfDbw(c.LevelDbw);
    return LevelTexts(c, "Edit136");
}

CalcTexts FromWatts(CalcState& c) {
    c.LevelDbw = DecibelsOfPower(c.LevelW);
    c.LevelDbm = DbmOfDbw(c.LevelDbw);
    c.LevelMw = PowerOfDecibels(c.LevelDbm);
    c.LevelUv = MicrovoltsOfDbw(c.LevelDbw);
    return LevelTexts(c, "Edit134");
}

CalcTexts FromMicrovolts(CalcState& c) {
    c.LevelDbm = static_cast<double>(20 * std::log10(static_cast<long double>(c.LevelUv) * std::sqrt(2.0L)) - 110);
    c.LevelDbw = DbwOfDbm(c.LevelDbm);
    c.LevelMw = PowerOfDecibels(c.LevelDbm);
    c.LevelW = PowerOfDecibels(c.LevelDbw);
    return LevelTexts(c, "Edit135");
}

}  // namespace

std::vector<CalcFieldRule> LevelUnitRules() {
    return {
        {"Edit132", &CalcState::LevelDbm, -1000000, FromDbm},
        {"Edit133", &CalcState::LevelMw, 0, FromMilliwatts},
        {"Edit136", &CalcState::LevelDbw, -1000, FromDbw},
        {"Edit134", &CalcState::LevelW, 0, FromWatts},
        {"Edit135", &CalcState::LevelUv, 0, FromMicrovolts},
    };
}
