#include <QTabWidget>

#include "TForm1.h"
#include "files/Folders.h"
#include "files/RadioLinkDataFile.h"
#include "files/RadioLinkReport.h"
#include "files/ReportText.h"
#include "files/WholeFile.h"
#include "platform/ChartPicture.h"
#include "platform/UrlOpener.h"

void TForm1::MenuItem22Click() {
    SaveDataFile(0, SaveDialog1, RadioLinkBaseName(state_, ReadClock()) + ".dat",
                 [this] { return RadioLinkFileText(state_); });
}

void TForm1::MenuItem6Click() {
    PageControl1->setCurrentIndex(0);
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

void TForm1::MenuItem29Click() {
    PageControl1->setCurrentIndex(0);
    const ClockReading clock = ReadClock();
    const std::optional<QString> chosen = SaveDialog1.Run(this, QString::fromStdString(RadioLinkBaseName(state_, clock)));
    if (!chosen) return;
    const std::filesystem::path base = Platform::ToPath(*chosen);
    MakeFolder(base.parent_path());
    std::filesystem::path picture = base, report = base;
    picture += ".bmp";
    report += ".htm";
    SaveChartPicture(Chart1, picture);
    WriteWholeFile(report, ReportFileText(RadioLinkReportLines(state_, clock, picture.string())));
    Platform::OpenUrl(QUrl::fromLocalFile(QString::fromStdU16String(report.u16string())));
}
