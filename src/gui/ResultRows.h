#pragma once

#include <span>

#include "widgets/ValueLabel.h"

class QGridLayout;
class QLabel;
class TForm1;

// One value label of a results group: the window's member, its name and look.
struct ResultValue {
    QLabel* TForm1::*label;  // nullptr: no value in this column
    const char* name;
    Look look;
};

// A row of a results group: its caption, the value of column "1->2" (or the
// row's only value) and of column "2->1".
struct ResultRow {
    const char* caption;
    ResultValue to2;
    ResultValue to1;
};

// Puts the rows from grid row 1 on, captions in `firstColumn` and the values in
// the two columns after it, and stores each value label in its member.
void AddResultRows(TForm1& form, QGridLayout* grid, std::span<const ResultRow> rows, int firstColumn);
