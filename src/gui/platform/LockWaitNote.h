#pragma once

class QWidget;

namespace Platform {

// While a save waits for the lock of a folder that another copy of the program
// holds, `window` shows it: the busy cursor and a note in its middle, the
// windows repainted at each pause of the wait and once more when it ends. What
// the user does meanwhile waits until the save is through. Set once, for as
// long as the window lives.
void ShowLockWaits(QWidget& window);

}  // namespace Platform
