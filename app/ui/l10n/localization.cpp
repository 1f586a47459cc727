#include "ui/l10n/localization.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>

#include <algorithm>

namespace tallyrise {
namespace {

// The text form of a placeholder value: numbers in plain decimal (never in
// exponent form), anything else as its text.
QString placeholderText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

}  // namespace

QString fillPlaceholders(QString text, const PlaceholderValues& values, bool markValues) {
    // One pass from the left: a value is never read for placeholders again,
    // so a customer key holding "{mrr}" is shown as it is.
    QString filled;
    filled.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u'{', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
        if (close < 0) break;
        const QStringView name = QStringView(text).mid(open + 1, close - open - 1);
        const auto value = std::find_if(values.begin(), values.end(), [&](const auto& each) { return each.first == name; });
        filled += QStringView(text).mid(at, open - at);
        if (value == values.end()) {
            filled += text.mid(open, close + 1 - open);
        } else if (markValues) {
            filled += QChar(0x200E) + placeholderText(value->second) + QChar(0x200E);
        } else {
            filled += placeholderText(value->second);
        }
        at = close + 1;
    }
    filled += QStringView(text).mid(at);
    return filled;
}

Catalog parseCatalog(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject()) return {};
    Catalog catalog;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Anything but a non-empty string leaves that text in English.
        const QString translation = it.value().toString();
        if (it.value().isString() && !translation.isEmpty()) catalog.insert(it.key(), translation);
    }
    return catalog;
}

Localization::CatalogSource Localization::resourceCatalogs() {
    return [](const QString& code) -> std::optional<QByteArray> {
        QFile file(QStringLiteral(":/assets/l10n/%1.json").arg(code));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    };
}

Localization::Localization(CatalogSource catalogs, QObject* parent)
    : QObject(parent), catalogs_(std::move(catalogs)) {}

Localization& Localization::instance() {
    static Localization localization;
    return localization;
}

QString Localization::translate(const QString& source, const PlaceholderValues& values) const {
    if (!catalogTranslator_) return fillPlaceholders(source, values);
    const auto found = activeCatalog_.constFind(source);
    // A text that carries numbers is catalogued with placeholders, and its
    // numbers come as values from where it is made: none is read back out.
    return fillPlaceholders(found != activeCatalog_.cend() ? *found : source, values, rightToLeft());
}

bool Localization::rightToLeft() const { return resolveLanguage(currentLanguage_).rightToLeft; }

void Localization::installCatalogTranslator() { catalogTranslator_ = true; }

Catalog Localization::loadCatalog(const QString& code) {
    if (code == QLatin1String(supportedLanguages.front().code)) return {};
    auto cached = catalogTexts_.constFind(code);
    if (cached == catalogTexts_.cend()) cached = catalogTexts_.insert(code, catalogs_(code));
    return cached->has_value() ? parseCatalog(**cached) : Catalog{};
}

void Localization::loadToolkitTranslations(const QString& code) {
    if (toolkitTranslations_) QCoreApplication::removeTranslator(toolkitTranslations_.get());
    toolkitTranslations_.reset();
    if (!QCoreApplication::instance() || code == QLatin1String(supportedLanguages.front().code)) return;
    // Missing toolkit translations leave the standard controls in English.
    auto translations = std::make_unique<QTranslator>();
    if (translations->load(QLocale(code), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translations.get());
        toolkitTranslations_ = std::move(translations);
    }
}

void Localization::applyLanguage(const QString& code, std::function<void()> done) {
    installCatalogTranslator();
    QTimer::singleShot(0, this, [this, code, done = std::move(done)] {
        const QString resolved = QLatin1String(resolveLanguage(code).code);
        Catalog catalog = loadCatalog(resolved);
        // Catalog and language change together, so a text is never looked up
        // in the catalog of another language.
        const bool changed = resolved != currentLanguage_ || catalog != activeCatalog_;
        activeCatalog_ = std::move(catalog);
        currentLanguage_ = resolved;
        numberStyle_ = numberStyleFor(resolved.toStdString());
        QLocale::setDefault(QLocale(resolved));
        loadToolkitTranslations(resolved);
        if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            application->setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        if (changed) Q_EMIT languageChanged();
        if (done) done();
    });
}

void Localization::initLanguage(std::function<void()> done, std::function<QString()> systemLanguage) {
    installCatalogTranslator();
    if (!languageReady_) {
        languageReady_ = true;
        Q_EMIT readyChanged();
    }
    auto withStored = [this, done = std::move(done), systemLanguage = std::move(systemLanguage)](
                          std::optional<QString> stored) mutable {
        // A stored code is used as it is, even an unknown one (which gives
        // English); only no stored code at all asks the system.
        const QString code = stored ? *stored
                             : systemLanguage ? systemLanguage()
                                              : pickSystemLanguage();
        applyLanguage(code, std::move(done));
    };
    if (store_)
        store_->read(QLatin1String(kLanguageKey), std::move(withStored));
    else
        withStored(std::nullopt);
}

void Localization::setLanguage(const QString& code, std::function<void()> done) {
    applyLanguage(code, [this, done = std::move(done)] {
        if (!store_) {
            if (done) done();
            return;
        }
        // Not kept means the previous choice returns at the next start;
        // nothing to tell the user.
        store_->write(QLatin1String(kLanguageKey), currentLanguage_, [done](bool) {
            if (done) done();
        });
    });
}

const NumberStyle& shownNumberStyle() { return Localization::instance().numberStyle(); }

QString localize(const QString& source, const PlaceholderValues& values) {
    return Localization::instance().translate(source, values);
}

}  // namespace tallyrise
