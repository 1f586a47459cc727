#pragma once
// Registers the Public Sans files compiled into the resources and makes the
// family the application's default font. When the files were not present at
// build time the system's sans-serif face stays, so nothing fails.

namespace tallyrise {

void installApplicationFont();

}  // namespace tallyrise
