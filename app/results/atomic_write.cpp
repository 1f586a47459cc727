#include "results/atomic_write.hpp"

#include <QSaveFile>

namespace tallyrise {

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so every short write reaches this loop. A buffered QSaveFile
    // takes a write the system cut short (full disk, size limit) for success
    // and commits the truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += step;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace tallyrise
