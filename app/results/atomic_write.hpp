#pragma once
// Writing an output file so that it is either wholly there or not changed.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tallyrise {

// Writes `bytes` to a temporary file beside `path`, then puts it in place of
// `path` in one step. On failure the temporary file is removed, whatever was
// at `path` before is left as it was, and the reason is returned for the user.
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace tallyrise
