#pragma once
// The core's UTF-8 text as Qt's, at the edge where the interface takes it.

#include <QString>

#include <string_view>

namespace tallyrise {

inline QString toQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace tallyrise
