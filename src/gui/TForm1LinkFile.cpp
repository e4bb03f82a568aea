#include <QTabWidget>

#include "TForm1.h"
#include "files/Folders.h"
#include "files/RadioLinkDataFile.h"
#include "files/WholeFile.h"
#include "platform/Messages.h"

void TForm1::MenuItem22Click() {
    PageControl1->setCurrentIndex(0);
    const QString proposed = QString::fromStdString(RadioLinkBaseName(state_, ReadClock()) + ".dat");
    const std::optional<QString> chosen = SaveDialog1.Run(this, proposed);
    if (!chosen) return;
    const std::filesystem::path file = Platform::ToPath(*chosen);
    MakeFolder(file.parent_path());
    WriteWholeFile(file, RadioLinkFileText(state_));
}

void TForm1::MenuItem6Click() {
    PageControl1->setCurrentIndex(0);
    PrepareRadioLinkRead(state_);
    MapHgtClear();
    Map2Clear();
    TraceClear();
    const std::optional<QString> chosen = OpenDialog1.Run(this);
    if (!chosen) return;
    const std::filesystem::path file = Platform::ToPath(*chosen);
    MakeFolder(file.parent_path());
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        Platform::ShowMessage(this, "Файл поврежден");
        return;
    }
    ReadRadioLinkFile(state_, *text);
    TraceClear();
    SetID();
    MapHgtClear();
    Map2Clear();
}
