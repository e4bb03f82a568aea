/*
 * Lays out the calculator tab from tables of fields and result labels. Each field's object name
 * must match the target names that ShowCalcTexts looks up. One helper creates every field: it
 * names it, fixes its width, stores it into its TForm1 member and binds its exit handler. A second
 * helper builds a group of captioned fields followed by captioned result labels. Only the
 * coordinate fields and buttons take part in the keyboard tab order. Showing the tab triggers
 * TabSheet7Show.
 */
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <span>

#include "TForm1.h"
#include "platform/FieldExit.h"
#include "platform/Guarded.h"
#include "widgets/ClickableGroupBox.h"
#include "widgets/Named.h"

namespace {

// A field's TForm1 member, its object name and its exit handler.
struct CalcEdit {
    QLineEdit* TForm1::*edit;
    const char* name;
    void (TForm1::*exit)();
};

struct CaptionedEdit {
    const char* caption;
    CalcEdit edit;
};

// A result label filled by name through ShowCalcTexts; the label itself shows no caption.
struct ResultLabel {
    const char* caption;
    QLabel* TForm1::*label;
    const char* name;
};

// One row of English against metric units.
struct UnitRow {
    // The caption to the left of the English field; the metric caption follows the metric field.
    const char* englishCaption;
    CalcEdit english;
    CalcEdit metric;
    const char* metricCaption;
};

const CaptionedEdit kLinkEdits[] = {
    {"Частота, ГГц", {&TForm1::Edit114, "Edit114", &TForm1::Edit114Exit}},
    {"Расстояние, км", {&TForm1::Edit115, "Edit115", &TForm1::Edit115Exit}},
};
const ResultLabel kLinkResults[] = {
    {"Радиус 60% зоны Френеля, м", &TForm1::Label198, "Label198"},
    {"Высота антенн над гладкой Землей, м", &TForm1::Label201, "Label201"},
    {"Потери в свободном пространстве, дБ", &TForm1::Label237, "Label237"},
};

const CaptionedEdit kSafetyEdits[] = {
    {"Мощность передатчика, дБм", {&TForm1::Edit130, "Edit130", &TForm1::Edit130Exit}},
    {"КУ антенны, дБи", {&TForm1::Edit131, "Edit131", &TForm1::Edit131Exit}},
};
// Captions finishing the note line for each exposure time.
const ResultLabel kSafetyResults[] = {
    {"до 12 минут", &TForm1::Label203, "Label203"},
    {"до 1 часа", &TForm1::Label204, "Label204"},
    {"до 5 часов", &TForm1::Label205, "Label205"},
    {"постоянном", &TForm1::Label206, "Label206"},
};

const CaptionedEdit kLevelEdits[] = {
    {"дБм (dBm)", {&TForm1::Edit132, "Edit132", &TForm1::Edit132Exit}},
    {"мВт (mW)", {&TForm1::Edit133, "Edit133", &TForm1::Edit133Exit}},
    {"дБВт (dBW)", {&TForm1::Edit136, "Edit136", &TForm1::Edit136Exit}},
    {"Вт (W)", {&TForm1::Edit134, "Edit134", &TForm1::Edit134Exit}},
    {"мкВ (mkV)", {&TForm1::Edit135, "Edit135", &TForm1::Edit135Exit}},
};

const UnitRow kUnitRows[] = {
    {"морская миля (nmi)", {&TForm1::Edit116, "Edit116", &TForm1::Edit116Exit},
     {&TForm1::Edit117, "Edit117", &TForm1::Edit117Exit}, "километр"},
    {"ярд (yd)", {&TForm1::Edit118, "Edit118", &TForm1::Edit118Exit},
     {&TForm1::Edit119, "Edit119", &TForm1::Edit119Exit}, "метр"},
    {"фут (ft)", {&TForm1::Edit120, "Edit120", &TForm1::Edit120Exit},
     {&TForm1::Edit121, "Edit121", &TForm1::Edit121Exit}, "метр"},
    {"дюйм (inch)", {&TForm1::Edit122, "Edit122", &TForm1::Edit122Exit},
     {&TForm1::Edit123, "Edit123", &TForm1::Edit123Exit}, "сантиметр"},
    {"фунт (lb)", {&TForm1::Edit124, "Edit124", &TForm1::Edit124Exit},
     {&TForm1::Edit125, "Edit125", &TForm1::Edit125Exit}, "килограмм"},
    {"унция (oz)", {&TForm1::Edit126, "Edit126", &TForm1::Edit126Exit},
     {&TForm1::Edit127, "Edit127", &TForm1::Edit127Exit}, "грамм"},
    {"Фаренгейт (Fahrenheit)", {&TForm1::Edit128, "Edit128", &TForm1::Edit128Exit},
     {&TForm1::Edit129, "Edit129", &TForm1::Edit129Exit}, "Цельсий"},
};

const CalcEdit kCoordinateEdits[] = {
    {&TForm1::Edit3, "Edit3", &TForm1::Edit3Exit},
    {&TForm1::Edit4, "Edit4", &TForm1::Edit4Exit},
    {&TForm1::Edit5, "Edit5", &TForm1::Edit5Exit},
    {&TForm1::Edit6, "Edit6", &TForm1::Edit6Exit},
};
// Matches kCoordinateEdits entry by entry.
const char* const kCoordinateCaptions[] = {"Град", "Мин", "Сек", "Десятичная дробь"};

constexpr int kEditWidth = 110;
constexpr int kUnitEditWidth = 100;
constexpr int kCoordinateEditWidth = 80;
constexpr int kResultWidth = 90;

QLabel* Caption(const char* text) { return new QLabel(QString::fromUtf8(text)); }

}  // namespace

void TForm1::BuildCalculatorPage() {
    // The edits of the first four groups are out of the keyboard tab order.
    auto makeEdit = [this](const CalcEdit& cell, int width, bool tabStop) {
        QLineEdit* edit = Named<QLineEdit>(cell.name);
        edit->setFixedWidth(width);
        if (!tabStop) edit->setFocusPolicy(Qt::ClickFocus);
        this->*cell.edit = edit;
        fieldExits_->Bind(edit, [this, exit = cell.exit] { (this->*exit)(); });
        return edit;
    };
    // Edits with captions, then an optional note and result labels with captions.
    auto captionedGroup = [&](const char* title, std::span<const CaptionedEdit> edits, const char* note,
                              std::span<const ResultLabel> results) {
        auto* group = new QGroupBox(QString::fromUtf8(title));
        auto* grid = new QGridLayout(group);
        // Fields fill the first rows, then the optional note spans both columns, then the results.
        int row = 0;
        for (const CaptionedEdit& e : edits) {
            grid->addWidget(Caption(e.caption), row, 0);
            grid->addWidget(makeEdit(e.edit, kEditWidth, false), row++, 1);
        }
        if (note) grid->addWidget(Caption(note), row++, 0, 1, 2);
        for (const ResultLabel& r : results) {
            QLabel* label = Named<QLabel>(r.name);
            label->setMinimumWidth(kResultWidth);
            this->*r.label = label;
            grid->addWidget(Caption(r.caption), row, 0);
            grid->addWidget(label, row++, 1);
        }
        return group;
    };

    auto* units = new QGroupBox("Английская <-> метрическая системы");
    auto* unitGrid = new QGridLayout(units);
    int row = 0;
    // Each row reads English field, "=", metric field and unit caption, in grid columns 0 to 4.
    for (const UnitRow& r : kUnitRows) {
        unitGrid->addWidget(Caption(r.englishCaption), row, 0);
        unitGrid->addWidget(makeEdit(r.english, kUnitEditWidth, false), row, 1);
        unitGrid->addWidget(new QLabel("="), row, 2);
        unitGrid->addWidget(makeEdit(r.metric, kUnitEditWidth, false), row, 3);
        unitGrid->addWidget(Caption(r.metricCaption), row++, 4);
    }

    auto* coordinates = Named<ClickableGroupBox>("GroupBox1", "Пересчет координат");
    GroupBox1 = coordinates;
    Platform::BindHandler(coordinates, &ClickableGroupBox::clicked, this, &TForm1::GroupBox1Click);
    auto* coordinateGrid = new QGridLayout(coordinates);
    Button1 = Named<QPushButton>("Button1", "-->");
    Button3 = Named<QPushButton>("Button3", "<--");
    Platform::BindHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Platform::BindHandler(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    for (int i = 0; i < 4; ++i) {
        // Maps i 0, 1, 2, 3 to columns 0, 1, 2, 4, leaving column 3 for the buttons.
        const int column = i < 3 ? i : 4;  // the buttons stand between seconds and decimal degrees
        coordinateGrid->addWidget(Caption(kCoordinateCaptions[i]), 0, column);
        coordinateGrid->addWidget(makeEdit(kCoordinateEdits[i], kCoordinateEditWidth, true), 1, column);
    }
    coordinateGrid->addLayout(buttons, 1, 3);
    Label216 = Named<QLabel>("Label216", "Для з.д. и ю.ш. изменить знак результата на '-'.");
    coordinateGrid->addWidget(Label216, 2, 0, 1, 5);
    // The only tab chain on this page: degrees, minutes, seconds, the two buttons, then the
    // decimal field.
    QWidget::setTabOrder(Edit3, Edit4);
    QWidget::setTabOrder(Edit4, Edit5);
    QWidget::setTabOrder(Edit5, Button1);
    QWidget::setTabOrder(Button1, Button3);
    QWidget::setTabOrder(Button3, Edit6);

    auto* page = new QGridLayout(TabSheet7);
    page->addWidget(captionedGroup("Радиоканал", kLinkEdits, nullptr, kLinkResults), 0, 0, Qt::AlignTop);
    page->addWidget(captionedGroup("Безопасные расстояния", kSafetyEdits,
                                   "Минимальное безопасное расстояние при облучении:", kSafetyResults),
                    1, 0, Qt::AlignTop);
    page->addWidget(units, 0, 1, Qt::AlignTop);
    page->addWidget(coordinates, 1, 1, Qt::AlignTop);
    page->addWidget(captionedGroup("Децибелы", kLevelEdits, nullptr, {}), 0, 2, Qt::AlignTop);
    // Stretching the empty row 2 and column 3 keeps the groups packed at the top left.
    page->setRowStretch(2, 1);
    page->setColumnStretch(3, 1);

    // TabSheet7Show runs inside RunGuarded, and only when a tab change makes the calculator page
    // current.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == TabSheet7) Platform::RunGuarded(this, [this] { TabSheet7Show(); });
    });
}
