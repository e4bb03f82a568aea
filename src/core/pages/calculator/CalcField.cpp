#include "pages/calculator/CalcField.h"

#include <stdexcept>
#include <string>

#include "AppState.h"
#include "text/NumberText.h"

namespace {

const std::vector<CalcFieldRule>& AllRules() {
    static const std::vector<CalcFieldRule> rules = [] {
        std::vector<CalcFieldRule> all;
        for (auto group : {LinkEstimateRules, UnitConversionRules, SafeDistanceRules, LevelUnitRules,
                           CoordinateFieldRules})
            for (CalcFieldRule& rule : group()) all.push_back(std::move(rule));
        return all;
    }();
    return rules;
}

}  // namespace

const CalcFieldRule& CalcFieldRuleOf(std::string_view edit) {
    for (const CalcFieldRule& rule : AllRules())
        if (edit == rule.Edit) return rule;
    throw std::out_of_range("no calculator field " + std::string(edit));
}

CalcTexts EnterCalcField(AppState& state, std::string_view edit, std::string_view text) {
    const CalcFieldRule& rule = CalcFieldRuleOf(edit);
    const double value = rule.Scale * TextToNumber(text);
    state.Calc.*rule.Field = value;
    if (!(value > rule.Low) || !rule.Derive) return {};
    return rule.Derive(state.Calc);
}
