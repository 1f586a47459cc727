/*
 * Derives the asset, ICU and library paths from one data directory, then flattens the owning
 * strings into the pointer-based struct the engine is created from.
 */
#include "engine_project.hpp"

namespace tallyrise::host {

// The name of the directory under "data" that holds the application's assets.
constexpr wchar_t kAssetDirectoryName[] = L"assets";

EngineProject::EngineProject(const std::wstring& dataDirectory)
    : assetsPath(dataDirectory + L"\\" + kAssetDirectoryName),
      icuDataPath(dataDirectory + L"\\icudtl.dat"),
      appLibraryPath(dataDirectory + L"\\app.so") {}

TallyriseEngineProject engineDescription(const EngineProject& project,
                                         std::vector<const char*>& argumentStorage) {
    // A reused vector must not pass on old pointers. It is filled completely before data() is
    // taken below, because growing it could move the array.
    argumentStorage.clear();
    for (const std::string& argument : project.entryPointArguments) argumentStorage.push_back(argument.c_str());

    // Value-initialised, so fields not assigned below are zero rather than indeterminate.
    TallyriseEngineProject description{};
    description.assetsPath = project.assetsPath.c_str();
    description.icuDataPath = project.icuDataPath.c_str();
    description.appLibraryPath = project.appLibraryPath.c_str();
    description.entryPoint = project.entryPoint.c_str();
    description.argumentCount = static_cast<int>(argumentStorage.size());
    description.arguments = argumentStorage.data();
    for (std::size_t i = 0; i < project.engineOptions.size(); ++i)
        description.engineOptions[i] = project.engineOptions[i];
    return description;
}

}  // namespace tallyrise::host
