/*
 * Handlers of the aircraft page, all working on the shared state_.AirIn and state_.AirRes. SetID_4
 * writes the stored inputs back into the widgets and recomputes the derived labels. Each field
 * exit parses its text into AirIn through the rule looked up by the field's object name. Button16
 * then checks for rejected fields, clears the chart and draws the computed margins. The export
 * steps are unlocked in order: a calculation enables Edit92, leaving Edit92 enables Button15, and
 * Button15 copies the flight point to the radio-link input and switches to that page.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "InputSetCheck.h"
#include "TForm1.h"
#include "pages/Availability.h"
#include "pages/aircraft/FlightExport.h"
#include "pages/aircraft/FlightMargins.h"
#include "pages/radiolink/LinkInputRules.h"
#include "platform/BusyCursor.h"
#include "platform/FieldExit.h"

// Refreshes the whole page from AirIn: every registered field is rewritten through its rule, the
// polarization item, times and lost minutes are updated, and the potentials are recomputed.
// Because it always disables Edit92, any refresh locks the export distance again until the next
// calculation.
void TForm1::SetID_4() {
    GroundAirInput& in = state_.AirIn;
    for (const auto& [rule, edit] : airFields_) edit->setText(QString::fromStdString(NumericFieldText(in, *rule)));
    // The box offers "V" and "H" only; any other value, which counts as circular, shows no item.
    const int item = PolarizationItem(in.Polarization);
    // An index past the box's items becomes -1, which clears the selection; with the two items,
    // index 2 gives -1.
    ComboBox3->setCurrentIndex(item < ComboBox3->count() ? item : -1);
    UpdateAirTimes(in);
    Label217->setText(QString::fromStdString(FormatRounded(LostMinutesPerYear(in.QTime))));
    // The potentials must be stored into AirRes before the two labels below read Pot12 and Pot21.
    StoreAirPotentials(in, state_.AirRes);
    Label180->setText(QString::fromStdString(FormatGeneral(state_.AirRes.Pot12)));
    Label181->setText(QString::fromStdString(FormatGeneral(state_.AirRes.Pot21)));
    Edit92->setEnabled(false);
}

// The rule is found by the edit's object name, so that name must match a rule key. Text that fails
// to parse is handed to RejectField. A Refresh follow-up reruns SetID_4 whether or not the value
// was taken.
void TForm1::AirFieldExit(QLineEdit* edit) {
    const AirFieldRule& rule = AirFieldRuleOf(edit->objectName().toStdString());
    if (!ApplyNumericField(state_.AirIn, rule, edit->text().toStdString())) RejectField(edit);
    if (rule.Then == AirFollowUp::Refresh) SetID_4();
}

void TForm1::Edit71Exit() { AirFieldExit(Edit71); }
void TForm1::Edit72Exit() { AirFieldExit(Edit72); }
void TForm1::Edit73Exit() { AirFieldExit(Edit73); }
void TForm1::Edit74Exit() { AirFieldExit(Edit74); }
void TForm1::Edit75Exit() { AirFieldExit(Edit75); }
void TForm1::Edit76Exit() { AirFieldExit(Edit76); }
void TForm1::Edit77Exit() { AirFieldExit(Edit77); }
void TForm1::Edit78Exit() { AirFieldExit(Edit78); }
void TForm1::Edit79Exit() { AirFieldExit(Edit79); }
void TForm1::Edit80Exit() { AirFieldExit(Edit80); }
void TForm1::Edit81Exit() { AirFieldExit(Edit81); }
void TForm1::Edit82Exit() { AirFieldExit(Edit82); }
void TForm1::Edit83Exit() { AirFieldExit(Edit83); }
void TForm1::Edit84Exit() { AirFieldExit(Edit84); }
void TForm1::Edit85Exit() { AirFieldExit(Edit85); }
void TForm1::Edit86Exit() { AirFieldExit(Edit86); }
void TForm1::Edit87Exit() { AirFieldExit(Edit87); }
void TForm1::Edit88Exit() { AirFieldExit(Edit88); }
void TForm1::Edit1Exit() { AirFieldExit(Edit1); }
void TForm1::Edit2Exit() { AirFieldExit(Edit2); }
void TForm1::Edit89Exit() { AirFieldExit(Edit89); }
void TForm1::Edit90Exit() { AirFieldExit(Edit90); }
// Bound to the Edit91 field, as the flight rows table pairs them.
void TForm1::Edit137Exit() { AirFieldExit(Edit91); }

// The distance is checked together with the last computed AirRes.MaxRange. Button15 is enabled
// whether or not the text was accepted.
void TForm1::Edit92Exit() {
    if (!ApplyExportDistance(state_.AirIn, state_.AirRes.MaxRange, Edit92->text().toStdString())) RejectField(Edit92);
    Button15->setEnabled(true);
}

// The chosen row is turned back into a polarization value, then the page is redrawn from state.
void TForm1::ComboBox3Change() {
    state_.AirIn.Polarization = PolarizationOfItem(ComboBox3->currentIndex());
    SetID_4();
}

// SetID_4 runs first, so the fields show what is stored before the check. RejectedFieldCaptions
// gathers the captions of fields whose text did not parse, and RefuseCalculation decides from them
// whether to stop.
void TForm1::Button16Click() {
    SetID_4();
    if (RefuseCalculation(this, RejectedFieldCaptions(state_.AirIn, airFields_))) return;  // the last chart stays

    // The busy cursor lasts until the end of this scope, covering the clear, the calculation and
    // the drawing.
    const BusyCursor busy;
    graphClear_4();
    PageControl1->repaint();  // the cleared chart stays visible while the calculation runs
    ShowFlightMargins(CalculateFlightMargins(state_));
    // A distance for export can be entered only once a calculation has finished.
    Edit92->setEnabled(true);
}

void TForm1::Button15Click() {
    // Writes the flight point into state_.LinkIn, and ShowLinkInput then shows it on the
    // radio-link fields.
    ExportFlightPoint(state_.AirIn, state_.LinkIn);
    ShowLinkInput();
    // The focus waits on the page tabs: a field of the radio-link page taking it
    // would, when left, store its six decimals over the exported position.
    PageControl1->setFocus();
    PageControl1->setCurrentIndex(0);
    // The page switch comes before the trace is cleared and the tabs are repainted.
    TraceClear();
    PageControl1->repaint();
}

void TForm1::Label81Click() {}  // a caption: clicking it does nothing
