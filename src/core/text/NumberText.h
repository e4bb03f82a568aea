#pragma once

#include <optional>
#include <string>
#include <string_view>

// Number texts with "." as the decimal point, whatever the process locale.

// The edit-field rule: leading blanks skipped, optional sign, digits with ".",
// optional exponent. Anything that is not one complete, finite number ("55,33",
// "55.33 ", "abc", an empty text, "inf", "nan", "1e999"), and any text longer
// than 255 characters, gives no value. A number too small for a double is 0;
// one too large for it is not a number however it is written, also with many
// digits before a negative exponent.
std::optional<double> FieldTextToNumber(std::string_view text);

// Strict form used by grid cells: blanks around the number are ignored,
// anything else that is not a finite number (as for the field rule, so "1" and
// 400 zeros followed by "e-1" is none) throws std::invalid_argument with a
// Russian message quoting the text after `where` (the grid, row and column).
double TextToNumberStrict(std::string_view text, std::string_view where = {});

// Fixed-point text with exactly `decimals` decimals; no "-" on a value that rounds to zero.
std::string FormatFixed(double value, int decimals);

// Up to `precision` (1 to 17) significant digits without trailing zeros: positional
// for decimal exponents from -5 to precision - 1, otherwise "1.5E20" / "2E-6".
std::string FormatGeneral(double value, int precision = 15);

// Whole number, halves to even; non-finite values give their usual text.
std::string FormatRounded(double value);

// Four significant digits in exponent form: "1.000E+03", "2.512E-07", "1.000E+100".
std::string FormatExponent(double value);
