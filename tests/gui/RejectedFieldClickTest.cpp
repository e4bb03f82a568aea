#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include "Form1Fixture.h"

namespace {

// A click that takes the focus from a field whose text is rejected does nothing
// but leave the focus with that field: the button it fell on does not act.
using RejectedFieldClick = Form1Test;

TEST_F(RejectedFieldClick, TheButtonDoesNotActAndTheFieldKeepsTheFocus) {
    struct Case {
        int page;
        QLineEdit* TForm1::*field;
        const char* text;
        QPushButton* TForm1::*button;
    };
    const Case cases[] = {
        {0, &TForm1::Edit7, "55,5", &TForm1::Button2},    // "Рассчитать": a comma
        {0, &TForm1::Edit39, "1000", &TForm1::Button2},   // 1000 GHz
        {0, &TForm1::Edit46, "", &TForm1::Button2},       // an emptied field
        {0, &TForm1::Edit8, "abc", &TForm1::Button18},    // the station swap
        {2, &TForm1::Edit45, "60", &TForm1::Button31},    // "Тропосферный канал"
        {3, &TForm1::Edit90, "0", &TForm1::Button16},     // a climb angle of 0
        {3, &TForm1::Edit92, "abc", &TForm1::Button15},    // the export to "Радиоканал"
        {4, &TForm1::Edit95, "abc", &TForm1::Button17},   // "Трасса"
    };
    for (const Case& c : cases) {
        QLineEdit* field = form.get()->*c.field;
        QPushButton* button = form.get()->*c.button;
        SCOPED_TRACE(field->objectName().toStdString() + " \"" + c.text + "\", " + button->objectName().toStdString());
        form->PageControl1->setCurrentIndex(c.page);
        field->setEnabled(true);
        button->setEnabled(true);
        Type(field, c.text);
        QSignalSpy clicks(button, &QAbstractButton::clicked);

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_EQ(Focused(), field);
        EXPECT_FALSE(button->isDown());
        EXPECT_NE(field->text(), c.text);  // the field shows its rejection
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("\n").toStdString();
        EXPECT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
        EXPECT_TRUE(form->Label30->text().isEmpty());
        EXPECT_EQ(form->hgtSeries->count(), 0);
        EXPECT_EQ(form->PageControl1->currentIndex(), c.page);
    }
}

TEST_F(RejectedFieldClick, TheNextClickActs) {
    Type(form->Edit8, "abc");
    QSignalSpy clicks(form->Button18, &QAbstractButton::clicked);
    QTest::mouseClick(form->Button18, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 0);
    ASSERT_EQ(Focused(), form->Edit8);

    QTest::mouseClick(form->Button18, Qt::LeftButton);  // the blank is the program's: the field lets go
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(form->Edit7->text(), "2.000000");  // the stations were swapped
}

TEST_F(RejectedFieldClick, AnAcceptedTextLetsTheClickAct) {
    Type(form->Edit8, "3");
    QSignalSpy clicks(form->Button18, &QAbstractButton::clicked);
    QTest::mouseClick(form->Button18, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(form->Edit7->text(), "3.000000");
}

}  // namespace
