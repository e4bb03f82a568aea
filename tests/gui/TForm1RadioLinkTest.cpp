/*
 * Drives the radio-link page's fields with keyboard and mouse. Leaving an edit stores an in-range
 * value in LinkIn, reformats the text and moves the focus on. A rejected value restores the
 * previous text, or a blank for station 2, and keeps the focus. Further tests cover tab order,
 * availability turned into lost minutes, the polarisation and season controls, and the tooltips.
 * ShowResultsAndMaps first fills the outputs so a test can see which edits clear the results and
 * maps.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QRadioButton>

#include "Form1Fixture.h"
#include "widgets/CanvasImage.h"

namespace {

using RadioLinkFields = Form1Test;

TEST_F(RadioLinkFields, AcceptedLatitudeIsStoredAndShownWithSixDecimals) {
    EnterAndTab(form->Edit7, "55.75");
    const RadioLinkInput& in = form->state().LinkIn;
    EXPECT_EQ(in.Lat1, 55.75);
    // Accepting Lat1 leaves PrevLat1 at its start-up value of 1.
    EXPECT_EQ(in.PrevLat1, 1);
    EXPECT_EQ(form->Edit7->text(), "55.750000");
    EXPECT_EQ(Focused(), form->Edit15);
}

TEST_F(RadioLinkFields, RejectedLatitudeShowsThePreviousValueAndKeepsTheFocus) {
    // Above the 82.99999 upper bound that the tooltip names.
    EnterAndTab(form->Edit7, "83");
    EXPECT_EQ(form->state().LinkIn.Lat1, 1);
    EXPECT_EQ(form->Edit7->text(), "1.000000");
    EXPECT_EQ(Focused(), form->Edit7);
}

TEST_F(RadioLinkFields, FrequencyBoundsWithTheFocus) {
    // The lower bound is exclusive: 0.0300001 is accepted, while 0.03 below is refused and 0.635
    // comes back.
    EnterAndTab(form->Edit39, "0.0300001");
    EXPECT_EQ(form->state().LinkIn.St1.Freq, 0.0300001);
    EXPECT_EQ(Focused(), form->Edit46);

    EnterAndTab(form->Edit46, "0.03");
    EXPECT_EQ(form->state().LinkIn.St2.Freq, 0.635);
    EXPECT_EQ(form->Edit46->text(), "0.635");
    EXPECT_EQ(Focused(), form->Edit46);

    // An emptied field is no number and is rejected the same way, also when left by a click.
    Type(form->Edit46, "");
    QTest::mouseClick(form->Edit40, Qt::LeftButton);
    EXPECT_EQ(form->Edit46->text(), "0.635");
    EXPECT_EQ(Focused(), form->Edit46);
}

TEST_F(RadioLinkFields, RejectedStation2LatitudeStaysBlankUntilLeftAgain) {
    // A refused station-2 latitude leaves a single space in place of the old value, while Lat2
    // keeps 2.
    EnterAndTab(form->Edit8, "-80");
    EXPECT_EQ(form->Edit8->text(), " ");
    EXPECT_EQ(form->state().LinkIn.Lat2, 2);
    EXPECT_EQ(Focused(), form->Edit8);

    // The blank is no number, but the user has not typed it: leaving it again stores
    // nothing and lets the focus go.
    QTest::keyClick(form->Edit8, Qt::Key_Tab);
    EXPECT_EQ(form->state().LinkIn.Lat2, 2);
    EXPECT_EQ(form->Edit8->text(), " ");
    EXPECT_EQ(Focused(), form->Edit7);
}

TEST_F(RadioLinkFields, LeavingAFieldUnchangedStillRunsItsHandler) {
    // The value is accepted and the page refreshed, so Edit40 shows "0".
    EnterAndTab(form->Edit40, "0");  // a power of 0 is accepted and the page refreshed
    EXPECT_EQ(form->Edit40->text(), "0");
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    ASSERT_EQ(Focused(), form->Edit40);
    // Stored directly, so only a handler that runs on an unchanged text can bring back the 0.
    form->state().LinkIn.St1.Power = 33;
    QTest::keyClick(form->Edit40, Qt::Key_Tab);  // its text "0" did not change
    EXPECT_EQ(form->state().LinkIn.St1.Power, 0);
}

TEST_F(RadioLinkFields, ReturnDoesNotLeaveTheField) {
    // Return neither reformats the text nor moves the focus.
    Type(form->Edit41, "1");
    QTest::keyClick(form->Edit41, Qt::Key_Return);
    EXPECT_EQ(form->Edit41->text(), "1");
    EXPECT_EQ(Focused(), form->Edit41);
}

TEST_F(RadioLinkFields, TwoRejectedFieldsDoNotHandTheFocusBackAndForth) {
    // setModified makes Edit16 count as typed, so its bad value is checked when it is left.
    form->Edit16->setText("999");
    form->Edit16->setModified(true);  // as if typed
    Type(form->Edit8, "100");
    // Leaving Edit8 refuses 100 and pulls the focus back. The exit from Edit16 that this caused
    // does not check Edit16's text.
    QTest::mouseClick(form->Edit16, Qt::LeftButton);  // Edit8 is rejected and takes the focus back
    EXPECT_EQ(Focused(), form->Edit8);
    EXPECT_EQ(form->Edit8->text(), " ");
    EXPECT_EQ(form->Edit16->text(), "999");  // its exit was the program's doing, not the user's
    EXPECT_EQ(form->state().LinkIn.Lon2, 2);

    // The blank in Edit8 was written by the program, so leaving it now passes and Edit16 gets the
    // focus.
    QTest::mouseClick(form->Edit16, Qt::LeftButton);  // Edit8 now holds the program's blank: it lets go
    EXPECT_EQ(form->state().LinkIn.Lat2, 2);
    EXPECT_EQ(Focused(), form->Edit16);
    // Leaving Edit16 now checks its typed 999, which is refused: it blanks and keeps the focus.
    QTest::mouseClick(form->Edit8, Qt::LeftButton);  // now Edit16 is rejected
    EXPECT_EQ(Focused(), form->Edit16);
    EXPECT_EQ(form->Edit16->text(), " ");
    EXPECT_EQ(form->state().LinkIn.Lat2, 2);
}

TEST_F(RadioLinkFields, TabOrderOfTheGroup) {
    // An availability of 99 puts every field in range, so no tab stops on a refusal.
    form->state().LinkIn.Availability = 99;  // every field then holds a value in range
    QTest::mouseClick(form->Edit8, Qt::LeftButton);
    QStringList order{Focused()->objectName()};
    // Twenty-eight presses; focus stops on widgets without a name are skipped, and only the first
    // 27 names are compared.
    for (int i = 0; i < 28; ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        if (!Focused()->objectName().isEmpty()) order << Focused()->objectName();
    }
    const QStringList expected{"Edit8",  "Edit7",  "Edit15",    "Edit16", "Edit18",   "Edit19",  "Edit39",
                               "Edit46", "Edit40", "Edit47",    "Edit41", "Edit49",   "Edit42",  "Edit50",
                               "Edit43", "Edit51", "Edit55",    "Edit56", "Edit48",   "Edit54",  "Edit44",
                               "Edit52", "ComboBox1", "Edit17", "Button28", "Button2", "Button18"};
    EXPECT_EQ(order.mid(0, expected.size()), expected);
}

TEST_F(RadioLinkFields, AvailabilityGivesTheLostMinutes) {
    // PTime = 99.9 − (99.9 − 50)·1e-5/50 = 99.89999002 and QTime = 100 − PTime. That is 0.10000998
    // % of 525 600 minutes, about 525.7, shown as 526.
    EnterAndTab(form->Edit17, "99.9");
    const RadioLinkInput& in = form->state().LinkIn;
    EXPECT_NEAR(in.PTime, 99.89999002, 1e-9);
    EXPECT_NEAR(in.QTime, 0.10000998, 1e-9);
    EXPECT_EQ(form->Label46->text(), "526");
    EXPECT_EQ(form->Edit17->text(), "99.9");

    // Below the lower bound of 1 that the tooltip names.
    EnterAndTab(form->Edit17, "0.5");  // rejected: the previous availability stays
    EXPECT_EQ(form->Edit17->text(), "99.9");
    EXPECT_EQ(form->Label46->text(), "526");
}

TEST_F(RadioLinkFields, NamesAreStoredAsTyped) {
    Type(form->Edit18, "");
    // Inserted after clearing, so the spaces at both ends stay in the text.
    form->Edit18->insert(" Мачта 1 ");
    QTest::keyClick(form->Edit18, Qt::Key_Tab);
    EXPECT_EQ(form->state().LinkIn.Name1, " Мачта 1 ");
    // Edit39 shows the start-up station-1 frequency again, which proves the page was refreshed.
    EXPECT_EQ(form->Edit39->text(), "0.395");  // refreshed
}

TEST_F(RadioLinkFields, PolarisationAndSeason) {
    // From the start the box shows what the empty start-up value counts as.
    EXPECT_EQ(form->ComboBox1->currentText(), "круговая");
    form->ComboBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    EXPECT_EQ(form->state().LinkIn.Polarization, "H");
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    EXPECT_EQ(form->state().LinkIn.Polarization, "C");
    // Edit7 keeps its empty start-up text, so the polarisation change did not refresh the page.
    EXPECT_EQ(form->Edit7->text(), "");  // no refresh

    QAbstractButton* winter = form->RadioGroup1Items->button(1);
    // The click lands 8 pixels from the left edge, on the button's indicator.
    QTest::mouseClick(winter, Qt::LeftButton, {}, QPoint(8, winter->height() / 2));
    EXPECT_EQ(form->state().LinkIn.Season, 1);
    EXPECT_EQ(form->Edit7->text(), "1.000000");  // refreshed
    EXPECT_EQ(form->ComboBox1->currentText(), "круговая");

    // SetID maps "V" to the first box entry and season 0 to button 0.
    form->state().LinkIn.Polarization = "V";
    form->state().LinkIn.Season = 0;
    form->SetID();
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->RadioGroup1Items->checkedId(), 0);
}

TEST_F(RadioLinkFields, HintsNameTheRanges) {
    EXPECT_EQ(form->Edit7->toolTip(), "от -72 до 82.99999");
    EXPECT_EQ(form->Edit41->toolTip(), "от 2 до 8 000 м");
    EXPECT_EQ(form->Edit55->toolTip(), "от-10 до 70 дБи");
    EXPECT_EQ(form->Edit52->toolTip(), "от - 150 до -50 дБм");
    EXPECT_EQ(form->Edit17->toolTip(), "от 1 до 100%");
    EXPECT_EQ(form->Edit18->toolTip(), "");
}

// Something shown on the radio-link page and both maps.
void ShowResultsAndMaps(TForm1& form) {
    // Fills the result labels, both chart series, the chart title and legend, and both maps, then
    // marks both grids valid. Afterwards a test can see exactly what an edit clears.
    for (QLabel* label : {form.Label30, form.Label8, form.Label209}) label->setText("12.3");
    form.hgtSeries->append(0, 100);
    form.hseSeries->append(1, 0.01);
    form.Chart1->chart()->setTitle("A - B");
    form.Chart1->chart()->legend()->show();
    form.Image1->fill(Qt::black);
    form.Image3->fill(Qt::black);
    form.Label102->show();
    form.Image6->show();
    form.Label57->show();
    form.Image30->show();
    form.state().MapGrid.HgtValid = form.state().MapGrid.LCValid = true;
}

// Compares every pixel with opaque white, including the alpha channel.
bool AllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

TEST_F(RadioLinkFields, LeavingStation1LatitudeUnchangedClearsResultsAndMaps) {
    // Sets Lat1 to 1, the value it already holds, so the next exit leaves it unchanged.
    EnterAndTab(form->Edit7, "1");
    ShowResultsAndMaps(*form);
    QTest::mouseClick(form->Edit7, Qt::LeftButton);
    QTest::keyClick(form->Edit7, Qt::Key_Tab);

    // Only labels named "Label…" are checked; any other label in the group is skipped.
    for (QLabel* label : form->GroupBox12->findChildren<QLabel*>())
        if (label->objectName().startsWith("Label")) {
            EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
        }
    EXPECT_EQ(form->hgtSeries->count(), 0);
    EXPECT_EQ(form->hseSeries->count(), 0);
    // The cleared title keeps its separator with both station names empty.
    EXPECT_EQ(form->Chart1->chart()->title(), " - ");
    EXPECT_FALSE(form->Chart1->chart()->legend()->isVisible());
    EXPECT_TRUE(AllWhite(form->Image1->canvas()));
    EXPECT_TRUE(AllWhite(form->Image3->canvas()));
    EXPECT_FALSE(form->Label102->isVisible());
    EXPECT_FALSE(form->Image6->isVisible());
    EXPECT_FALSE(form->Label57->isVisible());
    EXPECT_FALSE(form->Image30->isVisible());
    EXPECT_FALSE(form->state().MapGrid.HgtValid);
    EXPECT_FALSE(form->state().MapGrid.LCValid);
}

TEST_F(RadioLinkFields, Station2CoordinatesClearNothing) {
    ShowResultsAndMaps(*form);
    // Changing a station-2 coordinate stores it but clears nothing and does not refresh the page.
    EnterAndTab(form->Edit16, "3");
    EXPECT_EQ(form->state().LinkIn.Lon2, 3);
    EXPECT_EQ(form->Label30->text(), "12.3");
    EXPECT_EQ(form->hgtSeries->count(), 1);
    EXPECT_TRUE(form->state().MapGrid.HgtValid);
    EXPECT_EQ(form->Edit7->text(), "");  // no refresh either
}

TEST_F(RadioLinkFields, ResultsGroupHasItsTwentyFourLabels) {
    // Every result label starts as "---", and the chart starts with eleven series and the title
    // "__".
    const QStringList names{"Label30", "Label31",  "Label32",  "Label33",  "Label34",  "Label36",
                            "Label37", "Label39",  "Label40",  "Label3",   "Label11",  "Label41",
                            "Label42", "Label48",  "Label49",  "Label10",  "Label8",   "Label9",
                            "Label76", "Label170", "Label171", "Label202", "Label207", "Label209"};
    for (const QString& name : names) {
        const auto* label = form->GroupBox12->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_EQ(label->text(), "---");
    }
    EXPECT_EQ(form->GroupBox12->title(), "Результаты ");
    EXPECT_EQ(form->Chart1->chart()->series().size(), 11);
    EXPECT_EQ(form->Chart1->chart()->title(), "__");
}

}  // namespace
