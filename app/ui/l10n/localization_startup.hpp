#pragma once
// The language's part of application start-up.

namespace tallyrise {

// Brings up the store of the application's localization: the system's secure
// store backed by the settings file, or the settings file alone where the
// system store cannot be reached (on Linux, without a session bus). A failure
// to bring up the system store is logged.
void registerSecureStore();

// Restores the stored language or takes the system's, and returns once it is
// applied, so the first screen already shows it. The environment variable
// TALLYRISE_LANGUAGE, when set, stands in for the stored choice (screenshots
// and manual checks in a given language).
void startLocalization();

}  // namespace tallyrise
