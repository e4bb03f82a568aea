#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pages/calculator/CalcState.h"

struct AppState;

// One text the calculator writes: the edit or label by its name, and the text.
struct CalcText {
    const char* Target;
    std::string Text;
};
using CalcTexts = std::vector<CalcText>;

// One edit of the calculator page: the value typed (times Scale) goes into Field;
// only a value above Low derives anything, and then Derive (if any) recomputes what
// follows from the record and returns the texts to show.
struct CalcFieldRule {
    const char* Edit;
    double CalcState::*Field;
    double Low;
    std::function<CalcTexts(CalcState&)> Derive;
    double Scale = 1;
};

// The rules of each group box.
std::vector<CalcFieldRule> LinkEstimateRules();
std::vector<CalcFieldRule> UnitConversionRules();
std::vector<CalcFieldRule> SafeDistanceRules();
std::vector<CalcFieldRule> LevelUnitRules();
std::vector<CalcFieldRule> CoordinateFieldRules();

// Every edit of the page; std::out_of_range for an edit without a rule.
const CalcFieldRule& CalcFieldRuleOf(std::string_view edit);

// What leaving the edit does: its text is taken into Calc, and the derived texts come back
// (none when the value is at or below the field's lower limit, or not a number). A text
// that is not one complete number leaves Calc as it was.
CalcTexts EnterCalcField(AppState& state, std::string_view edit, std::string_view text);
