#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QProgressBar>
#include <QTabWidget>

#include <fstream>
#include <functional>
#include <utility>

#include "MapsPageFixture.h"
#include "geodata/Tiles.h"
#include "pages/maps/MapPixel.h"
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
    EXPECT_EQ(HeightPixel(10, 400), 0x336600u);   // the missing tile to the west: no data, so the band of 0 m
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

    ClickMapAt(form->Image3, 420, 150);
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
    ClickMapAt(form->Image1, 300, 300);  // no grid yet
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

// The main window as it starts, before any field was left.
class MapsPageAtStart : public Form1Test {};

TEST_F(MapsPageAtStart, SizesHintsAndHiddenLegends) {
    form->PageControl1->setCurrentIndex(1);
    const QStringList sizes{"200x200 км", "100х100 км", "50 х 50 км", "25 х 25 км", "12.5х12.5 км"};
    ASSERT_EQ(form->ComboBox25->count(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) EXPECT_EQ(form->ComboBox25->itemText(i), sizes[i]) << i;
    EXPECT_EQ(form->ComboBox25->currentIndex(), 1);
    EXPECT_EQ(form->state().MapGrid.Zoom, 0);  // set only by a choice or a build

    EXPECT_EQ(form->Image1->toolTip(), "Карта высот");
    EXPECT_EQ(form->Image3->toolTip(), "Карта подстилающей поверхности");
    const std::pair<CanvasImage*, const char*> classes[] = {
        {form->Image2, "Вода"},
        {form->Image5, "Вечнозеленый хвойный лес"},
        {form->Image7, "Вечнозеленый лиственный лес"},
        {form->Image8, "Сезонный хвойный лес"},
        {form->Image9, "Сезонный лиственный лес"},
        {form->Image10, "Смешаный лес"},
        {form->Image11, "Лесопосадки"},
        {form->Image4, "Лесостепь"},
        {form->Image12, "Плотный кустарник"},
        {form->Image13, "Редкий кустарник"},
        {form->Image14, "Степь"},
        {form->Image15, "Пашня"},
        {form->Image16, "Открытый грунт"},
        {form->Image17, "Низкие здания"},
        {form->Image18, "Высокие здания"},
        {form->Image19, "Нет данных"},
    };
    for (const auto& [swatch, hint] : classes) {
        EXPECT_EQ(swatch->toolTip(), QString::fromUtf8(hint)) << swatch->objectName().toStdString();
        EXPECT_EQ(swatch->canvas().size(), QSize(26, 16));
    }
    for (CanvasImage* swatch : {form->Image6, form->Image20, form->Image24, form->Image28})
        EXPECT_EQ(swatch->canvas().size(), QSize(30, 16));

    EXPECT_EQ(form->Label57->text(), "  Шаг\nсетки, \n   км:");
    EXPECT_EQ(form->Label68->text(), "____");
    EXPECT_EQ(form->Label74->text(), " Запас\nс/ш, дБ");
    EXPECT_EQ(form->Label73->text(), ">12");
    EXPECT_EQ(form->Label67->text(), "6-12");
    EXPECT_EQ(form->Label66->text(), "0-6");
    EXPECT_EQ(form->Label28->text(), "Запас С/Ш, дБ");
    EXPECT_EQ(form->Label102->text(), "Высота, м");
    EXPECT_EQ(form->Label55->text(), "");
    EXPECT_TRUE(form->Label68->isVisible());
    EXPECT_TRUE(form->Label55->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{form->Label102, form->Label123, form->Label113, form->Label57,
                                                          form->Label74, form->Label73, form->Label67, form->Label66,
                                                          form->Image30, form->Image31, form->Image32, form->Label110,
                                                          form->Label51, form->Label52, form->ProgressBar1})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QWidget* off : std::initializer_list<QWidget*>{form->Button12, form->Button13, form->Button14, form->CheckBox2})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
}

TEST_F(MapsPage, RebuildTakesBackThePickAndTheFilterButOnlyARebuild) {
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    // As after a coverage run with the pick mode on.
    auto coverageDone = [&] {
        form->Button13->setEnabled(true);
        TickPick();
        for (QLabel* label : {form->Label51, form->Label54}) label->show();
    };
    coverageDone();
    MapGrids& g = form->state().MapGrid;
    form->state().LinkIn.PrevLat1 = form->state().LinkIn.Lat1;
    form->state().LinkIn.PrevLon1 = form->state().LinkIn.Lon1;
    form->state().LinkIn.PrevLat2 = form->state().LinkIn.Lat2;
    form->state().LinkIn.PrevLon2 = form->state().LinkIn.Lon2;
    QTest::mouseClick(form->Button6, Qt::LeftButton);  // no rebuild
    EXPECT_TRUE(form->Button13->isEnabled());
    EXPECT_TRUE(form->CheckBox2->isEnabled());
    EXPECT_TRUE(g.SelectMode);
    EXPECT_TRUE(form->Label54->isVisible());
    EXPECT_FALSE(form->Label51->isVisible());

    coverageDone();
    form->state().StationsSwapped = true;
    QTest::mouseClick(form->Button6, Qt::LeftButton);  // rebuild
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    EXPECT_FALSE(form->state().StationsSwapped);
    EXPECT_FALSE(g.SelectMode);
    EXPECT_FALSE(form->Button13->isEnabled());
    EXPECT_FALSE(form->CheckBox2->isEnabled());
    EXPECT_TRUE(form->Button12->isEnabled());
    EXPECT_TRUE(form->Button14->isEnabled());
    for (QLabel* hidden : {form->Label51, form->Label52, form->Label54, form->Label84, form->Label87, form->Label91,
                           form->Label95, form->Label93, form->Label110})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // The coordinates of station 2 were written all the same, to hundredths.
    EXPECT_EQ(form->Label84->text(), "2");
}

TEST_F(MapsPage, ARebuildEndsThePick) {
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    TickPick();
    form->ComboBox25->setCurrentIndex(2);  // 50 km: "Открыть" builds again
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    EXPECT_FALSE(form->CheckBox2->isChecked());
    EXPECT_FALSE(form->state().MapGrid.SelectMode);

    // A coverage run gives the box back unticked: the pointer and a click pick nothing.
    form->CheckBox2->setEnabled(true);
    form->Label91->setText("-");
    QTest::mouseMove(form->Image1, QPoint(200, 400));
    EXPECT_EQ(form->Label91->text(), "-");
    const double lat2 = form->state().LinkIn.Lat2, lon2 = form->state().LinkIn.Lon2;
    ClickMapAt(form->Image1, 200, 400);
    EXPECT_EQ(form->state().LinkIn.Lat2, lat2);
    EXPECT_EQ(form->state().LinkIn.Lon2, lon2);
}

TEST_F(MapsPage, TheMissingTilesNoteGoesWithTheMaps) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a build that failed",
         [&] {
             std::ofstream("GeoData/SRTM3/N55W004.hgt.zip") << "not a zip archive";
             form->state().MapGrid.HgtValid = false;
             form->Button6->click();
             ASSERT_EQ(recorder.errors.size(), 1);
             recorder.errors.clear();
             WriteZip("GeoData/SRTM3/N55W004.hgt.zip", {{"N55W004.hgt", HgtBytes(TileHeight)}});
         }},
        {"a swap", [&] { QTest::mouseClick(form->Button18, Qt::LeftButton); }},
        {"station 1 left as it was",
         [&] {
             QTest::mouseClick(form->Edit7, Qt::LeftButton);
             QTest::keyClick(form->Edit7, Qt::Key_Tab);
         }},
        {"a preset elsewhere", [&] { form->MenuItem13->trigger(); }},
    };
    for (const auto& [name, clear] : ways) {
        SCOPED_TRACE(name);
        form->PageControl1->setCurrentIndex(1);
        form->state().MapGrid.HgtValid = false;
        QTest::mouseClick(form->Button6, Qt::LeftButton);  // the maps reach tiles that are missing
        ASSERT_TRUE(form->MapsTilesNote->isVisible());
        form->PageControl1->setCurrentIndex(0);
        clear();
        form->PageControl1->setCurrentIndex(1);
        EXPECT_FALSE(form->MapsTilesNote->isVisible());
        EXPECT_TRUE(form->MapsTilesNote->text().isEmpty());
    }
    EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
}

TEST_F(MapsPage, PickLeavesTheOldLinkBlackAndEveryClickClearsTheResults) {
    RadioLinkInput& in = form->state().LinkIn;
    in.Lat2 = 55.6;  // 11.1 km north of station 1, on the map
    in.Lon2 = -3.5;
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    const std::optional<MapPixel> old = Station2Pixel(form->state());
    ASSERT_TRUE(old);
    ASSERT_EQ(old->X, 300);
    EXPECT_EQ(form->Label91->text(), "500");  // the land-cover map shows height and distance
    EXPECT_TRUE(form->Label91->isVisible());
    EXPECT_EQ(form->Label95->text(), "11.17");
    for (int y = old->Y + 2; y < 296; ++y) ASSERT_EQ(HeightPixel(300, y), 0xFF00FFu) << y;

    // After "Открыть" the canvas pen is the link line's, solid: the old link turns black all along.
    TickPick();
    form->Label30->setText("12.3");
    ClickMapAt(form->Image3, 450, 450);
    for (int y = old->Y + 2; y < 296; ++y) {
        ASSERT_EQ(HeightPixel(300, y), 0x000000u) << y;
        ASSERT_EQ(ClassPixel(300, y), 0x000000u) << y;
    }
    EXPECT_EQ(HeightPixel(375, 375), 0xFF00FFu);  // the new link, half-way
    EXPECT_EQ(form->Label30->text(), "");
    EXPECT_EQ(form->Label95->text(), "35.4");  // sqrt(150² + 150²) / 6 km to tenths

    // Without the pick mode a click moves nothing but still clears the radio link's results.
    form->Label30->setText("12.3");
    const double lat2 = in.Lat2;
    ClickMapAt(form->Image1, 200, 450);
    EXPECT_EQ(in.Lat2, lat2);
    EXPECT_EQ(form->Label30->text(), "");

    // The last drawing was the range rings, so the next pick blackens the link with their dashes.
    TickPick();
    ClickMapAt(form->Image1, 200, 200);
    int black = 0, magenta = 0;
    for (int k = 320; k < 430; ++k) {
        const QRgb pixel = HeightPixel(k, k);
        black += pixel == 0x000000u;
        magenta += pixel == 0xFF00FFu;
    }
    EXPECT_GT(black, 10);
    EXPECT_GT(magenta, 10);
}

TEST_F(MapsPage, LegendLabelsFitEachNewTextAndMissingTilesAreNamed) {
    form->ComboBox25->setCurrentIndex(4);  // 12.5 km: a ring step of 1.25 km
    form->ComboBox25Change();
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    EXPECT_EQ(form->Label68->text(), "1.25");
    // Labels that first showed short texts take the width of longer ones.
    form->state().MapGrid.Heights[0][0] = 14141;
    form->MapHgtDraw();
    form->CircleZone();
    for (QLabel* label : {form->Label123, form->Label55, form->Label113, form->Label68, form->Label102})
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
    EXPECT_LE(form->Label102->x() + form->Label102->width(), form->Image1->x());  // the caption clears the map
    EXPECT_TRUE(recorder.messages.isEmpty());  // this map lies inside the one tile present

    // At 100 km the map reaches the missing tiles around it and names them.
    form->ComboBox25->setCurrentIndex(1);
    form->ComboBox25Change();
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].startsWith("Нет тайлов высот в GeoData/SRTM3: N55W005, N55W003. "))
        << recorder.messages[0].toStdString();
    EXPECT_EQ(form->MapsTilesNote->text(), recorder.messages[0]);  // and the note stays on the page
    EXPECT_TRUE(form->MapsTilesNote->isVisible());
    EXPECT_FALSE(form->Label110->isVisible());
}

TEST_F(MapsPage, ATileErrorTakesTheOpeningNoteAway) {
    std::ofstream("GeoData/SRTM3/N55W004.hgt.zip") << "not a zip archive";
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    ASSERT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(recorder.errors[0].contains("N55W004.hgt")) << recorder.errors[0].toStdString();
    EXPECT_FALSE(form->Label110->isVisible());
}

TEST_F(MapsPage, TheCoverageProgressAndItsDirectionStayClearOfTheMaps) {
    for (QWidget* part : std::initializer_list<QWidget*>{form->ProgressBar1, form->Label51, form->Label52})
        for (CanvasImage* map : {form->Image1, form->Image3})
            EXPECT_FALSE(part->geometry().intersects(map->geometry())) << part->objectName().toStdString();
}

}  // namespace
