#include <QApplication>

#include "TForm1.h"
#include "platform/DecimalSeparator.h"
#include "platform/EndingSignals.h"
#include "platform/QtRussian.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    UseDotDecimalSeparator();  // after the application, which takes the desktop's locale
    InstallQtRussian(app);
    Platform::QuitOnEndingSignals(app);  // before the main window makes its folder in tmp/
    TForm1 Form1(true);
    Form1.show();
    return app.exec();
}
