#include "TForm1.h"

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Orvena v3.00");
    setFixedSize(1280, 740);
}
