/*
 * Edits the obstacle table as a grid of ObstacleTable::Rows rows by four columns. The constructor
 * gives every cell an item, FillFromTable writes the referenced table into the grid as text, and
 * Button1Click parses every cell back. Each row fault is reported, and the referenced table is
 * written only when there are none. Cell and SetCell take one-based column and row numbers, so the
 * parsing and formatting helpers address cells the way the grid's titles count them.
 */
#include "TForm3.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "pages/radiolink/ObstacleRows.h"
#include "platform/Guarded.h"
#include "platform/Messages.h"
#include "text/NumberText.h"
#include "widgets/Named.h"
#include "widgets/WholeCellDelegate.h"

TForm3::TForm3(ObstacleTable& obstacles, QWidget* parent) : QDialog(parent), obstacles_(obstacles) {
    setObjectName("Form3");
    setWindowTitle("Ввод дополнительных препятствий");
    setFixedSize(338, 352);
    // The fixed size was laid out for a compact font: scale the desktop's down so the
    // instructions and the column titles fit.
    QFont compact = font();
    // For example, a 10 pt desktop font becomes 8.5 pt.
    compact.setPointSizeF(compact.pointSizeF() * 0.85);
    setFont(compact);

    Label1 = Named<QLabel>("Label1",
                           "Введите данные препятствий (начиная от станции 1).\n"
                           "№ типа препятствия:\n"
                           "1 - растительность,\n"
                           "2 - строения, \n"
                           "3 - рельеф.");

    StringGrid1 = Named<QTableWidget>("StringGrid1", ObstacleTable::Rows, 4);
    StringGrid1->setHorizontalHeaderLabels({"Начало, км", "Высота, м", "Конец, км", "№ типа"});
    QHeaderView* rowNumbers = StringGrid1->verticalHeader();
    rowNumbers->setSectionResizeMode(QHeaderView::Fixed);
    rowNumbers->setDefaultSectionSize(20);
    rowNumbers->setMinimumSectionSize(20);
    rowNumbers->setFixedWidth(23);
    rowNumbers->setDefaultAlignment(Qt::AlignCenter);
    StringGrid1->horizontalHeader()->setFixedHeight(20);
    const int widths[] = {64, 64, 64, 50};
    for (int c = 0; c < 4; ++c) StringGrid1->setColumnWidth(c, widths[c]);
    // Every cell gets an item because QTableWidget::item returns null for a cell without one, and
    // Cell and SetCell dereference it unchecked.
    for (int r = 0; r < ObstacleTable::Rows; ++r)
        for (int c = 0; c < 4; ++c) StringGrid1->setItem(r, c, new QTableWidgetItem);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);  // the cell editor opens on every cell
    StringGrid1->setItemDelegate(new WholeCellDelegate(StringGrid1));
    StringGrid1->setTabKeyNavigation(true);
    // The width is the 23-pixel row numbers plus the four column widths, 265, plus 4. The height
    // is 11 rows of 20 pixels (the title row and the obstacle rows) plus 4, so the whole grid
    // shows with the scroll bars off.
    StringGrid1->setFixedSize(23 + 64 + 64 + 64 + 50 + 4, 20 * 11 + 4);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Button1 = Named<QPushButton>("Button1", "Готово");
    Button1->setStyleSheet("background-color: #00ff00;");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Label1);
    layout->addWidget(StringGrid1, 0, Qt::AlignHCenter);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    // An exception thrown by Button1Click is shown as an error, and the dialog stays open.
    Platform::BindHandler(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

// The column comes first, unlike QTableWidget's (row, column) order, and both are one-based:
// Cell(1, 1) reads item(0, 0).
QString TForm3::Cell(int column, int row) const { return StringGrid1->item(row - 1, column - 1)->text(); }

void TForm3::SetCell(int column, int row, const QString& text) {
    StringGrid1->item(row - 1, column - 1)->setText(text);
}

void TForm3::FillFromTable() {
    for (int row = 1; row <= ObstacleTable::Rows; ++row)
        for (int column = 1; column <= 4; ++column)
            SetCell(column, row, QString::fromStdString(FormatGeneral(ObstacleCell(obstacles_, column, row))));
}

void TForm3::Button1Click() {
    // The grid is read into a separate table so that a faulty row never reaches obstacles_.
    const ObstacleTable taken =
        ReadObstacleCells([this](int column, int row) { return Cell(column, row).toStdString(); });
    const std::vector<std::string> faults = ObstacleRowFaults(taken);
    for (const std::string& fault : faults) Platform::ShowMessage(this, QString::fromStdString(fault));
    if (!faults.empty()) return;  // the dialog stays open for the rows to be put right
    // The caller's table is replaced only after a fault-free read; accept then closes the dialog
    // with the Accepted result.
    obstacles_ = taken;
    accept();
}
