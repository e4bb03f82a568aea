/*
 * Builds the tropospheric results group from two row tables. Geometry fills columns 0 to 2 and the
 * link budget fills columns 4 to 6, with column 3 a stretching gap between them. Each block has
 * two direction headings that are hidden at first but keep their space. Clicking the group runs
 * Button27Click. The value labels are then gathered into tropoResultLabels_ in kTropoClearOrder,
 * the order TraceClear_ clears them in.
 */
#include <QGridLayout>
#include <QLabel>

#include "ResultRows.h"
#include "TForm1.h"
#include "platform/Guarded.h"
#include "widgets/ClickableGroupBox.h"
#include "widgets/Named.h"

namespace {

// Gives the TForm1 label member, its object name "Label"n and its style, all from one number.
#define TROPO_VALUE(n, look) {&TForm1::Label##n, "Label" #n, Look::look}

// Path length has one value, so its second cell is empty.
const ResultRow kGeometryRows[] = {
    {"Длина трассы, км", TROPO_VALUE(118, Bold), {}},
    {"Азимут, градусов", TROPO_VALUE(120, Plain), TROPO_VALUE(122, Plain)},
    {"Угол места, градусов", TROPO_VALUE(144, Plain), TROPO_VALUE(145, Plain)},
    {"КУ антенны ПРД, дБи", TROPO_VALUE(161, Plain), TROPO_VALUE(165, Plain)},
    {"КУ антенны ПРМ, дБи", TROPO_VALUE(162, Plain), TROPO_VALUE(166, Plain)},
    {"ДН антенны ПРД, град.", TROPO_VALUE(163, Plain), TROPO_VALUE(167, Plain)},
    {"ДН антенны ПРМ, град.", TROPO_VALUE(164, Plain), TROPO_VALUE(168, Plain)},
};

const ResultRow kBudgetRows[] = {
    {"Потенциал, дБ", TROPO_VALUE(125, Plain), TROPO_VALUE(130, Plain)},
    {"Потери, дБ:", {}, {}},
    {"Атмосфера", TROPO_VALUE(135, Plain), TROPO_VALUE(136, Plain)},
    {"Дождь", TROPO_VALUE(138, Plain), TROPO_VALUE(139, Plain)},
    {"Тропосфера", TROPO_VALUE(127, Plain), TROPO_VALUE(131, Plain)},
    {"Суммарные потери, дБ", TROPO_VALUE(141, Italic), TROPO_VALUE(142, Italic)},
    {"Запас С/Ш, дБ", TROPO_VALUE(132, RedBold), TROPO_VALUE(129, RedBold)},
    {"RSSI, дБ", TROPO_VALUE(174, RedBold), TROPO_VALUE(215, RedBold)},
};

#undef TROPO_VALUE

constexpr int kValueWidth = 64;  // px, wide enough for "-123.4"

// The order in which TraceClear_ empties the results.
QLabel* TForm1::*const kTropoClearOrder[] = {
    &TForm1::Label118, &TForm1::Label120, &TForm1::Label122, &TForm1::Label144, &TForm1::Label145,
    &TForm1::Label161, &TForm1::Label165, &TForm1::Label162, &TForm1::Label166, &TForm1::Label163,
    &TForm1::Label167, &TForm1::Label164, &TForm1::Label168, &TForm1::Label125, &TForm1::Label130,
    &TForm1::Label135, &TForm1::Label136, &TForm1::Label138, &TForm1::Label139, &TForm1::Label127,
    &TForm1::Label131, &TForm1::Label141, &TForm1::Label142, &TForm1::Label132, &TForm1::Label129,
    &TForm1::Label174, &TForm1::Label215,
};

}  // namespace

QWidget* TForm1::BuildTropoResultsGroup() {
    auto* group = Named<ClickableGroupBox>("GroupBox13", "Результаты ");
    GroupBox13 = group;
    Platform::BindHandler(group, &ClickableGroupBox::clicked, this, &TForm1::Button27Click);
    auto* grid = new QGridLayout(GroupBox13);
    // Column 3 separates the two blocks. Being the only stretched column, it takes any extra
    // width, so the blocks keep their size.
    grid->setColumnMinimumWidth(3, 40);
    grid->setColumnStretch(3, 1);

    // The column headings stay hidden until the first results; their place and the
    // value columns' widths are kept from the start, so the group does not move then.
    Label133 = Named<QLabel>("Label133", "1->2");
    Label121 = Named<QLabel>("Label121", "2->1");
    auto addBlock = [&](const auto& rows, int firstColumn, QLabel* to2, QLabel* to1) {
        for (QLabel* heading : {to2, to1}) {
            QSizePolicy kept = heading->sizePolicy();
            // Keeping the size while hidden stops the grid from shifting when the headings first
            // appear.
            kept.setRetainSizeWhenHidden(true);
            heading->setSizePolicy(kept);
            heading->hide();
            tropoColumnHeadings_.push_back(heading);
        }
        // Gives the two value columns of the block, 1 and 2 or 5 and 6, a fixed minimum width.
        for (int column : {firstColumn + 1, firstColumn + 2}) grid->setColumnMinimumWidth(column, kValueWidth);
        grid->addWidget(to2, 0, firstColumn + 1);
        grid->addWidget(to1, 0, firstColumn + 2);
        AddResultRows(*this, grid, rows, firstColumn);
    };
    addBlock(kGeometryRows, 0, Label133, Label121);
    // The budget block starts at column 4, right of the gap column.
    addBlock(kBudgetRows, 4, new QLabel("1->2"), new QLabel("2->1"));

    // Every label named here must already exist, having been created by AddResultRows above.
    for (QLabel* TForm1::*label : kTropoClearOrder) tropoResultLabels_.push_back(this->*label);
    return GroupBox13;
}
