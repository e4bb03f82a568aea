/*
 * Finds a calculator field's rule by its edit name among all rule groups and takes typed text into
 * Calc, scaled. When the stored value is above the rule's Low, it returns the texts the rule
 * derives from it.
 */
#include "pages/calculator/CalcField.h"

#include <stdexcept>
#include <string>

#include "AppState.h"
#include "text/NumberText.h"

namespace {

const std::vector<CalcFieldRule>& AllRules() {
    // Built once on first use, with each group's rules moved in, in group order; the search
    // returns the first rule with a matching edit name.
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
    throw std::out_of_range("нет поля калькулятора " + std::string(edit));
}

CalcTexts EnterCalcField(AppState& state, std::string_view edit, std::string_view text) {
    const CalcFieldRule& rule = CalcFieldRuleOf(edit);
    const std::optional<double> typed = FieldTextToNumber(text);
    if (!typed) return {};  // not a number: Calc keeps its value
    const double value = rule.Scale * *typed;
    state.Calc.*rule.Field = value;
    // The value is stored even when it is not above Low. With Low 0, a typed 0 is kept in Calc,
    // but nothing is derived and an empty CalcTexts is returned.
    if (!(value > rule.Low) || !rule.Derive) return {};
    return rule.Derive(state.Calc);
}
