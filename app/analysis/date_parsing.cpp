#include "analysis/date_parsing.hpp"

#include <algorithm>

#include "analysis/text_scan.hpp"
#include "base/text_rules.hpp"

namespace tallyrise {
namespace {

using scan::digitRun;
using scan::digitsValue;

// A left-to-right match of one anchored pattern. Every step either consumes
// its piece or fails the whole match; once failed, later steps fail too.
// Each digit group of the patterns is followed by a non-digit or by the end
// of a whole-text match, so the greedy run is the only one that can match and
// no backtracking is needed.
class Matcher {
public:
    explicit Matcher(std::string_view text) : text_(text) {}

    explicit operator bool() const { return ok_; }

    // \d{min,max} that must be followed by a non-digit or the end.
    int number(std::size_t min, std::size_t max) {
        if (!ok_) return 0;
        const std::size_t run = digitRun(text_, at_);
        if (run < min || run > max) return fail();
        return take(run);
    }

    // \d{min,max} at the end of a prefix match: a longer run is cut at max.
    int leadingDigits(std::size_t min, std::size_t max) {
        if (!ok_) return 0;
        const std::size_t run = digitRun(text_, at_);
        if (run < min) return fail();
        return take(run < max ? run : max);
    }

    // One character of the ASCII set. The sets are a few characters: a
    // loop the compiler unrolls beats a library search per date.
    void oneOf(std::string_view set) {
        if (ok_ && at_ < text_.size() && std::find(set.begin(), set.end(), text_[at_]) != set.end())
            ++at_;
        else
            ok_ = false;
    }

    // $: the end of the text.
    void end() { ok_ = ok_ && at_ == text_.size(); }

    // (?:[T\s].*)?$ with withT, (?:\s.*)?$ without: the end, or a space (or
    // "T") followed by anything but a line terminator.
    void endOrTail(bool withT) {
        if (!ok_ || at_ == text_.size()) return;
        std::size_t lead = scan::whiteSpaceAt(text_, at_);
        if (lead == 0 && withT && text_[at_] == 'T') lead = 1;
        ok_ = lead > 0 && !scan::hasLineTerminator(text_.substr(at_ + lead));
    }

    // (?:\s+\d{1,2}:\d{2}(?::\d{2})?(?:\s*[AaPp][Mm])?)?$ : the end, or a
    // time of day after the date, as spreadsheets and exports write it.
    void endOrTime() {
        if (!ok_ || at_ == text_.size()) return;
        const std::size_t before = at_;
        while (at_ < text_.size())
            if (const std::size_t space = scan::whiteSpaceAt(text_, at_))
                at_ += space;
            else
                break;
        if (at_ == before) return end();
        number(1, 2);
        oneOf(":");
        number(2, 2);
        if (ok_ && at_ < text_.size() && text_[at_] == ':') {
            ++at_;
            number(2, 2);
        }
        std::size_t marker = at_;
        while (marker < text_.size() && text_[marker] == ' ') ++marker;
        if (ok_ && marker + 2 == text_.size() && (scan::toLowerAscii(text_[marker]) == 'a' ||
                                                  scan::toLowerAscii(text_[marker]) == 'p') &&
            scan::toLowerAscii(text_[marker + 1]) == 'm')
            at_ = marker + 2;
        end();
    }

private:
    int fail() {
        ok_ = false;
        return 0;
    }
    int take(std::size_t run) {
        const int value = digitsValue(text_.substr(at_, run));
        at_ += run;
        return value;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Month number of the first three letters of a month name, any case; 0 when none.
int monthFromName(std::string_view word) {
    static constexpr std::string_view kKeys[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    if (word.size() < 3) return 0;
    const char lower[3] = {scan::toLowerAscii(word[0]), scan::toLowerAscii(word[1]),
                           scan::toLowerAscii(word[2])};
    for (int i = 0; i < 12; ++i)
        if (std::string_view(lower, 3) == kKeys[i]) return i + 1;
    return 0;
}

// Three ASCII letters in a row, any case.
bool hasThreeLetters(std::string_view text) {
    std::size_t run = 0;
    for (char c : text) {
        run = scan::isLetter(c) ? run + 1 : 0;
        if (run == 3) return true;
    }
    return false;
}

// ^\d{4}[-/.]\d{2}[-/.]\d{2}, a prefix, as year, month and day (unchecked);
// nothing for any other shape.
std::optional<CalendarDate> isoDigitsDate(std::string_view text) {
    if (!startsWithDigitDate(text)) return std::nullopt;
    const auto digit = [&](std::size_t at) { return static_cast<int>(text[at] - '0'); };
    return CalendarDate{digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3), digit(5) * 10 + digit(6),
                        digit(8) * 10 + digit(9)};
}

// ^(\d{1,2})[-\s]([A-Za-z]{3,9})\.?[-\s,]+(\d{2,4})$ : day, month name, year.
// Returns nothing when the shape does not match; a matched shape with an
// unknown month name gives an invalid date (month 0) that makeDate refuses.
std::optional<CalendarDate> matchDayMonthNameYear(std::string_view text) {
    std::size_t at = digitRun(text, 0);
    if (at < 1 || at > 2) return std::nullopt;
    const int day = digitsValue(text.substr(0, at));
    if (std::size_t space = scan::whiteSpaceAt(text, at); space > 0)
        at += space;
    else if (at < text.size() && text[at] == '-')
        ++at;
    else
        return std::nullopt;
    const std::size_t letters = scan::letterRun(text, at);
    if (letters < 3 || letters > 9) return std::nullopt;
    const int month = monthFromName(text.substr(at, letters));
    at += letters;
    if (at < text.size() && text[at] == '.') ++at;
    const std::size_t separatorsStart = at;
    while (at < text.size()) {
        if (text[at] == '-' || text[at] == ',')
            ++at;
        else if (std::size_t space = scan::whiteSpaceAt(text, at); space > 0)
            at += space;
        else
            break;
    }
    if (at == separatorsStart) return std::nullopt;
    const std::size_t yearDigits = digitRun(text, at);
    if (yearDigits < 2 || yearDigits > 4 || at + yearDigits != text.size()) return std::nullopt;
    int year = digitsValue(text.substr(at, yearDigits));
    // A two-digit year pivots at 50: 50-99 are 19xx, 00-49 are 20xx.
    if (yearDigits <= 2) year += year >= 50 ? 1900 : 2000;
    return CalendarDate{year, month, day};
}

// Splits at white space and commas and reads month, day and year from the
// words in any order: the first month-name word sets the month, the first
// four-digit number the year, the first other number from 1 to 31 (with an
// optional st/nd/rd/th) the day.
std::optional<CalendarDate> scanWords(std::string_view text) {
    int month = 0, day = 0, year = 0;  // month and day are never 0 once set
    bool hasYear = false;              // a four-digit 0000 still sets the year
    std::size_t at = 0;
    while (at < text.size()) {
        // Skip separators, then take the word up to the next one.
        if (text[at] == ',') {
            ++at;
            continue;
        }
        if (std::size_t space = scan::whiteSpaceAt(text, at); space > 0) {
            at += space;
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && text[at] != ',' && scan::whiteSpaceAt(text, at) == 0) ++at;
        const std::string_view word = text.substr(start, at - start);

        if (month == 0) {
            if (const int named = monthFromName(word); named != 0) {
                month = named;
                continue;
            }
        }
        // ^(\d{1,4})(?:st|nd|rd|th)?$ on the lower-cased word.
        const std::size_t digits = digitRun(word, 0);
        if (digits < 1 || digits > 4) continue;
        const std::string_view suffix = word.substr(digits);
        if (!suffix.empty()) {
            if (suffix.size() != 2) continue;
            const char lower[2] = {scan::toLowerAscii(suffix[0]), scan::toLowerAscii(suffix[1])};
            const std::string_view s(lower, 2);
            if (s != "st" && s != "nd" && s != "rd" && s != "th") continue;
        }
        const int n = digitsValue(word.substr(0, digits));
        if (digits == 4 && !hasYear) {
            year = n;
            hasYear = true;
        }
        else if (n >= 1 && n <= 31 && day == 0)
            day = n;
    }
    if (month == 0 || day == 0 || !hasYear) return std::nullopt;
    return makeDate(year, month, day);
}

}  // namespace

DateEvidence dateOrderEvidence(std::string_view cell) {
    const std::string_view text = trimText(cell);
    // Most cells are told apart by their first bytes: only one or two
    // digits and a separator can start the pattern.
    const std::size_t separator = text.size() > 1 && scan::isDigit(text[1]) ? 2 : 1;
    if (text.size() <= separator || !scan::isDigit(text[0]) ||
        (text[separator] != '/' && text[separator] != '.' && text[separator] != '-'))
        return DateEvidence::none;
    // ^(\d{1,2})[/.\-](\d{1,2})[/.\-](\d{2,4}), a prefix: a time may follow.
    Matcher m(text);
    const int a = m.number(1, 2);
    m.oneOf("/.-");
    const int b = m.number(1, 2);
    m.oneOf("/.-");
    m.leadingDigits(2, 4);
    if (!m) return DateEvidence::none;
    if (a > 12 && b <= 12) return DateEvidence::dayFirst;
    if (b > 12 && a <= 12) return DateEvidence::monthFirst;
    return a <= 12 && b <= 12 && a != b ? DateEvidence::either : DateEvidence::none;
}

DateEvidence DateOrderVote::see(std::string_view cell) {
    const DateEvidence evidence = dateOrderEvidence(cell);
    if (evidence == DateEvidence::dayFirst) dayFirst_ = true;
    if (evidence == DateEvidence::monthFirst) monthFirst_ = true;
    return evidence;
}

DateOrder DateOrderVote::result() const {
    if (dayFirst_ && monthFirst_) return DateOrder::automatic;
    if (dayFirst_) return DateOrder::dmy;
    if (monthFirst_) return DateOrder::mdy;
    return DateOrder::automatic;
}

DateOrder detectDateOrder(std::span<const std::string_view> cells) {
    DateOrderVote vote;
    // Conflicting votes settle the column; the rest cannot change it.
    for (std::size_t i = 0; i < cells.size() && !vote.settled(); ++i) vote.see(cells[i]);
    return vote.result();
}

std::optional<CalendarDate> parseDate(std::string_view text, DateOrder order) {
    text = trimText(text);
    if (text.empty()) return std::nullopt;
    // Most dates in exports are written with two-digit months and days
    // ("2024-03-07", maybe with a time): read without the matcher, to the
    // same date the general pattern below gives them.
    if (const auto date = isoDigitsDate(text)) return makeDate(date->year, date->month, date->day);

    {  // ^(\d{4})[-/.](\d{1,2})[-/.](\d{1,2}), a prefix: a time and zone may follow.
        Matcher m(text);
        const int year = m.number(4, 4);
        m.oneOf("-/.");
        const int month = m.number(1, 2);
        m.oneOf("-/.");
        const int day = m.leadingDigits(1, 2);
        if (m) return makeDate(year, month, day);
    }
    {  // ^(\d{1,2})[/.\-](\d{1,2})[/.\-](\d{2,4}), then the end or a time of day
        Matcher m(text);
        const int a = m.number(1, 2);
        m.oneOf("/.-");
        const int b = m.number(1, 2);
        m.oneOf("/.-");
        int year = m.number(2, 4);
        m.endOrTime();
        if (m) {
            // The value's own evidence beats the column's order.
            bool dayFirst = order != DateOrder::mdy;
            if (a >= 13)
                dayFirst = true;
            else if (b > 12)
                dayFirst = false;
            // Two-digit years pivot at 70: 70-99 are 19xx, 00-69 are 20xx.
            if (year < 100) year += year >= 70 ? 1900 : 2000;
            return dayFirst ? makeDate(year, b, a) : makeDate(year, a, b);
        }
    }
    if (!hasThreeLetters(text)) return std::nullopt;
    // A matched shape decides, even with an unknown month name.
    if (const auto named = matchDayMonthNameYear(text)) return makeDate(named->year, named->month, named->day);
    return FreeFormDateReader(DateOrder::automatic).read(text);
}

std::optional<CalendarDate> FreeFormDateReader::read(std::string_view text) const {
    text = trimText(text);
    if (text.empty()) return std::nullopt;

    {  // ^(\d{4})-(\d{1,2})-(\d{1,2})(?:[T\s].*)?$
        Matcher m(text);
        const int year = m.number(4, 4);
        m.oneOf("-");
        const int month = m.number(1, 2);
        m.oneOf("-");
        const int day = m.number(1, 2);
        m.endOrTail(true);
        if (m) return makeDate(year, month, day);
    }
    {  // ^(\d{1,2})[\/\-.](\d{1,2})[\/\-.](\d{2,4})(?:\s.*)?$
        Matcher m(text);
        const int a = m.number(1, 2);
        m.oneOf("/-.");
        const int b = m.number(1, 2);
        m.oneOf("/-.");
        int year = m.number(2, 4);
        m.endOrTail(false);
        if (m) {
            bool dayFirst = setting_ != DateOrder::mdy;
            if (b > 12 && a <= 12)
                dayFirst = false;
            else if (a > 12 && b <= 12)
                dayFirst = true;
            if (year < 100) year += 2000;
            return dayFirst ? makeDate(year, b, a) : makeDate(year, a, b);
        }
    }
    {  // ^(\d{4})[\/.](\d{1,2})[\/.](\d{1,2})(?:[T\s].*)?$
        Matcher m(text);
        const int year = m.number(4, 4);
        m.oneOf("/.");
        const int month = m.number(1, 2);
        m.oneOf("/.");
        const int day = m.number(1, 2);
        m.endOrTail(true);
        if (m) return makeDate(year, month, day);
    }
    // Lower-casing leaves the month names and ordinal suffixes as the ASCII
    // comparisons above see them; no other character lower-cases into them.
    return scanWords(text);
}

}  // namespace tallyrise
