#pragma once
// The language's part of application start-up.

namespace tallyrise {

// Brings up the system's secure store for the application's localization. A
// failure is logged; the language is then neither restored nor kept.
void registerSecureStore();

// Restores the stored language or takes the system's, and returns once it is
// applied, so the first screen already shows it. The environment variable
// TALLYRISE_LANGUAGE, when set, stands in for the stored choice (screenshots
// and manual checks in a given language).
void startLocalization();

}  // namespace tallyrise
