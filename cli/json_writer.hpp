#pragma once
// JSON written straight into one string, in the layout of the JSON library's
// dump with an indent of two, for every JSON output of the tool.

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/huge_pages.hpp"
#include "base/utf8.hpp"

namespace tallyrise::cli {

// Writes the report straight into one string, in the layout of the JSON
// library's dump with an indent of two: a report's tables hold hundreds of
// thousands of cells, and building the library's tree of them first cost
// more than the rest of the rendering. The library still writes any text
// that needs escaping or repair, so every byte stays as it was.
class JsonWriter {
public:
    // Room for about `bytes` of text at once: a large report's text then
    // never moves to a larger buffer as it grows.
    void reserve(std::size_t bytes) { reserveLarge(out_, bytes); }
    std::string take() { return std::move(out_); }

    void string(std::string_view text) {
        if (isPlain(text)) {
            out_.push_back('"');
            out_.append(text);
            out_.push_back('"');
            return;
        }
        out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void number(std::size_t value) {
        char digits[24];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        (void)error;
        out_.append(digits, end);
    }

    // A number with a fixed count of decimals: amounts as cents, shares.
    void number(double value, int decimals) {
        char digits[64];
        const auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
        if (error != std::errc()) return null();
        out_.append(digits, end);
    }

    void null() { out_ += "null"; }
    void boolean(bool value) { out_ += value ? "true" : "false"; }

    // An object or array: `open`, then each member or element after item(),
    // then close(). An empty one is written "{}" or "[]".
    void open(char bracket) {
        out_.push_back(bracket);
        first_.push_back(true);
    }

    void item() {
        if (!first_.back()) out_.push_back(',');
        out_.push_back('\n');
        first_.back() = false;
        out_.append(2 * first_.size(), ' ');
    }

    void key(std::string_view name) {
        item();
        string(name);
        out_.append(": ", 2);
    }

    void close(char bracket) {
        const bool empty = first_.back();
        first_.pop_back();
        if (!empty) {
            out_.push_back('\n');
            out_.append(2 * first_.size(), ' ');
        }
        out_.push_back(bracket);
    }

    // One member of the open object: its name, then its value.
    void member(std::string_view name, std::string_view text) {
        key(name);
        string(text);
    }
    void member(std::string_view name, std::size_t value) {
        key(name);
        number(value);
    }

    void strings(const std::vector<std::string>& texts) {
        open('[');
        for (const std::string& text : texts) {
            item();
            string(text);
        }
        close(']');
    }

private:
    // Well-formed UTF-8 without a control character, quote or backslash:
    // written as it is.
    static bool isPlain(std::string_view text) {
        // Eight bytes at a time while they are plain ASCII, as most texts are.
        constexpr std::uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
        const auto hasZeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
        std::size_t plain = 0;
        for (; text.size() - plain >= 8; plain += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + plain, 8);
            const std::uint64_t marks = (word & kHigh) | ((word - 0x20 * kOnes) & ~word & kHigh) |
                                        hasZeroByte(word ^ ('"' * kOnes)) | hasZeroByte(word ^ ('\\' * kOnes));
            if (marks != 0) break;
        }
        bool ascii = true;
        for (const char c : text.substr(plain)) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || c == '"' || c == '\\') return false;
            ascii = ascii && byte < 0x80;
        }
        return ascii || isWellFormedUtf8(text);
    }

    std::string out_;
    std::vector<bool> first_;  // per open bracket: nothing written inside yet
};

}  // namespace tallyrise::cli
