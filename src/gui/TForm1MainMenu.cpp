/*
 * Builds the main menu bar and connects each command to its handler. Items are created in menu
 * order and stored in the form's MenuItem members, each with its member name as object name. The
 * exit command is bound directly. Every other command goes through a wrapper that first finishes
 * the focused field's edit and only then runs the handler under RunGuarded. BuildMainMenu must run
 * before anything uses these members, since they are only assigned here.
 */
#include <QMenuBar>
#include <utility>

#include "TForm1.h"
#include "platform/FieldExit.h"
#include "platform/Guarded.h"

namespace {

// The text is read as UTF-8 and the name as Latin-1, so an item can later be found by its object
// name.
QAction* AddItem(QMenu* menu, const char* name, const char* text) {
    QAction* item = menu->addAction(QString::fromUtf8(text));
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

}  // namespace

void TForm1::BuildMainMenu() {
    QMenuBar* bar = menuBar();

    QMenu* open = bar->addMenu("Открыть");
    MenuItem6 = AddItem(open, "MenuItem6", "ИД радиоканала");
    MenuItem7 = AddItem(open, "MenuItem7", "ИД тропосферного канала");
    MenuItem8 = AddItem(open, "MenuItem8", "ИД канала ЗС-ЛА");
    MenuItem9 = AddItem(open, "MenuItem9", "ИД трассы");
    MenuItem10 = AddItem(open, "MenuItem10", ".kml трассы");

    QMenu* presets = bar->addMenu("Типовые ИД");
    QMenu* linkPresets = presets->addMenu("Радиоканал");
    MenuItem12 = AddItem(linkPresets, "MenuItem12", "МВ");
    MenuItem13 = AddItem(linkPresets, "MenuItem13", "ДМВ");
    MenuItem14 = AddItem(linkPresets, "MenuItem14", "СМВ");
    MenuItem15 = AddItem(linkPresets, "MenuItem15", "ММВ");
    QMenu* tropoPresets = presets->addMenu("Тропосферный канал");
    MenuItem17 = AddItem(tropoPresets, "MenuItem17", "470 - 625 МГц");
    MenuItem19 = AddItem(tropoPresets, "MenuItem19", "4.4 - 5 ГГц");
    // These two are direct entries of the presets menu, listed after its two submenus.
    MenuItem20 = AddItem(presets, "MenuItem20", "Канал ЗС - ЛА");
    MenuItem21 = AddItem(presets, "MenuItem21", "Трасса");

    QMenu* save = bar->addMenu("Сохранить");
    MenuItem22 = AddItem(save, "MenuItem22", "ИД радиоканала");
    // Sits between the radio link and tropospheric entries; its two items call ExportCoverage with
    // different kinds.
    QMenu* coverage = save->addMenu("Карту покрытия (.kml)");
    MenuItem25 = AddItem(coverage, "MenuItem25", "Полную");
    MenuItem26 = AddItem(coverage, "MenuItem26", "Без воды и леса");
    MenuItem23 = AddItem(save, "MenuItem23", "ИД тропосферного канала");
    MenuItem27 = AddItem(save, "MenuItem27", "ИД канала ЗС-ЛА");
    MenuItem28 = AddItem(save, "MenuItem28", "ИД трассы");

    QMenu* report = bar->addMenu("Отчет");
    MenuItem29 = AddItem(report, "MenuItem29", "Радиоканал");
    MenuItem18 = AddItem(report, "MenuItem18", "Тропосферный канал");
    MenuItem1 = AddItem(report, "MenuItem1", "Канал ЗС-ЛА");
    MenuItem30 = AddItem(report, "MenuItem30", "Трасса");

    QMenu* help = bar->addMenu("Справка");
    MenuItem72 = AddItem(help, "MenuItem72", "Краткое руководство");
    MenuItem71 = AddItem(help, "MenuItem71", "О программе");

    // A top-level command of its own, not a submenu.
    MenuItem44 = bar->addAction("Выход");
    // Set by hand because this item is added to the bar directly, not through AddItem.
    MenuItem44->setObjectName("MenuItem44");

    // "Выход" ends the program at once and saves nothing: no field's edit needs finishing.
    Platform::BindHandler(MenuItem44, &QAction::triggered, this, &TForm1::MenuItem44Click);

    // Every other command first finishes the edit of the field that has the focus,
    // which a menu does not take: a text the field refuses stops the command, as it
    // stops a click on a button, and nothing acts on the value the field went back to.
    const std::pair<QAction*, void (TForm1::*)()> commands[] = {
        // "Открыть"
        {MenuItem6, &TForm1::MenuItem6Click}, {MenuItem7, &TForm1::MenuItem7Click},
        {MenuItem8, &TForm1::MenuItem8Click}, {MenuItem9, &TForm1::MenuItem9Click},
        {MenuItem10, &TForm1::MenuItem10Click},
        // "Типовые ИД"
        {MenuItem12, &TForm1::MenuItem12Click}, {MenuItem13, &TForm1::MenuItem13Click},
        {MenuItem14, &TForm1::MenuItem14Click}, {MenuItem15, &TForm1::MenuItem15Click},
        {MenuItem17, &TForm1::MenuItem17Click}, {MenuItem19, &TForm1::MenuItem19Click},
        {MenuItem20, &TForm1::MenuItem20Click}, {MenuItem21, &TForm1::MenuItem21Click},
        // "Сохранить"
        {MenuItem22, &TForm1::MenuItem22Click}, {MenuItem25, &TForm1::MenuItem25Click},
        {MenuItem26, &TForm1::MenuItem26Click}, {MenuItem23, &TForm1::MenuItem23Click},
        {MenuItem27, &TForm1::MenuItem27Click}, {MenuItem28, &TForm1::MenuItem28Click},
        // "Отчет"
        {MenuItem29, &TForm1::MenuItem29Click}, {MenuItem18, &TForm1::MenuItem18Click},
        {MenuItem1, &TForm1::MenuItem1Click}, {MenuItem30, &TForm1::MenuItem30Click},
        // "Справка"
        {MenuItem72, &TForm1::MenuItem72Click}, {MenuItem71, &TForm1::MenuItem71Click},
    };
    // Creates one connection per pair. The handler is captured by value because the array is local
    // and ends with this method.
    for (const auto& [item, handler] : commands)
        connect(item, &QAction::triggered, this, [this, handler] {
            // When FinishEdit returns false the handler never runs. The reference capture only
            // lives for the guarded call made inside this lambda.
            if (fieldExits_->FinishEdit()) Platform::RunGuarded(this, [&] { (this->*handler)(); });
        });
}
