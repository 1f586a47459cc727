#include "cli_io.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "intake/loaded_table.hpp"

namespace tallyrise::cli {

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileReadError("Could not open " + path + ": " + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw FileReadError("Could not read " + path + ".");
    return std::move(content).str();
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace tallyrise::cli
