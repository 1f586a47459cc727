#pragma once
// Where the app keeps what the user chose between runs: the recent files,
// the column choices per export layout and the theme. Only paths and choices
// go in, never a file's content. The app keeps them in QSettings; tests hand
// the session an in-memory store so they never touch the user's settings.

#include <QHash>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace tallyrise {

class ChoiceStore {
public:
    virtual ~ChoiceStore() = default;
    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
};

class MemoryChoiceStore : public ChoiceStore {
public:
    QVariant value(const QString& key) const override { return values_.value(key); }
    void setValue(const QString& key, const QVariant& value) override { values_.insert(key, value); }
    void remove(const QString& key) override { values_.remove(key); }

private:
    QHash<QString, QVariant> values_;
};

// The application's settings (organization and application name set at start-up).
class SettingsChoiceStore : public ChoiceStore {
public:
    QVariant value(const QString& key) const override { return settings_.value(key); }
    void setValue(const QString& key, const QVariant& value) override { settings_.setValue(key, value); }
    void remove(const QString& key) override { settings_.remove(key); }

private:
    QSettings settings_;
};

}  // namespace tallyrise
