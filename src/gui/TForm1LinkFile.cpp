/*
 * Saves and opens the radio link input data on the first tab. The saved file gets a base name
 * built from the state and clock, with ".dat" appended.
 */
#include <QTabWidget>

#include "TForm1.h"
#include "files/RadioLinkDataFile.h"

void TForm1::MenuItem22Click() {
    SaveDataFile(0, SaveDialog1, RadioLinkBaseName(state_, ReadClock()) + ".dat",
                 [this] { return RadioLinkFileText(state_); });
}

void TForm1::MenuItem6Click() {
    PageControl1->setCurrentIndex(0);
    // The maps and trace are cleared before the dialog and again after a read, so a cancelled open
    // still leaves them empty.
    PrepareRadioLinkRead(state_);
    MapHgtClear();
    Map2Clear();
    TraceClear();
    OpenDataFile(
        OpenDialog1, [this](std::string_view bytes) { ReadRadioLinkFile(state_, bytes); },
        [this] {
            TraceClear();
            SetID();
            MapHgtClear();
            Map2Clear();
        });
}
