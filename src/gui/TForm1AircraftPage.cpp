/*
 * Lays out the aircraft tab from row tables. Each table row holds a caption and up to two fields,
 * one in the ground column and one in the aircraft column. One helper creates every field: it
 * names it, captions it and takes its rule. It registers the field in airFields_, which SetID_4
 * and the calculation check read, stores it into its TForm1 member and binds its exit handler. The
 * polarization box and the lost-minutes caption are inserted between the link rows. The chart and
 * a note sit to the right, and the keyboard order is set explicitly.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "TForm1.h"
#include "platform/FieldExit.h"
#include "platform/Guarded.h"
#include "widgets/CaptionValue.h"
#include "widgets/FieldCaption.h"
#include "widgets/ClickableLabel.h"
#include "widgets/Named.h"

namespace {

// The name is both the widget's object name and the key its field rule is looked up by.
struct AirEdit {
    QLineEdit* TForm1::*edit;  // nullptr: no field in this column
    const char* name;
    void (TForm1::*exit)();
};

// One grid row; an empty AirEdit leaves that column blank.
struct AirRow {
    const char* caption;
    AirEdit ground;  // column "ЗС"
    AirEdit air;     // column "ЛА"
};

// Ten rows placed from grid row 1 on; ground fields go in column 1 and aircraft fields in column
// 2.
const AirRow kStationRows[] = {
    {"Широта,, градусов", {&TForm1::Edit71, "Edit71", &TForm1::Edit71Exit}, {}},
    {"Долгота, радусов", {&TForm1::Edit72, "Edit72", &TForm1::Edit72Exit}, {}},
    {"Частота, ГГц", {&TForm1::Edit74, "Edit74", &TForm1::Edit74Exit}, {&TForm1::Edit75, "Edit75", &TForm1::Edit75Exit}},
    {"Мощность ПРД, дБм", {&TForm1::Edit76, "Edit76", &TForm1::Edit76Exit},
     {&TForm1::Edit77, "Edit77", &TForm1::Edit77Exit}},
    {"Высота антенны, м", {&TForm1::Edit73, "Edit73", &TForm1::Edit73Exit}, {}},
    {"Потери в ПРД, дБ", {&TForm1::Edit78, "Edit78", &TForm1::Edit78Exit},
     {&TForm1::Edit79, "Edit79", &TForm1::Edit79Exit}},
    {"КУ антенны ПРД, дБи", {&TForm1::Edit80, "Edit80", &TForm1::Edit80Exit},
     {&TForm1::Edit81, "Edit81", &TForm1::Edit81Exit}},
    {"КУ антенны ПРМ, дБи", {&TForm1::Edit82, "Edit82", &TForm1::Edit82Exit},
     {&TForm1::Edit83, "Edit83", &TForm1::Edit83Exit}},
    {"Потери в ПРМ, дБ", {&TForm1::Edit84, "Edit84", &TForm1::Edit84Exit},
     {&TForm1::Edit85, "Edit85", &TForm1::Edit85Exit}},
    {"Реальн. чувст-ть ПРМ, дБм", {&TForm1::Edit86, "Edit86", &TForm1::Edit86Exit},
     {&TForm1::Edit87, "Edit87", &TForm1::Edit87Exit}},
};

// Rows below the stations, with their field in the "ЗС" column.
const AirRow kLinkRows[] = {
    {"Доступность, %", {&TForm1::Edit88, "Edit88", &TForm1::Edit88Exit}, {}},
    {"Модуль коэффициента отражения ", {&TForm1::Edit1, "Edit1", &TForm1::Edit1Exit}, {}},
    {"Фаза коэффициента отражения, 2pi* ", {&TForm1::Edit2, "Edit2", &TForm1::Edit2Exit}, {}},
};

// These rows go into their own group box, starting at its row 0.
const AirRow kFlightRows[] = {
    {"Азимут, град.", {&TForm1::Edit89, "Edit89", &TForm1::Edit89Exit}, {}},
    {"Угол взлета, град.", {&TForm1::Edit90, "Edit90", &TForm1::Edit90Exit}, {}},
    {"Высота над уровнем моря, м", {&TForm1::Edit91, "Edit91", &TForm1::Edit137Exit}, {}},
};

constexpr int kEditWidth = 110;

}  // namespace

// The inputs column is built before the chart, and both must exist before the tab order below
// refers to their widgets.
void TForm1::BuildAircraftPage() {
    auto* left = new QVBoxLayout;
    left->addWidget(BuildAircraftInputs());
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(BuildMarginChart(), 1);
    Label45 = Named<QLabel>("Label45",
                            "С целью сокращения времени дифракционные потери на этой странице не рассчитываются.\n"
                            "Для их учета - экспортировать данные на страницу Радиоканал, провести расчет и "
                            "вычесть значение \n"
                            "полученных дифракционных потерь из рассчитанного на этой странице запаса.");
    right->addWidget(Label45);

    auto* page = new QHBoxLayout(TabSheet4);
    page->addLayout(left);
    page->addLayout(right, 1);

    // Keyboard order follows this list rather than the grid layout.
    QWidget* const tabOrder[] = {
        Edit71, Edit72, Edit73, Edit74,    Edit75, Edit76, Edit77,   Edit78,   Edit79, Edit80, Edit81,
        Edit82, Edit83, Edit84, Edit85,    Edit86, Edit87, ComboBox3, Edit88,  Edit90, Edit91, Button16,
        Button15, Edit92, Edit89, Edit1,   Edit2,
    };
    // Each widget is chained to the one before it, so 27 entries give 26 links.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

QWidget* TForm1::BuildAircraftInputs() {
    // Rows of the stations name their column in messages; the other rows stand alone.
    auto addRows = [&](QGridLayout* grid, std::span<const AirRow> rows, int row, bool stations) {
        for (const AirRow& r : rows) {
            grid->addWidget(new QLabel(QString::fromUtf8(r.caption)), row, 0);
            int column = 1;
            // The column advances even past an empty cell, so an aircraft field always lands in
            // column 2.
            for (const AirEdit& cell : {r.ground, r.air}) {
                if (cell.edit) {
                    QLineEdit* edit = Named<QLineEdit>(cell.name);
                    // Only station rows add a column word to the caption; the other rows pass
                    // nullptr.
                    SetFieldCaption(edit, r.caption, stations ? (column == 1 ? "ЗС" : "ЛА") : nullptr);
                    edit->setFixedWidth(kEditWidth);
                    const AirFieldRule& rule = AirFieldRuleOf(cell.name);
                    if (rule.Hint) edit->setToolTip(QString::fromUtf8(rule.Hint));
                    // airFields_ keeps the creation order, which is the table order.
                    airFields_.emplace_back(&rule, edit);
                    this->*cell.edit = edit;
                    grid->addWidget(edit, row, column);
                    // The exit is stored as a member-function pointer and called on this widget's
                    // exit.
                    fieldExits_->Bind(edit, [this, exit = cell.exit] { (this->*exit)(); });
                }
                ++column;
            }
            ++row;
        }
        return row;
    };

    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("ЗС"), 0, 1);
    grid->addWidget(new QLabel("ЛА"), 0, 2);
    int row = addRows(grid, kStationRows, 1, true);
    grid->addWidget(new QLabel("Поляризация"), row, 0);
    ComboBox3 = Named<QComboBox>("ComboBox3");
    ComboBox3->addItems({"V", "H"});
    ComboBox3->setFixedWidth(kEditWidth);
    grid->addWidget(ComboBox3, row++, 1);
    // activated is emitted only on a user choice, so SetID_4 setting the index does not call
    // ComboBox3Change again.
    Platform::BindHandler(ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Change);
    row = addRows(grid, std::span(kLinkRows).first(1), row, false);
    // The lost minutes stand inside the blanks of their caption.
    auto* lostMinutes = new QLabel("( потерянных минут/год:                             )");
    Label217 = Named<QLabel>("Label217", lostMinutes);
    PlaceValueInCaption(lostMinutes, Label217, "( потерянных минут/год: ", "                           ");
    grid->addWidget(lostMinutes, row++, 0, 1, 3);
    // The remaining two link rows follow the lost-minutes line.
    addRows(grid, std::span(kLinkRows).subspan(1), row, false);
    column->addLayout(grid);

    auto* flight = new QGroupBox("Параметры полета");
    addRows(new QGridLayout(flight), kFlightRows, 0, false);
    column->addWidget(flight);

    Button16 = Named<QPushButton>("Button16", "Рассчитать");
    column->addWidget(Button16);
    Platform::BindHandler(Button16, &QPushButton::clicked, this, &TForm1::Button16Click);

    auto* potentials = new QHBoxLayout;
    Label81 = Named<ClickableLabel>("Label81", "Потенциал радиоканала, дБ");
    Platform::BindHandler(Label81, &ClickableLabel::clicked, this, &TForm1::Label81Click);
    Label180 = Named<QLabel>("Label180", "---");
    Label181 = Named<QLabel>("Label181", "---");
    potentials->addWidget(Label81);
    for (QLabel* value : {Label180, Label181}) {
        value->setMinimumWidth(60);
        potentials->addWidget(value);
    }
    potentials->addStretch(1);
    column->addLayout(potentials);

    auto* export_ = new QGroupBox("Экспорт на страницу Радиоканал");
    auto* exportGrid = new QGridLayout(export_);
    exportGrid->addWidget(new QLabel("Расстояние до ЛА, км"), 0, 0);
    // Edit92 starts disabled; only a finished calculation in Button16Click enables it.
    Edit92 = Named<QLineEdit>("Edit92");
    Edit92->setFixedWidth(kEditWidth);
    Edit92->setEnabled(false);
    fieldExits_->Bind(Edit92, [this] { Edit92Exit(); });
    exportGrid->addWidget(Edit92, 0, 1);
    Button15 = Named<QPushButton>("Button15", "Экспортировать");
    // Stays disabled until Edit92 is left.
    Button15->setEnabled(false);
    Platform::BindHandler(Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    exportGrid->addWidget(Button15, 1, 0, 1, 2);
    column->addWidget(export_);
    return box;
}
