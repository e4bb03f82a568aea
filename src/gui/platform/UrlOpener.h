#pragma once

#include <QUrl>
#include <functional>

// Hands an address or a file to the desktop's web browser; the result is ignored.
namespace Platform {

using UrlOpenerFn = std::function<void(const QUrl&)>;

void OpenUrl(const QUrl& url);

// Replaces the opener (tests) and returns the previous one; empty restores the desktop's.
UrlOpenerFn SetUrlOpener(UrlOpenerFn opener);

}  // namespace Platform
