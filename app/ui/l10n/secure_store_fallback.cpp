/*
 * Pairs a primary store with an INI file so that a value survives a failed write. A read answers
 * from the file when the key is there and asks the primary otherwise; a write tries the primary
 * first, and its result decides whether the file gains or loses the key. Without a primary the
 * file serves both. Each operation opens the file anew from its path, so no settings object is
 * shared between them.
 */
#include "ui/l10n/secure_store_fallback.hpp"

#include <QDebug>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

namespace tallyrise {
namespace {

class FallbackSecureStore final : public SecureStore {
public:
    FallbackSecureStore(std::unique_ptr<SecureStore> primary, QString settingsPath)
        : primary_(std::move(primary)), settingsPath_(std::move(settingsPath)) {}

    void read(const QString& key, ReadDone done) override {
        QSettings settings(settingsPath_, QSettings::IniFormat);
        // With no primary, an absent key is answered here too, as nullopt, so a null primary_ is
        // never called.
        if (settings.contains(key) || !primary_) {
            std::optional<QString> value;
            if (settings.contains(key)) value = settings.value(key).toString();
            QTimer::singleShot(0, [value, done = std::move(done)] { done(value); });
            return;
        }
        primary_->read(key, std::move(done));
    }

    void write(const QString& key, const QString& value, WriteDone done) override {
        if (!primary_) {
            const bool stored = keepInFile(settingsPath_, key, value);
            QTimer::singleShot(0, [stored, done = std::move(done)] {
                if (done) done(stored);
            });
            return;
        }
        // The callback holds copies and calls static functions only, so it needs nothing from this
        // object when the answer arrives.
        primary_->write(key, value, [path = settingsPath_, key, value, done](bool stored) {
            // The system store now holds the newest value; a copy left in the
            // file would shadow it at the next read.
            if (stored) dropFromFile(path, key);
            else stored = keepInFile(path, key, value);
            // Reports true also when the primary refused the value but the file took it; false
            // means that both failed.
            if (done) done(stored);
        });
    }

private:
    static bool keepInFile(const QString& path, const QString& key, const QString& value) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(key, value);
        // setValue may change memory only; sync writes it out, so the status is read after it to
        // catch a write error.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            qDebug() << "settings file: could not write" << path;
            return false;
        }
        return true;
    }

    static void dropFromFile(const QString& path, const QString& key) {
        QSettings settings(path, QSettings::IniFormat);
        if (!settings.contains(key)) return;
        settings.remove(key);
        settings.sync();
    }

    std::unique_ptr<SecureStore> primary_;
    QString settingsPath_;
};

}  // namespace

std::unique_ptr<SecureStore> withSettingsFileFallback(std::unique_ptr<SecureStore> primary,
                                                      QString settingsPath) {
    return std::make_unique<FallbackSecureStore>(std::move(primary), std::move(settingsPath));
}

QString defaultSettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/settings.ini");
}

}  // namespace tallyrise
