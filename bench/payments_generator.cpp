/*
 * Builds a made-up payments export that is the same for the same row count and seed. Customers are
 * simulated one after another, each adding its payments and refunds, until there are enough; the
 * list is then cut to size, numbered, sorted by time and turned into text rows with mixed date and
 * amount styles. One Random object feeds both the simulation and the formatting, so adding,
 * removing or moving a draw changes the data that follows it.
 */
#include "payments_generator.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tallyrise::bench {
namespace {

constexpr int kMonths = 36;
constexpr int kFirstYear = 2023, kFirstMonth = 7;  // the 36 months run from 2023-07 to 2026-06

// splitmix64: tiny, and identical everywhere, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        // Unsigned arithmetic wraps round by definition, and the mixing relies on that.
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound - 1; bound must be above zero, as it is the divisor.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    bool chance(int perThousand) { return below(1000) < perThousand; }

private:
    std::uint64_t state_;
};

// One charge or refund before formatting. Times are kept as whole numbers so that sorting does not
// depend on the date style chosen later.
struct Payment {
    int day;           // days since 2023-07-01
    int second;        // of the day
    int customer;
    long long cents;   // negative for a refund
    bool yearly;
    const char* status;
    int sequence;      // keeps the order stable within one second
};

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int daysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula regular.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // Days since 1 March: for 1 July this is (153 * 4 + 2) / 5 + 0 = 122, the lengths of March to
    // June together.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil, for days counted from 1970-01-01. It works in years that begin in
// March and shifts month and year back at the end.
void civilFromDays(int z, int& y, int& m, int& d) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next calendar year, undoing the shift made in
    // daysFromCivil.
    y = yoe + era * 400 + (m <= 2);
}

const int kEpoch = daysFromCivil(kFirstYear, kFirstMonth, 1);

int dayOfMonth(int monthIndex, int day) {
    // Month index 6 gives 2023 + 12 / 12 = 2024 and month 12 % 12 + 1 = 1, so January 2024.
    const int year = kFirstYear + (kFirstMonth - 1 + monthIndex) / 12;
    const int month = (kFirstMonth - 1 + monthIndex) % 12 + 1;
    return daysFromCivil(year, month, day) - kEpoch;
}

constexpr std::array<int, 7> kMonthlyPrices = {9, 19, 29, 49, 99, 199, 499};  // dollars

// Appends every payment of one customer (and its refunds).
void addCustomer(int customer, Random& random, std::vector<Payment>& payments) {
    const bool yearly = random.chance(100);
    // Two draws of 0 to 3 add up to 0 to 6, with the middle tier 3 the most frequent. Their sum is
    // the same whichever is drawn first.
    int tier = std::min(random.below(4) + random.below(4), 6);
    const int startMonth = random.below(kMonths);
    // Stopping at day 28 gives a date that exists in every month, so the customer can be billed on
    // the same day throughout.
    const int day = 1 + random.below(28);
    const int second = random.below(86400);
    const int step = yearly ? 12 : 1;
    for (int month = startMonth; month < kMonths; month += step) {
        // A year costs ten monthly prices: tier 1 at 19 dollars is 1900 cents a month or 19000 a
        // year.
        const long long cents = kMonthlyPrices[static_cast<std::size_t>(tier)] * (yearly ? 1000LL : 100LL);
        const bool failed = random.chance(10);
        const int paidDay = dayOfMonth(month, day);
        payments.push_back({paidDay, second, customer, cents, yearly, failed ? "Failed" : "Paid", 0});
        // Only a payment that went through can be refunded, 3 to 10 days later, so a refund for
        // late June 2026 can fall in July.
        if (!failed && random.chance(20))
            payments.push_back({paidDay + 3 + random.below(8), random.below(86400), customer, -cents, yearly,
                                "Refunded", 0});
        // Plans change now and then; most customers stop at some point.
        if (random.chance(20)) tier = std::min(tier + 1, 6);
        if (random.chance(10)) tier = std::max(tier - 1, 0);
        // The chance of stopping is drawn after each billing, 25% for yearly and 5.2% for monthly
        // plans. A customer thus has at least one payment, which lets the loop in
        // generatePaymentsRows end.
        if (random.chance(yearly ? 250 : 52)) break;
    }
}

const char* const kFirstNames[] = {"jane", "li", "maria", "tom", "ana", "kofi", "sven", "aiko", "omar", "eva",
                                   "raj", "zoe", "lukas", "ines", "noah", "yuki"};
const char* const kLastNames[] = {"doe", "wang", "garcia", "smith", "silva", "mensah", "berg", "sato",
                                  "haddad", "novak", "patel", "martin", "weber", "costa", "kim", "moreau"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string formatAmount(long long cents, int style) {
    const long long whole = (cents < 0 ? -cents : cents) / 100;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", whole);
    std::string grouped;
    const std::string plain = digits;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: in "1234" that is at i = 1,
        // giving "1,234".
        if (i != 0 && (plain.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(plain[i]);
    }
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%02lld", (cents < 0 ? -cents : cents) % 100);
    const std::string body = "$" + grouped + fraction;
    // Style 0 writes "$19.00" and "-$19.00"; the other style writes "19.00" and "($19.00)".
    if (cents >= 0) return style == 0 ? body : grouped + fraction;
    return style == 0 ? "-" + body : "(" + body + ")";
}

// With style drawn from 0 to 99, about 80% of dates are year-first with a time, 12% day/month/year
// and 8% like "Jul 1, 2023". The last form contains a comma, so appendField quotes it.
std::string formatDate(int day, int second, int style) {
    int y, m, d;
    civilFromDays(kEpoch + day, y, m, d);
    char text[64];
    if (style < 80)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, second / 3600, second / 60 % 60,
                      second % 60);
    else if (style < 92)
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", d, m, y);
    else
        std::snprintf(text, sizeof text, "%s %d, %04d", kMonthNames[m - 1], d, y);
    return text;
}

std::vector<std::string> paymentRow(const Payment& payment, Random& random) {
    char id[24], customerId[24], email[64];
    std::snprintf(id, sizeof id, "py_%010d", payment.sequence * 7919 % 1000000007);
    std::snprintf(customerId, sizeof customerId, "cus_%08d", payment.customer);
    // Customer 17 becomes "li.wang17": 17 % 16 picks the first name and 17 / 16 % 16 the last. The
    // number keeps addresses distinct when names repeat.
    std::snprintf(email, sizeof email, "%s.%s%d@example.com", kFirstNames[payment.customer % 16],
                  kLastNames[payment.customer / 16 % 16], payment.customer);
    // Items in a braced list are evaluated left to right, so the date style is always drawn before
    // the amount style.
    return {id,
            formatDate(payment.day, payment.second, random.below(100)),
            formatAmount(payment.cents, random.chance(950) ? 0 : 1),
            "usd",
            payment.status,
            customerId,
            email,
            payment.yearly ? "year" : "month"};
}

void appendField(std::string& out, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        // A quote inside a quoted field is doubled, so say "hi" is written as "say ""hi""".
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace

std::vector<std::vector<std::string>> generatePaymentsRows(std::size_t rows, std::uint32_t seed) {
    Random random(seed);
    std::vector<Payment> payments;
    payments.reserve(rows + 64);
    for (int customer = 1; payments.size() < rows; ++customer) addCustomer(customer, random, payments);
    // The last customer usually overshoots the count, so its surplus payments are dropped here.
    payments.resize(rows);
    // Numbered in order of creation, before the sort. Ids are derived from this number, so they do
    // not rise with the date.
    for (std::size_t i = 0; i < payments.size(); ++i) payments[i].sequence = static_cast<int>(i);
    std::sort(payments.begin(), payments.end(), [](const Payment& a, const Payment& b) {
        if (a.day != b.day) return a.day < b.day;
        if (a.second != b.second) return a.second < b.second;
        // Sequence numbers are unique, so no two payments compare equal and std::sort has just one
        // possible result.
        return a.sequence < b.sequence;
    });

    std::vector<std::vector<std::string>> table;
    table.reserve(rows + 1);
    // The header comes first and must keep the field order of paymentRow.
    table.push_back({"id", "Created (UTC)", "Amount", "Currency", "Status", "Customer ID", "Customer Email",
                     "Plan Interval"});
    for (const Payment& payment : payments) table.push_back(paymentRow(payment, random));
    return table;
}

std::string generatePaymentsCsv(std::size_t rows, std::uint32_t seed) {
    std::string csv;
    csv.reserve(rows * 100 + 100);
    for (const auto& row : generatePaymentsRows(rows, seed)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i != 0) csv.push_back(',');
            appendField(csv, row[i]);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace tallyrise::bench
