/*
 * Builds the field rules of the English-metric group. Each unit row gets a pair of rules, one per
 * direction, and each rule writes only the partner edit, with three decimals; a further pair
 * covers Fahrenheit and Celsius, written in whole degrees. The typed value is already in its
 * CalcState field when Derive runs, so each lambda reads it from there.
 */
#include "pages/calculator/CalcField.h"
#include "text/NumberText.h"

namespace {

// One row of English against metric units: metric = English x factor.
struct UnitRow {
    const char* EnglishEdit;
    double CalcState::*English;
    const char* MetricEdit;
    double CalcState::*Metric;
    double Factor;
};

const UnitRow kRows[] = {
    {"Edit116", &CalcState::Mile, "Edit117", &CalcState::MileKm, 1.852},  // the nautical mile
    {"Edit118", &CalcState::Yard, "Edit119", &CalcState::YardM, 0.9144},
    {"Edit120", &CalcState::Foot, "Edit121", &CalcState::FootM, 0.3048},
    {"Edit122", &CalcState::Inch, "Edit123", &CalcState::InchCm, 2.54},
    {"Edit124", &CalcState::Pound, "Edit125", &CalcState::PoundKg, 0.45359237},
    {"Edit126", &CalcState::Ounce, "Edit127", &CalcState::OunceG, 28.349523125},
};

}  // namespace

std::vector<CalcFieldRule> UnitConversionRules() {
    std::vector<CalcFieldRule> rules;
    // Only the partner edit is written; its own field in Calc keeps what was typed there.
    for (const UnitRow& row : kRows) {
        // The row is captured by copy. A lower limit of 0 means only positive lengths and masses
        // convert, so 10 in Edit118 gives "9.144" in Edit119.
        rules.push_back({row.EnglishEdit, row.English, 0, [row](CalcState& calc) -> CalcTexts {
                             const long double metric = static_cast<long double>(calc.*row.English) * row.Factor;
                             return {{row.MetricEdit, FormatFixed(static_cast<double>(metric), 3)}};
                         }});
        rules.push_back({row.MetricEdit, row.Metric, 0, [row](CalcState& calc) -> CalcTexts {
                             const long double english = static_cast<long double>(calc.*row.Metric) / row.Factor;
                             return {{row.EnglishEdit, FormatFixed(static_cast<double>(english), 3)}};
                         }});
    }
    // Temperatures: only above absolute zero, roughly.
    rules.push_back({"Edit128", &CalcState::Fahrenheit, -460, [](CalcState& calc) -> CalcTexts {
                         // 212 °F gives 180 x 5 / 9 = 100, shown as "100"; the reverse rule turns
                         // 100 °C back into 212.
                         const long double celsius = (calc.Fahrenheit - 32.0L) * 5.0L / 9.0L;
                         return {{"Edit129", FormatFixed(static_cast<double>(celsius), 0)}};
                     }});
    rules.push_back({"Edit129", &CalcState::Celsius, -274, [](CalcState& calc) -> CalcTexts {
                         const long double fahrenheit = 9.0L * calc.Celsius / 5.0L + 32.0L;
                         return {{"Edit128", FormatFixed(static_cast<double>(fahrenheit), 0)}};
                     }});
    return rules;
}
