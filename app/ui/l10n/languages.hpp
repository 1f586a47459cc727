#pragma once
// The interface languages: the fixed list shown in the language menu, and the
// choice of one of them from the operating system's preferred languages.

#include <QString>
#include <QStringList>

#include <array>

namespace tallyrise {

struct LanguageInfo {
    const char* code;        // two-letter language code
    const char* nativeName;  // the language's name in that language (UTF-8), never translated
    bool rightToLeft;        // lay the interface out right to left while active
};

// The 17 languages in menu order; the first entry, English, is the fallback.
extern const std::array<LanguageInfo, 17> supportedLanguages;

// The entry with this code, or nullptr when the code is not supported.
const LanguageInfo* findLanguage(const QString& code);

// The entry with this code, or English when the code is not supported.
const LanguageInfo& resolveLanguage(const QString& code);

// The language subtag of a BCP 47 or POSIX locale name in current form,
// lower-cased: "pt-BR" and "pt_BR" give "pt", "zh-Hant-TW" gives "zh", the
// deprecated "in" gives "id". Empty when the name has no subtag.
QString languageSubtag(const QString& localeName);

// The code of the first preferred language (most preferred first) that is
// supported, else "en".
QString pickSystemLanguage(const QStringList& preferredLanguages);

// The same over the operating system's preferred UI languages.
QString pickSystemLanguage();

}  // namespace tallyrise
