#pragma once

#include <QMainWindow>

#include "AppState.h"

// The main window.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    AppState& state() { return state_; }

private:
    AppState state_;
};
