/*
 * Menu handlers that load preset inputs. Each one switches PageControl1 to its page (0 radio link,
 * 2 tropo, 3 aircraft, 4 route), lets a TypicalInputs function write the values into state_, then
 * clears stale results and shows the new inputs.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

#include "TForm1.h"
#include "files/TypicalInputs.h"

void TForm1::MenuItem12Click() { LinkPresetClick(LinkPreset::Metre); }
void TForm1::MenuItem13Click() { LinkPresetClick(LinkPreset::Decimetre); }
void TForm1::MenuItem14Click() { LinkPresetClick(LinkPreset::Centimetre); }
void TForm1::MenuItem15Click() { LinkPresetClick(LinkPreset::Millimetre); }

void TForm1::LinkPresetClick(LinkPreset preset) {
    PageControl1->setCurrentIndex(0);
    // ApplyLinkPreset returns the item index that ComboBox25 is set to.
    ComboBox25->setCurrentIndex(ApplyLinkPreset(state_, preset));
    // Checking a button in code does not emit idClicked, so RadioGroup1Click does not run. SetID
    // then sets the buttons from the stored season.
    RadioGroup1Items->button(0)->setChecked(true);  // "лето"
    TraceClear();
    SetID();
    // The maps are cleared too, since the preset replaces the station inputs.
    MapHgtClear();
    Map2Clear();
}

void TForm1::MenuItem17Click() { TropoPresetClick(TropoPreset::Uhf); }
void TForm1::MenuItem19Click() { TropoPresetClick(TropoPreset::Shf); }

void TForm1::TropoPresetClick(TropoPreset preset) {
    PageControl1->setCurrentIndex(2);
    ApplyTropoPreset(state_, preset);
    TraceClear_();
    AntennaID_();
    SetID_();
}

void TForm1::MenuItem20Click() {
    PageControl1->setCurrentIndex(3);
    ApplyAircraftPreset(state_.AirIn);
    ComboBox3->setCurrentIndex(0);  // "V"
    SetID_4();
}

void TForm1::MenuItem21Click() {
    // The table is emptied before the preset route is shown, so no row of an earlier route is left
    // over.
    StringGrid1->clearContents();
    PageControl1->setCurrentIndex(4);
    ApplyRoutePreset(state_.RouteIn);
    ShowRoutePoints();
    SetID_5();
}
