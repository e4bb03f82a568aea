#include "pages/radiolink/ObstacleRows.h"

#include <stdexcept>

#include "text/NumberText.h"

double& ObstacleCell(ObstacleTable& table, int column, int row) {
    const int k = row - 1;
    switch (column) {
        case 1: return table.ObsStart.at(k);
        case 2: return table.ObsHeight.at(k);
        case 3: return table.ObsEnd.at(k);
        case 4: return table.ObsType.at(k);
        default: throw std::out_of_range("нет столбца препятствий " + std::to_string(column));
    }
}

void TakeObstacleCells(ObstacleTable& table, const std::function<std::string(int column, int row)>& cellText) {
    static const char* const kColumns[] = {"Начало, км", "Высота, м", "Конец, км", "№ типа"};
    for (int row = 1; row <= ObstacleTable::Rows; ++row)
        for (int column = 1; column <= 4; ++column)
            ObstacleCell(table, column, row) = TextToNumberStrict(
                cellText(column, row),
                "Препятствие " + std::to_string(row) + ", \u00ab" + kColumns[column - 1] + "\u00bb");
}

bool IsReportedObstacleRow(const ObstacleTable& table, int row) {
    const int k = row - 1;
    const double start = table.ObsStart.at(k), height = table.ObsHeight.at(k);
    const double end = table.ObsEnd.at(k), type = table.ObsType.at(k);
    const bool bad = start >= end || height <= 0 || type < 1 || type > 3;
    return bad && start + height + end + type > 0;
}
