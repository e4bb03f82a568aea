/*
 * Maps the obstacle dialog's grid of 4 columns by 10 rows onto ObstacleTable's column arrays, then
 * checks the rows. ObstacleCell turns a 1-based (column, row) into a reference to one array
 * element. ReadObstacleCells fills a fresh table through that reference from text supplied by the
 * caller, and ObstacleRowFaults then judges each row on its own.
 */
#include "pages/radiolink/ObstacleRows.h"

#include <stdexcept>

#include "text/NumberText.h"

double& ObstacleCell(ObstacleTable& table, int column, int row) {
    // Rows are 1-based, so row 1 is element 0; .at throws std::out_of_range for a row outside 1 to
    // 10.
    const int k = row - 1;
    switch (column) {
        case 1: return table.ObsStart.at(k);
        case 2: return table.ObsHeight.at(k);
        case 3: return table.ObsEnd.at(k);
        case 4: return table.ObsType.at(k);
        default: throw std::out_of_range("нет столбца препятствий " + std::to_string(column));
    }
}

ObstacleTable ReadObstacleCells(const std::function<std::string(int column, int row)>& cellText) {
    static const char* const kColumns[] = {"Начало, км", "Высота, м", "Конец, км", "№ типа"};
    ObstacleTable table;
    // Cells are read row by row, so the first bad cell throws before any later cell is read; bad
    // text in row 3, column 2 is labelled "Препятствие 3, «Высота, м»".
    for (int row = 1; row <= ObstacleTable::Rows; ++row)
        for (int column = 1; column <= 4; ++column)
            ObstacleCell(table, column, row) = TextToNumberStrict(
                cellText(column, row),
                "Препятствие " + std::to_string(row) + ", \u00ab" + kColumns[column - 1] + "\u00bb");
    return table;
}

std::vector<std::string> ObstacleRowFaults(const ObstacleTable& table) {
    std::vector<std::string> messages;
    for (int k = 0; k < ObstacleTable::Rows; ++k) {
        const double start = table.ObsStart[k], height = table.ObsHeight[k];
        const double end = table.ObsEnd[k], type = table.ObsType[k];
        if (start + height + end + type <= 0) continue;  // an empty row
        std::string faults;
        const auto add = [&faults](const std::string& fault) { faults += (faults.empty() ? "" : "; ") + fault; };
        // Emptiness is judged only by the sum, so start 2, height 0, end 1, type 0 adds up to 3
        // and gets all three faults, joined by "; ".
        if (start >= end)
            add("начало (" + FormatGeneral(start) + " км) должно быть меньше конца (" + FormatGeneral(end) + " км)");
        if (height <= 0) add("высота (" + FormatGeneral(height) + " м) должна быть больше 0");
        if (type < 1 || type > 3) add("№ типа (" + FormatGeneral(type) + ") должен быть от 1 до 3");
        if (!faults.empty())
            messages.push_back("Проверьте правильность ввода\nПрепятствие " + std::to_string(k + 1) + ": " + faults);
    }
    return messages;
}
