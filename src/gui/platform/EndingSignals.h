#pragma once

class QCoreApplication;

namespace Platform {

// Ends the program as a normal exit does when the process gets SIGTERM (`kill PID`,
// a desktop's logout) or SIGHUP (its terminal closed): the application quits, from
// inside a modal dialog or a message box too, and the main window's destruction
// removes what it leaves in tmp/. A handler that is running finishes first.
void QuitOnEndingSignals(QCoreApplication& app);

}  // namespace Platform
