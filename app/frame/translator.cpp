/*
 * Answers translation requests with the given text itself, after putting the passed values into
 * its placeholders.
 */
#include "frame/translator.hpp"

// Placeholder until localization lands: English, placeholders filled.
namespace tallyrise {

Translator::Translator(QObject* parent) : QObject(parent) {}
QString Translator::language() const { return QStringLiteral("en"); }
bool Translator::rightToLeft() const { return false; }
bool Translator::ready() const { return false; }

QString Translator::tr(const QString& text, const QVariantMap& values) const {
    QString result = text;
    // With count set to 3, "{count} rows" becomes "3 rows"; a placeholder without a value stays.
    for (auto it = values.begin(); it != values.end(); ++it)
        result.replace("{" + it.key() + "}", it.value().toString());
    return result;
}

}  // namespace tallyrise
