/*
 * Runs the route page: a grid of up to RouteInput::MaxPoints points, the station fields and the
 * point-by-point calculation. Field exits and combo changes write into state_.RouteIn and then
 * call SetID_5, which writes every field and every read grid row back from the stored input. Grid
 * edits go to StringGrid1SetEditText, which reads the typed row into the input and records in
 * routeRowsUnread_ whether the row's text was read. Button17Click checks the fields, reads every
 * cell, checks the points, then calculates. Each point's result arrives in ShowRoutePoint, which
 * draws the chart, saves a picture and writes the row's cells.
 */
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QSignalBlocker>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <string>

#include "InputSetCheck.h"
#include "TForm1.h"
#include "pages/NameField.h"
#include "pages/Availability.h"
#include "pages/ResultRecords.h"
#include "pages/radiolink/LinkInputRules.h"
#include "pages/route/RouteCalculation.h"
#include "pages/route/RoutePath.h"
#include "pages/route/RoutePoints.h"
#include "platform/BusyCursor.h"
#include "platform/FieldExit.h"
#include "platform/Messages.h"
#include "text/NumberText.h"

namespace {

// Grid cell (column, row) for rows 1 to 100; the header stands for row 0.
// Written by the program, the grid tells nobody: only the user's typing is an edit.
QTableWidgetItem* Cell(QTableWidget* grid, int column, int row) {
    // Callers count rows from 1 but QTableWidget counts from 0, so point 1 is table row 0. A cell
    // never written has no item yet, so one is made on first use.
    QTableWidgetItem* item = grid->item(row - 1, column);
    if (!item) {
        // Without the blocker, setItem would emit itemChanged, and the grid's handler would pass
        // the new empty cell to StringGrid1SetEditText as if it were typing.
        const QSignalBlocker quiet(grid);
        item = new QTableWidgetItem;
        // Column 0 carries the point number, so the user may not edit it.
        if (column == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grid->setItem(row - 1, column, item);
    }
    return item;
}

void SetCell(QTableWidget* grid, int column, int row, const std::string& text) {
    QTableWidgetItem* item = Cell(grid, column, row);
    // Cell has already made the item if it was missing; this second blocker keeps the text change
    // itself from reaching the edit handler.
    const QSignalBlocker quiet(grid);
    item->setText(QString::fromStdString(text));
}

// Columns 0 to 2 hold number, latitude and longitude, in the order ShowRoutePoint writes them;
// every column from here on is a result.
constexpr int kFirstResultColumn = 3;

}  // namespace

// Empties only the result columns, so the typed coordinates stay, and then has ForgetRoutePoint
// update state_ for this row.
void TForm1::ClearRouteRow(int row) {
    for (int c = kFirstResultColumn; c < StringGrid1->columnCount(); ++c) SetCell(StringGrid1, c, row, "");
    ForgetRoutePoint(state_, row);
}

void TForm1::SetID_5() {
    RouteInput& in = state_.RouteIn;
    Edit93->setText(QString::fromStdString(in.FixedName));
    Edit94->setText(QString::fromStdString(in.MobileName));
    // Only rows already read are redrawn. Because ShowRouteRow clears results, any field exit that
    // ends here clears the results of every read row.
    for (int r = 1; r <= RouteInput::MaxPoints; ++r)
        if (!routeRowsUnread_[r]) ShowRouteRow(r);  // a row typed but not read keeps its text
    Platform::ClearMissingTilesNote(RouteTilesNote);  // with the results, all of them cleared by now
    // After a rejected value, the edit shows what ApplyNumericField left in the input, not the
    // rejected text.
    for (const auto& [rule, edit] : routeFields_) edit->setText(QString::fromStdString(NumericFieldText(in, *rule)));
    ComboBox4->setCurrentIndex(PolarizationItem(in.Polarization));
    // Item 0 maps to season 0 and any other item maps to 1, the same mapping ComboBox5Change
    // stores.
    ComboBox5->setCurrentIndex(in.Season == 0 ? 0 : 1);
    UpdateRouteTimes(in);
    // Label72 sits inside the blanks of Label210's caption, so only the number is set here.
    Label72->setText(QString::fromStdString(FormatRounded(LostMinutesPerYear(in.QTime))));
}

// Writes the number and the stored coordinates, then drops the row's results through
// ClearRouteRow.
void TForm1::ShowRouteRow(int row) {
    const RouteInput& in = state_.RouteIn;
    SetCell(StringGrid1, 0, row, std::to_string(row));
    SetCell(StringGrid1, 1, row, FormatGeneral(in.PtLat[row]));
    SetCell(StringGrid1, 2, row, FormatGeneral(in.PtLon[row]));
    ClearRouteRow(row);
}

void TForm1::ShowRoutePoints() {
    // Marking every row as read first makes the loop redraw all of them, discarding any typing
    // that was not read.
    routeRowsUnread_.reset();
    for (int r = 1; r <= RouteInput::MaxPoints; ++r) ShowRouteRow(r);
    Platform::ClearMissingTilesNote(RouteTilesNote);
}

void TForm1::StringGrid1SetEditText(int column, int row) {
    // Only latitude and longitude edits are read; the number and result columns are ignored.
    if (column != 1 && column != 2) return;
    // TakeTypedRouteRow reads cells through the first lambda and may put "0" into a cell through
    // the second. SetCell blocks signals, so that write does not re-enter this method.
    const bool read = TakeTypedRouteRow(
        state_.RouteIn, row, [this](int c, int r) { return Cell(StringGrid1, c, r)->text().toStdString(); },
        [this](int c, int r) { SetCell(StringGrid1, c, r, "0"); });
    // A row that failed to read stays marked, so SetID_5 leaves its typed text on screen.
    routeRowsUnread_[row] = !read;
    // Results go when the row was not read, or when RoutePointCurrent does not confirm the point
    // for this row.
    if (!read || !RoutePointCurrent(state_, row)) ClearRouteRow(row);
}

void TForm1::TraceClear_5() {
    // The title " - " is the same placeholder the empty charts use.
    for (QLineSeries* series : routeProfileSeries_) series->clear();
    Chart5->chart()->setTitle(" - ");
}

void TForm1::RouteFieldExit(QLineEdit* edit) {
    // The rule is found by the edit's object name, the same name BuildRouteInputs gave the edit
    // and looked its rule up by.
    const RouteFieldRule& rule = RouteFieldRuleOf(edit->objectName().toStdString());
    // SetID_5 runs even after a rejection, so the field is rewritten from the stored input.
    if (!ApplyNumericField(state_.RouteIn, rule, edit->text().toStdString())) RejectField(edit);
    SetID_5();
}

void TForm1::Edit93Exit() {
    state_.RouteIn.FixedName = NameFieldText(Edit93->text().toStdString());
    SetID_5();
}

void TForm1::Edit94Exit() {
    state_.RouteIn.MobileName = NameFieldText(Edit94->text().toStdString());
    SetID_5();
}

// Each exit handler only forwards its own edit; the binding to these handlers is made from the
// edit tables of the page builder.
void TForm1::Edit112Exit() { RouteFieldExit(Edit112); }
void TForm1::Edit113Exit() { RouteFieldExit(Edit113); }
void TForm1::Edit95Exit() { RouteFieldExit(Edit95); }
void TForm1::Edit96Exit() { RouteFieldExit(Edit96); }
void TForm1::Edit97Exit() { RouteFieldExit(Edit97); }
void TForm1::Edit98Exit() { RouteFieldExit(Edit98); }
void TForm1::Edit99Exit() { RouteFieldExit(Edit99); }
void TForm1::Edit100Exit() { RouteFieldExit(Edit100); }
void TForm1::Edit101Exit() { RouteFieldExit(Edit101); }
void TForm1::Edit102Exit() { RouteFieldExit(Edit102); }
void TForm1::Edit103Exit() { RouteFieldExit(Edit103); }
void TForm1::Edit104Exit() { RouteFieldExit(Edit104); }
void TForm1::Edit105Exit() { RouteFieldExit(Edit105); }
void TForm1::Edit106Exit() { RouteFieldExit(Edit106); }
void TForm1::Edit107Exit() { RouteFieldExit(Edit107); }
void TForm1::Edit108Exit() { RouteFieldExit(Edit108); }
void TForm1::Edit109Exit() { RouteFieldExit(Edit109); }
void TForm1::Edit110Exit() { RouteFieldExit(Edit110); }
void TForm1::Edit111Exit() { RouteFieldExit(Edit111); }

void TForm1::ComboBox4Change() {
    state_.RouteIn.Polarization = PolarizationOfItem(ComboBox4->currentIndex());
    SetID_5();
}

void TForm1::ComboBox5Change() {
    state_.RouteIn.Season = ComboBox5->currentIndex() == 0 ? 0 : 1;
    SetID_5();
}

// Called once for each calculated point k. The chart is cleared, filled for this point and saved
// as k.bmp in the scratch folder before the grid row is written.
void TForm1::ShowRoutePoint(int k, const LinkChart& chart) {
    TraceClear_5();
    FillProfileChart(Chart5, routeProfileSeries_, chart);
    // The picture's name is made from the point number alone; it replaces
    // whatever stands there, a symbolic link included, never its target.
    scratch_.Prepare();
    chartPictures_.Save(Chart5, ScratchFolder() / (std::to_string(k) + ".bmp"));

    const RouteInput& in = state_.RouteIn;
    const RouteResult& r = state_.RouteRes;
    // Eight values, one for each column of kGridColumns; the number and coordinates are written
    // again along with the results.
    const std::string cells[] = {std::to_string(k),         FormatGeneral(in.PtLat[k]),    FormatGeneral(in.PtLon[k]),
                                 FormatGeneral(r.Margin12Pt[k]), FormatGeneral(r.Margin21Pt[k]), FormatGeneral(r.Dist[k]),
                                 FormatGeneral(r.Overlap[k]),    FormatGeneral(r.OverlapDist[k])};
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) SetCell(StringGrid1, c, k, cells[c]);
}

void TForm1::Button17Click() {
    RouteInput& in = state_.RouteIn;
    // The rejected captions of routeFields_ are checked before any cell is read, so a refusal
    // changes neither the input nor the grid.
    if (RefuseCalculation(this, RejectedFieldCaptions(in, routeFields_))) return;  // the grid stays as it is
    // Reads every row from the grid; failing cells may be set to "0" through the second lambda.
    TakeRouteCells(
        in, [this](int c, int r) { return Cell(StringGrid1, c, r)->text().toStdString(); },
        [this](int c, int r) { SetCell(StringGrid1, c, r, "0"); });
    // Every row has now been read, so none keeps the unread mark that would shield it from
    // SetID_5.
    routeRowsUnread_.reset();
    // PointCount must be set before PointsAtFixedStation checks the points.
    in.PointCount = CountRoutePoints(in);
    QStringList pointProblems;
    for (const std::string& problem : PointsAtFixedStation(in)) pointProblems << QString::fromStdString(problem);
    if (RefuseCalculation(this, pointProblems)) return;  // the grid keeps the points as typed
    {
        const BusyCursor busy;
        // With no row marked unread, SetID_5 redraws every row and clears the old results before
        // any new ones arrive.
        SetID_5();
        LoadRouteMosaic(state_);
        // Forces the cleared page to paint now, since the calculation below holds the event loop
        // until it ends.
        PageControl1->repaint();
        CalculateRoutePoints(state_, [this](int k, const LinkChart& chart) { ShowRoutePoint(k, chart); });
    }
    // Missing height and land-cover tiles found along the route are reported after the
    // calculation.
    missingTiles_.Show(this, RouteTilesNote, state_.RoutePath.MissingHgtTiles, state_.RoutePath.MissingLcvTiles);
    Platform::ShowMessage(this, "Расчет окончен");
}
