#include "intake/xlsx_cells.hpp"

#include <charconv>
#include <cmath>

#include "base/text_rules.hpp"

namespace tallyrise {
namespace {

constexpr std::int64_t kMillisPerDay = 86'400'000;

// Civil date of a day count from 1970-01-01 (proleptic Gregorian).
void civilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day) {
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146'097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

// Whether text is a decimal number: [+-] digits [. digits] [e [+-] digits],
// with digits on at least one side of the point.
bool isDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

}  // namespace

bool isBuiltinDateFormat(std::int64_t id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

bool isDateFormatCode(std::string_view code) {
    // Quoted literal text first, so a quote inside brackets or after a
    // backslash inside quotes is read as the format reads it.
    std::string unquoted;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::size_t close = code[i] == '"' ? code.find('"', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            unquoted += code[i];
        } else {
            i = close;
        }
    }
    std::string unescaped;
    for (std::size_t i = 0; i < unquoted.size(); ++i) {
        if (unquoted[i] == '\\' && i + 1 < unquoted.size()) {
            ++i;
            // A multi-byte character goes with its escape as a whole.
            while (i + 1 < unquoted.size() && (static_cast<unsigned char>(unquoted[i + 1]) & 0xC0) == 0x80) ++i;
        } else {
            unescaped += unquoted[i];
        }
    }
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const std::size_t close = unescaped[i] == '[' ? unescaped.find(']', i + 1) : std::string::npos;
        if (close != std::string::npos) {
            i = close;
            continue;
        }
        switch (unescaped[i]) {
            case 'y': case 'Y': case 'm': case 'M': case 'd': case 'D':
            case 'h': case 'H': case 's': case 'S':
                return true;
            default:
                break;
        }
    }
    return false;
}

namespace {

// The day of a serial written as a whole number of at most 7 digits (as
// workbooks store plain dates), the same day the general reading gives it;
// nothing for any other text or a serial beyond the range.
std::optional<std::int64_t> wholeDaySerial(std::string_view number) {
    if (number.empty() || number.size() > 7) return std::nullopt;
    std::int64_t days = 0;
    for (const char c : number) {
        const auto digit = static_cast<unsigned>(c - '0');
        if (digit > 9) return std::nullopt;
        days = days * 10 + digit;
    }
    if (days > 2'958'466) return std::nullopt;
    return days;
}

// The day a date serial falls in, or nothing when the text is not a decimal
// number or lies beyond 2,958,466 days either way.
std::optional<std::int64_t> serialDay(std::string_view number) {
    if (const auto days = wholeDaySerial(number)) return days;
    if (!isDecimalNumber(number)) return std::nullopt;
    if (number[0] == '+') number.remove_prefix(1);
    double serial = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), serial);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    if (!std::isfinite(serial) || std::fabs(serial) > 2'958'466.0) return std::nullopt;

    // Rounded to the millisecond, halves away from zero, as the serial's
    // fraction of a day is meant.
    const std::int64_t millis = std::llround(serial * static_cast<double>(kMillisPerDay));
    std::int64_t days = millis / kMillisPerDay;
    if (millis % kMillisPerDay < 0) --days;  // the day a negative instant falls in
    return days;
}

}  // namespace

bool appendIsoDate(std::string& out, std::string_view serial, bool uses1904) {
    const std::optional<std::int64_t> days = serialDay(trimText(serial));
    if (!days) return false;
    constexpr std::int64_t k1899_12_30 = -25'569;
    constexpr std::int64_t k1904_01_01 = -24'107;
    std::int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civilFromDays(*days + (uses1904 ? k1904_01_01 : k1899_12_30), year, month, day);
    char date[32];
    char* end = std::to_chars(date, date + 20, year).ptr;
    for (const char c : {'-', static_cast<char>('0' + month / 10), static_cast<char>('0' + month % 10), '-',
                         static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)})
        *end++ = c;
    out.append(date, end);
    return true;
}

}  // namespace tallyrise
