/*
 * Builds the tropospheric tab: two input groups and a calculate button on the left, and the
 * profile chart above the results group on the right. The edits come from constant tables pairing
 * each TForm1 member, its object name and its exit handler. Edits with a matching rule join
 * tropoFields_ for SetID_ and the rejection check. The chart's series are made from a style table
 * whose order matches TropoSeries, so tropoSeries_ can be indexed by that enum. The tab order is
 * then set by hand to follow the layout.
 */
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QVBoxLayout>

#include "TForm1.h"
#include "platform/FieldExit.h"
#include "platform/Guarded.h"
#include "widgets/CaptionValue.h"
#include "widgets/FieldCaption.h"
#include "widgets/ChartPoints.h"
#include "widgets/Named.h"

namespace {

// One line edit: its TForm1 member, its object name, which is also the rule key, and its exit
// handler.
struct TropoEdit {
    QLineEdit* TForm1::*edit;
    const char* name;
    void (TForm1::*exit)();
};

// One labelled row with one edit for each of the two stations.
struct TropoEditRow {
    const char* caption;
    TropoEdit station1;
    TropoEdit station2;
};

// The member, the name "Edit"n and the handler EditnExit all come from one number, so they always
// agree.
#define TROPO_EDIT(n) {&TForm1::Edit##n, "Edit" #n, &TForm1::Edit##n##Exit}

const TropoEditRow kPositionRows[] = {
    {"Название", TROPO_EDIT(36), TROPO_EDIT(37)},
    {"Широта", TROPO_EDIT(31), TROPO_EDIT(30)},
    {"Долгота", TROPO_EDIT(32), TROPO_EDIT(33)},
};

const TropoEditRow kEquipmentRows[] = {
    {"Частота, ГГц", TROPO_EDIT(45), TROPO_EDIT(53)},
    {"Мощность ПРД, дБм", TROPO_EDIT(57), TROPO_EDIT(58)},
    {"Высота антенны, м", TROPO_EDIT(59), TROPO_EDIT(60)},
    {"Потери в ПРД, дБ", TROPO_EDIT(61), TROPO_EDIT(62)},
    {"Диаметр антенны ПРД, м", TROPO_EDIT(63), TROPO_EDIT(64)},
    {"Диаметр антенны ПРМ, м", TROPO_EDIT(65), TROPO_EDIT(66)},
    {"Потери в  ПРМ, дБ", TROPO_EDIT(67), TROPO_EDIT(68)},
    {"Реальная чувств-ть, дБм", TROPO_EDIT(69), TROPO_EDIT(70)},
};

#undef TROPO_EDIT

constexpr int kEditWidth = 110;

// Pen of one chart series and the TForm1 member that receives the series.
struct TropoSeriesLook {
    QLineSeries* TForm1::*series;
    QColor color;  // invalid: the chart's own colour
    int width;
};

// In the order of TropoSeries.
const TropoSeriesLook kTropoSeries[] = {
    {&TForm1::Chart2LineSeries1_, Qt::red, 2},      {&TForm1::Chart2LineSeries2_, Qt::red, 2},
    {&TForm1::Chart2LineSeries3_, Qt::magenta, 2},  {&TForm1::Chart2LineSeries4_, Qt::magenta, 2},
    {&TForm1::Chart2LineSeries5_, Qt::blue, 5},     {&TForm1::hgtSeries_, QColor(0x80, 0x80, 0x80), 2},
    {&TForm1::h1antSeries_, QColor(), 5},           {&TForm1::h2antSeries_, QColor(), 5},
};

}  // namespace

void TForm1::BuildTropoPage() {
    auto* left = new QVBoxLayout;
    left->addWidget(BuildTropoInputGroups());
    Button31 = Named<QPushButton>("Button31", "Рассчитать");
    left->addWidget(Button31);
    left->addWidget(TropoTilesNote = Platform::NewMissingTilesLabel("TropoTilesNote"));
    left->addStretch(1);
    // The button on this page runs Button27Click.
    Platform::BindHandler(Button31, &QPushButton::clicked, this, &TForm1::Button27Click);

    auto* right = new QVBoxLayout;
    right->addWidget(BuildTropoChart(), 1);
    right->addWidget(BuildTropoResultsGroup());

    auto* page = new QHBoxLayout(TabSheet2);
    page->addLayout(left);
    page->addLayout(right, 1);

    // Follows the on-screen order: names, coordinates, equipment rows, polarization, then
    // availability and the button.
    QWidget* const tabOrder[] = {
        Edit36, Edit37, Edit31, Edit30, Edit32, Edit33, Edit45, Edit53, Edit57, Edit58, Edit59, Edit60,
        Edit61, Edit62, Edit63, Edit64, Edit65, Edit66, Edit67, Edit68, Edit69, Edit70, ComboBox2, Edit38, Button31,
    };
    // Each widget is chained to the one before it, so 25 entries make 24 links.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

QWidget* TForm1::BuildTropoInputGroups() {
    auto makeEdit = [&](const TropoEdit& cell, const char* caption, const char* station) {
        QLineEdit* edit = Named<QLineEdit>(cell.name);
        SetFieldCaption(edit, caption, station);
        edit->setFixedWidth(kEditWidth);
        if (const TropoFieldRule* rule = FindTropoFieldRule(cell.name)) {
            edit->setToolTip(QString::fromUtf8(rule->Hint));
            tropoFields_.emplace_back(rule, edit);
        }
        this->*cell.edit = edit;
        fieldExits_->Bind(edit, [this, exit = cell.exit] { (this->*exit)(); });
        return edit;
    };
    // Returns the grid so the caller can add rows below the table rows.
    auto makeGroup = [&](QGroupBox*& group, const char* name, const char* title, const auto& rows) {
        group = Named<QGroupBox>(name, QString::fromUtf8(title));
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel("Станция 1 "), 0, 1);
        grid->addWidget(new QLabel("Станция 2"), 0, 2);
        int row = 1;
        for (const TropoEditRow& r : rows) {
            grid->addWidget(new QLabel(QString::fromUtf8(r.caption)), row, 0);
            grid->addWidget(makeEdit(r.station1, r.caption, "Станция 1"), row, 1);
            grid->addWidget(makeEdit(r.station2, r.caption, "Станция 2"), row, 2);
            ++row;
        }
        return grid;
    };
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // The member GroupBox3 is filled through the reference parameter.
    makeGroup(GroupBox3, "GroupBox3", "Исходные данные", kPositionRows);
    layout->addWidget(GroupBox3);
    QGridLayout* grid = makeGroup(GroupBox4, "GroupBox4", "Параметры", kEquipmentRows);
    layout->addWidget(GroupBox4);

    // One header row and eight equipment rows make rowCount 9, so polarization goes in row 9 and
    // availability in row 10.
    int row = grid->rowCount();
    grid->addWidget(new QLabel("Поляризация"), row, 0);
    ComboBox2 = Named<QComboBox>("ComboBox2");
    ComboBox2->addItems({"V", "H", "круговая"});
    // Unlike the route page, the combo starts on the stored polarization instead of being empty.
    ComboBox2->setCurrentIndex(PolarizationItem(state_.TropoIn.Polarization));  // what the input set holds
    ComboBox2->setFixedWidth(kEditWidth);
    grid->addWidget(ComboBox2, row++, 1);
    Platform::BindHandler(ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);

    grid->addWidget(new QLabel("Доступность, %"), row, 0);
    // The availability edit has no table row and no station, so it is described inline with a null
    // station.
    grid->addWidget(makeEdit({&TForm1::Edit38, "Edit38", &TForm1::Edit38Exit}, "Доступность, %", nullptr), row++, 1);

    // The lost minutes stand inside the blanks of their caption.
    Label114 = Named<QLabel>("Label114", "(потерянных минут/год:                              )");
    Label115 = Named<QLabel>("Label115", Label114);
    // Label115 is created as a child of Label114 and placed over the caption's blanks by
    // PlaceValueInCaption.
    PlaceValueInCaption(Label114, Label115, "(потерянных минут/год: ", "                           ");
    grid->addWidget(Label114, row++, 0, 1, 3);
    return column;
}

QWidget* TForm1::BuildTropoChart() {
    QChart* chart = NewProfileChart(" - ");
    // value(0) yields null when the chart has no axis in that direction.
    QAbstractAxis* axisX = chart->axes(Qt::Horizontal).value(0);
    QAbstractAxis* axisY = chart->axes(Qt::Vertical).value(0);
    chart->legend()->hide();  // no series is listed

    for (std::size_t s = 0; s < std::size(kTropoSeries); ++s) {
        const TropoSeriesLook& look = kTropoSeries[s];
        auto* series = new QLineSeries;
        series->setObjectName(QString::fromLatin1(kTropoSeriesNames[s]));
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        QPen pen = series->pen();
        // An invalid colour leaves the pen colour the chart chose; the width is always set.
        if (look.color.isValid()) pen.setColor(look.color);
        pen.setWidth(look.width);
        series->setPen(pen);
        // Filled in table order, so position s in tropoSeries_ is series s of TropoSeries.
        this->*look.series = series;
        tropoSeries_.push_back(series);
    }

    Chart2 = new QChartView(chart);
    Chart2->setObjectName("Chart2");
    Chart2->setRenderHint(QPainter::Antialiasing);
    return Chart2;
}
