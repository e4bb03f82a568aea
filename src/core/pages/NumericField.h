#pragma once

#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/NumberText.h"

// Accepted interval of a numeric edit field; a value that is not a number is never accepted.
struct FieldRange {
    double Low;
    bool LowIncluded;
    double High;
    bool HighIncluded;

    bool Accepts(double x) const {
        if (std::isnan(x)) return false;
        const bool aboveLow = LowIncluded ? x >= Low : x > Low;
        const bool belowHigh = HighIncluded ? x <= High : x < High;
        return aboveLow && belowHigh;
    }
};

// One numeric field of a page's input set: which edit shows it, what it accepts,
// where the value lives, and what the page does after the field is left.
template <class Input, class FollowUp>
struct NumericFieldRule {
    const char* Edit;
    FieldRange Range;
    const char* Hint;
    double& (*Member)(Input&);
    FollowUp Then;
    int Decimals = -1;                       // shown fixed with this many decimals; -1: general form
    double& (*Detector)(Input&) = nullptr;   // coordinates: copy taken before the new value
};

// Takes a field's text into the input set: the change detector (if any) gets the
// present value first; the value is stored only when the text is one complete
// number and in range. Returns whether it was.
template <class Input, class FollowUp>
bool ApplyNumericField(Input& in, const NumericFieldRule<Input, FollowUp>& rule, std::string_view text) {
    if (rule.Detector) rule.Detector(in) = rule.Member(in);
    const std::optional<double> x = FieldTextToNumber(text);
    if (!x || !rule.Range.Accepts(*x)) return false;
    rule.Member(in) = *x;
    return true;
}

// Whether the input set holds a value in the field's range: what a calculation
// request checks before it calculates anything.
template <class Input, class FollowUp>
bool HoldsAcceptedValue(Input& in, const NumericFieldRule<Input, FollowUp>& rule) {
    return rule.Range.Accepts(rule.Member(in));
}

// The field's text as the page's refresh writes it.
template <class Input, class FollowUp>
std::string NumericFieldText(Input& in, const NumericFieldRule<Input, FollowUp>& rule) {
    const double x = rule.Member(in);
    return rule.Decimals < 0 ? FormatGeneral(x) : FormatFixed(x, rule.Decimals);
}

// The rule of one edit by its name among a page's rules: nullptr, respectively
// std::out_of_range, for an edit without one.
template <class Input, class FollowUp>
const NumericFieldRule<Input, FollowUp>* FindFieldRule(std::span<const NumericFieldRule<Input, FollowUp>> rules,
                                                       std::string_view edit) {
    for (const auto& rule : rules)
        if (edit == rule.Edit) return &rule;
    return nullptr;
}

template <class Input, class FollowUp>
const NumericFieldRule<Input, FollowUp>& FieldRuleOf(std::span<const NumericFieldRule<Input, FollowUp>> rules,
                                                     std::string_view edit) {
    if (const auto* rule = FindFieldRule(rules, edit)) return *rule;
    throw std::out_of_range("нет числового поля " + std::string(edit));
}
