/*
 * Translates between the application's choices and the plain keys and values of a ChoiceStore.
 * Nothing is cached: each read asks the store, and each change to a list or map reads it, edits
 * the copy and writes it back whole. With no store, reads give empty results or the "system"
 * theme, and writes do nothing.
 */
#include "ui/session/remembered_choices.hpp"

#include <QCryptographicHash>
#include <QVariantMap>

namespace tallyrise {
namespace {

// Saved choices are found by these names and the "layouts/" prefix; changing one leaves earlier
// choices unread.
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kThemeKey = QStringLiteral("theme");

QString layoutEntry(const QString& layout) { return QStringLiteral("layouts/") + layout; }

}  // namespace

QString layoutKeyOf(const std::vector<std::string>& headers) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& header : headers) {
        hash.addData(QByteArrayView(header.data(), static_cast<qsizetype>(header.size())));
        // A separator no header holds, so ["ab","c"] and ["a","bc"] differ.
        hash.addData(QByteArrayView("\x1f", 1));
    }
    // Keeps 24 hex digits, 96 bits of the hash. A renamed, added or moved column gives another
    // name, so choices kept under the old one no longer apply.
    return QString::fromLatin1(hash.result().toHex().left(24));
}

QStringList RememberedChoices::recentFiles() const {
    if (!store_) return {};
    QStringList files = store_->value(kRecentKey).toStringList();
    return files.mid(0, kRecentFileLimit);
}

void RememberedChoices::noteOpened(const QString& path) {
    if (!store_ || path.isEmpty()) return;
    // Opening C with A, B, C stored gives C, A, B. A new path on a full list makes eleven, and the
    // cut drops the oldest.
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    store_->setValue(kRecentKey, files.mid(0, kRecentFileLimit));
}

void RememberedChoices::forgetFile(const QString& path) {
    if (!store_) return;
    QStringList files = recentFiles();
    if (files.removeAll(path) > 0) store_->setValue(kRecentKey, files);
}

std::map<std::string, std::string> RememberedChoices::columnChoices(const QString& layout) const {
    std::map<std::string, std::string> choices;
    if (!store_) return choices;
    // A layout never stored reads as an empty map.
    const QVariantMap stored = store_->value(layoutEntry(layout)).toMap();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        choices[it.key().toStdString()] = it.value().toString().toStdString();
    return choices;
}

void RememberedChoices::rememberColumn(const QString& layout, const std::string& optionId, const std::string& key) {
    if (!store_) return;
    // The whole map is read back first so the layout's other options keep their choices; the same
    // option's earlier choice is replaced.
    QVariantMap stored = store_->value(layoutEntry(layout)).toMap();
    stored.insert(QString::fromStdString(optionId), QString::fromStdString(key));
    store_->setValue(layoutEntry(layout), stored);
}

void RememberedChoices::forgetColumns(const QString& layout) {
    if (store_) store_->remove(layoutEntry(layout));
}

QString RememberedChoices::theme() const {
    const QString theme = store_ ? store_->value(kThemeKey).toString() : QString();
    // Any other stored text, or none, reads as "system"; setTheme() stores what it is given
    // unchecked.
    return theme == QLatin1String("light") || theme == QLatin1String("dark") ? theme : QStringLiteral("system");
}

void RememberedChoices::setTheme(const QString& theme) {
    if (store_) store_->setValue(kThemeKey, theme);
}

}  // namespace tallyrise
