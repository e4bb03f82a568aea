/*
 * Saves the four reports (radio link, tropo, ground-air and route) through one routine. Each menu
 * handler passes RunReport its page index, save dialog, default-name function and maker. RunReport
 * switches to the page, reads the clock once, asks for a file and creates its folder. The maker
 * stages the pictures and builds the lines; RunReport then stages the page, commits and opens the
 * written page. SaveUnconfirmed is reported in a message. Other errors go to the caller, with file
 * and runtime errors rethrown under a prefix saying the old report is unchanged.
 */
#include <QDir>
#include <QTabWidget>
#include <QUrl>

#include "TForm1.h"
#include "errors/FileError.h"
#include "errors/SaveErrors.h"
#include "files/Folders.h"
#include "files/GroundAirReport.h"
#include "files/RadioLinkDataFile.h"
#include "files/RadioLinkReport.h"
#include "files/ReportText.h"
#include "files/RouteReport.h"
#include "files/StagedFiles.h"
#include "files/TropoReport.h"
#include "platform/Messages.h"
#include "platform/UrlOpener.h"

namespace fs = std::filesystem;

void TForm1::RunReport(int page, Platform::FileDialog& dialog,
                       const std::function<std::string(const ClockReading&)>& defaultName, const ReportMaker& make) {
    PageControl1->setCurrentIndex(page);
    // Read once, so the suggested name and the report's content carry the same time.
    const ClockReading clock = ReadClock();
    const std::optional<QString> chosen = dialog.Run(this, QString::fromStdString(defaultName(clock)));
    // A cancelled dialog returns before any folder or file is touched.
    if (!chosen) return;
    const fs::path file = Platform::ToPath(*chosen);
    // The folder of the chosen file is made before anything is staged in it.
    MakeFolder(file.parent_path());
    // The pictures and then the page, each under a temporary name until all are
    // written and then renamed: a failure on the way leaves every file of the
    // old report as it was, or puts it back.
    constexpr std::string_view kNotSaved = "Отчёт не сохранён, прежний отчёт не изменён: ";
    StagedFiles staged;
    ReportFiles files;
    try {
        const ReportPage report = make(file, clock, staged);
        staged.AddPage(report.Files, ReportFileText(report.Lines));
        files = report.Files;
        staged.Commit();
    } catch (const SaveUnconfirmed& e) {
        Platform::ShowMessage(this, QString::fromStdString(e.what()));
    } catch (const SaveNotUndone&) {
        throw;
    } catch (const FileError& e) {
        // A FileError contributes its Cause() to the message, not its what().
        throw std::runtime_error(std::string(kNotSaved) + e.Cause());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string(kNotSaved) + e.what());
    }
    // Converted through UTF-16, so a path with non-Latin characters stays intact.
    const QString written = QString::fromStdU16String(files.Page().u16string());
    // When the page cannot be opened, the message still gives its path with the platform's
    // separators.
    if (!Platform::OpenUrl(QUrl::fromLocalFile(written)))
        Platform::ShowMessage(this, "Отчет сохранен: " + QDir::toNativeSeparators(written) + "; открыть его не удалось");
}

void TForm1::MenuItem29Click() {
    RunReport(
        0, SaveDialog1, [this](const ClockReading& clock) { return RadioLinkBaseName(state_, clock); },
        [this](const fs::path& chosen, const ClockReading& clock, StagedFiles& pictures) {
            const ReportFiles files = ReportFilesFor(chosen);
            // The chart picture is staged only while link results are current.
            if (CurrentLinkResults(state_)) pictures.Add(files.Picture(), chartPictures_.Picture(Chart1));
            return ReportPage{files, RadioLinkReportLines(state_, clock, PathText(files.Picture().filename()))};
        });
}

void TForm1::MenuItem18Click() {
    RunReport(
        2, SaveDialog2, [this](const ClockReading& clock) { return TropoReportName(state_, clock); },
        [this](const fs::path& chosen, const ClockReading& clock, StagedFiles& pictures) {
            const ReportFiles files = ReportFilesFor(chosen);
            if (CurrentTropoResults(state_)) pictures.Add(files.Picture(), chartPictures_.Picture(Chart2));
            return ReportPage{files, TropoReportLines(state_, clock, PathText(files.Picture().filename()))};
        });
}

void TForm1::MenuItem1Click() {
    // The ground-air name is built from the clock alone, so the function is passed directly.
    RunReport(3, SaveDialog4, GroundAirReportName,
              [this](const fs::path& chosen, const ClockReading& clock, StagedFiles& pictures) {
        const ReportFiles files = ReportFilesFor(chosen);
        if (FlightChartCurrent(state_)) pictures.Add(files.Picture(), chartPictures_.Picture(Chart4));
        return ReportPage{files, GroundAirReportLines(state_, clock, PathText(files.Picture().filename()))};
    });
}

void TForm1::MenuItem30Click() {
    RunReport(
        4, SaveDialog5, [this](const ClockReading& clock) { return RouteReportName(state_, clock); },
        [this](const fs::path& chosen, const ClockReading& clock, StagedFiles& pictures) {
            // The point pictures of the last route calculation lie in this copy's
            // scratch folder, which goes when the copy ends: the report keeps copies of its own.
            const ReportFiles files = ReportFilesFor(chosen);
            // Stages the copies into `pictures`. The folder text it returns is what the report
            // lines refer to.
            const std::string folder = CopyRoutePictures(state_, ScratchFolder(), files.PictureFolder(), pictures);
            return ReportPage{files, RouteReportLines(state_, clock, folder)};
        });
}
