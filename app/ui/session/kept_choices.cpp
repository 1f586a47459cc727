#include "ui/session/kept_choices.hpp"

#include <QFileInfo>

namespace tallyrise {

void KeptChoices::setStore(ChoiceStore* store) {
    remembered_ = RememberedChoices(store);
    Q_EMIT recentFilesChanged();
    Q_EMIT themeChoiceChanged();
    Q_EMIT storeChanged();
}

void KeptChoices::noteOpened(const QString& path) {
    remembered_.noteOpened(path);
    if (!path.isEmpty()) Q_EMIT recentFilesChanged();
}

void KeptChoices::setThemeChoice(const QString& choice) {
    if (choice == themeChoice()) return;
    remembered_.setTheme(choice);
    Q_EMIT themeChoiceChanged();
}

void KeptChoices::openRecent(const QString& path) {
    // Moved or deleted since: the user hears why nothing opens, and the list
    // stops offering it.
    if (!QFileInfo::exists(path)) {
        remembered_.forgetFile(path);
        Q_EMIT recentFilesChanged();
        Q_EMIT recentFileMissing(QFileInfo(path).fileName());
        return;
    }
    Q_EMIT recentFileRequested(QUrl::fromLocalFile(path));
}

}  // namespace tallyrise
