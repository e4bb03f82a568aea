#pragma once

class QLabel;

// How a result label shows its value.
enum class Look { Plain, Bold, Italic, RedBold };

// A result label named `name`, showing "---" until its first value.
QLabel* MakeValueLabel(const char* name, Look look);
