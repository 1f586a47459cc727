#include "ui/l10n/localization_startup.hpp"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <memory>

#include "ui/l10n/localization.hpp"
#include "ui/l10n/secure_store.hpp"
#include "ui/l10n/secure_store_fallback.hpp"
#include "ui/platform/session_bus.hpp"

namespace tallyrise {
namespace {

// The system store for the whole run; null when it could not be brought up.
std::unique_ptr<SecureStore>& systemStore() {
    static std::unique_ptr<SecureStore> store;
    return store;
}

// Answers reads with a preset language; writes go to the real store.
class PresetLanguageStore final : public SecureStore {
public:
    PresetLanguageStore(QString language, SecureStore* inner)
        : language_(std::move(language)), inner_(inner) {}

    void read(const QString&, ReadDone done) override {
        QTimer::singleShot(0, [language = language_, done = std::move(done)] { done(language); });
    }

    void write(const QString& key, const QString& value, WriteDone done) override {
        if (inner_)
            inner_->write(key, value, std::move(done));
        else if (done)
            done(false);
    }

private:
    QString language_;
    SecureStore* inner_;
};

}  // namespace

void registerSecureStore() {
    std::unique_ptr<SecureStore> keychain;
#ifdef Q_OS_LINUX
    // The Secret Service is reached over the session bus; asked without one,
    // D-Bus would start a bus daemon that outlives the app. The settings file
    // alone keeps the preferences then.
    const bool reachable = sessionBusAtHand();
#else
    const bool reachable = true;
#endif
    try {
        if (reachable) keychain = makeSystemSecureStore();
    } catch (const std::exception& error) {
        qWarning() << "platform service 'secure store' not registered:" << error.what();
    }
    systemStore() = withSettingsFileFallback(std::move(keychain), defaultSettingsFilePath());
}

void startLocalization() {
    Localization& localization = Localization::instance();
    static std::unique_ptr<SecureStore> preset;
    const QString presetLanguage = qEnvironmentVariable("TALLYRISE_LANGUAGE");
    if (!presetLanguage.isEmpty()) {
        preset = std::make_unique<PresetLanguageStore>(presetLanguage, systemStore().get());
        localization.setStore(preset.get());
    } else {
        localization.setStore(systemStore().get());
    }

    bool applied = false;
    QEventLoop loop;
    localization.initLanguage([&] {
        applied = true;
        loop.quit();
    });
    // The store's read is bounded, so this wait always ends.
    if (!applied) loop.exec();
}

}  // namespace tallyrise
