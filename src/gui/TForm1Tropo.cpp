/*
 * Handles the tropospheric page's inputs and its calculation. Field exits store into
 * state_.TropoIn, then SetID_ writes every field back. When an exit's rule marks a station move,
 * the last results are cleared first, and DeriveDishesAfter updates the input according to the
 * rule before the page is redrawn. Button27Click checks the fields and the two stations'
 * positions, clears old results, and runs RequestTropo under a busy cursor. It then shows either
 * the results or a message that there is no tropospheric channel.
 */
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTabWidget>

#include "InputSetCheck.h"
#include "TForm1.h"
#include "pages/NameField.h"
#include "pages/Availability.h"
#include "pages/ResultRecords.h"
#include "pages/tropo/DishAntenna.h"
#include "pages/tropo/TropoRequest.h"
#include "platform/BusyCursor.h"
#include "platform/FieldExit.h"
#include "platform/Messages.h"
#include "widgets/ChartPoints.h"

void TForm1::SetID_() {
    TropoInput& in = state_.TropoIn;
    Edit36->setText(QString::fromStdString(in.Name1));
    Edit37->setText(QString::fromStdString(in.Name2));
    // Each field with a numeric rule is written from the stored input, so a rejected entry shows
    // the stored value again.
    for (const auto& [rule, edit] : tropoFields_) edit->setText(QString::fromStdString(NumericFieldText(in, *rule)));
    UpdateTimes(in);
    Label115->setText(QString::fromStdString(FormatRounded(LostMinutesPerYear(in.QTime))));
    // Setting the index does not emit activated, so ComboBox2Change is not called back.
    ComboBox2->setCurrentIndex(PolarizationItem(in.Polarization));
}

void TForm1::AntennaID_() { DeriveDishes(state_.TropoIn); }

// Clears the chart, every result label, the tiles note and, through ForgetTropoCalculation, the
// calculation kept in state_.
void TForm1::TraceClear_() {
    for (QLineSeries* series : tropoSeries_) series->clear();
    Chart2->chart()->setTitle(" - ");
    for (QLabel* label : tropoResultLabels_) label->clear();
    Platform::ClearMissingTilesNote(TropoTilesNote);
    ForgetTropoCalculation(state_);
}

void TForm1::TropoFieldExit(QLineEdit* edit) {
    // The rule is found by the edit's object name, the same name BuildTropoInputGroups looked it
    // up by.
    const TropoFieldRule& rule = TropoFieldRuleOf(edit->objectName().toStdString());
    if (!ApplyNumericField(state_.TropoIn, rule, edit->text().toStdString())) RejectField(edit);
    // Moving a station makes the last calculation stale, so its chart and values are cleared.
    if (rule.Then == TropoFollowUp::StationMoved) TraceClear_();
    // DeriveDishesAfter runs before SetID_ so that any value it derives is shown at once.
    DeriveDishesAfter(state_.TropoIn, rule.Then);
    SetID_();
}

void TForm1::Edit36Exit() {
    state_.TropoIn.Name1 = NameFieldText(Edit36->text().toStdString());
    SetID_();
}

void TForm1::Edit37Exit() {
    state_.TropoIn.Name2 = NameFieldText(Edit37->text().toStdString());
    SetID_();
}

void TForm1::Edit31Exit() { TropoFieldExit(Edit31); }
void TForm1::Edit30Exit() { TropoFieldExit(Edit30); }
void TForm1::Edit32Exit() { TropoFieldExit(Edit32); }
void TForm1::Edit33Exit() { TropoFieldExit(Edit33); }
void TForm1::Edit45Exit() { TropoFieldExit(Edit45); }
void TForm1::Edit53Exit() { TropoFieldExit(Edit53); }
void TForm1::Edit57Exit() { TropoFieldExit(Edit57); }
void TForm1::Edit58Exit() { TropoFieldExit(Edit58); }
void TForm1::Edit59Exit() { TropoFieldExit(Edit59); }
void TForm1::Edit60Exit() { TropoFieldExit(Edit60); }
void TForm1::Edit61Exit() { TropoFieldExit(Edit61); }
void TForm1::Edit62Exit() { TropoFieldExit(Edit62); }
void TForm1::Edit63Exit() { TropoFieldExit(Edit63); }
void TForm1::Edit64Exit() { TropoFieldExit(Edit64); }
void TForm1::Edit65Exit() { TropoFieldExit(Edit65); }
void TForm1::Edit66Exit() { TropoFieldExit(Edit66); }
void TForm1::Edit67Exit() { TropoFieldExit(Edit67); }
void TForm1::Edit68Exit() { TropoFieldExit(Edit68); }
void TForm1::Edit69Exit() { TropoFieldExit(Edit69); }
void TForm1::Edit70Exit() { TropoFieldExit(Edit70); }
void TForm1::Edit38Exit() { TropoFieldExit(Edit38); }

void TForm1::ComboBox2Change() { state_.TropoIn.Polarization = PolarizationOfItem(ComboBox2->currentIndex()); }

void TForm1::Button27Click() {
    // The fields are written back first, so the user sees the stored values the checks are made
    // against.
    SetID_();
    const TropoInput& in = state_.TropoIn;
    QStringList problems = RejectedFieldCaptions(state_.TropoIn, tropoFields_);
    // Identical coordinates for both stations add one more problem to the list.
    AddCoincidentStations(problems, in.Lat1, in.Lon1, in.Lat2, in.Lon2);
    if (RefuseCalculation(this, problems)) return;  // the last results stay

    // Declared outside the block so that it outlives the busy cursor, which ends before any
    // message appears.
    TropoOutcome outcome;
    {
        const BusyCursor busy;
        TraceClear_();
        // Painted now, since RequestTropo holds the event loop until it returns.
        PageControl1->repaint();  // the cleared results stay visible while the calculation runs
        outcome = RequestTropo(state_);
    }
    // With no scatter channel, the labels and chart stay cleared.
    if (!outcome.NoScatter) ShowTropoOutcome(outcome);
    missingTiles_.Show(this, TropoTilesNote, state_.TropoPath.MissingHgtTiles, state_.TropoPath.MissingLcvTiles);
    if (outcome.NoScatter) Platform::ShowMessage(this, "Тропосферного канала нет!");
}

void TForm1::ShowTropoOutcome(const TropoOutcome& outcome) {
    // Labels are found by object name inside the results group; a name with no matching label is
    // skipped.
    for (const LabelText& text : outcome.Labels)
        if (auto* label = GroupBox13->findChild<QLabel*>(QString::fromStdString(text.Label)))
            label->setText(QString::fromStdString(text.Text));
    // The direction headings stay hidden until the first results, and are shown from here on.
    for (QLabel* heading : tropoColumnHeadings_) heading->show();
    QChart* chart = Chart2->chart();
    // The height series is also passed on its own, apart from the full series list.
    ShowProfileChart(chart, tropoSeries_, outcome.Chart.Series, outcome.Chart.Series[TropoSeries::hgtSeries_],
                     outcome.Chart.Title);
}
