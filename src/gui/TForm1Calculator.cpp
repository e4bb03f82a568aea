/*
 * Runs the calculator tab. Every field exit hands the field's object name, its text and the shared
 * state to EnterCalcField. That call returns a list of texts, each naming the widget it belongs
 * in. ShowCalcTexts writes each text into the named line edit or label under TabSheet7, so the
 * calculator logic addresses widgets only by their object names. The two coordinate buttons and
 * showing the tab also go through state_.
 */
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

#include "TForm1.h"
#include "pages/calculator/DegreeConverter.h"

void TForm1::CalculatorFieldExit(QLineEdit* edit) {
    ShowCalcTexts(EnterCalcField(state_, edit->objectName().toStdString(), edit->text().toStdString()));
}

// Targets are looked up among TabSheet7's children, line edits before labels. A name matching
// neither throws std::logic_error and skips the texts after it, so each target name must be an
// object on that page.
void TForm1::ShowCalcTexts(const std::vector<CalcText>& texts) {
    for (const CalcText& text : texts) {
        const QString name = QString::fromLatin1(text.Target);
        const QString shown = QString::fromStdString(text.Text);
        if (auto* edit = TabSheet7->findChild<QLineEdit*>(name))
            edit->setText(shown);
        else if (auto* label = TabSheet7->findChild<QLabel*>(name))
            label->setText(shown);
        else
            throw std::logic_error("на странице калькулятора нет элемента " + name.toStdString());
    }
}

void TForm1::Edit114Exit() { CalculatorFieldExit(Edit114); }
void TForm1::Edit115Exit() { CalculatorFieldExit(Edit115); }
void TForm1::Edit116Exit() { CalculatorFieldExit(Edit116); }
void TForm1::Edit117Exit() { CalculatorFieldExit(Edit117); }
void TForm1::Edit118Exit() { CalculatorFieldExit(Edit118); }
void TForm1::Edit119Exit() { CalculatorFieldExit(Edit119); }
void TForm1::Edit120Exit() { CalculatorFieldExit(Edit120); }
void TForm1::Edit121Exit() { CalculatorFieldExit(Edit121); }
void TForm1::Edit122Exit() { CalculatorFieldExit(Edit122); }
void TForm1::Edit123Exit() { CalculatorFieldExit(Edit123); }
void TForm1::Edit124Exit() { CalculatorFieldExit(Edit124); }
void TForm1::Edit125Exit() { CalculatorFieldExit(Edit125); }
void TForm1::Edit126Exit() { CalculatorFieldExit(Edit126); }
void TForm1::Edit127Exit() { CalculatorFieldExit(Edit127); }
void TForm1::Edit128Exit() { CalculatorFieldExit(Edit128); }
void TForm1::Edit129Exit() { CalculatorFieldExit(Edit129); }
void TForm1::Edit130Exit() { CalculatorFieldExit(Edit130); }
void TForm1::Edit131Exit() { CalculatorFieldExit(Edit131); }
void TForm1::Edit132Exit() { CalculatorFieldExit(Edit132); }
void TForm1::Edit133Exit() { CalculatorFieldExit(Edit133); }
void TForm1::Edit134Exit() { CalculatorFieldExit(Edit134); }
void TForm1::Edit135Exit() { CalculatorFieldExit(Edit135); }
void TForm1::Edit136Exit() { CalculatorFieldExit(Edit136); }
void TForm1::Edit3Exit() { CalculatorFieldExit(Edit3); }
void TForm1::Edit4Exit() { CalculatorFieldExit(Edit4); }
void TForm1::Edit5Exit() { CalculatorFieldExit(Edit5); }
void TForm1::Edit6Exit() { CalculatorFieldExit(Edit6); }

// Converts from the coordinate values held in state.
void TForm1::Button1Click() { ShowCalcTexts(DegreesToDecimal(state_)); }

// Unlike Button1, this passes the decimal field's current text directly.
void TForm1::Button3Click() { ShowCalcTexts(DecimalToDegrees(state_, Edit6->text().toStdString())); }

// Resets the coordinates kept in state each time the calculator tab is shown; the widgets
// themselves are not cleared here.
void TForm1::TabSheet7Show() { ClearCoordinates(state_); }

// Clicking the coordinates group does nothing.
void TForm1::GroupBox1Click() {}
