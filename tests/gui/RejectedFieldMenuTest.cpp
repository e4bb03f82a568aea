#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <optional>
#include <string>

#include "FileDialogFixture.h"
#include "files/WholeFile.h"

namespace {

// A menu takes no focus, so choosing a command leaves no field: the command
// finishes the edit of the field that has the focus first, under the field's rule.
using RejectedFieldMenu = FileDialogTest;

TEST_F(RejectedFieldMenu, TheCommandDoesNotActAndTheFieldKeepsTheFocus) {
    struct Case {
        int page;
        QLineEdit* TForm1::*field;
        const char* text;
        QAction* TForm1::*item;
    };
    const Case cases[] = {
        {0, &TForm1::Edit7, "55,5", &TForm1::MenuItem22},   // "Сохранить" > "ИД радиоканала"
        {0, &TForm1::Edit7, "55,5", &TForm1::MenuItem6},    // "Открыть" > "ИД радиоканала"
        {0, &TForm1::Edit39, "1000", &TForm1::MenuItem29},  // "Отчет" > "Радиоканал"
        {0, &TForm1::Edit8, "abc", &TForm1::MenuItem25},    // the coverage export
        {0, &TForm1::Edit46, "", &TForm1::MenuItem21},      // the route preset
        {2, &TForm1::Edit45, "60", &TForm1::MenuItem18},    // "Отчет" > "Тропосферный канал"
        {2, &TForm1::Edit31, "83", &TForm1::MenuItem13},    // a radio-link preset
        {3, &TForm1::Edit90, "0", &TForm1::MenuItem27},     // "Сохранить" > "ИД канала ЗС-ЛА"
        {3, &TForm1::Edit92, "abc", &TForm1::MenuItem17},   // a troposcatter preset
        {4, &TForm1::Edit95, "abc", &TForm1::MenuItem30},   // "Отчет" > "Трасса"
        {4, &TForm1::Edit111, "500", &TForm1::MenuItem10},    // the KML import
        {4, &TForm1::Edit112, "-90", &TForm1::MenuItem20},  // the aircraft preset
    };
    for (const Case& c : cases) {
        QLineEdit* field = form.get()->*c.field;
        QAction* item = form.get()->*c.item;
        SCOPED_TRACE(field->objectName().toStdString() + " \"" + c.text + "\", " + item->objectName().toStdString());
        form->PageControl1->setCurrentIndex(c.page);
        field->setEnabled(true);
        Type(field, c.text);
        const AppState before = form->state();

        item->trigger();
        EXPECT_TRUE(dialogs.requests.empty());
        EXPECT_EQ(Focused(), field);
        EXPECT_NE(field->text(), c.text);  // the field shows its rejection
        EXPECT_EQ(form->PageControl1->currentIndex(), c.page);
        const AppState& after = form->state();  // what the presets would have written
        EXPECT_EQ(after.LinkIn.Name1, before.LinkIn.Name1);
        EXPECT_EQ(after.TropoIn.Name1, before.TropoIn.Name1);
        EXPECT_EQ(after.AirIn.GroundLat, before.AirIn.GroundLat);
        EXPECT_EQ(after.RouteIn.FixedName, before.RouteIn.FixedName);
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("\n").toStdString();
        EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    }
}

TEST_F(RejectedFieldMenu, AnAcceptedTextIsTakenBeforeTheCommandActs) {
    Type(form->Edit7, "55.5");
    const QString file = InFolder("линк.dat");
    dialogs.answers = {file};
    form->MenuItem22->trigger();  // "Сохранить" > "ИД радиоканала"
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(form->state().LinkIn.Lat1, 55.5);
    const std::optional<std::string> saved = ReadWholeFile(Platform::ToPath(file));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->find(" 5.5500000000000000E+001\n"), 0u) << *saved;
    EXPECT_EQ(form->Edit7->text(), "55.500000");
    EXPECT_EQ(Focused(), form->Edit7);  // the menu never had it
}

TEST_F(RejectedFieldMenu, ChosenWithTheMouseFromTheMenuBar) {
    Type(form->Edit7, "55,5");
    QMenuBar* bar = form->menuBar();
    QAction* save = nullptr;
    for (QAction* title : bar->actions())
        if (title->text() == "Сохранить") save = title;
    ASSERT_TRUE(save);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(save).center());
    QMenu* menu = save->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(form->MenuItem22).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(form->state().LinkIn.Lat1, 1);  // the start-up default
    EXPECT_EQ(form->Edit7->text(), "1.000000");
    EXPECT_EQ(Focused(), form->Edit7);

    // The page wrote the field since: the next choice saves what it shows.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(save).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    dialogs.answers = {std::nullopt};
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(form->MenuItem22).center());
    EXPECT_EQ(dialogs.requests.size(), 1u);
}

}  // namespace
