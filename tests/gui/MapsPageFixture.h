#pragma once

#include <QCheckBox>
#include <QCursor>
#include <QTabWidget>

#include "../core/geodata/TileArchives.h"
#include "Form1Fixture.h"
#include "widgets/CanvasImage.h"

// Heights and classes of the one tile present, N55W004; its neighbours are
// missing (height 0, no land-cover data). West of 3.5 W the land lies at 100 m, east of it
// at 500 m; the north-west quarter of the tile is water.
inline int TileHeight(int, int c) { return c < 600 ? 100 : 500; }
inline int TileClass(int r, int c) { return r < 600 && c < 300 ? 0 : 11; }

// Clicks the map at pixel (x, y) with the cursor there.
inline void ClickMapAt(CanvasImage* image, int x, int y) {
    QCursor::setPos(image->mapToGlobal(QPoint(x, y)));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(x, y));
}

// Station 1 at 55.5 N 3.5 W and an availability of 1 % typed on the radio-link page,
// at 100 km a side.
class MapsPage : public Form1Test {
protected:
    void BeforeStart() override {
        std::filesystem::create_directories("GeoData/SRTM3");
        std::filesystem::create_directories("GeoData/LCV");
        WriteZip("GeoData/SRTM3/N55W004.hgt.zip", {{"N55W004.hgt", HgtBytes(TileHeight)}});
        WriteZip("GeoData/LCV/N55W004.lcv.zip", {{"N55W004.lcv", LcvBytes(1201, TileClass)}});
    }
    void SetUp() override {
        Form1Test::SetUp();
        EnterAndTab(form->Edit7, "55.5");
        EnterAndTab(form->Edit15, "-3.5");
        EnterAndTab(form->Edit17, "1");  // no availability after start-up: a coverage run would refuse
        form->PageControl1->setCurrentIndex(1);
    }
    QRgb HeightPixel(int x, int y) const { return form->Image1->canvas().pixel(x, y) & 0xFFFFFF; }
    QRgb ClassPixel(int x, int y) const { return form->Image3->canvas().pixel(x, y) & 0xFFFFFF; }
    void TickPick() {
        form->CheckBox2->setEnabled(true);  // a coverage run enables it
        form->CheckBox2->setChecked(true);
    }
};
