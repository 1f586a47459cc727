#pragma once
// Opens an address in the system's default external application (for an
// https address, the web browser). An interface so tests can record the
// request instead of starting a browser. The outcome is not reported: a
// launcher that fails does so silently.

#include <QUrl>

namespace tallyrise {

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual void openUrl(const QUrl& url) = 0;
};

// The desktop's own handler, through QDesktopServices.
class DesktopUrlLauncher final : public UrlLauncher {
public:
    void openUrl(const QUrl& url) override;
};

}  // namespace tallyrise
