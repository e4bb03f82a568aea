/*
 * Tests the start-up window TForm2. The fixture shows the window and waits until it is exposed.
 * The tests check its size, texts and a running 60 s timer. They check which clicks hide the
 * window, that a timer tick hides it while the timer keeps running, and that a click on the
 * address goes through the platform's URL opener. That opener is replaced by a lambda that records
 * the URL.
 */
#include <QTimer>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "TForm2.h"
#include "platform/UrlOpener.h"
#include "widgets/ClickableLabel.h"

namespace {

class StartupWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    TForm2 form;
};

TEST_F(StartupWindow, ContentAndTimer) {
    EXPECT_EQ(form.size(), QSize(579, 195));
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(150, 79));
    EXPECT_EQ(form.StaticText1->text(),
              "Программа для расчета наземных, воздушных и тропосферных\n"
              "радиоканалов и зон покрытия  в диапазоне 30 МГц..350 ГГц.");
    EXPECT_EQ(form.Label3->text(), "Orvena v.3.00 от 22.11.2023. ");
    EXPECT_EQ(form.Label2->text(), kMakerWebAddress);
    EXPECT_EQ(form.Timer1->interval(), 60000);
    EXPECT_TRUE(form.Timer1->isActive());
}

TEST_F(StartupWindow, ClickOnTheDescriptionCloses) {
    QTest::mouseClick(form.StaticText1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(StartupWindow, ClickOnTheFreeAreaClosesButNotOnTheLogo) {
    QTest::mouseClick(form.Image1, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    // A point 5 px in from the bottom-right corner lies on the form itself, not on a child widget.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(form.width() - 5, form.height() - 5));
    EXPECT_FALSE(form.isVisible());
}

// The timer as it is connected, made to tick after 1 ms instead of a minute.
TEST_F(StartupWindow, TimerTickClosesAndLaterTicksDoNothing) {
    QSignalSpy ticks(form.Timer1, &QTimer::timeout);
    form.Timer1->setInterval(1);  // restarts the running timer
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 5000));
    EXPECT_GE(ticks.count(), 1);
    // It keeps running; the later ticks find the window hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 5000));
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(StartupWindow, AddressOpensInTheBrowser) {
    QUrl opened;
    const Platform::UrlOpenerFn previous = Platform::SetUrlOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    QTest::mouseClick(form.Label2, Qt::LeftButton);
    Platform::SetUrlOpener(previous);
    EXPECT_EQ(opened, QUrl(kMakerWebAddress));
    // Opening the address does not close the window.
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
