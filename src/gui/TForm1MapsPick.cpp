#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>

#include "InputSetCheck.h"
#include "TForm1.h"
#include "pages/maps/MapPick.h"
#include "pages/maps/MapPixel.h"
#include "pages/maps/MapsFit.h"
#include "widgets/CanvasImage.h"

void TForm1::CheckBox2Change() {
    if (!CheckBox2->isChecked()) {
        state_.MapGrid.SelectMode = false;
        return;
    }
    state_.MapGrid.SelectMode = true;
    for (QLabel* label : {Label54, Label84, Label87, Label91, Label95, Label93}) label->show();
}

void TForm1::ShowPixelInfo(int x, int y) {
    const std::optional<PixelInfo> info = PointedPixel(state_, x, y);
    if (!info) return;
    Label91->setText(QString::fromStdString(info->Height));
    Label93->setText(QString::fromStdString(info->ClassName));
    Label84->setText(QString::fromStdString(info->Lat));
    Label87->setText(QString::fromStdString(info->Lon));
    Label95->setText(QString::fromStdString(info->Distance));
    Label54->setText(QString::fromStdString(info->Margin));
}

void TForm1::Image1MouseMove(int X, int Y) { ShowPixelInfo(X, Y); }
void TForm1::Image3MouseMove(int X, int Y) { ShowPixelInfo(X, Y); }

void TForm1::MapClick(CanvasImage* image) {
    // The pixel under the cursor now; a position off the picture picks nothing.
    const QPoint at = image->mapFromGlobal(QCursor::pos());
    // Maps built around another station 1 would put station 2 at a place of theirs.
    const bool picking = CheckBox2->isChecked() && !RefuseRequest(this, MapsRefusal(state_));
    if (picking && OnBuiltPicture(state_.MapGrid, at.x(), at.y())) {
        // The old link stays visible in black, drawn with the pen style the canvas holds.
        if (const std::optional<MapPixel> old = Station2Pixel(state_))
            for (CanvasImage* map : {Image1, Image3}) {
                map->pen().setColor(Qt::black);
                map->pen().setWidth(3);
                map->draw([&](QPainter& p) { p.drawLine(kMapCentre, kMapCentre, old->X, old->Y); });
            }
        const PixelInfo picked = *PickStation2(state_, at.x(), at.y());
        Label84->setText(QString::fromStdString(picked.Lat));
        Label87->setText(QString::fromStdString(picked.Lon));
        Label91->setText(QString::fromStdString(picked.Height));
        Label95->setText(QString::fromStdString(picked.Distance));
        Label54->setText(QString::fromStdString(picked.Margin));
        // The focus waits on the page tabs during the round trip: a field of the
        // radio-link page taking it on the way would leave it again, and its exit
        // handler would store the field's six decimals over the picked position.
        PageControl1->setFocus();
        PageControl1->setCurrentIndex(0);
        SetID();
        PageControl1->setCurrentIndex(1);
        CheckBox2->setChecked(false);
    }
    ExistLineDraw();
    CircleZone();
    TraceClear();
}

void TForm1::Image1Click() { MapClick(Image1); }
void TForm1::Image3Click() { MapClick(Image3); }
