#pragma once
// The file pick: shows the open dialog, refuses a file above maxBytes before
// reading it, reads the bytes on a worker and hands them to the session's
// loadFile without waiting for the load.
//
// `dialog` is any object with an open() method, an accepted() signal, a
// `selectedFile` URL property and a `currentFolder` URL property set before
// it opens: the native QtQuick.Dialogs FileDialog in the app, a fake in
// tests. Cancelling the dialog does nothing. A file above the
// limit emits refused() with the message the window shows for 4 seconds; a
// file that cannot be read goes to the log of unhandled errors.

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "ui/session/session.hpp"

namespace tallyrise {

class TableFilePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(tallyrise::Session* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QObject* dialog READ dialog WRITE setDialog NOTIFY dialogChanged)
    Q_PROPERTY(qint64 maxBytes READ maxBytes WRITE setMaxBytes NOTIFY maxBytesChanged)

public:
    explicit TableFilePicker(QObject* parent = nullptr);

    Session* session() const { return session_; }
    void setSession(Session* session);
    QObject* dialog() const { return dialog_; }
    void setDialog(QObject* dialog);
    qint64 maxBytes() const { return maxBytes_; }
    void setMaxBytes(qint64 maxBytes);

    // Opens the dialog; the rest follows when the user accepts it.
    Q_INVOKABLE void pick();
    // The same steps for a file already chosen (a dropped file, a start-up file).
    Q_INVOKABLE void readFile(const QUrl& url);

    // Where the open dialog starts: the folder of the newest recent file
    // whose folder still exists, else the user's documents folder, else the home folder;
    // never the program's working folder.
    static QUrl startFolder(const QStringList& recentFiles);

    // "The file is larger than 20 MB." for 20,971,520.
    static QString tooLargeMessage(qint64 maxBytes);

Q_SIGNALS:
    void sessionChanged();
    void dialogChanged();
    void maxBytesChanged();
    void refused(const QString& message);

private Q_SLOTS:
    void onDialogAccepted();

private:
    QPointer<Session> session_;
    QPointer<QObject> dialog_;
    qint64 maxBytes_;
};

}  // namespace tallyrise
