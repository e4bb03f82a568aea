/*
 * Builds GroupBox12, the results box on the radio-link page. It holds two blocks of caption rows,
 * each with a "1->2" and a "2->1" column. AddResultRows lays them out from kLeftRows and
 * kRightRows, creating the value labels and storing them in the TForm1 members the rows name.
 * Afterwards resultLabels_ is filled from kClearOrder, the list TraceClear walks to clear the
 * results.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "ResultRows.h"
#include "TForm1.h"
#include "widgets/Named.h"

namespace {

// Rows with an empty second cell, such as the track length, carry one value only. Look sets the
// font style of each value label.
const ResultRow kLeftRows[] = {
    {"Длина трассы, км", {&TForm1::Label30, "Label30", Look::Bold}, {}},
    {"Азимут, градусов", {&TForm1::Label31, "Label31", Look::Plain}, {&TForm1::Label32, "Label32", Look::Plain}},
    {"Угол места, градусов", {&TForm1::Label170, "Label170", Look::Plain},
     {&TForm1::Label171, "Label171", Look::Plain}},
    {"Потенциал, дБ", {&TForm1::Label33, "Label33", Look::Plain}, {&TForm1::Label34, "Label34", Look::Plain}},
    {"Перекрытие зоны Френеля, %", {&TForm1::Label202, "Label202", Look::Plain},
     {&TForm1::Label207, "Label207", Look::Plain}},
    {"Расстояние до перекрытия, км", {&TForm1::Label209, "Label209", Look::Plain}, {}},
};

// Laid out in columns 4 to 6.
const ResultRow kRightRows[] = {
    {"Потери в свободном пр-ве, дБ", {&TForm1::Label36, "Label36", Look::Plain},
     {&TForm1::Label37, "Label37", Look::Plain}},
    {"Дифракционные потери, дБ", {&TForm1::Label39, "Label39", Look::Plain},
     {&TForm1::Label40, "Label40", Look::Plain}},
    {"Потери в атмосфере, дБ", {&TForm1::Label3, "Label3", Look::Plain}, {&TForm1::Label11, "Label11", Look::Plain}},
    {"Потери в дожде, дБ", {&TForm1::Label41, "Label41", Look::Plain}, {&TForm1::Label42, "Label42", Look::Plain}},
    {"Суммарные потери, дБ", {&TForm1::Label48, "Label48", Look::Italic},
     {&TForm1::Label49, "Label49", Look::Italic}},
    {"Запас С/Ш, дБ", {&TForm1::Label8, "Label8", Look::RedBold}, {&TForm1::Label9, "Label9", Look::RedBold}},
    {"RSSI, дБ", {&TForm1::Label10, "Label10", Look::RedBold}, {&TForm1::Label76, "Label76", Look::RedBold}},
};

// The order in which the results are cleared.
QLabel* TForm1::*const kClearOrder[] = {
    &TForm1::Label30,  &TForm1::Label31,  &TForm1::Label32,  &TForm1::Label33,  &TForm1::Label34,
    &TForm1::Label36,  &TForm1::Label37,  &TForm1::Label39,  &TForm1::Label40,  &TForm1::Label3,
    &TForm1::Label11,  &TForm1::Label41,  &TForm1::Label42,  &TForm1::Label48,  &TForm1::Label49,
    &TForm1::Label10,  &TForm1::Label8,   &TForm1::Label9,   &TForm1::Label76,  &TForm1::Label170,
    &TForm1::Label171, &TForm1::Label202, &TForm1::Label207, &TForm1::Label209,
};

}  // namespace

QWidget* TForm1::BuildResultsGroup() {
    GroupBox12 = Named<QGroupBox>("GroupBox12", "Результаты ");
    auto* grid = new QGridLayout(GroupBox12);
    // Column 3 separates the blocks: it is at least 40 pixels wide and takes all spare width,
    // pushing the right block to the edge.
    grid->setColumnMinimumWidth(3, 40);
    grid->setColumnStretch(3, 1);

    // A generic lambda, so it takes both tables despite their different sizes. The headers go in
    // row 0.
    auto addBlock = [&](const auto& rows, int firstColumn) {
        grid->addWidget(new QLabel("1->2"), 0, firstColumn + 1);
        grid->addWidget(new QLabel("2->1"), 0, firstColumn + 2);
        AddResultRows(*this, grid, rows, firstColumn);
    };
    addBlock(kLeftRows, 0);
    addBlock(kRightRows, 4);

    // Runs after AddResultRows has set the members, so it collects the new labels. Each of the 24
    // labels of the two tables appears once.
    for (QLabel* TForm1::*label : kClearOrder) resultLabels_.push_back(this->*label);
    return GroupBox12;
}
