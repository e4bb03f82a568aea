#pragma once

// Numbers are formatted and parsed with "." whatever the desktop's locale.
void UseDotDecimalSeparator();
