/*
 * Checks that an exception thrown by a handler is caught. The handler may be bound with
 * Platform::BindHandler or through FieldExits. Its what() text is recorded as an error message,
 * and the program carries on.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

#include "../Form1Fixture.h"
#include "platform/FieldExit.h"
#include "platform/Guarded.h"

namespace {

class Failing : public QWidget {
public:
    void Fail() {
        ++calls;
        throw std::runtime_error("Файл поврежден?");
    }
    int calls = 0;
};

TEST(ErrorBoundary, AHandlerExceptionIsShownAndTheProgramGoesOn) {
    MessageRecorder recorder;
    Failing owner;
    QPushButton button;
    Platform::BindHandler(&button, &QPushButton::clicked, &owner, &Failing::Fail);
    button.click();
    button.click();
    EXPECT_EQ(owner.calls, 2);
    // Each of the two clicks reaches the handler and produces its own message, so one failure does
    // not unbind it.
    EXPECT_EQ(recorder.errors, QStringList(2, "Файл поврежден?"));
}

TEST(ErrorBoundary, FieldExitHandlersGoThroughItToo) {
    MessageRecorder recorder;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    FieldExits exits(&window);
    int calls = 0;
    exits.Bind(first, [&] {
        ++calls;
        throw std::invalid_argument("bad");
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(recorder.errors, QStringList{"bad"});
    // Focus still moves to the next field, although the exit handler threw.
    EXPECT_EQ(QApplication::focusWidget(), second);
}

}  // namespace
