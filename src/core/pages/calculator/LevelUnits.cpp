/*
 * Turns a level typed into any of five edits (dBm, mW, dBW, W, microvolts across 50 ohm) into the
 * other four. Each edit has a recipe whose steps run in order. Each step writes one CalcState
 * field from another that is already current, so later steps may read what earlier ones wrote.
 * LevelUnitRules wraps every recipe as a field rule whose Derive runs the steps, then has
 * LevelTexts format the four fields not typed into.
 */
#include <cmath>

#include "pages/calculator/CalcField.h"
#include "text/NumberText.h"

namespace {

// A level in microvolts across 50 ohm from dBW: 10^7 / sqrt(2) = sqrt(50) x 10^6.
double MicrovoltsOfDbw(long double dbw) { return static_cast<double>(std::pow(10.0L, dbw / 20 + 7) / std::sqrt(2.0L)); }

// Inverse of MicrovoltsOfDbw, shifted by 30 dB: 7071068 µV x sqrt(2) = 10^7 gives 140 - 110 = 30
// dBm.
double MicrovoltsToDbm(long double microvolts) {
    return static_cast<double>(20 * std::log10(microvolts * std::sqrt(2.0L)) - 110);
}

double DbmOfDbw(long double dbw) { return static_cast<double>(dbw + 30); }
double DbwOfDbm(long double dbm) { return static_cast<double>(dbm - 30); }
// Serves both mW from dBm and W from dBW. DecibelsOfPower is its inverse, and the recipes' lower
// limit of 0 keeps the logarithm off non-positive powers.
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
    // Targets and the typed name are compared by their characters, not by their pointers.
    for (const CalcText& text : all)
        if (std::string_view(text.Target) != typed) texts.push_back(text);
    return texts;
}

// One step of a recomputation: Target := Formula(Source).
struct LevelStep {
    double CalcState::*Target;
    double (*Formula)(long double);
    double CalcState::*Source;
};

// What each edit recomputes from its own value, in this order.
struct LevelRecipe {
    const char* Edit;
    double CalcState::*Field;
    double Low;  // the value must be greater
    LevelStep Steps[4];
};

using C = CalcState;

// Static storage lets the lambdas of LevelUnitRules keep references to these recipes after it
// returns. Typing 30 into Edit132 gives 1000 mW, 0 dBW, 1 W and 7071068 microvolts, shown without
// decimals.
const LevelRecipe kRecipes[] = {
    {"Edit132", &C::LevelDbm, -1000000,
     {{&C::LevelMw, PowerOfDecibels, &C::LevelDbm}, {&C::LevelDbw, DbwOfDbm, &C::LevelDbm},
      {&C::LevelW, PowerOfDecibels, &C::LevelDbw}, {&C::LevelUv, MicrovoltsOfDbw, &C::LevelDbw}}},
    {"Edit133", &C::LevelMw, 0,
     {{&C::LevelDbm, DecibelsOfPower, &C::LevelMw}, {&C::LevelDbw, DbwOfDbm, &C::LevelDbm},
      {&C::LevelW, PowerOfDecibels, &C::LevelDbw}, {&C::LevelUv, MicrovoltsOfDbw, &C::LevelDbw}}},
    {"Edit136", &C::LevelDbw, -1000,
     {{&C::LevelDbm, DbmOfDbw, &C::LevelDbw}, {&C::LevelMw, PowerOfDecibels, &C::LevelDbm},
      {&C::LevelW, PowerOfDecibels, &C::LevelDbw}, {&C::LevelUv, MicrovoltsOfDbw, &C::LevelDbw}}},
    {"Edit134", &C::LevelW, 0,
     {{&C::LevelDbw, DecibelsOfPower, &C::LevelW}, {&C::LevelDbm, DbmOfDbw, &C::LevelDbw},
      {&C::LevelMw, PowerOfDecibels, &C::LevelDbm}, {&C::LevelUv, MicrovoltsOfDbw, &C::LevelDbw}}},
    {"Edit135", &C::LevelUv, 0,
     {{&C::LevelDbm, MicrovoltsToDbm, &C::LevelUv}, {&C::LevelDbw, DbwOfDbm, &C::LevelDbm},
      {&C::LevelMw, PowerOfDecibels, &C::LevelDbm}, {&C::LevelW, PowerOfDecibels, &C::LevelDbw}}},
};

}  // namespace

std::vector<CalcFieldRule> LevelUnitRules() {
    std::vector<CalcFieldRule> rules;
    for (const LevelRecipe& recipe : kRecipes)
        rules.push_back({recipe.Edit, recipe.Field, recipe.Low, [&recipe](CalcState& calc) {
                             for (const LevelStep& step : recipe.Steps)
                                 calc.*step.Target = step.Formula(calc.*step.Source);
                             return LevelTexts(calc, recipe.Edit);
                         }});
    return rules;
}
