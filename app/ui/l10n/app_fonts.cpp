#include "ui/l10n/app_fonts.hpp"

#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "ui/l10n/languages.hpp"
#include "ui/l10n/localization.hpp"

namespace tallyrise {
namespace {

// The Latin face registered from the resources, or empty without it.
QString& latinFamily() {
    static QString family;
    return family;
}

// Faces for a script of its own, Linux's Noto faces first, then the faces
// Windows ships for that script. Naskh rather than Nastaliq for Urdu: it
// shapes every Urdu letter and keeps the line height of the other scripts.
QStringList scriptFaces(const QString& language) {
    if (language == u"ar") return {"Noto Sans Arabic", "Noto Naskh Arabic", "Segoe UI"};
    if (language == u"ur") return {"Noto Naskh Arabic", "Segoe UI"};
    if (language == u"hi") return {"Noto Sans Devanagari", "Nirmala UI"};
    if (language == u"bn") return {"Noto Sans Bengali", "Nirmala UI"};
    // Han characters take their regional shapes from the face, so each of
    // the three languages names its own.
    if (language == u"ja") return {"Noto Sans CJK JP", "Yu Gothic UI", "Meiryo UI"};
    if (language == u"ko") return {"Noto Sans CJK KR", "Malgun Gothic"};
    if (language == u"zh") return {"Noto Sans CJK SC", "Microsoft YaHei UI"};
    return {};
}

}  // namespace

QStringList fontFamiliesFor(const QString& language) {
    // The script's own face leads: the font database caches the faces it
    // falls back to under the leading family, so a leading face shared by all
    // languages would carry one language's fallbacks into the next after a
    // switch. Latin letters the script face lacks come from the brand face.
    QStringList families = scriptFaces(language);
    if (!latinFamily().isEmpty()) families << latinFamily();
    families << QStringLiteral("Noto Sans") << QStringLiteral("Segoe UI");
    families.removeDuplicates();
    return families;
}

QString fontFamilyFor(const QString& language) {
    // No face has this name, so the font database goes through the
    // substitutes registered for it, in order.
    return QStringLiteral("Tallyrise UI ") + language;
}

void installApplicationFont() {
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (id < 0) {
            qWarning("Could not register the font %s", qPrintable(file));
            continue;
        }
        if (latinFamily().isEmpty()) latinFamily() = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    for (const LanguageInfo& language : supportedLanguages) {
        const QString code = QString::fromUtf8(language.code);
        QFont::insertSubstitutions(fontFamilyFor(code), fontFamiliesFor(code));
    }
    // The default font of every item (plain Text items included, which do not
    // take the window's font) follows the interface language.
    const auto follow = [] {
        QFont font = QGuiApplication::font();
        font.setFamilies({fontFamilyFor(Localization::instance().currentLanguage())});
        font.setStyleHint(QFont::SansSerif);
        QGuiApplication::setFont(font);
    };
    follow();
    QObject::connect(&Localization::instance(), &Localization::languageChanged, qApp, follow);
}

}  // namespace tallyrise
