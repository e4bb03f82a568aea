#pragma once

#include <span>
#include <string_view>

#include "pages/NumericField.h"
#include "pages/tropo/TropoInput.h"

// What the "Тропосферный канал" page does after one of its numeric fields was
// left, before its refresh.
enum class TropoFollowUp {
    None,
    StationMoved,  // results and chart cleared
    Frequency1,    // dishes Tx1 and Rx2 derived again at the new f1
    Frequency2,    // dishes Tx2 and Rx1 at the new f2
    TxDish1,
    TxDish2,
    RxDish1,
    RxDish2,
};

using TropoFieldRule = NumericFieldRule<TropoInput, TropoFollowUp>;

// The numeric fields of the page, station 1 before station 2 row by row.
std::span<const TropoFieldRule> TropoFieldRules();

// The rule of one edit by its name: nullptr, respectively std::out_of_range, for an edit without one.
const TropoFieldRule* FindTropoFieldRule(std::string_view edit);
const TropoFieldRule& TropoFieldRuleOf(std::string_view edit);

// The dishes a follow-up derives again, with the values the input set holds.
void DeriveDishesAfter(TropoInput& in, TropoFollowUp then);
