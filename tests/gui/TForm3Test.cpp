#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "Form1Fixture.h"
#include "TForm3.h"

namespace {

class ObstacleDialog : public Form1Test {
protected:
    ObstacleTable& table() { return form->state().Obstacles; }
    TForm3& dialog() { return *form->Form3; }
    void SetRow(int row, const QStringList& cells) {
        for (int column = 1; column <= 4; ++column) dialog().SetCell(column, row, cells[column - 1]);
    }
    // Runs Button28Click with `inside` acting on the open dialog.
    void WithDialogOpen(const std::function<void()>& inside) {
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(dialog().isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), &dialog());
            inside();
            if (dialog().isVisible()) dialog().reject();
        });
        form->Button28Click();
    }
};

TEST_F(ObstacleDialog, ShowsTheTableAndTakesGoodRows) {
    table().ObsStart[0] = 1.5;
    table().ObsHeight[0] = 12;
    table().ObsEnd[0] = 2;
    table().ObsType[0] = 1;
    WithDialogOpen([&] {
        EXPECT_EQ(dialog().Cell(1, 1), "1.5");
        EXPECT_EQ(dialog().Cell(4, 1), "1");
        EXPECT_EQ(dialog().Cell(2, 10), "0");
        SetRow(2, {" 3 ", "20", "4.25", "2"});
        QTest::mouseClick(dialog().Button1, Qt::LeftButton);
        EXPECT_FALSE(dialog().isVisible());
    });
    EXPECT_EQ(table().ObsStart[1], 3);
    EXPECT_EQ(table().ObsHeight[1], 20);
    EXPECT_EQ(table().ObsEnd[1], 4.25);
    EXPECT_EQ(table().ObsType[1], 2);
    EXPECT_EQ(table().ObsStart[0], 1.5);
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_TRUE(recorder.errors.isEmpty());
}

TEST_F(ObstacleDialog, EachBadRowIsReportedAndKept) {
    WithDialogOpen([&] {
        SetRow(1, {"0", "5", "0", "1"});  // start not before end
        SetRow(4, {"1", "5", "2", "4"});  // no such type
        SetRow(7, {"-5", "0", "0", "0"});  // bad, but sums below 0
        SetRow(9, {"1", "0", "2", "1"});  // no height
        QTest::mouseClick(dialog().Button1, Qt::LeftButton);
        EXPECT_FALSE(dialog().isVisible());
    });
    EXPECT_EQ(recorder.messages, QStringList(3, "Проверьте правильность ввода"));
    EXPECT_EQ(table().ObsType[3], 4);
    EXPECT_EQ(table().ObsStart[6], -5);
}

TEST_F(ObstacleDialog, AnUnconvertibleCellShowsTheErrorAndTheDialogStaysOpen) {
    table().ObsEnd[2] = 9;
    WithDialogOpen([&] {
        SetRow(1, {"1", "5", "2", "1"});
        SetRow(3, {"1", "5", "1,5", "1"});
        QTest::mouseClick(dialog().Button1, Qt::LeftButton);
        EXPECT_TRUE(dialog().isVisible());
        ASSERT_EQ(recorder.errors.size(), 1);
        EXPECT_EQ(recorder.errors[0], "Препятствие 3, \u00abКонец, км\u00bb: \u00ab1,5\u00bb не является числом");
    });
    EXPECT_EQ(table().ObsHeight[0], 5);  // taken before the bad cell
    EXPECT_EQ(table().ObsStart[2], 1);
    EXPECT_EQ(table().ObsEnd[2], 9);     // the bad cell keeps the old value
    EXPECT_TRUE(recorder.messages.isEmpty());  // no row was tested

    // Unconfirmed edits are lost: the next opening shows the table again.
    WithDialogOpen([&] { EXPECT_EQ(dialog().Cell(3, 3), "9"); });
}

TEST_F(ObstacleDialog, Layout) {
    EXPECT_EQ(dialog().windowTitle(), "Ввод дополнительных препятствий");
    EXPECT_EQ(dialog().size(), QSize(338, 352));
    EXPECT_EQ(dialog().Button1->text(), "Готово");
    EXPECT_EQ(dialog().Label1->text(),
              "Введите данные препятствий (начиная от станции 1).\n№ типа препятствия:\n1 - растительность,\n"
              "2 - строения, \n3 - рельеф.");

    QTableWidget* grid = dialog().StringGrid1;
    ASSERT_EQ(grid->rowCount(), 10);
    ASSERT_EQ(grid->columnCount(), 4);
    const QStringList titles = {"Начало, км", "Высота, м", "Конец, км", "№ типа"};
    const int widths[] = {64, 64, 64, 50};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid->horizontalHeaderItem(c)->text(), titles[c]);
        EXPECT_EQ(grid->columnWidth(c), widths[c]) << c;
    }
    EXPECT_EQ(grid->verticalHeader()->width(), 23);  // the fixed column
    EXPECT_EQ(grid->horizontalHeader()->height(), 20);  // the fixed row
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(grid->model()->headerData(r, Qt::Vertical).toString(), QString::number(r + 1));
        EXPECT_EQ(grid->rowHeight(r), 20) << r;
    }
    EXPECT_TRUE(grid->tabKeyNavigation());
    EXPECT_EQ(dialog().Button1->palette().color(QPalette::Button), QColor("#00ff00"));
}

}  // namespace
