/*
 * Presents the application's localization to a QML engine. It keeps no language state of its own:
 * the getters, tr and setLanguage forward to the Localization it refers to, which must outlive it.
 * A change comes back as a signal, on which the engine is refreshed first and languageChanged is
 * then passed on.
 */
#include "ui/l10n/translator.hpp"

#include <QJSValueIterator>
#include <QQmlEngine>

#include "ui/l10n/localization.hpp"

namespace tallyrise {

Translator::Translator(Localization& localization, QObject* parent)
    : QObject(parent), localization_(localization) {
    connect(&localization_, &Localization::languageChanged, this, [this] {
        // Standard controls take their built-in texts from the engine's UI
        // language and the toolkit's translations.
        if (engine_) {
            engine_->setUiLanguage(localization_.currentLanguage());
            // Localization swaps the toolkit's translator before it emits the signal, so this
            // refresh already finds the new texts.
            engine_->retranslate();
        }
        Q_EMIT languageChanged();
    });
    connect(&localization_, &Localization::readyChanged, this, &Translator::readyChanged);
}

Translator* Translator::create(QQmlEngine* qmlEngine, QJSEngine*) {
    auto* translator = new Translator(Localization::instance());
    translator->engine_ = qmlEngine;
    // A language applied before this object existed sent it no signal, so the engine is given the
    // current one here.
    if (qmlEngine) qmlEngine->setUiLanguage(Localization::instance().currentLanguage());
    return translator;
}

QString Translator::language() const { return localization_.currentLanguage(); }
bool Translator::rightToLeft() const { return localization_.rightToLeft(); }
bool Translator::ready() const { return localization_.languageReady(); }

QVariantList Translator::languages() const {
    QVariantList list;
    for (const auto& language : supportedLanguages)
        list.append(QVariantMap{{QStringLiteral("code"), QString::fromUtf8(language.code)},
                                {QStringLiteral("nativeName"), QString::fromUtf8(language.nativeName)},
                                {QStringLiteral("rightToLeft"), language.rightToLeft}});
    return list;
}

QString Translator::tr(const QString& text, const QJSValue& values) const {
    PlaceholderValues ordered;
    // An undefined argument is not an object and leaves the list empty. With {n: 3}, the text "{n}
    // rows" becomes "3 rows".
    if (values.isObject()) {
        // The iterator visits own properties in insertion order, which is the
        // order the placeholders are filled in.
        QJSValueIterator it(values);
        while (it.hasNext()) {
            it.next();
            ordered.append({it.name(), it.value().toVariant()});
        }
    }
    return localization_.translate(text, ordered);
}

// On return the old language is still current; the new one is applied on a later turn of the event
// loop.
void Translator::setLanguage(const QString& code) { localization_.setLanguage(code); }

}  // namespace tallyrise
