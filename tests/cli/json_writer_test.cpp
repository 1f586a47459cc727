// The writer's strings are byte for byte the JSON library's, whatever the
// text holds and wherever in it: the plain ones it writes itself are
// found eight bytes at a time.
#include "json_writer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tallyrise::cli {
namespace {

TEST(JsonWriter, StringsAreWrittenAsTheLibraryWritesThem) {
    const std::string specials[] = {"\"", "\\", "\n", std::string(1, '\0'), "\x1f", " ", "~", "\x7f",
                                    "\xC3\xA9", "\xE2\x82\xAC", "\xC3", "\xFF", "\xED\xA0\x80"};
    for (const std::string& special : specials)
        for (std::size_t at = 0; at <= 17; ++at) {
            const std::string text = std::string(at, 'a') + special + std::string(20 - at, 'b');
            JsonWriter writer;
            writer.string(text);
            EXPECT_EQ(writer.take(), nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
                << "at " << at << ": " << text;
        }
}

}  // namespace
}  // namespace tallyrise::cli
