#pragma once

#include <QUrl>
#include <functional>

// Hands an address or a file to the desktop's web browser.
namespace Platform {

// True when the desktop took the address (a browser or another program opens it):
// its opener did not fail within a few seconds.
using UrlOpenerFn = std::function<bool(const QUrl&)>;

bool OpenUrl(const QUrl& url);

// Replaces the opener (tests) and returns the previous one; empty restores the desktop's.
UrlOpenerFn SetUrlOpener(UrlOpenerFn opener);

}  // namespace Platform
