#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "Form1Fixture.h"

namespace {

// One numeric field of a page: where its value lives and how the page refreshes.
struct FieldCase {
    const char* name;
    QWidget* TForm1::*page;
    QLineEdit* TForm1::*edit;
    std::function<double&(AppState&)> member;
    void (TForm1::*refresh)();  // nullptr: the field is not refreshed after an exit
    double value;               // in range, and 0 would be in range too where it can
};

const FieldCase kFields[] = {
    {"latitude", &TForm1::TabSheet1, &TForm1::Edit7, [](AppState& s) -> double& { return s.LinkIn.Lat1; },
     &TForm1::SetID, 55.5},
    {"station-2 latitude", &TForm1::TabSheet1, &TForm1::Edit8, [](AppState& s) -> double& { return s.LinkIn.Lat2; },
     nullptr, 55.5},
    {"power", &TForm1::TabSheet1, &TForm1::Edit40, [](AppState& s) -> double& { return s.LinkIn.St1.Power; },
     &TForm1::SetID, 33},
    {"gain", &TForm1::TabSheet1, &TForm1::Edit43, [](AppState& s) -> double& { return s.LinkIn.St1.TxGain; },
     &TForm1::SetID, 12.5},
    {"troposcatter loss", &TForm1::TabSheet2, &TForm1::Edit61,
     [](AppState& s) -> double& { return s.TropoIn.St1.TxLoss; }, &TForm1::SetID_, 2},
    {"aircraft longitude", &TForm1::TabSheet4, &TForm1::Edit72,
     [](AppState& s) -> double& { return s.AirIn.GroundLon; }, &TForm1::SetID_4, 37.5},
    {"aircraft azimuth", &TForm1::TabSheet4, &TForm1::Edit89, [](AppState& s) -> double& { return s.AirIn.Azimuth; },
     nullptr, 45},
    {"route power", &TForm1::TabSheet5, &TForm1::Edit97, [](AppState& s) -> double& { return s.RouteIn.Fixed.Power; },
     &TForm1::SetID_5, 20},
};

// Not one complete number: the comma most users type, a trailing blank, letters,
// an emptied field, a cut exponent, a second sign.
const char* const kBadTexts[] = {"55,33", "55.33 ", "abc", "", "1e", "--5", "12a"};

using FieldText = Form1Test;

TEST_F(FieldText, TextThatIsNoNumberIsRejectedOnEveryPage) {
    for (const FieldCase& f : kFields) {
        form->PageControl1->setCurrentWidget(form.get()->*f.page);
        QLineEdit* edit = form.get()->*f.edit;
        for (const char* text : kBadTexts) {
            SCOPED_TRACE(std::string(f.name) + " \"" + text + "\"");
            f.member(form->state()) = f.value;
            if (f.refresh) (form.get()->*f.refresh)();
            const QString shown = edit->text();
            EnterAndTab(edit, text);
            EXPECT_EQ(f.member(form->state()), f.value);
            EXPECT_EQ(edit->text(), f.refresh ? shown : QString(" "));
            EXPECT_EQ(Focused(), edit);
        }
    }
}

TEST_F(FieldText, TheExportDistanceRejectsTextThatIsNoNumber) {
    form->PageControl1->setCurrentWidget(form->TabSheet4);
    form->state().AirRes.MaxRange = 100;
    form->state().AirIn.ExportDist = 30;
    form->Edit92->setEnabled(true);
    for (const char* text : kBadTexts) {
        SCOPED_TRACE(text);
        EnterAndTab(form->Edit92, text);
        EXPECT_EQ(form->state().AirIn.ExportDist, 30);
        EXPECT_EQ(Focused(), form->Edit92);
    }
    EnterAndTab(form->Edit92, "0");  // no lower bound: 0 km is a valid distance
    EXPECT_EQ(form->state().AirIn.ExportDist, 0);
}

TEST_F(FieldText, TheCalculatorIgnoresTextThatIsNoNumber) {
    form->PageControl1->setCurrentWidget(form->TabSheet7);
    EnterAndTab(form->Edit132, "10");
    EXPECT_EQ(form->Edit133->text(), "1.000E+01");
    for (const char* text : kBadTexts) {
        SCOPED_TRACE(text);
        EnterAndTab(form->Edit132, text);
        EXPECT_EQ(form->state().Calc.LevelDbm, 10);
        EXPECT_EQ(form->Edit133->text(), "1.000E+01");  // no 0 dBm turned into 1 mW
    }
    // "<--" reads its field itself: a text that is no number is named, nothing is converted.
    form->Edit3->setText("7");
    form->Edit6->setText("55,5");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_EQ(recorder.errors, QStringList{"Десятичная дробь: \u00ab55,5\u00bb не является числом"});
    EXPECT_EQ(form->Edit3->text(), "7");
}

TEST_F(FieldText, APageWrittenValueNeverTrapsTheFocus) {
    // The aircraft page has no start-up values: its refresh shows 0 everywhere,
    // also in the antenna height, whose rule rejects 0.
    form->PageControl1->setCurrentWidget(form->TabSheet4);
    form->SetID_4();
    ASSERT_EQ(form->Edit73->text(), "0");
    QTest::mouseClick(form->Edit73, Qt::LeftButton);
    ASSERT_EQ(Focused(), form->Edit73);
    QTest::mouseClick(form->Edit74, Qt::LeftButton);
    EXPECT_EQ(Focused(), form->Edit74);
    QTest::keyClicks(form->Edit74, "40");
    EXPECT_EQ(form->Edit74->text(), "040");  // typed where the user clicked, after the page's 0
    EXPECT_EQ(form->Edit73->text(), "0");

    // The same on the route page, tabbing through its page-written fields.
    form->PageControl1->setCurrentWidget(form->TabSheet5);
    form->SetID_5();
    QTest::mouseClick(form->Edit95, Qt::LeftButton);
    QTest::keyClick(form->Edit95, Qt::Key_Tab);
    EXPECT_NE(Focused(), form->Edit95);
    QTest::mouseClick(form->Edit99, Qt::LeftButton);
    QTest::mouseClick(form->Edit109, Qt::LeftButton);
    EXPECT_EQ(Focused(), form->Edit109);

    // Text the user typed is still rejected and takes the focus back.
    Type(form->Edit99, "1");
    QTest::mouseClick(form->Edit109, Qt::LeftButton);
    EXPECT_EQ(Focused(), form->Edit99);
}

TEST_F(FieldText, FieldsShowTheStartOfALongNumber) {
    form->state().LinkIn.St2.AntHeight = 1572.2333784912345;  // as the aircraft export leaves it
    form->SetID();
    QLineEdit* edit = form->Edit49;
    ASSERT_TRUE(edit->text().startsWith("1572.23337849"));
    EXPECT_EQ(edit->cursorPosition(), 0);
    // What the user types still goes where the cursor is.
    QTest::mouseClick(form->Edit41, Qt::LeftButton);
    Type(edit, "25");
    EXPECT_EQ(edit->cursorPosition(), 2);
}

}  // namespace
