#include "platform/UrlOpener.h"

#include <QDesktopServices>

namespace Platform {
namespace {

void OpenWithDesktop(const QUrl& url) { QDesktopServices::openUrl(url); }

UrlOpenerFn& Opener() {
    static UrlOpenerFn opener = OpenWithDesktop;
    return opener;
}

}  // namespace

void OpenUrl(const QUrl& url) { Opener()(url); }

UrlOpenerFn SetUrlOpener(UrlOpenerFn opener) {
    UrlOpenerFn previous = std::move(Opener());
    Opener() = opener ? std::move(opener) : UrlOpenerFn(OpenWithDesktop);
    return previous;
}

}  // namespace Platform
