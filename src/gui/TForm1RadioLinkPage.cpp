/*
 * Builds the radio-link tab TabSheet1. A left column holds the input group, a note, three buttons
 * and the missing-tiles label; a right column holds the profile chart Chart1 and the results
 * group. The input grid comes from kStationRows, one caption and two edits per row. A lambda names
 * each edit, stores it in its TForm1 member, registers it in linkFields_ when a LinkFieldRule
 * exists for its name, and binds its exit handler through fieldExits_. BuildRadioLinkPage finishes
 * by chaining an explicit tab order across all the inputs.
 */
#include <QButtonGroup>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "TForm1.h"
#include "platform/FieldExit.h"
#include "platform/Guarded.h"
#include "widgets/CaptionValue.h"
#include "widgets/FieldCaption.h"
#include "widgets/Named.h"

namespace {

struct EditCell {
    QLineEdit* TForm1::*edit;
    const char* name;
    // The TForm1 handler bound to this edit through fieldExits_.
    void (TForm1::*exit)();
};

struct EditRow {
    const char* caption;
    EditCell station1;
    EditCell station2;
};

// Each row becomes one grid row from 1 to 11, with station 1 in column 1 and station 2 in column
// 2.
const EditRow kStationRows[] = {
    {"Название", {&TForm1::Edit18, "Edit18", &TForm1::Edit18Exit}, {&TForm1::Edit19, "Edit19", &TForm1::Edit19Exit}},
    {"Широта", {&TForm1::Edit7, "Edit7", &TForm1::Edit7Exit}, {&TForm1::Edit8, "Edit8", &TForm1::Edit8Exit}},
    {"Долгота", {&TForm1::Edit15, "Edit15", &TForm1::Edit15Exit}, {&TForm1::Edit16, "Edit16", &TForm1::Edit16Exit}},
    {"Частота, ГГц", {&TForm1::Edit39, "Edit39", &TForm1::Edit39Exit},
     {&TForm1::Edit46, "Edit46", &TForm1::Edit46Exit}},
    {"Мощность ПРД, дБм", {&TForm1::Edit40, "Edit40", &TForm1::Edit40Exit},
     {&TForm1::Edit47, "Edit47", &TForm1::Edit47Exit}},
    {"Высота антенны, м", {&TForm1::Edit41, "Edit41", &TForm1::Edit41Exit},
     {&TForm1::Edit49, "Edit49", &TForm1::Edit49Exit}},
    {"Потери в ПРД, дБ", {&TForm1::Edit42, "Edit42", &TForm1::Edit42Exit},
     {&TForm1::Edit50, "Edit50", &TForm1::Edit50Exit}},
    {"КУ антенны ПРД, дБи", {&TForm1::Edit43, "Edit43", &TForm1::Edit43Exit},
     {&TForm1::Edit51, "Edit51", &TForm1::Edit51Exit}},
    {"КУ антенны ПРМ, дБи", {&TForm1::Edit55, "Edit55", &TForm1::Edit55Exit},
     {&TForm1::Edit56, "Edit56", &TForm1::Edit56Exit}},
    {"Потери в  ПРМ, дБ", {&TForm1::Edit48, "Edit48", &TForm1::Edit48Exit},
     {&TForm1::Edit54, "Edit54", &TForm1::Edit54Exit}},
    {"Реальн. чувств., дБм", {&TForm1::Edit44, "Edit44", &TForm1::Edit44Exit},
     {&TForm1::Edit52, "Edit52", &TForm1::Edit52Exit}},
};

// Shared by the edits and ComboBox1, so their columns line up.
constexpr int kEditWidth = 110;

}  // namespace

void TForm1::BuildRadioLinkPage() {
    auto* left = new QVBoxLayout;
    // Runs before the tab order is set, since that order needs RadioGroup1Items and the edits it
    // creates.
    left->addWidget(BuildLinkInputGroup());
    Label75 = Named<QLabel>("Label75", "Десятичный разделитель - точка!");
    left->addWidget(Label75);
    Button28 = Named<QPushButton>("Button28", "Ввести дополнительные препятствия");
    Button2 = Named<QPushButton>("Button2", "Рассчитать");
    Button18 = Named<QPushButton>("Button18", "Поменять станции местами");
    for (QPushButton* button : {Button28, Button2, Button18}) left->addWidget(button);
    // LinkTilesNote is later written by Button2Click and cleared by TraceClear.
    left->addWidget(LinkTilesNote = Platform::NewMissingTilesLabel("LinkTilesNote"));
    left->addStretch(1);
    Platform::BindHandler(Button28, &QPushButton::clicked, this, &TForm1::Button28Click);
    Platform::BindHandler(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Platform::BindHandler(Button18, &QPushButton::clicked, this, &TForm1::Button18Click);

    auto* right = new QVBoxLayout;
    // Stretch 1 gives the chart the spare height of the right column.
    right->addWidget(Chart1 = BuildProfileChart(ProfileChart::Link), 1);
    right->addWidget(BuildResultsGroup());

    // Installs the layout on TabSheet1, which must already exist.
    auto* page = new QHBoxLayout(TabSheet1);
    page->addLayout(left);
    page->addLayout(right, 1);

    // Tab moves along this list: mostly across a row from one station to the other, then down to
    // the combo, the two season buttons, availability and the buttons.
    QWidget* const tabOrder[] = {
        Edit8,  Edit7,  Edit15, Edit16, Edit18, Edit19, Edit39,    Edit46, Edit40,
        Edit47, Edit41, Edit49, Edit42, Edit50, Edit43, Edit51,    Edit55, Edit56,
        Edit48, Edit54, Edit44, Edit52, ComboBox1, RadioGroup1Items->button(0), RadioGroup1Items->button(1),
        Edit17, Button28, Button2, Button18,
    };
    // Chains each neighbouring pair; 29 widgets give 28 links.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

QWidget* TForm1::BuildLinkInputGroup() {
    auto* group = new QGroupBox("Исходные данные");
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel("Станция 1 "), 0, 1);
    grid->addWidget(new QLabel("Станция 2"), 0, 2);

    auto makeEdit = [&](const EditCell& cell, int row, int column, const char* caption, const char* station) {
        QLineEdit* edit = Named<QLineEdit>(cell.name);
        SetFieldCaption(edit, caption, station);
        edit->setFixedWidth(kEditWidth);
        // An edit whose name has no rule gets no hint and stays out of linkFields_, so
        // ShowLinkInput's loop does not fill it.
        if (const LinkFieldRule* rule = FindLinkFieldRule(cell.name)) {
            edit->setToolTip(QString::fromUtf8(rule->Hint));
            linkFields_.emplace_back(rule, edit);
        }
        this->*cell.edit = edit;
        grid->addWidget(edit, row, column);
        // The member-function pointer is captured by value, because `cell` does not outlive the
        // call.
        fieldExits_->Bind(edit, [this, exit = cell.exit] { (this->*exit)(); });
        return edit;
    };

    // Row 0 holds the station headers. Rows 1 to 11 take the station rows, and then come
    // polarization at 12, season at 13, availability at 14 and the lost-minutes caption at 15.
    int row = 1;
    for (const EditRow& r : kStationRows) {
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption)), row, 0);
        makeEdit(r.station1, row, 1, r.caption, "Станция 1");
        makeEdit(r.station2, row, 2, r.caption, "Станция 2");
        ++row;
    }

    grid->addWidget(new QLabel("Поляризация"), row, 0);
    ComboBox1 = Named<QComboBox>("ComboBox1");
    ComboBox1->addItems({"V", "H", "круговая"});
    // Starts from the stored polarization, so the combo matches state_ before any SetID.
    ComboBox1->setCurrentIndex(PolarizationItem(state_.LinkIn.Polarization));  // what the input set holds
    ComboBox1->setFixedWidth(kEditWidth);
    grid->addWidget(ComboBox1, row++, 1);
    // activated fires only on a user choice, not on setCurrentIndex, so ShowLinkInput setting the
    // index does not write back.
    Platform::BindHandler(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);

    RadioGroup1 = Named<QGroupBox>("RadioGroup1", "Сезон");
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto* seasons = new QHBoxLayout(RadioGroup1);
    for (const char* item : {"лето", "зима"}) {
        auto* button = new QRadioButton(QString::fromUtf8(item));
        // The id is the count so far, giving 0 and 1. SetID looks up button(in.Season) and
        // RadioGroup1Click reads checkedId by these ids.
        RadioGroup1Items->addButton(button, RadioGroup1Items->buttons().size());
        seasons->addWidget(button);
    }
    RadioGroup1Items->button(0)->setChecked(true);
    grid->addWidget(RadioGroup1, row++, 0, 1, 3);
    // idClicked fires on clicks only, not when SetID checks a button in code.
    Platform::BindHandler(RadioGroup1Items, &QButtonGroup::idClicked, this, &TForm1::RadioGroup1Click);

    grid->addWidget(new QLabel("Доступность, %"), row, 0);
    EditCell availability{&TForm1::Edit17, "Edit17", &TForm1::Edit17Exit};
    // Availability belongs to neither station, so its caption gets no station name.
    makeEdit(availability, row++, 1, "Доступность, %", nullptr);

    // The lost minutes stand inside the blanks of their caption.
    Label71 = Named<QLabel>("Label71", "( потерянных минут/год:                             )");
    Label46 = Named<QLabel>("Label46", Label71);
    PlaceValueInCaption(Label71, Label46, "( потерянных минут/год: ", "                           ");
    grid->addWidget(Label71, row++, 0, 1, 3);
    return group;
}
