/*
 * Turns typed text into an absolute, cleaned path by string rules plus one look at the disk, for
 * existing folders. The other methods are thin file-system queries for QML.
 */
#include "ui/platform/save_path.hpp"

#include <QDir>
#include <QFileInfo>

namespace tallyrise {

QString resolveSavePath(const QString& folder, const QString& typed, const QString& defaultSuffix) {
    QString text = typed.trimmed();
    if (text.isEmpty()) return {};
    if (text == u"~" || text.startsWith(u"~/")) text = QDir::homePath() + text.mid(1);
    // An absolute text ignores the folder. cleanPath drops a trailing slash, so the next check
    // looks for it in the text, not the path.
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(text));
    const QFileInfo info(path);
    if (info.isDir() || text.endsWith(u'/') || text.endsWith(QDir::separator())) return path;
    // With "csv" as default, "report" becomes "report.csv", while "report.v2" already has a suffix
    // and stays.
    if (info.suffix().isEmpty() && !defaultSuffix.isEmpty()) return path + u'.' + defaultSuffix;
    return path;
}

QString SavePaths::resolve(const QUrl& folder, const QString& typed, const QString& defaultSuffix) const {
    return resolveSavePath(folder.toLocalFile(), typed, defaultSuffix);
}

bool SavePaths::isFolder(const QString& path) const { return QFileInfo(path).isDir(); }

bool SavePaths::exists(const QString& path) const { return QFileInfo::exists(path); }

QUrl SavePaths::parentFolder(const QUrl& folder) const {
    QDir dir(folder.toLocalFile());
    return dir.cdUp() ? QUrl::fromLocalFile(dir.absolutePath()) : folder;
}

QString SavePaths::fileName(const QString& path) const { return QFileInfo(path).fileName(); }

}  // namespace tallyrise
