/*
 * Takes a file from the user's choice to the session in steps: pick() opens the dialog, its
 * accepted() signal leads to readFile(), and readFile() checks the size, reads the bytes on a
 * worker and passes them to the session's analysis. Dropped and start-up files enter at readFile()
 * and so get the same check. The session and the dialog are held by QPointer, so either may be
 * destroyed first and is then seen as null.
 */
#include "ui/session/table_file_picker.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>
#include <stdexcept>
#include <string>

#include "ui/platform/background_run.hpp"
#include "base/huge_pages.hpp"
#include "intake/load_table.hpp"

namespace tallyrise {
namespace {

using SharedBytes = std::shared_ptr<std::string>;

// Reads the whole file into one buffer; runs on a worker. The bytes come
// straight into the buffer the table keeps, one byte more than the size so
// that the read meets the end; it grows only for a file that grew meanwhile.
SharedBytes readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not open " + path.toStdString() + ": " + file.errorString().toStdString());
    auto bytes = std::make_shared<std::string>();
    const qint64 size = file.size();
    // For a file of 1,000 bytes at least 1,001 are reserved: the first read can take all 1,000 and
    // the next, with room left, returns 0 and ends the loop. A size of 0 or less, as for a stream
    // that cannot tell its length, starts with 65,536 bytes.
    reserveLarge(*bytes, size > 0 ? static_cast<std::size_t>(size) + 1 : std::size_t{1} << 16);
    bytes->resize(bytes->capacity());
    std::size_t filled = 0;
    for (;;) {
        // Growing comes before the read, because a read into a full buffer would ask for 0 bytes,
        // and its result of 0 would look like the end of the file.
        if (filled == bytes->size()) bytes->resize(2 * filled);
        const qint64 got = file.read(bytes->data() + filled, static_cast<qint64>(bytes->size() - filled));
        if (got < 0)
            throw std::runtime_error("Could not read " + path.toStdString() + ": " + file.errorString().toStdString());
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    // Cuts off the unused tail, which resize() had filled with zero bytes.
    bytes->resize(filled);
    return bytes;
}

}  // namespace

TableFilePicker::TableFilePicker(QObject* parent)
    : QObject(parent), maxBytes_(static_cast<qint64>(kUserFileMaxBytes)) {}

void TableFilePicker::setSession(Session* session) {
    if (session_ == session) return;
    session_ = session;
    Q_EMIT sessionChanged();
}

void TableFilePicker::setDialog(QObject* dialog) {
    if (dialog_ == dialog) return;
    // Without this, accepting the earlier dialog would still call onDialogAccepted(), which reads
    // the selected file from the new one.
    if (dialog_) disconnect(dialog_, nullptr, this, nullptr);
    dialog_ = dialog;
    // The signal is looked up by name because the dialog is a plain QObject, often made in QML,
    // with no C++ type to connect to.
    if (dialog_ && dialog_->metaObject()->indexOfSignal("accepted()") >= 0)
        connect(dialog_, SIGNAL(accepted()), this, SLOT(onDialogAccepted()));
    Q_EMIT dialogChanged();
}

void TableFilePicker::setMaxBytes(qint64 maxBytes) {
    if (maxBytes_ == maxBytes) return;
    maxBytes_ = maxBytes;
    Q_EMIT maxBytesChanged();
}

QUrl TableFilePicker::startFolder(const QStringList& recentFiles) {
    for (const QString& file : recentFiles) {
        const QFileInfo info(file);
        if (info.absoluteDir().exists()) return QUrl::fromLocalFile(info.absolutePath());
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return QUrl::fromLocalFile(documents);
    return QUrl::fromLocalFile(QDir::homePath());
}

QString TableFilePicker::tooLargeMessage(qint64 maxBytes) {
    // Whole megabytes, rounded down: a limit of 1,572,864 bytes is shown as 1 MB.
    return QStringLiteral("The file is larger than %1 MB.").arg(maxBytes / 1048576);
}

void TableFilePicker::pick() {
    if (!dialog_) {
        qCritical("The file pick has no dialog");
        return;
    }
    if (session_) dialog_->setProperty("currentFolder", startFolder(session_->kept()->recentFiles()));
    QMetaObject::invokeMethod(dialog_, "open");
}

void TableFilePicker::onDialogAccepted() {
    readFile(dialog_->property("selectedFile").toUrl());
}

void TableFilePicker::readFile(const QUrl& url) {
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    const QFileInfo info(path);
    // An unknown size (the query failed) skips the check; loadTableFile
    // checks the byte count again after reading.
    if (info.exists() && info.size() > maxBytes_) {
        Q_EMIT refused(tooLargeMessage(maxBytes_));
        return;
    }
    const QString name = info.fileName();
    std::function<SharedBytes()> job = [path] { return readWholeFile(path); };
    runInBackground<SharedBytes>(std::move(job), this, [this, name, path](JobOutcome<SharedBytes> outcome) {
        try {
            const SharedBytes& bytes = outcome.value();
            // The session is checked here and not when the read starts, since it may be destroyed
            // or replaced in between. The string is moved out of the shared buffer, so a large
            // file is not copied.
            if (session_) session_->analysis()->loadFile(std::move(*bytes), name.toStdString(), {}, path);
        } catch (const std::exception& error) {
            qCritical("Unhandled error while picking a file: %s", error.what());
        }
    });
}

}  // namespace tallyrise
