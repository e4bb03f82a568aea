/*
 * Exercises the calculator page (TabSheet7) only through its widgets. Each test shows the page,
 * types into fields, and leaves them by a click or a Tab so that their exit handling runs. It then
 * checks the texts the other fields and labels show, and sometimes the calculator state.
 * EnterAndLeave is the shared step; clicking the next field moves the focus, which is what makes
 * the edited field take its value.
 */
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "Form1Fixture.h"

namespace {

class CalculatorPage : public Form1Test {
protected:
    void ShowPage() { form->PageControl1->setCurrentWidget(form->TabSheet7); }
    // Types into the field and leaves it by clicking another one.
    static void EnterAndLeave(QLineEdit* edit, const QString& text, QLineEdit* next) {
        Type(edit, text);
        QTest::mouseClick(next, Qt::LeftButton);
    }
};

// The estimate labels stay empty until both values are in. Once they are shown, a later zero
// frequency is stored but leaves the shown estimate as it was.
TEST_F(CalculatorPage, LinkEstimateAppearsWithTheSecondValueAndStaysOnALowOne) {
    ShowPage();
    EnterAndLeave(form->Edit114, "1", form->Edit115);
    EXPECT_EQ(form->Label198->text(), "");
    EnterAndLeave(form->Edit115, "10", form->Edit114);
    EXPECT_EQ(form->Label198->text(), "16.4");
    EXPECT_EQ(form->Label201->text(), "18.4");
    EXPECT_EQ(form->Label237->text(), "112.4");

    EnterAndLeave(form->Edit114, "0", form->Edit115);
    EXPECT_EQ(form->state().Calc.FreqMHz, 0);
    EXPECT_EQ(form->Label237->text(), "112.4");
}

// A typed level is kept as typed ("0.0") while only the other four fields are rewritten. Entering
// the last field then rewrites the first one, so "0.0" comes back as "0".
TEST_F(CalculatorPage, LevelsWriteTheOtherFourEditsOnly) {
    ShowPage();
    EnterAndLeave(form->Edit132, "0.0", form->Edit135);
    EXPECT_EQ(form->Edit132->text(), "0.0");
    EXPECT_EQ(form->Edit133->text(), "1.000E+00");
    EXPECT_EQ(form->Edit136->text(), "-30");
    EXPECT_EQ(form->Edit134->text(), "1.000E-03");
    EXPECT_EQ(form->Edit135->text(), "223607");

    EnterAndLeave(form->Edit135, "223607", form->Edit130);
    EXPECT_EQ(form->Edit132->text(), "0");
    EXPECT_EQ(form->Edit135->text(), "223607");
}

TEST_F(CalculatorPage, UnitsAndSafeDistances) {
    ShowPage();
    EnterAndLeave(form->Edit128, "-40", form->Edit116);
    EXPECT_EQ(form->Edit129->text(), "-40");
    // A negative value leaves its conversion blank instead of showing a number.
    EnterAndLeave(form->Edit116, "-1", form->Edit130);
    EXPECT_EQ(form->Edit117->text(), "");
    EnterAndLeave(form->Edit130, "50", form->Edit116);
    EXPECT_EQ(form->Label206->text(), "6 м");
}

TEST_F(CalculatorPage, TheMileRowIsTheNauticalMileItConverts) {
    ShowPage();
    QStringList captions;
    for (const QLabel* label : form->TabSheet7->findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains("морская миля (nmi)"));
    EXPECT_FALSE(captions.contains("миля (mi)"));
    // 10 in the row gives 10 × 1.852 = 18.520 km, the nautical mile the caption names.
    EnterAndLeave(form->Edit116, "10", form->Edit130);
    EXPECT_EQ(form->Edit117->text(), "18.520");
}

TEST_F(CalculatorPage, DegreeFieldsAreReachedByTabAndConvertedByTheButtons) {
    ShowPage();
    // Both fields take the focus only by a click, so Tab passes over them and goes from Edit3 to
    // Edit4 to Edit5.
    EXPECT_EQ(form->Edit114->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(form->Edit135->focusPolicy(), Qt::ClickFocus);
    Type(form->Edit3, "55");
    QTest::keyClick(form->Edit3, Qt::Key_Tab);
    ASSERT_EQ(Focused(), form->Edit4);
    QTest::keyClicks(form->Edit4, "30");
    QTest::keyClick(form->Edit4, Qt::Key_Tab);
    QTest::keyClicks(form->Edit5, "36");
    QTest::mouseClick(form->Button1, Qt::LeftButton);  // leaving Edit5 stores its seconds first
    // 55 degrees, 30 minutes and 36 seconds give 55 + 30/60 + 36/3600 = 55.51.
    EXPECT_EQ(form->Edit6->text(), "55.51");

    Type(form->Edit6, "-55.5");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    // The split of -55.5 carries the sign on both the degrees and the minutes.
    EXPECT_EQ(form->Edit3->text(), "-55");
    EXPECT_EQ(form->Edit4->text(), "-30");
    EXPECT_EQ(form->Edit5->text(), "0");
}

// The page keeps the text in Edit3 after it is shown again, but Button1 converts as if no degrees
// had been entered and gives 0.
TEST_F(CalculatorPage, ShowingThePageAgainForgetsTheDegreeEntries) {
    ShowPage();
    EnterAndLeave(form->Edit3, "55", form->Edit4);
    form->PageControl1->setCurrentIndex(0);
    ShowPage();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(form->Edit3->text(), "55");
    EXPECT_EQ(form->Edit6->text(), "0");
}

}  // namespace
