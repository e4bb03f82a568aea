#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QStandardPaths>

#include "platform/WatchedStart.h"

namespace Platform {
namespace {

// Long enough for the desktop's opener to find that no program takes the
// address, short enough for the user to wait for.
constexpr std::chrono::seconds kOpenerWatch{3};

// The desktop's opener "xdg-open", watched: the desktop services count an address
// as opened as soon as the opener has started, also when it then fails. Without
// it, the desktop services look for another way.
bool OpenWithDesktop(const QUrl& url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    return StartsWithoutError(opener, {QString::fromLatin1(url.toEncoded())}, kOpenerWatch);
}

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
