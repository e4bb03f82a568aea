/*
 * Lays out result rows in a grid, one row per entry. It creates their value labels and stores each
 * label in the form member named by its pointer-to-member.
 */
#include "ResultRows.h"

#include <QGridLayout>
#include <QLabel>

#include "TForm1.h"

void AddResultRows(TForm1& form, QGridLayout* grid, std::span<const ResultRow> rows, int firstColumn) {
    int row = 1;
    for (const ResultRow& r : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption)), row, firstColumn);
        // to2 goes one column after the caption and to1 two columns after. A null member pointer
        // leaves that cell empty.
        for (const auto& [value, column] : {std::pair{r.to2, 1}, std::pair{r.to1, 2}}) {
            if (!value.label) continue;
            form.*value.label = MakeValueLabel(value.name, value.look);
            grid->addWidget(form.*value.label, row, firstColumn + column);
        }
        ++row;
    }
}
