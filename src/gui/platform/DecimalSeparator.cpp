/*
 * Sets both the C library's and Qt's default numeric locale to C.
 */
#include "platform/DecimalSeparator.h"

#include <QLocale>
#include <clocale>

void UseDotDecimalSeparator() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}
