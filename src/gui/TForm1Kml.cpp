/*
 * Imports route points from a KML file and exports coverage maps as KML. The import stores the
 * points in the route input, rewrites the two route fields from that input and redraws the points.
 * The export stops when the margin check refuses. Otherwise it writes the chosen kind of map to
 * the file picked in the save dialog.
 */
#include <QLineEdit>
#include <QTabWidget>

#include "InputSetCheck.h"
#include "TForm1.h"
#include "files/CoverageKml.h"
#include "files/Folders.h"
#include "files/RouteKml.h"
#include "files/WholeFile.h"
#include "pages/maps/MapsFit.h"
#include "platform/Messages.h"

void TForm1::MenuItem10Click() {
    PageControl1->setCurrentIndex(4);
    // Shares the open dialog with the route data file command.
    const std::optional<QString> chosen = OpenDialog5.Run(this);
    if (!chosen) return;
    const std::filesystem::path file = Platform::ToPath(*chosen);
    MakeFolder(file.parent_path());
    const std::optional<RouteKmlPoints> points = ReadRouteKmlFile(file);
    if (!points) {
        Platform::ShowMessage(this, "Файл поврежден");
        return;
    }
    RouteInput& in = state_.RouteIn;
    TakeRouteKml(in, *points);
    // Each edit is refilled through the field rule found by its object name, so it shows what
    // TakeRouteKml stored rather than the old text.
    for (QLineEdit* edit : {Edit112, Edit113})
        edit->setText(QString::fromStdString(NumericFieldText(in, RouteFieldRuleOf(edit->objectName().toStdString()))));
    ShowRoutePoints();
    // A message appears only when a notice is returned for these points.
    if (const std::optional<std::string> notice = RouteKmlCutNotice(*points))
        Platform::ShowMessage(this, QString::fromStdString(*notice));
}

void TForm1::MenuItem25Click() { ExportCoverage(CoverageKmlKind::Full); }

void TForm1::MenuItem26Click() { ExportCoverage(CoverageKmlKind::WithoutWaterAndForest); }

void TForm1::ExportCoverage(CoverageKmlKind kind) {
    PageControl1->setCurrentIndex(1);
    // When the refusal check stops the request, no dialog is shown and nothing is written.
    if (RefuseRequest(this, MarginsRefusal(state_))) return;
    const QString proposed = QString::fromStdString(CoverageKmlName(state_, kind, ReadClock()));
    const std::optional<QString> chosen = SaveDialog2.Run(this, proposed);
    if (!chosen) return;
    const std::filesystem::path file = Platform::ToPath(*chosen);
    MakeFolder(file.parent_path());
    WriteWholeFile(file, CoverageKmlText(state_, kind));
}
