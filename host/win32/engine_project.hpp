#pragma once
// What the host tells the UI engine: where the application library, the ICU
// data and the assets are, relative to the executable, and the arguments for
// the library's entry point.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/engine/tallyrise_engine.h"

namespace tallyrise::host {

struct EngineProject {
    // Builds the paths under dataDirectory ("data" next to the executable).
    explicit EngineProject(const std::wstring& dataDirectory);

    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring appLibraryPath;
    std::string entryPoint;                      // empty: the library's default entry
    std::vector<std::string> entryPointArguments;  // UTF-8
    std::array<std::int32_t, 5> engineOptions{};   // zero: the engine's defaults
};

// The flat description the engine interface takes. It points into project and
// into argumentStorage, so both must stay unchanged until the engine has been
// created.
TallyriseEngineProject engineDescription(const EngineProject& project,
                                         std::vector<const char*>& argumentStorage);

}  // namespace tallyrise::host
