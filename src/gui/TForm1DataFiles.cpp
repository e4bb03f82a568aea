/*
 * Menu handlers that save and open the tropospheric, ground-to-aircraft and route input data. Each
 * handler passes its own tab, dialog and file functions to SaveDataFile or OpenDataFile. Saving
 * names the file from the current input and the clock. Opening refreshes the page only after the
 * reader has taken the whole file.
 */
#include <QTabWidget>

#include "TForm1.h"
#include "files/GroundAirDataFile.h"
#include "files/RouteDataFile.h"
#include "files/TropoDataFile.h"
#include "platform/Messages.h"

// "Тропосферный канал"

void TForm1::MenuItem23Click() {
    SaveDataFile(2, SaveDialog3, TropoFileName(state_.TropoIn, ReadClock()),
                 [this] { return TropoFileText(state_.TropoIn); });
}

void TForm1::MenuItem7Click() {
    PageControl1->setCurrentIndex(2);
    // Runs before the dialog opens, so it takes effect even when the user cancels.
    KeepStationsAsDetectors(state_.TropoIn);
    OpenDataFile(
        OpenDialog3, [this](std::string_view bytes) { ReadTropoFile(state_, bytes); },
        [this] {
            TraceClear_();
            AntennaID_();
            SetID_();
        });
}

// "Канал ЗС-ЛА"

void TForm1::MenuItem27Click() {
    SaveDataFile(3, SaveDialog4, GroundAirFileName(ReadClock()), [this] { return GroundAirFileText(state_.AirIn); });
}

void TForm1::MenuItem8Click() {
    PageControl1->setCurrentIndex(3);
    OpenDataFile(
        OpenDialog4, [this](std::string_view bytes) { ReadGroundAirFile(state_, bytes); }, [this] { SetID_4(); });
}

// "Трасса"

void TForm1::MenuItem28Click() {
    SaveDataFile(4, SaveDialog5, RouteFileName(state_.RouteIn, ReadClock()),
                 [this] { return RouteFileText(state_.RouteIn); });
}

void TForm1::MenuItem9Click() {
    PageControl1->setCurrentIndex(4);
    OpenDataFile(
        OpenDialog5, [this](std::string_view bytes) { ReadRouteFile(state_, bytes); },
        [this] {
            PageControl1->setCurrentIndex(4);
            ShowRoutePoints();
            SetID_5();
            // The note is shown only when the route input yields a non-empty text, and only after
            // the points have been drawn.
            const std::string end = RouteEndNote(state_.RouteIn);
            if (!end.empty()) Platform::ShowMessage(this, QString::fromStdString(end));
        });
}
