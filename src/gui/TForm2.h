#pragma once

#include <QDialog>

class ClickableLabel;
class QLabel;
class QTimer;

// The maker's web address shown on the start-up window.
inline constexpr const char* kMakerWebAddress = "https://orvena.example.org";

// The start-up window: logo, description, version and the maker's address.
// A click on it or on its description, or the timer's tick, closes it.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    void Timer1Timer();
    void StaticText1Click();
    void Label2Click();

    QLabel* Image1 = nullptr;
    ClickableLabel* StaticText1 = nullptr;
    QLabel* Label3 = nullptr;
    ClickableLabel* Label2 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
