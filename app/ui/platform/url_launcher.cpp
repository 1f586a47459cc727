#include "ui/platform/url_launcher.hpp"

#include <QDesktopServices>

namespace tallyrise {

void DesktopUrlLauncher::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);  // false on failure; nobody is told
}

}  // namespace tallyrise
