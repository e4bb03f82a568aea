/*
 * Runs the transmit and receive coverage calculations and draws the margin results. A coverage
 * button first checks the link fields and map state. It then sets the refraction point to station
 * 1, redraws both maps, shows the direction and progress bar, fills the effective heights and runs
 * CoverMargins column by column. The results become dots, the station-2 margin and the legend. The
 * water-and-forest button redraws the maps and land-only dots from the stored grid, without a new
 * run.
 */
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "MapSwatch.h"
#include "InputSetCheck.h"
#include "TForm1.h"
#include "pages/maps/CoverRun.h"
#include "pages/maps/Coverage.h"
#include "pages/maps/EffHeights.h"
#include "pages/maps/MapTexts.h"
#include "pages/maps/MapsFit.h"
#include "pages/maps/MarginDots.h"
#include "pages/radiolink/GeoParam.h"
#include "platform/BusyCursor.h"
#include "widgets/CanvasImage.h"
#include "widgets/DotStamp.h"

void TForm1::Button12Click() {
    if (RefuseCalculation(this, RejectedFieldCaptions(state_.LinkIn, linkFields_))) return;
    if (RefuseRequest(this, MapsRefusal(state_))) return;
    const BusyCursor busy;
    // Transmit draws the link line before the rings and receive draws the rings first. Both leave
    // rings and line on the maps.
    StartCoverage(CoverDirection::Transmit);
    ExistLineDraw();
    CircleZone();
}

void TForm1::Button14Click() {
    if (RefuseCalculation(this, RejectedFieldCaptions(state_.LinkIn, linkFields_))) return;
    if (RefuseRequest(this, MapsRefusal(state_))) return;
    const BusyCursor busy;
    StartCoverage(CoverDirection::Receive);
    CircleZone();
    ExistLineDraw();
}

void TForm1::Button13Click() {
    if (RefuseRequest(this, MarginsRefusal(state_))) return;
    MapHgtDraw();
    MapLCDraw();
    DrawMarginDots(true);
    ShowStation2Margin();
    CircleZone();
    ExistLineDraw();
    CheckBox2->setEnabled(true);
}

void TForm1::StartCoverage(CoverDirection direction) {
    // GeoParam is given station 1's position as the point to work from.
    state_.Refr.MidLat = state_.LinkIn.Lat1;
    state_.Refr.MidLon = state_.LinkIn.Lon1;
    GeoParam(state_.Refr, state_.LinkIn.PTime, state_.LinkIn.QTime);
    PageControl1->repaint();
    // Clears the old text so height and distance from an earlier drawing do not remain when
    // station 2 is off the map. The draw below writes latitude and longitude again.
    for (QLabel* label : {Label84, Label87, Label91, Label95}) label->setText("");
    MapHgtDraw();
    MapLCDraw();
    ExistLineDraw();
    CheckBox2->setEnabled(true);
    const bool transmit = direction == CoverDirection::Transmit;
    Label51->setVisible(transmit);
    Label52->setVisible(!transmit);
    ProgressBar1->show();
    EffHeightmatrix(state_);
    CoverMaps(direction);
}

// The run itself: the 50 GHz switch between diffraction and the Fresnel zone is
// the run's own, by the direction's frequency. The window takes no input until
// the last column is done; only the progress bar is repainted, once a column.
void TForm1::CoverMaps(CoverDirection direction) {
    MapHgtDraw();
    MapLCDraw();
    const CoverRun run = PrepareCoverRun(state_, direction);
    // Starts at column 0. The callback gets each finished column x, so with the bar's range of 0
    // to 600 the bar is full at the last column.
    CoverMargins(state_, run, 0, [this](int x) {
        ProgressBar1->setValue(x);
        ProgressBar1->repaint();
    });
    ProgressBar1->hide();
    // Coverage runs draw every dot; only the water-and-forest button asks for land-only dots.
    DrawMarginDots(false);
    ShowStation2Margin();
    ShowMarginLegend();
}

void TForm1::DrawMarginDots(bool landOnly) {
    // A single stamp is built on first use and shared by all later calls.
    static const DotStamp dot;
    const std::vector<MarginDot> dots = MarginDots(state_.MapGrid, landOnly);
    for (CanvasImage* image : {Image1, Image3}) {
        // The same dots go on both canvases, then each canvas is updated once.
        for (const MarginDot& d : dots) dot.Stamp(image->canvas(), d.X, d.Y, d.Colour);
        image->update();
    }
}

// The margin label goes with the coordinates the drawing wrote, those of
// station 2, whatever a pick or the pointer showed on earlier maps.
void TForm1::ShowStation2Margin() { Label54->setText(QString::fromStdString(Station2MarginText(state_))); }

void TForm1::ShowMarginLegend() {
    Label28->show();
    Label54->show();
    // Enables the button that redraws without water and forest, which only makes sense once a run
    // has produced margins.
    Button13->setEnabled(true);
    CheckBox2->setEnabled(true);
    PaintSwatch(Image30, kMarginRed);
    PaintSwatch(Image31, kMarginBlue);
    PaintSwatch(Image32, kMarginGreen);
    for (QWidget* part : std::initializer_list<QWidget*>{Image30, Image31, Image32, Label66, Label67, Label73, Label74})
        part->show();
}
