/*
 * Builds the controls below the maps on the maps tab: the map-size group with its open button, the
 * three coverage buttons, the direction labels and progress bar, the opening note and the
 * station-2 value group. Most are placed at fixed page coordinates; only the two groups use inner
 * layouts. The coverage buttons start disabled. The controls and both canvases are then bound to
 * their handlers, and the pointer-move handlers run under RunGuarded.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "TForm1.h"
#include "platform/Guarded.h"
#include "widgets/CanvasImage.h"
#include "widgets/Named.h"

namespace {

// Below the maps: the height map spans x 62..662, the land-cover map 666..1266,
// both y 4..604; the legends take the row at y 610.
constexpr int kControlsY = 608;
// The map-size group is 150 wide, so it ends at 530. The coverage buttons start 5 pixels further
// right, at 535.
constexpr int kSizeGroupX = 380;
constexpr int kCoverButtonsX = 535;
constexpr int kStation2X = 666;
constexpr int kStation2Y = 626;
// The coverage progress and its direction, on the station-2 group's top edge
// right of its title, clear of the maps.
constexpr int kProgressX = kStation2X + 150;
constexpr int kProgressY = kStation2Y;

// Station-2 values: caption and value label, in two rows.
struct Station2Value {
    const char* caption;
    // Points to the TForm1 member that receives the created label, so one loop can fill Label84
    // and the other value labels.
    QLabel* TForm1::*value;
    const char* name;
    // The cell of the caption. Its value goes one column to the right, so columns 0, 2 and 4 hold
    // captions and 1, 3 and 5 hold values.
    int row, column;
};

const Station2Value kStation2Values[] = {
    {"Широта", &TForm1::Label84, "Label84", 0, 0},
    {"Долгота", &TForm1::Label87, "Label87", 0, 2},
    {"Высота, м", &TForm1::Label91, "Label91", 0, 4},
    {"Трасса, км", &TForm1::Label95, "Label95", 1, 0},
    {"Поверхность", &TForm1::Label93, "Label93", 1, 2},
    {"Запас С/Ш, дБ", &TForm1::Label54, "Label54", 1, 4},
};

}  // namespace

QWidget* TForm1::BuildStation2Group() {
    GroupBox6 = Named<QGroupBox>("GroupBox6", "Станция 2");
    auto* grid = new QGridLayout(GroupBox6);
    grid->setContentsMargins(6, 0, 6, 0);
    grid->setVerticalSpacing(0);
    for (const Station2Value& v : kStation2Values) {
        auto* value = Named<QLabel>(v.name);
        value->setStyleSheet("color: red; font-weight: bold;");
        // Column 2 holds the longitude and surface values, so its labels get a 200-pixel minimum
        // width; the others get 60.
        value->setMinimumWidth(v.column == 2 ? 200 : 60);
        QSizePolicy policy = value->sizePolicy();
        policy.setRetainSizeWhenHidden(true);  // the group keeps its columns while values come and go
        value->setSizePolicy(policy);
        this->*v.value = value;
        // Only the margin caption is kept as a member, Label28, so it can be hidden and shown
        // together with Label54. The other captions are reached only through the grid.
        QLabel* caption = v.value == &TForm1::Label54 ? (Label28 = Named<QLabel>("Label28", v.caption)) : new QLabel(v.caption);
        grid->addWidget(caption, v.row, v.column);
        grid->addWidget(value, v.row, v.column + 1);
    }
    CheckBox2 = Named<QCheckBox>("CheckBox2", "Выбрать");
    CheckBox2->setEnabled(false);
    // The checkbox goes in column 6, to the right of the third caption and value pair.
    grid->addWidget(CheckBox2, 0, 6);
    // The margin pair stays hidden until ShowMarginLegend shows it.
    Label28->hide();
    Label54->hide();
    return GroupBox6;
}

void TForm1::BuildMapsControls() {
    QWidget* page = TabSheet3;

    GroupBox9 = Named<QGroupBox>("GroupBox9", "Карты");
    auto* sizeBox = new QVBoxLayout(GroupBox9);
    sizeBox->setContentsMargins(6, 2, 6, 4);
    sizeBox->setSpacing(2);
    ComboBox25 = Named<QComboBox>("ComboBox25");
    ComboBox25->addItems({"200x200 км", "100х100 км", "50 х 50 км", "25 х 25 км", "12.5х12.5 км"});
    // Starts at index 1. This index is also passed on for the ring spacing text and the map
    // calculation.
    ComboBox25->setCurrentIndex(1);
    Button6 = Named<QPushButton>("Button6", "Открыть");
    sizeBox->addWidget(ComboBox25);
    sizeBox->addWidget(Button6);
    GroupBox9->setParent(page);
    GroupBox9->setGeometry(kSizeGroupX, kControlsY, 150, 70);

    Button12 = Named<QPushButton>("Button12", "Покр. ПРД");
    Button14 = Named<QPushButton>("Button14", "Покр. ПРМ");
    Button13 = Named<QPushButton>("Button13", "Без воды и леса");
    int y = kControlsY;
    for (QPushButton* button : {Button12, Button14, Button13}) {
        button->setParent(page);
        // Buttons sit 24 pixels apart, at y 608, 632 and 656. Each is 23 high, which leaves a
        // one-pixel gap.
        button->setGeometry(kCoverButtonsX, y, 125, 23);
        button->setEnabled(false);
        y += 24;
    }
    Label51 = Named<QLabel>("Label51", "Передача");
    Label52 = Named<QLabel>("Label52", "Прием");
    for (QLabel* direction : {Label51, Label52}) {
        direction->setParent(page);
        // Both direction labels share one spot, 64 pixels left of the bar and 3 pixels above it.
        // StartCoverage shows one of the two and hides the other.
        direction->move(kProgressX - 64, kProgressY - 3);
        direction->setStyleSheet("color: blue; font-weight: bold;");
        direction->hide();
    }

    Label110 = Named<QLabel>("Label110", "карты открываются");
    Label110->setParent(page);
    Label110->setStyleSheet("background: #FFFFE0; color: red; font-weight: bold; padding: 6px;");
    Label110->adjustSize();
    Label110->move(300, 290);
    // Hidden here; it is shown only while the maps are rebuilt.
    Label110->hide();

    ProgressBar1 = Named<QProgressBar>("ProgressBar1");
    // 0 to 600, the last map column: a range of 0 to 500 would leave the bar
    // full for the last hundred columns of a run.
    ProgressBar1->setRange(0, 600);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setParent(page);
    // The width runs from the bar's x to 600 past the group's x: 666 + 600 - 816 = 450.
    ProgressBar1->setGeometry(kProgressX, kProgressY, kStation2X + 600 - kProgressX, 12);
    ProgressBar1->hide();

    QWidget* station2 = BuildStation2Group();
    station2->setParent(page);
    station2->setGeometry(kStation2X, kStation2Y, 610, 62);

    using Platform::BindHandler;
    BindHandler(ComboBox25, &QComboBox::activated, this, &TForm1::ComboBox25Change);
    BindHandler(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    BindHandler(Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    BindHandler(Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    BindHandler(Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    BindHandler(CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Change);
    BindHandler(Image1, &CanvasImage::clicked, this, &TForm1::Image1Click);
    BindHandler(Image3, &CanvasImage::clicked, this, &TForm1::Image3Click);
    for (auto [image, handler] : {std::pair{Image1, &TForm1::Image1MouseMove}, {Image3, &TForm1::Image3MouseMove}}) {
        // Turns on mouse tracking so moves are reported without a button held. Each lambda
        // captures its own pair's handler by value.
        image->setMouseTracking(true);
        connect(image, &CanvasImage::pointerMoved, this,
                [this, handler](int x, int y) { Platform::RunGuarded(this, [&] { (this->*handler)(x, y); }); });
    }
}
