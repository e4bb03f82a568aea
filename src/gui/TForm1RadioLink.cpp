/*
 * Handlers of the radio-link page. Edits flow from the field widgets into state_.LinkIn when focus
 * leaves a field; SetID and ShowLinkInput flow the other way, rewriting every field from state_,
 * so after each change the fields show what was stored. Button2Click checks the inputs, clears the
 * old results and runs the calculation through RequestLink. Button18Click swaps the stations.
 * TraceClear empties the chart, the result labels and the tiles note, and drops the stored
 * calculation.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QTabWidget>

#include "TForm1.h"
#include "InputSetCheck.h"
#include "pages/NameField.h"
#include "TForm3.h"
#include "pages/Availability.h"
#include "pages/ResultRecords.h"
#include "pages/radiolink/LinkRequest.h"
#include "platform/BusyCursor.h"
#include "platform/FieldExit.h"

// Shows the stored link input. The season radio button comes first, then UpdateLinkTimes, then the
// fields, so the display reflects whatever UpdateLinkTimes changes in the input.
void TForm1::SetID() {
    RadioLinkInput& in = state_.LinkIn;
    if (QAbstractButton* season = RadioGroup1Items->button(in.Season)) {
        season->setChecked(true);
    } else {  // no item for this value
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // dropped while every button is cleared.
        RadioGroup1Items->setExclusive(false);
        for (QAbstractButton* button : RadioGroup1Items->buttons()) button->setChecked(false);
        RadioGroup1Items->setExclusive(true);
    }
    UpdateLinkTimes(in);
    ShowLinkInput();
}

void TForm1::ShowLinkInput() {
    RadioLinkInput& in = state_.LinkIn;
    // Only edits that have a rule are in linkFields_. The name edits are set separately below.
    for (const auto& [rule, edit] : linkFields_) edit->setText(QString::fromStdString(NumericFieldText(in, *rule)));
    Label46->setText(QString::fromStdString(FormatRounded(LostMinutesPerYear(in.QTime))));
    ComboBox1->setCurrentIndex(PolarizationItem(in.Polarization));
    Edit18->setText(QString::fromStdString(in.Name1));
    Edit19->setText(QString::fromStdString(in.Name2));
}

// Finds the rule by the edit's object name. The follow-up runs whether or not the text was
// accepted, so Refresh and Station1Moved rewrite a rejected field from state_.
void TForm1::LinkFieldExit(QLineEdit* edit) {
    const LinkFieldRule& rule = LinkFieldRuleOf(edit->objectName().toStdString());
    if (!ApplyNumericField(state_.LinkIn, rule, edit->text().toStdString())) RejectField(edit);
    switch (rule.Then) {
        case LinkFollowUp::None:
            break;
        case LinkFollowUp::Refresh:
            SetID();
            break;
        case LinkFollowUp::Station1Moved:
            TraceClear();
            SetID();
            MapHgtClear();
            Map2Clear();
            // After station 1 moves, both map grids are marked as not valid alongside the cleared
            // maps.
            state_.MapGrid.HgtValid = false;
            state_.MapGrid.LCValid = false;
            break;
    }
}

void TForm1::Edit18Exit() {
    state_.LinkIn.Name1 = NameFieldText(Edit18->text().toStdString());
    SetID();
}

void TForm1::Edit19Exit() {
    state_.LinkIn.Name2 = NameFieldText(Edit19->text().toStdString());
    SetID();
}

void TForm1::Edit7Exit() { LinkFieldExit(Edit7); }
void TForm1::Edit8Exit() { LinkFieldExit(Edit8); }
void TForm1::Edit15Exit() { LinkFieldExit(Edit15); }
void TForm1::Edit16Exit() { LinkFieldExit(Edit16); }
void TForm1::Edit39Exit() { LinkFieldExit(Edit39); }
void TForm1::Edit46Exit() { LinkFieldExit(Edit46); }
void TForm1::Edit40Exit() { LinkFieldExit(Edit40); }
void TForm1::Edit47Exit() { LinkFieldExit(Edit47); }
void TForm1::Edit41Exit() { LinkFieldExit(Edit41); }
void TForm1::Edit49Exit() { LinkFieldExit(Edit49); }
void TForm1::Edit42Exit() { LinkFieldExit(Edit42); }
void TForm1::Edit50Exit() { LinkFieldExit(Edit50); }
void TForm1::Edit43Exit() { LinkFieldExit(Edit43); }
void TForm1::Edit51Exit() { LinkFieldExit(Edit51); }
void TForm1::Edit55Exit() { LinkFieldExit(Edit55); }
void TForm1::Edit56Exit() { LinkFieldExit(Edit56); }
void TForm1::Edit48Exit() { LinkFieldExit(Edit48); }
void TForm1::Edit54Exit() { LinkFieldExit(Edit54); }
void TForm1::Edit44Exit() { LinkFieldExit(Edit44); }
void TForm1::Edit52Exit() { LinkFieldExit(Edit52); }
void TForm1::Edit17Exit() { LinkFieldExit(Edit17); }

void TForm1::ComboBox1Change() { state_.LinkIn.Polarization = PolarizationOfItem(ComboBox1->currentIndex()); }

// The ids are those given in BuildLinkInputGroup: 0 for the first button, 1 for the second.
void TForm1::RadioGroup1Click() {
    state_.LinkIn.Season = SeasonOfItem(RadioGroup1Items->checkedId());
    SetID();
}

void TForm1::Button28Click() {
    Form3->FillFromTable();
    Form3->exec();
}

// SetID runs first so the fields show the stored values before the inputs are checked.
void TForm1::Button2Click() {
    SetID();
    const RadioLinkInput& in = state_.LinkIn;
    QStringList problems = RejectedFieldCaptions(state_.LinkIn, linkFields_);
    AddCoincidentStations(problems, in.Lat1, in.Lon1, in.Lat2, in.Lon2);
    if (RefuseCalculation(this, problems)) return;  // the last results stay

    {
        // The braces end the busy cursor before the missing-tiles note is shown.
        const BusyCursor busy;
        TraceClear();
        PageControl1->repaint();  // the cleared results stay visible while the calculation runs
        ShowLinkOutcome(RequestLink(state_));
    }
    missingTiles_.Show(this, LinkTilesNote, state_.LinkPath.MissingHgtTiles, state_.LinkPath.MissingLcvTiles);
}

// The results and maps are cleared before the swap, since they belong to the old station order.
void TForm1::Button18Click() {
    TraceClear();
    MapHgtClear();
    Map2Clear();
    SwapStations(state_);
    SetID();
}

// Gives Chart1 the title " - " and hides its legend. ForgetLinkCalculation comes last, so state_
// no longer reports link results; MenuItem29Click checks for those before adding the chart picture
// to a report.
void TForm1::TraceClear() {
    for (QLineSeries* series : profileSeries_) series->clear();
    Chart1->chart()->setTitle(" - ");
    Chart1->chart()->legend()->hide();
    for (QLabel* label : resultLabels_) label->clear();
    Platform::ClearMissingTilesNote(LinkTilesNote);
    ForgetLinkCalculation(state_);
}
