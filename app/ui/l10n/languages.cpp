#include "ui/l10n/languages.hpp"

#include <QLocale>

namespace tallyrise {

const std::array<LanguageInfo, 17> supportedLanguages = {{
    {"en", "English", false},
    {"ar", "العربية", true},
    {"bn", "বাংলা", false},
    {"de", "Deutsch", false},
    {"es", "Español", false},
    {"fr", "Français", false},
    {"hi", "हिन्दी", false},
    {"id", "Bahasa Indonesia", false},
    {"ja", "日本語", false},
    {"ko", "한국어", false},
    {"pt", "Português", false},
    {"ru", "Русский", false},
    {"sw", "Kiswahili", false},
    {"tr", "Türkçe", false},
    {"ur", "اردو", true},
    {"vi", "Tiếng Việt", false},
    {"zh", "中文", false},
}};

const LanguageInfo* findLanguage(const QString& code) {
    for (const auto& language : supportedLanguages)
        if (code == QLatin1String(language.code)) return &language;
    return nullptr;
}

const LanguageInfo& resolveLanguage(const QString& code) {
    const LanguageInfo* language = findLanguage(code);
    return language ? *language : supportedLanguages.front();
}

QString languageSubtag(const QString& localeName) {
    // The language subtag ends at the first separator; region, script and
    // POSIX suffixes (".UTF-8", "@euro") are not part of it.
    qsizetype end = 0;
    while (end < localeName.size() && localeName[end].isLetter()) ++end;
    const QString subtag = localeName.left(end).toLower();
    // Indonesian was registered as "in" before "id"; older systems still
    // report the old subtag. No other deprecated subtag names a supported language.
    if (subtag == QLatin1String("in")) return QStringLiteral("id");
    return subtag;
}

QString pickSystemLanguage(const QStringList& preferredLanguages) {
    for (const QString& name : preferredLanguages)
        if (const LanguageInfo* language = findLanguage(languageSubtag(name)))
            return QLatin1String(language->code);
    return QStringLiteral("en");
}

QString pickSystemLanguage() { return pickSystemLanguage(QLocale::system().uiLanguages()); }

}  // namespace tallyrise
