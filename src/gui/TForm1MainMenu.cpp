#include <QMenuBar>

#include "TForm1.h"
#include "platform/Guarded.h"

namespace {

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
    MenuItem20 = AddItem(presets, "MenuItem20", "Канал ЗС - ЛА");
    MenuItem21 = AddItem(presets, "MenuItem21", "Трасса");

    QMenu* save = bar->addMenu("Сохранить");
    MenuItem22 = AddItem(save, "MenuItem22", "ИД радиоканала");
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
    MenuItem44->setObjectName("MenuItem44");

    Platform::BindHandler(MenuItem72, &QAction::triggered, this, &TForm1::MenuItem72Click);
    Platform::BindHandler(MenuItem71, &QAction::triggered, this, &TForm1::MenuItem71Click);
    Platform::BindHandler(MenuItem44, &QAction::triggered, this, &TForm1::MenuItem44Click);

    // "Радиоканал": input-data file
    Platform::BindHandler(MenuItem6, &QAction::triggered, this, &TForm1::MenuItem6Click);
    Platform::BindHandler(MenuItem22, &QAction::triggered, this, &TForm1::MenuItem22Click);

    // The reports
    Platform::BindHandler(MenuItem29, &QAction::triggered, this, &TForm1::MenuItem29Click);
    Platform::BindHandler(MenuItem18, &QAction::triggered, this, &TForm1::MenuItem18Click);
    Platform::BindHandler(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
    Platform::BindHandler(MenuItem30, &QAction::triggered, this, &TForm1::MenuItem30Click);

    // Input-data files of the other link pages
    Platform::BindHandler(MenuItem7, &QAction::triggered, this, &TForm1::MenuItem7Click);
    Platform::BindHandler(MenuItem23, &QAction::triggered, this, &TForm1::MenuItem23Click);
    Platform::BindHandler(MenuItem8, &QAction::triggered, this, &TForm1::MenuItem8Click);
    Platform::BindHandler(MenuItem27, &QAction::triggered, this, &TForm1::MenuItem27Click);
    Platform::BindHandler(MenuItem9, &QAction::triggered, this, &TForm1::MenuItem9Click);
    Platform::BindHandler(MenuItem28, &QAction::triggered, this, &TForm1::MenuItem28Click);

    // KML
    Platform::BindHandler(MenuItem10, &QAction::triggered, this, &TForm1::MenuItem10Click);
    Platform::BindHandler(MenuItem25, &QAction::triggered, this, &TForm1::MenuItem25Click);
    Platform::BindHandler(MenuItem26, &QAction::triggered, this, &TForm1::MenuItem26Click);

    // "Типовые ИД"
    for (auto [item, handler] : {std::pair{MenuItem12, &TForm1::MenuItem12Click}, std::pair{MenuItem13, &TForm1::MenuItem13Click},
                                 std::pair{MenuItem14, &TForm1::MenuItem14Click}, std::pair{MenuItem15, &TForm1::MenuItem15Click},
                                 std::pair{MenuItem17, &TForm1::MenuItem17Click}, std::pair{MenuItem19, &TForm1::MenuItem19Click},
                                 std::pair{MenuItem20, &TForm1::MenuItem20Click}, std::pair{MenuItem21, &TForm1::MenuItem21Click}})
        Platform::BindHandler(item, &QAction::triggered, this, handler);
}
