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

TEST_F(ObstacleDialog, EachBadRowIsNamedAndEscapeLeavesTheTableAsItWas) {
    table().ObsStart[0] = 1.5;
    table().ObsHeight[0] = 12;
    table().ObsEnd[0] = 2;
    table().ObsType[0] = 1;
    const ObstacleTable before = table();
    WithDialogOpen([&] {
        SetRow(1, {"5", "50", "2", "1"});  // start beyond end
        SetRow(4, {"1", "5", "2", "4"});   // no such type
        SetRow(7, {"-5", "0", "0", "0"});  // bad, but sums below 0: an empty row
        SetRow(9, {"1", "0", "2", "1"});   // no height
        QTest::mouseClick(dialog().Button1, Qt::LeftButton);
        EXPECT_TRUE(dialog().isVisible());  // open for the rows to be put right
        EXPECT_EQ(recorder.messages,
                  (QStringList{"Проверьте правильность ввода\nПрепятствие 1: начало (5 км) должно быть меньше конца (2 км)",
                               "Проверьте правильность ввода\nПрепятствие 4: № типа (4) должен быть от 1 до 3",
                               "Проверьте правильность ввода\nПрепятствие 9: высота (0 м) должна быть больше 0"}));
        EXPECT_EQ(table(), before);
        QTest::keyClick(&dialog(), Qt::Key_Escape);
        EXPECT_FALSE(dialog().isVisible());
    });
    EXPECT_EQ(table(), before);
    // The next opening shows the table, not the refused rows.
    WithDialogOpen([&] { EXPECT_EQ(dialog().Cell(1, 1), "1.5"); });
}

// A cell that is not a finite number is named; nothing is taken, and closing
// the dialog by its frame keeps the table.
TEST_F(ObstacleDialog, ACellThatIsNoNumberIsNamedAndNothingIsTaken) {
    struct Case { int column; const char* text; const char* message; };
    const Case cases[] = {
        {3, "1,5", "Препятствие 3, \u00abКонец, км\u00bb: \u00ab1,5\u00bb не является числом"},
        {2, "inf", "Препятствие 3, \u00abВысота, м\u00bb: \u00abinf\u00bb не является числом"},
        {1, "nan", "Препятствие 3, \u00abНачало, км\u00bb: \u00abnan\u00bb не является числом"},
    };
    table().ObsEnd[2] = 9;
    const ObstacleTable before = table();
    for (const Case& c : cases) {
        recorder.errors.clear();
        WithDialogOpen([&] {
            SetRow(1, {"1", "5", "2", "1"});
            SetRow(3, {"0.5", "1", "1", "1"});
            dialog().SetCell(c.column, 3, c.text);
            QTest::mouseClick(dialog().Button1, Qt::LeftButton);
            EXPECT_TRUE(dialog().isVisible());
            EXPECT_EQ(recorder.errors, QStringList{c.message});
            dialog().close();
        });
        EXPECT_EQ(table(), before) << c.text;
        EXPECT_TRUE(recorder.messages.isEmpty());  // no row was tested
    }
}

// Typing into a cell reached by a click or by Tab replaces its text, also
// after a click into the cell's open editor; a cell being typed in is edited.
TEST_F(ObstacleDialog, TypingIntoACellReplacesItsText) {
    WithDialogOpen([&] {
        QTableWidget* grid = dialog().StringGrid1;
        const auto clickCell = [&](int column, int row) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row - 1, column - 1)).center());
        };
        const auto clickEditor = [&] {
            QWidget* editor = dialog().focusWidget();
            QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(2, editor->height() / 2));
        };
        const auto type = [&](const char* text) { QTest::keyClicks(dialog().focusWidget(), text); };
        const auto key = [&](Qt::Key k) { QTest::keyClick(dialog().focusWidget(), k); };

        clickCell(2, 1);
        type("1");
        key(Qt::Key_Tab);  // to the end of row 1, its editor open
        clickEditor();
        type("2");
        key(Qt::Key_Tab);
        clickEditor();
        type("3");
        clickEditor();  // the cursor goes before the 3
        type("1");
        key(Qt::Key_Return);
        QApplication::processEvents();  // the editor commits once the key is handled
        EXPECT_EQ(dialog().Cell(2, 1), "1");
        EXPECT_EQ(dialog().Cell(3, 1), "2");
        EXPECT_EQ(dialog().Cell(4, 1), "13");
    });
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
