#pragma once

#include <QDialog>

#include "pages/radiolink/ObstacleTable.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The dialog "Ввод дополнительных препятствий": a grid of up to ten obstacles.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(ObstacleTable& obstacles, QWidget* parent = nullptr);

    // The grid shows the table.
    void FillFromTable();
    // "Готово": takes the grid into the table and closes; a cell that is not a
    // number or a bad row is reported and the dialog stays open with the table
    // unchanged. Escape or the window frame closes it without taking anything.
    void Button1Click();

    // Cell (column 1 to 4, row 1 to 10) of the grid, without its fixed row and column.
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    QLabel* Label1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    ObstacleTable& obstacles_;
};
