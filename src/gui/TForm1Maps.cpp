/*
 * Draws the height and land-cover maps onto their canvases and clears them. A draw scans the map
 * grid, fills the canvas from a picture kPictureSide pixels square, marks the centre and writes
 * the station-2 labels. CircleZone and ExistLineDraw paint rings and the link line on top. They
 * must follow the map draws, or a later draw covers them. Clearing hides the legend widgets and
 * fills the canvas white.
 */
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>

#include "MapSwatch.h"
#include "TForm1.h"
#include "pages/maps/HeightBands.h"
#include "pages/maps/MapPictures.h"
#include "pages/maps/MapPixel.h"
#include "pages/maps/MapSize.h"
#include "pages/maps/MapTexts.h"
#include "widgets/CanvasImage.h"

namespace {

// The visible pixels of a map, written row by row.
void ShowPicture(CanvasImage* image, const MapPicture& picture) {
    QImage& canvas = image->canvas();
    for (int y = 0; y < kPictureSide; ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        // The picture is row-major, so pixel (2, 1) is at index kPictureSide + 2. The top byte is
        // set to 0xFF so every pixel is opaque, whatever that byte held.
        for (int x = 0; x < kPictureSide; ++x) line[x] = 0xFF000000u | picture[static_cast<std::size_t>(y) * kPictureSide + x];
    }
    image->update();
}

// A label placed without a layout keeps the size of its first text unless it
// is fitted to each new one.
void SetFittingText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// Black circle of pen width 3 in the square (297, 297)-(303, 303), with the canvas's brush.
void CentreMark(CanvasImage* image) {
    image->pen() = QPen(Qt::black, 3, Qt::SolidLine);
    image->draw([](QPainter& p) { p.drawEllipse(QRect(297, 297, 6, 6)); });
}

// The station-2 labels a map drawing writes; the land-cover map also shows
// the height and distance labels.
void WriteStation2Labels(TForm1& form, bool showHeightAndDistance) {
    const Station2Labels station2 = Station2DrawLabels(form.state());
    form.Label84->setText(QString::fromStdString(station2.Lat));
    form.Label87->setText(QString::fromStdString(station2.Lon));
    // When station 2 is off the map only latitude and longitude are written. Height, distance and
    // class keep their earlier text.
    if (!station2.OnMap) return;
    form.Label91->setText(QString::fromStdString(station2.Height));
    form.Label95->setText(QString::fromStdString(station2.Distance));
    form.Label93->setText(QString::fromStdString(station2.ClassName));
    // These labels are only shown here, never hidden, so the height-map call leaves their
    // visibility as it was.
    if (showHeightAndDistance) {
        form.Label91->show();
        form.Label95->show();
    }
}

}  // namespace

void TForm1::MapHgtClear() {
    for (QWidget* part : heightLegend_) part->hide();
    Image1->fill(Qt::white);
    Platform::ClearMissingTilesNote(MapsTilesNote);
    // Uses repaint rather than update so the cleared page appears at once, before any long work
    // that follows.
    PageControl1->repaint();
}

void TForm1::Map2Clear() {
    for (QWidget* part : landCoverLegend_) part->hide();
    Image3->fill(Qt::white);
    Platform::ClearMissingTilesNote(MapsTilesNote);
    PageControl1->repaint();
}

void TForm1::MapHgtDraw() {
    const HeightBands bands = ScanHeightBands(state_.MapGrid);
    const std::array<std::string, 10> boundaries = BandBoundaryTexts(bands);
    // Gets ten boundary texts and ten swatches, one per entry of kHeightBandColours. Label123 gets
    // the highest height found in the scan.
    for (int k = 0; k < 10; ++k) SetFittingText(bandLabels_[k], QString::fromStdString(boundaries[k]));
    SetFittingText(Label123, QString::number(bands.Max));
    for (int k = 0; k < 10; ++k) PaintSwatch(bandSwatches_[k], kHeightBandColours[k]);
    ShowPicture(Image1, HeightMapPicture(state_.MapGrid, bands));
    CentreMark(Image1);
    WriteStation2Labels(*this, false);
    for (QWidget* part : heightLegend_) part->show();
}

void TForm1::MapLCDraw() {
    // Swatches are indexed by class code, so kLandClassColours needs at least as many entries as
    // classSwatches_.
    for (std::size_t code = 0; code < classSwatches_.size(); ++code) {
        PaintSwatch(classSwatches_[code], kLandClassColours[code]);
        classSwatches_[code]->show();
    }
    ShowPicture(Image3, LandCoverPicture(state_.MapGrid));
    CentreMark(Image3);
    WriteStation2Labels(*this, true);
}

void TForm1::CircleZone() {
    for (CanvasImage* image : {Image1, Image3}) {
        image->pen() = QPen(Qt::black, 1, Qt::DashLine);
        // The brush is cleared so the rings are outlines and do not cover the map.
        image->brush() = Qt::NoBrush;
        image->draw([](QPainter& p) {
            // Draws seven dashed rings around kMapCentre, with radii 60, 120 and so on up to 420.
            for (int r = 60; r <= 420; r += 60) p.drawEllipse(QRect(kMapCentre - r, kMapCentre - r, 2 * r, 2 * r));
        });
    }
    // The spacing text depends on the map size picked in ComboBox25 as well as on the grid.
    SetFittingText(Label68, QString::fromStdString(RingSpacingText(state_.MapGrid, ComboBox25->currentIndex())));
    Label57->show();
    Label68->show();
}

void TForm1::ExistLineDraw() {
    const std::optional<MapPixel> station2 = Station2Pixel(state_);
    // Draws no line on either map when station 2 has no pixel on the map.
    if (!station2) return;
    for (CanvasImage* image : {Image1, Image3}) {
        image->pen() = QPen(MapColour(kLinkLineColour), 3, Qt::SolidLine);
        image->draw([&](QPainter& p) { p.drawLine(kMapCentre, kMapCentre, station2->X, station2->Y); });
    }
}
