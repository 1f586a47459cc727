#pragma once
// The printable report's language from the interface's: its code, reading
// direction, active catalog and number style, so that a report saved from
// the app reads as the screens around it do.

#include "report/report_language.hpp"
#include "ui/l10n/localization.hpp"

namespace tallyrise {

// A snapshot: a language changed later does not reach a report being built.
ReportLanguage reportLanguageOf(const Localization& localization);

}  // namespace tallyrise
