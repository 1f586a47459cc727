#pragma once
// The choices kept between runs, for the screens: the files opened last, the
// theme, and the column choices made by hand for an export layout (through
// remembered()). Without a store nothing is kept.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "ui/session/remembered_choices.hpp"

namespace tallyrise {

class KeptChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the session")

    // The files opened last, newest first (paths).
    Q_PROPERTY(QStringList recentFiles READ recentFiles NOTIFY recentFilesChanged)
    // "system", "light" or "dark".
    Q_PROPERTY(QString themeChoice READ themeChoice WRITE setThemeChoice NOTIFY themeChoiceChanged)

public:
    explicit KeptChoices(QObject* parent = nullptr) : QObject(parent) {}

    // The store outlives this object.
    void setStore(ChoiceStore* store);
    RememberedChoices& remembered() { return remembered_; }
    const RememberedChoices& remembered() const { return remembered_; }

    QStringList recentFiles() const { return remembered_.recentFiles(); }
    // A file read from `path` joins the recent files; an empty path changes nothing.
    void noteOpened(const QString& path);
    QString themeChoice() const { return remembered_.theme(); }
    void setThemeChoice(const QString& choice);
    // Asks the window to read a recent file (recentFileRequested), or, when
    // it is gone, drops it from the list (recentFileMissing).
    Q_INVOKABLE void openRecent(const QString& path);

Q_SIGNALS:
    void recentFilesChanged();
    void themeChoiceChanged();
    // A store was set: what was kept for a layout may differ.
    void storeChanged();
    void recentFileRequested(const QUrl& file);
    // A recent file chosen is no longer there; it has left the list.
    void recentFileMissing(const QString& fileName);

private:
    RememberedChoices remembered_;
};

}  // namespace tallyrise
