#pragma once
// The interface language of the run: the translation function `tr`, the
// catalog of the active language, the stored choice and the start-up step.
//
// English is the source language. Every other language has a catalog, a JSON
// object from English source text to translation, among the application's
// resources at ":/assets/l10n/<code>.json". Everything here runs on the
// interface thread; background workers never translate.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "analysis/number_style.hpp"
#include "ui/l10n/languages.hpp"
#include "ui/l10n/secure_store.hpp"

namespace tallyrise {

// Placeholder values in the order they are filled.
using PlaceholderValues = QList<std::pair<QString, QVariant>>;
// English source text -> translation.
using Catalog = QHash<QString, QString>;

// The key under which the chosen language is stored.
inline constexpr const char* kLanguageKey = "kv.lang.v1";

// Replaces every "{name}" by the value's text form in one pass from the left,
// never looking into a value put in; a placeholder without a value stays as
// it is.
// With markValues, each value stands between left-to-right marks: in a right-to-left
// sentence the digit runs of a month such as 2026-06 or a figure such as -7.9% are
// otherwise reordered ("06-2026"). Marks rather than isolates, because they ask
// nothing of a text engine beyond the basic bidirectional rules.
QString fillPlaceholders(QString text, const PlaceholderValues& values, bool markValues = false);

// A catalog from the text of a catalog file: the members whose value is a
// non-empty string. Empty when the text is not JSON or not an object.
Catalog parseCatalog(const QByteArray& json);

class Localization : public QObject {
    Q_OBJECT

public:
    // The text of a language's catalog file, or nullopt when there is none.
    using CatalogSource = std::function<std::optional<QByteArray>(const QString& code)>;

    // Reads catalogs from the application's resources.
    static CatalogSource resourceCatalogs();

    explicit Localization(CatalogSource catalogs = resourceCatalogs(), QObject* parent = nullptr);

    // The one instance of the application.
    static Localization& instance();

    // Translates source with the active catalog (once installed by
    // initLanguage or applyLanguage) and fills the placeholders. (Not named
    // tr: QObject's static tr would take a string literal first.)
    QString translate(const QString& source, const PlaceholderValues& values = {}) const;

    QString currentLanguage() const { return currentLanguage_; }
    const Catalog& activeCatalog() const { return activeCatalog_; }
    bool languageReady() const { return languageReady_; }
    bool rightToLeft() const;
    // How the screens write numbers in the current language; it changes with
    // languageChanged.
    const NumberStyle& numberStyle() const { return numberStyle_; }

    // The store of the chosen language; without one nothing is read or kept.
    void setStore(SecureStore* store) { store_ = store; }

    // The start-up step: restores the stored language, or takes the system's
    // (from systemLanguage, pickSystemLanguage when not given). Calls done once
    // the language is applied.
    void initLanguage(std::function<void()> done = {},
                      std::function<QString()> systemLanguage = {});
    // Loads the language's catalog (English for an unknown code) and makes it
    // current on a later turn of the event loop, so the caller's screen is not
    // torn down under it. Calls done afterwards.
    void applyLanguage(const QString& code, std::function<void()> done = {});
    // The language menu's choice: applies it, then stores it; a store that
    // fails keeps the choice for this run only. Calls done after the write.
    void setLanguage(const QString& code, std::function<void()> done = {});

Q_SIGNALS:
    // currentLanguage changed (also when the same language is applied again):
    // every text must be translated anew.
    void languageChanged();
    void readyChanged();

private:
    void installCatalogTranslator();
    Catalog loadCatalog(const QString& code);
    void loadToolkitTranslations(const QString& code);

    CatalogSource catalogs_;
    SecureStore* store_ = nullptr;
    // Catalog files as read, so each is read at most once per run.
    QHash<QString, std::optional<QByteArray>> catalogTexts_;
    QString currentLanguage_ = QStringLiteral("en");
    NumberStyle numberStyle_;
    Catalog activeCatalog_;
    bool languageReady_ = false;
    // Until installed, translate fills placeholders only.
    bool catalogTranslator_ = false;
    // The toolkit's own translations for the texts of its standard controls.
    std::unique_ptr<QTranslator> toolkitTranslations_;
};

// Translates with the application's localization; see Localization::translate.
QString localize(const QString& source, const PlaceholderValues& values = {});

// The number style of the application's localization.
const NumberStyle& shownNumberStyle();

}  // namespace tallyrise
