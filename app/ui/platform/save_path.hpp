#pragma once
// What a path typed into the in-window save dialog means, decided the way a
// file manager's save dialog decides it.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tallyrise {

// The absolute path that `typed` names: a full path as it is, "~" for the
// home folder, anything else inside `folder`. A name without an extension
// gets `defaultSuffix` (given without its dot), unless it names an existing
// folder. Empty when nothing usable was typed.
QString resolveSavePath(const QString& folder, const QString& typed, const QString& defaultSuffix);

// The file-system questions of the in-window save dialog, as the QML
// singleton SavePaths.
class SavePaths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString resolve(const QUrl& folder, const QString& typed, const QString& defaultSuffix) const;
    Q_INVOKABLE bool isFolder(const QString& path) const;
    Q_INVOKABLE bool exists(const QString& path) const;
    // The folder above `folder`, or `folder` itself at the top.
    Q_INVOKABLE QUrl parentFolder(const QUrl& folder) const;
    Q_INVOKABLE QString fileName(const QString& path) const;
    Q_INVOKABLE QUrl folderUrl(const QString& path) const { return QUrl::fromLocalFile(path); }
    Q_INVOKABLE QString localPath(const QUrl& url) const { return url.toLocalFile(); }
};

}  // namespace tallyrise
