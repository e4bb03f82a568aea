#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "MapsPageFixture.h"
#include "geodata/Tiles.h"
#include "widgets/CanvasImage.h"

namespace {

TEST_F(MapsPage, OpenDrawsHeightBandsWaterAndClasses) {
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    // Heights 0 (missing tiles) to 500: 50 m bands.
    EXPECT_EQ(form->Label113->text(), "0");
    EXPECT_EQ(form->Label55->text(), "450");
    EXPECT_EQ(form->Label123->text(), "500");
    EXPECT_TRUE(form->Label123->isVisible());
    EXPECT_EQ(HeightPixel(200, 400), 0x99FF66u);  // 100 m: on the boundary of bands 1 and 2, so band 2
    EXPECT_EQ(HeightPixel(400, 400), 0xCC6633u);  // 500 m: band 9
    EXPECT_EQ(HeightPixel(200, 200), 0x4066FFu);  // water in the tile
    EXPECT_EQ(HeightPixel(10, 400), 0x4066FFu);   // the missing tile to the west
    EXPECT_EQ(HeightPixel(298, 300), 0x000000u);  // centre mark
    EXPECT_EQ(ClassPixel(200, 400), 0x996633u);   // cropland
    EXPECT_EQ(ClassPixel(200, 200), 0x4066FFu);
    EXPECT_EQ(form->Image6->canvas().pixel(10, 8) & 0xFFFFFF, 0xCC6633u);
    EXPECT_EQ(form->Image6->canvas().pixel(0, 0) & 0xFFFFFF, 0x000000u);
    // Rings every 60 pixels, 10 km apart at this size.
    EXPECT_EQ(HeightPixel(300 + 60, 300), 0x000000u);
    EXPECT_EQ(form->Label68->text(), "10");
    EXPECT_TRUE(form->Button12->isEnabled());
    EXPECT_TRUE(form->Button14->isEnabled());
    EXPECT_FALSE(form->Button13->isEnabled());
    EXPECT_FALSE(form->Label110->isVisible());

    // Nothing changed: the second press only redraws.
    const std::uint64_t loads = TileLoadCount();
    form->state().LinkIn.PrevLat1 = 55.5;
    form->state().LinkIn.PrevLon1 = -3.5;
    form->state().LinkIn.PrevLat2 = form->state().LinkIn.Lat2;
    form->state().LinkIn.PrevLon2 = form->state().LinkIn.Lon2;
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    EXPECT_EQ(TileLoadCount(), loads);
}

TEST_F(MapsPage, SizeChangeAloneKeepsThePicturesUntilTheNextOpen) {
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    const QImage before = form->Image1->canvas();
    form->ComboBox25->setCurrentIndex(4);
    form->ComboBox25Change();
    EXPECT_EQ(form->Image1->canvas(), before);
    EXPECT_FALSE(form->Button12->isEnabled());
    EXPECT_FALSE(form->state().MapGrid.HgtValid);
    // Rings drawn now still count the built scale.
    form->CircleZone();
    EXPECT_EQ(form->Label68->text(), "10");
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    EXPECT_EQ(form->state().MapGrid.BuiltZoom, 8);
    EXPECT_EQ(form->Label68->text(), "1.25");
}

TEST_F(MapsPage, PickMakesThePixelStationTwo) {
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    TickPick();
    EXPECT_TRUE(form->state().MapGrid.SelectMode);
    QTest::mouseMove(form->Image1, QPoint(200, 400));
    EXPECT_EQ(form->Label91->text(), "100");
    EXPECT_EQ(form->Label93->text(), "Пашня");
    EXPECT_EQ(form->Label95->text(), "23.6");  // sqrt(100² + 100²) / 6 km to tenths

    ClickAt(form->Image3, 420, 150);
    const MapGrids& g = form->state().MapGrid;
    EXPECT_EQ(form->state().LinkIn.Lat2, g.RowLat[150]);
    EXPECT_EQ(form->state().LinkIn.Lon2, g.CellLon[150][420]);
    EXPECT_EQ(form->Edit8->text(), QString::number(g.RowLat[150], 'f', 6));  // the radio-link page was refreshed
    EXPECT_FALSE(form->CheckBox2->isChecked());
    EXPECT_FALSE(g.SelectMode);
    EXPECT_EQ(form->PageControl1->currentIndex(), 1);
    EXPECT_EQ(form->Label91->text(), "500");
    EXPECT_EQ(form->Label95->text(), "32");
    // The link line now ends on the picked pixel, in #FF00FF.
    EXPECT_EQ(HeightPixel(360, 225), 0xFF00FFu);  // half-way along the line

    // Pick mode is off: moving the pointer changes nothing.
    QTest::mouseMove(form->Image1, QPoint(200, 400));
    EXPECT_EQ(form->Label91->text(), "500");
}

TEST_F(MapsPage, ClicksBeforeAnyMapOrOffThePictureMoveNothing) {
    form->CheckBox2->setEnabled(true);
    form->CheckBox2->setChecked(true);
    const double lat2 = form->state().LinkIn.Lat2;
    ClickAt(form->Image1, 300, 300);  // no grid yet
    EXPECT_EQ(form->state().LinkIn.Lat2, lat2);
    EXPECT_TRUE(recorder.errors.isEmpty());
    EXPECT_EQ(form->Label68->text(), "10");

    QTest::mouseClick(form->Button6, Qt::LeftButton);
    TickPick();
    QCursor::setPos(form->Image1->mapToGlobal(QPoint(650, 20)));  // the cursor left the picture
    form->Image1Click();
    EXPECT_EQ(form->state().LinkIn.Lat2, lat2);
    EXPECT_TRUE(form->CheckBox2->isChecked());
    EXPECT_TRUE(recorder.errors.isEmpty());
}

}  // namespace
