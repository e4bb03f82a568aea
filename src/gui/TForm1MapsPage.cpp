/*
 * Builds the maps tab on TabSheet3 at fixed pixel positions, with no layout: two square map
 * canvases side by side, a height legend in the column left of the height map, and land-cover,
 * margin and ring-step legends in the row below the maps. Three static tables drive loops that
 * create named widgets and store them in TForm1 members through pointers to members. The order of
 * each table therefore sets both the order on screen and the order of heightLegend_,
 * bandSwatches_, bandLabels_, landCoverLegend_ and classSwatches_. BuildMapsControls runs last,
 * after every member set here has been filled.
 */
#include <QFontMetrics>
#include <QLabel>

#include "TForm1.h"
#include "widgets/CanvasImage.h"
#include "widgets/Named.h"

namespace {

// Both maps use this side. The land-cover map starts at 666 = 62 + 600 + 4, which leaves a 4-pixel
// gap after the height map.
constexpr int kMapSide = 600;
constexpr int kLegendX = 4;
// The legend column runs from x 4 to this edge. The caption may be at most 62 - 4 - 2 = 56 pixels
// wide.
constexpr int kHeightMapX = 62;
constexpr int kLandCoverMapX = 666;
constexpr int kMapY = 4;
// The row for everything under the maps: 4 + 600 + 6 = 610, six pixels below the bottom edge of
// both maps.
constexpr int kBelowMapsY = kMapY + kMapSide + 6;

// Height bands from the highest down: swatch and the boundary label below it.
struct HeightBand {
    // Pointer to the TForm1 member that receives the created swatch. BuildMapsPage assigns through
    // it with this->*.
    CanvasImage* TForm1::*swatch;
    const char* swatchName;
    QLabel* TForm1::*label;
    const char* labelName;
};

// Ten bands at 34-pixel steps. BuildMapsPage inserts each one at the front of bandSwatches_ and
// bandLabels_, so those lists end up with the lowest band (Image28, Label113) first and Image6
// last.
const HeightBand kHeightBands[] = {
    {&TForm1::Image6, "Image6", &TForm1::Label55, "Label55"},
    {&TForm1::Image20, "Image20", &TForm1::Label56, "Label56"},
    {&TForm1::Image21, "Image21", &TForm1::Label58, "Label58"},
    {&TForm1::Image22, "Image22", &TForm1::Label59, "Label59"},
    {&TForm1::Image23, "Image23", &TForm1::Label60, "Label60"},
    {&TForm1::Image24, "Image24", &TForm1::Label61, "Label61"},
    {&TForm1::Image25, "Image25", &TForm1::Label62, "Label62"},
    {&TForm1::Image26, "Image26", &TForm1::Label63, "Label63"},
    {&TForm1::Image27, "Image27", &TForm1::Label64, "Label64"},
    {&TForm1::Image28, "Image28", &TForm1::Label113, "Label113"},
};

// Land-cover swatches by class code 0 to 15, with the class names as hints.
struct ClassSwatch {
    CanvasImage* TForm1::*swatch;
    const char* name;
    const char* hint;
};

// The position in this table, not the image number, fixes the index in classSwatches_. Image4 sits
// at 7 and Image2 at 0, so moving an entry changes which swatch a class code reaches.
const ClassSwatch kClassSwatches[] = {
    {&TForm1::Image2, "Image2", "Вода"},
    {&TForm1::Image5, "Image5", "Вечнозеленый хвойный лес"},
    {&TForm1::Image7, "Image7", "Вечнозеленый лиственный лес"},
    {&TForm1::Image8, "Image8", "Сезонный хвойный лес"},
    {&TForm1::Image9, "Image9", "Сезонный лиственный лес"},
    {&TForm1::Image10, "Image10", "Смешаный лес"},
    {&TForm1::Image11, "Image11", "Лесопосадки"},
    {&TForm1::Image4, "Image4", "Лесостепь"},
    {&TForm1::Image12, "Image12", "Плотный кустарник"},
    {&TForm1::Image13, "Image13", "Редкий кустарник"},
    {&TForm1::Image14, "Image14", "Степь"},
    {&TForm1::Image15, "Image15", "Пашня"},
    {&TForm1::Image16, "Image16", "Открытый грунт"},
    {&TForm1::Image17, "Image17", "Низкие здания"},
    {&TForm1::Image18, "Image18", "Высокие здания"},
    {&TForm1::Image19, "Image19", "Нет данных"},
};

// Coverage-margin legend: swatch and caption, strongest margin first.
struct MarginBand {
    CanvasImage* TForm1::*swatch;
    const char* swatchName;
    QLabel* TForm1::*label;
    const char* labelName;
    const char* text;
};

// Three bands laid out left to right from x 132 at 50-pixel steps. All of them start hidden.
const MarginBand kMarginBands[] = {
    {&TForm1::Image32, "Image32", &TForm1::Label73, "Label73", ">12"},
    {&TForm1::Image31, "Image31", &TForm1::Label67, "Label67", "6-12"},
    {&TForm1::Image30, "Image30", &TForm1::Label66, "Label66", "0-6"},
};

}  // namespace

void TForm1::BuildMapsPage() {
    QWidget* page = TabSheet3;
    // Sets the parent before moving, so the coordinates are relative to the page.
    auto place = [page](QWidget* widget, int x, int y) {
        widget->setParent(page);
        widget->move(x, y);
        return widget;
    };

    Image1 = Named<CanvasImage>("Image1", kMapSide, kMapSide);
    Image1->setToolTip("Карта высот");
    place(Image1, kHeightMapX, kMapY);
    Image3 = Named<CanvasImage>("Image3", kMapSide, kMapSide);
    Image3->setToolTip("Карта подстилающей поверхности");
    place(Image3, kLandCoverMapX, kMapY);

    // Height legend, left of the height map, highest band on top.
    Label102 = Named<QLabel>("Label102", "Высота, м");
    Label123 = Named<QLabel>("Label123");
    // The caption fits the legend column left of the map.
    QFont captionFont = Label102->font();
    // Steps down by half a point while the text is wider than 56 pixels. It stops once the size is
    // 6 points or less, even if the text is still too wide. For example, a 9-point font tries 8.5,
    // then 8, and so on.
    while (captionFont.pointSizeF() > 6 && QFontMetrics(captionFont).horizontalAdvance(Label102->text()) > kHeightMapX - kLegendX - 2)
        captionFont.setPointSizeF(captionFont.pointSizeF() - 0.5);
    Label102->setFont(captionFont);
    // The label is not in a layout, so without this it would keep the size it had before the font
    // changed.
    Label102->adjustSize();
    place(Label102, kLegendX, kMapY);
    // Label123 sits 18 pixels under the caption. The bands start 36 pixels down, at y 40.
    place(Label123, kLegendX, kMapY + 18);
    // Replaces the list with the two top labels. Each band then appends its swatch and label,
    // giving 22 widgets in order from top to bottom.
    heightLegend_ = {Label102, Label123};
    // Band i has its swatch at 40 + 34i and its label 17 below. The tenth band's swatch lands at
    // 346 and its label at 363.
    int y = kMapY + 36;
    for (const HeightBand& band : kHeightBands) {
        this->*band.swatch = Named<CanvasImage>(band.swatchName, 30, 16);
        this->*band.label = Named<QLabel>(band.labelName);
        place(this->*band.swatch, kLegendX, y);
        place(this->*band.label, kLegendX, y + 17);
        heightLegend_.push_back(this->*band.swatch);
        heightLegend_.push_back(this->*band.label);
        bandSwatches_.insert(bandSwatches_.begin(), this->*band.swatch);
        bandLabels_.insert(bandLabels_.begin(), this->*band.label);
        y += 34;
    }
    // These labels are placed and kept in heightLegend_ but start hidden. All three are QLabel*,
    // so the braced list deduces one element type.
    for (QLabel* hidden : {Label102, Label123, Label113}) hidden->hide();

    // Land-cover legend in a row below the land-cover map, class 0 first.
    int x = kLandCoverMapX;
    // Swatches are 26 wide at 30-pixel steps from x 666. The sixteenth ends at 666 + 450 + 26 =
    // 1142.
    for (const ClassSwatch& swatch : kClassSwatches) {
        this->*swatch.swatch = Named<CanvasImage>(swatch.name, 26, 16);
        (this->*swatch.swatch)->setToolTip(QString::fromUtf8(swatch.hint));
        place(this->*swatch.swatch, x, kBelowMapsY);
        // Besides the swatches, this list also collects the margin and ring-step widgets placed
        // under the height map.
        landCoverLegend_.push_back(this->*swatch.swatch);
        // Holds only the land-cover swatches, indexed by class code.
        classSwatches_.push_back(this->*swatch.swatch);
        x += 30;
    }

    // Margin legend and ring step below the height map.
    Label74 = Named<QLabel>("Label74", " Запас\nс/ш, дБ");
    // The caption stands at x 62. The band swatches follow at 132, 182 and 232, each with its
    // label 18 pixels below.
    place(Label74, kHeightMapX, kBelowMapsY);
    landCoverLegend_.push_back(Label74);
    x = kHeightMapX + 70;
    for (const MarginBand& band : kMarginBands) {
        this->*band.swatch = Named<CanvasImage>(band.swatchName, 26, 16);
        this->*band.label = Named<QLabel>(band.labelName, band.text);
        place(this->*band.swatch, x, kBelowMapsY);
        place(this->*band.label, x, kBelowMapsY + 18);
        landCoverLegend_.push_back(this->*band.swatch);
        landCoverLegend_.push_back(this->*band.label);
        x += 50;
    }
    // The list mixes QLabel* and CanvasImage*, so the element type must be written out for the
    // braced list to compile.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label74, Label73, Label67, Label66, Image30, Image31, Image32})
        hidden->hide();

    // The ring-step caption goes at x 302 and its value label at x 362, 30 pixels lower.
    Label57 = Named<QLabel>("Label57", "  Шаг\nсетки, \n   км:");
    Label68 = Named<QLabel>("Label68", "____");
    place(Label57, kHeightMapX + 240, kBelowMapsY);
    place(Label68, kHeightMapX + 300, kBelowMapsY + 30);
    landCoverLegend_.push_back(Label57);
    landCoverLegend_.push_back(Label68);
    // Only the caption is hidden; Label68 is not hidden here.
    Label57->hide();

    // The missing-tiles note of the last build, in the corner below the margin
    // legend and left of the ring step, as tall as its lines.
    MapsTilesNote = Platform::NewMissingTilesLabel("MapsTilesNote");
    // The note sits at y 648 and is 62 + 236 - 4 = 294 wide. It ends at x 298, just left of the
    // ring-step caption at 302. Its height comes from the label's own maximum height.
    place(MapsTilesNote, kLegendX, kBelowMapsY + 38);
    MapsTilesNote->resize(kHeightMapX + 236 - kLegendX, MapsTilesNote->maximumHeight());

    BuildMapsControls();
}
