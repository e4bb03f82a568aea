#include "platform/UrlOpener.h"

#include <QDesktopServices>

namespace Platform {
namespace {

bool OpenWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

UrlOpenerFn& Opener() {
    static UrlOpenerFn opener = OpenWithDesktop;
    return opener;
}

}  // namespace

bool OpenUrl(const QUrl& url) { return Opener()(url); }

UrlOpenerFn SetUrlOpener(UrlOpenerFn opener) {
    UrlOpenerFn previous = std::move(Opener());
    Opener() = opener ? std::move(opener) : UrlOpenerFn(OpenWithDesktop);
    return previous;
}

}  // namespace Platform
