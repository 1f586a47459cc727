// Windows: the new content goes to a temporary file beside the target and
// replaces it in one rename. Links, devices and pipes do not arise from the
// save dialog there; a folder is refused.
#include "results/output_file.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tallyrise {

std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes,
                                           const OutputFileOptions&) {
    namespace fs = std::filesystem;
    // Paths reach the core as UTF-8.
    const fs::path target(std::u8string(path.begin(), path.end()));
    std::error_code error;
    if (fs::is_directory(target, error)) return "it is a folder";
    fs::path temporary = target.parent_path() / L".tallyrise-save.tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return "its folder cannot be written to";
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return "the disk refused the write";
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error.message();
    }
    return std::nullopt;
}

}  // namespace tallyrise
