#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

#include "TForm1.h"
#include "pages/maps/CalculateMaps.h"
#include "pages/maps/MapRebuild.h"
#include "pages/maps/MapSize.h"
#include "pages/maps/MapTexts.h"
#include "platform/BusyCursor.h"

void TForm1::ComboBox25Change() {
    SelectMapSize(state_, ComboBox25->currentIndex());
    for (QPushButton* button : {Button12, Button14, Button13}) button->setEnabled(false);
}

void TForm1::Button6Click() {
    bool rebuilt = false;
    {
        const BusyCursor busy;
        if (MapsNeedRebuild(state_)) {
            for (QWidget* control : std::initializer_list<QWidget*>{Button12, Button14, Button13, CheckBox2})
                control->setEnabled(false);
            CheckBox2->setChecked(false);  // the pick ends with the maps it was made on
            // The note of the last build goes with it; this build writes its own.
            Platform::ClearMissingTilesNote(MapsTilesNote);
            for (QLabel* label : {Label52, Label51, Label54, Label84, Label87, Label91, Label95, Label93}) label->hide();
            Label110->show();
            PageControl1->repaint();
            Label84->setText(QString::fromStdString(RoundedText(state_.LinkIn.Lat2, 2)));
            Label87->setText(QString::fromStdString(RoundedText(state_.LinkIn.Lon2, 2)));
            // The note goes when the build ends, also when a tile error ends it.
            const std::unique_ptr<QLabel, void (*)(QLabel*)> opening(Label110, [](QLabel* label) { label->hide(); });
            CalculateMaps(state_, ComboBox25->currentIndex());
            state_.MapGrid.SelectMode = false;
            rebuilt = true;
        }
        MapHgtDraw();
        MapLCDraw();
        CircleZone();
        ExistLineDraw();
        Button12->setEnabled(true);
        Button14->setEnabled(true);
        Label51->hide();
        Label52->hide();
        state_.StationsSwapped = false;
    }
    if (rebuilt) missingTiles_.Show(this, MapsTilesNote, state_.MapGrid.MissingHgtTiles, state_.MapGrid.MissingLcvTiles);
}
