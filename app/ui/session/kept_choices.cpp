#include "ui/session/kept_choices.hpp"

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

void KeptChoices::openRecent(const QString& path) { Q_EMIT recentFileRequested(QUrl::fromLocalFile(path)); }

}  // namespace tallyrise
