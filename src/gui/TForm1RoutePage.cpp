/*
 * Builds the route tab: station inputs on the left, the point grid on the right, and a profile
 * chart that starts hidden. The edits come from constant tables; each entry pairs a TForm1 member
 * pointer with an object name and an exit handler. BuildRouteInputs gives each edit its caption
 * and width and stores it in its member. It binds the exit handler, and when a numeric rule
 * matches the edit's name, it adds the edit to routeFields_, which SetID_5 and Button17Click read.
 * BuildRouteGrid sizes the grid from kGridColumns and sends each item change to
 * StringGrid1SetEditText.
 */
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "TForm1.h"
#include "platform/FieldExit.h"
#include "platform/Guarded.h"
#include "widgets/CaptionValue.h"
#include "widgets/FieldCaption.h"
#include "widgets/Named.h"

namespace {

// One line edit: the TForm1 member that receives it, its object name, and the handler run when
// editing ends. The name is also the key for the field rule and for RouteFieldExit's lookup.
struct RouteEdit {
    QLineEdit* TForm1::*edit;
    const char* name;
    void (TForm1::*exit)();
};

// One labelled row of the station table, with one edit for each station column.
struct RouteRow {
    const char* caption;
    RouteEdit fixed;   // column "Стационарная станция"
    RouteEdit mobile;  // column "Мобильная станция"
};

// Builds all three parts from one number n, so member, name "Edit"n and handler EditnExit cannot
// drift apart.
#define ROUTE_EDIT(n) {&TForm1::Edit##n, "Edit" #n, &TForm1::Edit##n##Exit}

// Each row becomes one grid line; the fixed edit goes in column 1 and the mobile edit in column 2.
const RouteRow kStationRows[] = {
    {"Название", ROUTE_EDIT(93), ROUTE_EDIT(94)},
    {"Частота, ГГц", ROUTE_EDIT(95), ROUTE_EDIT(96)},
    {"Мощность ПРД, дБм", ROUTE_EDIT(97), ROUTE_EDIT(98)},
    {"Высота антенны, м", ROUTE_EDIT(99), ROUTE_EDIT(100)},
    {"Потери в ПРД, дБ", ROUTE_EDIT(101), ROUTE_EDIT(102)},
    {"КУ антенны ПРД, дБи", ROUTE_EDIT(103), ROUTE_EDIT(104)},
    {"КУ антенны ПРМ, дБ", ROUTE_EDIT(105), ROUTE_EDIT(106)},
    {"Потери в ПРМ, дБ", ROUTE_EDIT(107), ROUTE_EDIT(108)},
    {"Реальн. чувств., дБм", ROUTE_EDIT(109), ROUTE_EDIT(110)},
};

// Latitude and longitude of the fixed station, laid out above the station table.
const RouteEdit kPosition[] = {ROUTE_EDIT(112), ROUTE_EDIT(113)};
// Availability has no station, so bind receives a null station for it.
const RouteEdit kAvailability = ROUTE_EDIT(111);

#undef ROUTE_EDIT

struct GridColumn {
    const char* title;
    int width;
};

// The table sets the grid's column count, and its order must match the cells ShowRoutePoint writes
// and kFirstResultColumn. Column 0, the point number, has no title.
const GridColumn kGridColumns[] = {
    {"", 28},
    {"Широта", 100},
    {"Долгота", 100},
    // Two-line titles break at their blanks, never inside "->".
    {"Запас\nСС->МС, дБ", 111},
    {"Запас\nМС->СС, дБ", 106},
    {"Дистанция., км", 96},
    {"Перекр. зоны Френеля, %", 156},
    {"Расст. до\nперекр. , км", 130},
};

constexpr int kEditWidth = 100;

}  // namespace

// The grid is built first because the right-hand layout takes it.
void TForm1::BuildRoutePage() {
    BuildRouteGrid();
    auto* right = new QVBoxLayout;
    right->addWidget(StringGrid1, 1);

    // The chart has the tab as parent but sits in no layout, so its size is set by hand. It stays
    // hidden here.
    Chart5 = BuildProfileChart(ProfileChart::Route);
    Chart5->setParent(TabSheet5);
    Chart5->resize(976, 289);
    Chart5->hide();
    Chart5->chart()->legend()->hide();  // until the first route point shows it

    auto* page = new QHBoxLayout(TabSheet5);
    page->addWidget(BuildRouteInputs());
    page->addLayout(right, 1);
}

QWidget* TForm1::BuildRouteInputs() {
    // Edits without a matching rule stay out of routeFields_, so SetID_5 writes no numeric text
    // into them and the rejection check skips them.
    auto bind = [&](const RouteEdit& cell, const char* caption, const char* station) {
        QLineEdit* edit = Named<QLineEdit>(cell.name);
        SetFieldCaption(edit, caption, station);
        edit->setFixedWidth(kEditWidth);
        if (const RouteFieldRule* rule = FindFieldRule(RouteFieldRules(), cell.name)) {
            if (rule->Hint) edit->setToolTip(QString::fromUtf8(rule->Hint));
            routeFields_.emplace_back(rule, edit);
        }
        // The member is set before anything can call the exit handler, because the handlers and
        // SetID_5 reach the edit through this member.
        this->*cell.edit = edit;
        // The member-function pointer is captured by value, since the table row passed in is only
        // borrowed.
        fieldExits_->Bind(edit, [this, exit = cell.exit] { (this->*exit)(); });
        return edit;
    };

    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Стационарная \nстанция"), 0, 1);
    grid->addWidget(new QLabel("Мобильная  \nстанция"), 0, 2);
    int row = 1;
    for (const RouteRow& r : kStationRows) {
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption)), row, 0);
        grid->addWidget(bind(r.fixed, r.caption, "Стационарная станция"), row, 1);
        grid->addWidget(bind(r.mobile, r.caption, "Мобильная станция"), row, 2);
        ++row;
    }
    // These tooltips can only be set after the loop, once bind has filled Edit93 and Edit94.
    Edit93->setToolTip("Название стационарной станции");
    Edit94->setToolTip("Название мобильной станции");

    grid->addWidget(new QLabel("Поляризация"), row, 0);
    ComboBox4 = Named<QComboBox>("ComboBox4");
    ComboBox4->addItems({"V", "H", "круговая"});
    // Index -1 shows no item until SetID_5 chooses one. The handler is bound to activated, which
    // Qt emits only for the user's choice, so SetID_5 setting the index does not call
    // ComboBox4Change again.
    ComboBox4->setCurrentIndex(-1);
    grid->addWidget(ComboBox4, row++, 1);
    Platform::BindHandler(ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Change);
    grid->addWidget(new QLabel("Сезон"), row, 0);
    ComboBox5 = Named<QComboBox>("ComboBox5");
    ComboBox5->addItems({"Лето", "Зима"});
    ComboBox5->setCurrentIndex(-1);
    grid->addWidget(ComboBox5, row++, 1);
    Platform::BindHandler(ComboBox5, &QComboBox::activated, this, &TForm1::ComboBox5Change);
    grid->addWidget(new QLabel("Доступность, %"), row, 0);
    grid->addWidget(bind(kAvailability, "Доступность, %", nullptr), row++, 1);
    // Label72 is created as a child of Label210; PlaceValueInCaption positions it inside the
    // caption's blanks.
    Label210 = Named<QLabel>("Label210", "( потерянных минут/год:                             )");
    Label72 = Named<QLabel>("Label72", Label210);
    PlaceValueInCaption(Label210, Label72, "( потерянных минут/год: ", "                           ");
    // The caption spans all three grid columns.
    grid->addWidget(Label210, row++, 0, 1, 3);

    auto* position = new QGridLayout;
    position->addWidget(new QLabel("Широта"), 0, 0);
    position->addWidget(bind(kPosition[0], "Широта", "Стационарная станция"), 0, 1);
    position->addWidget(new QLabel("Долгота"), 1, 0);
    position->addWidget(bind(kPosition[1], "Долгота", "Стационарная станция"), 1, 1);
    column->addLayout(position);
    column->addLayout(grid);

    Button17 = Named<QPushButton>("Button17", "Расчет");
    Platform::BindHandler(Button17, &QPushButton::clicked, this, &TForm1::Button17Click);
    column->addWidget(Button17);
    column->addWidget(RouteTilesNote = Platform::NewMissingTilesLabel("RouteTilesNote"));
    column->addStretch(1);
    return box;
}

void TForm1::BuildRouteGrid() {
    // One table row for each possible point, RouteInput::MaxPoints in all.
    StringGrid1 = Named<QTableWidget>("StringGrid1", RouteInput::MaxPoints, static_cast<int>(std::size(kGridColumns)));
    // Column 0 shows the point numbers, so the built-in row header is hidden.
    StringGrid1->verticalHeader()->hide();
    QHeaderView* header = StringGrid1->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Leaves room for two-line titles plus 6 px of margin.
    header->setMinimumHeight(2 * header->fontMetrics().height() + 6);
    for (int c = 0; c < static_cast<int>(std::size(kGridColumns)); ++c) {
        StringGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kGridColumns[c].title)));
        StringGrid1->setColumnWidth(c, kGridColumns[c].width);
    }
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // item->row() counts from 0, so 1 is added to give the point number StringGrid1SetEditText
        // expects.
        Platform::RunGuarded(this, [&] { StringGrid1SetEditText(item->column(), item->row() + 1); });
    });
    StringGrid1->setFocusPolicy(Qt::ClickFocus);  // the Tab key passes the grid by
    StringGrid1->setTabKeyNavigation(false);
}
