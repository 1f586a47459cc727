#pragma once
// Keeps preferences when the system store cannot: where no keyring answers
// (a plain X server, a locked Secret Service), a write fails and the choice
// would be lost at the next start. This store tries the system store and,
// when a write fails, keeps the value in the application's own settings file
// instead; a later successful write removes that copy again. Reads look in
// the settings file first, because a value there is newer than anything the
// system store holds.

#include <QString>

#include <memory>

#include "ui/l10n/secure_store.hpp"

namespace tallyrise {

// `primary` may be null (no system store could be brought up): then the
// settings file at `settingsPath` (INI format) holds everything.
std::unique_ptr<SecureStore> withSettingsFileFallback(std::unique_ptr<SecureStore> primary,
                                                      QString settingsPath);

// The application's own settings file in the per-user configuration folder.
QString defaultSettingsFilePath();

}  // namespace tallyrise
