#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

namespace Platform {

// Starts `program` with `arguments` and watches it for at most `watch`: true when
// it ends with exit code 0 or is still running by then, false when it cannot be
// started, ends with another code or crashes. Meanwhile the windows paint but take
// no input (what the user types waits for the end of the watch). A program still
// running is left to run; it is ended with the application at the latest.
bool StartsWithoutError(const QString& program, const QStringList& arguments, std::chrono::milliseconds watch);

}  // namespace Platform
