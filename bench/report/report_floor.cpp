// The least work the tool's report does on the benchmark inputs, as a
// process like the tool, on the cheapest path the tool itself takes: the
// file mapped, read once. report_floor csv|xlsx FILE writes the report's
// figures as JSON to standard output.
//
// The same work as the report, done the simplest way the generated inputs
// allow:
// - every row's date, amount, status, customer and interval found and read
//   (csv: a memchr scan of the eight fields, quoted ones included, with the
//   amounts "$1,200.00", "-$49.00", "($49.00)" and the dates "2025-03-14
//   09:26:53", "14/03/2025", "Mar 14, 2025" parsed; xlsx: the shared strings
//   inflated whole by libdeflate, the sheet by the tool's own decoder a
//   window at a time (as the tool streams it; inflating it whole costs more
//   in fresh pages than the faster decoder saves), the cells' values
//   scanned with memmem, date serials and amounts read as numbers, the
//   customer found by its shared string);
// - a row counts when its amount is above 0 and its status is "Paid" (the
//   workbook has no status column); a yearly payment is spread over 12
//   months;
// - every counted row's customer key hashed into a customer number, and its
//   amount added to that customer's sum for the month;
// - per month: MRR, paying customers, new, expansion, contraction, churned
//   and reactivated MRR; per cohort month: the customers still paying after
//   each month; the customers who stopped paying in the last month, largest
//   first;
// - all of it written as one JSON text.
// It does not check the file for damage, guess columns, keep the table or
// format numbers beyond printf's "%.2f".
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <libdeflate.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "intake/inflate.hpp"

namespace {

std::string_view mapFile(const char* path) {
    const int fd = ::open(path, O_RDONLY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size == 0) return {};
    void* bytes = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (bytes == MAP_FAILED) return {};
    ::madvise(bytes, static_cast<std::size_t>(info.st_size), MADV_SEQUENTIAL);
    return {static_cast<const char*>(bytes), static_cast<std::size_t>(info.st_size)};
}

// Months counted from January of year 0.
int monthOf(int year, int month) { return year * 12 + month - 1; }

int number(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double parseAmount(std::string_view cell) {
    const bool negative = cell.find_first_of("-(") != std::string_view::npos;
    double value = 0, part = 0;
    // Digits with thousands separators: the groups before the point, then the cents.
    const char* p = cell.data();
    const char* const end = p + cell.size();
    while (p < end && (*p < '0' || *p > '9')) ++p;
    while (p < end) {
        const auto [next, error] = std::from_chars(p, end, part);
        if (error != std::errc()) break;
        const bool grouped = next < end && *next == ',';
        value = grouped ? (value + part) * 1000 : value + part;
        p = next + (grouped ? 1 : 0);
        if (!grouped) break;
    }
    return negative ? -value : value;
}

int parseMonth(std::string_view cell) {
    if (cell.size() >= 10 && cell[4] == '-') return monthOf(number(cell.substr(0, 4)), number(cell.substr(5, 2)));
    if (cell.size() >= 10 && cell[2] == '/') return monthOf(number(cell.substr(6, 4)), number(cell.substr(3, 2)));
    static constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::size_t comma = cell.find(',');
    if (cell.size() < 11 || comma == std::string_view::npos) return 0;
    return monthOf(number(cell.substr(comma + 2, 4)), static_cast<int>(kMonths.find(cell.substr(0, 3)) / 3 + 1));
}

// The month of a workbook's date serial (days since 1899-12-30).
int serialMonth(long days) {
    // Days from 1970-01-01 to a civil date (H. Hinnant's algorithm), backwards.
    long z = days - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return monthOf(year, month);
}

// A counted row.
struct Payment {
    std::uint32_t customer;
    int month;
    double perMonth;
    int months;
};

// Customer numbers by key: open addressing over a power-of-two table.
class Customers {
public:
    std::uint32_t numberOf(std::string_view key) {
        if ((keys_.size() + 1) * 2 > slots_.size()) grow();
        for (std::size_t at = hash(key) & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at] == 0) {
                keys_.push_back(key);
                slots_[at] = static_cast<std::uint32_t>(keys_.size());
                return slots_[at] - 1;
            }
            if (keys_[slots_[at] - 1] == key) return slots_[at] - 1;
        }
    }
    std::size_t count() const { return keys_.size(); }
    std::string_view key(std::size_t number) const { return keys_[number]; }

private:
    static std::size_t hash(std::string_view key) {
        std::uint64_t h = 1469598103934665603u;
        for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    void grow() {
        std::vector<std::uint32_t> slots(std::max<std::size_t>(1024, slots_.size() * 2), 0);
        for (std::size_t n = 0; n < keys_.size(); ++n)
            for (std::size_t at = hash(keys_[n]) & (slots.size() - 1);; at = (at + 1) & (slots.size() - 1))
                if (slots[at] == 0) {
                    slots[at] = static_cast<std::uint32_t>(n + 1);
                    break;
                }
        slots_ = std::move(slots);
    }
    std::vector<std::uint32_t> slots_;
    std::vector<std::string_view> keys_;
};

struct Pass {
    Customers customers;
    std::vector<Payment> payments;
    std::size_t rows = 0;
    int lastMonth = 0;  // of any dated row, counted or not: a later refund still extends the months
};

void count(Pass& pass, std::string_view customer, int month, double amount, bool yearly) {
    const int months = yearly ? 12 : 1;
    pass.payments.push_back({pass.customers.numberOf(customer), month, amount / months, months});
}

void csvPass(std::string_view text, Pass& pass) {
    const char* p = static_cast<const char*>(std::memchr(text.data(), '\n', text.size())) + 1;  // past the header
    const char* const end = text.data() + text.size();
    pass.payments.reserve(text.size() / 90);
    while (p < end) {
        std::string_view fields[8];
        for (std::string_view& field : fields) {
            const char* stop;
            if (*p == '"') {
                ++p;
                stop = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
                field = std::string_view(p, static_cast<std::size_t>(stop - p));
                ++stop;
            } else {
                stop = static_cast<const char*>(std::memchr(p, &field == &fields[7] ? '\r' : ',',
                                                            static_cast<std::size_t>(end - p)));
                field = std::string_view(p, static_cast<std::size_t>(stop - p));
            }
            p = stop + 1;
        }
        ++pass.rows;
        const int month = parseMonth(fields[1]);
        pass.lastMonth = std::max(pass.lastMonth, month);
        const double amount = parseAmount(fields[2]);
        if (amount > 0 && fields[4] == "Paid") count(pass, fields[5], month, amount, fields[7][0] == 'y');
        const void* lineEnd = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        p = lineEnd != nullptr ? static_cast<const char*>(lineEnd) + 1 : end;
    }
}

std::uint32_t le32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint16_t le16(const char* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// A part's raw DEFLATE data and its inflated size, found through the
// central directory; empty when the archive has no such part.
struct StoredPart {
    std::string_view data;
    std::size_t size = 0;
};

StoredPart storedPart(std::string_view zip, std::string_view name) {
    const std::size_t directoryEnd = zip.rfind("PK\x05\x06");
    std::size_t at = le32(zip.data() + directoryEnd + 16);
    const std::size_t entries = le16(zip.data() + directoryEnd + 10);
    for (std::size_t i = 0; i < entries; ++i) {
        const char* entry = zip.data() + at;
        const std::size_t nameLength = le16(entry + 28);
        if (std::string_view(entry + 46, nameLength) == name) {
            const std::size_t compressed = le32(entry + 20), size = le32(entry + 24), local = le32(entry + 42);
            const char* data = zip.data() + local + 30 + le16(zip.data() + local + 26) + le16(zip.data() + local + 28);
            return {std::string_view(data, compressed), size};
        }
        at += 46 + nameLength + le16(entry + 30) + le16(entry + 32);
    }
    return {};
}

// A part inflated whole by libdeflate into a buffer of its recorded size.
std::string inflatePart(std::string_view zip, std::string_view name) {
    const StoredPart stored = storedPart(zip, name);
    std::string part(stored.size, '\0');
    std::size_t made = 0;
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    if (libdeflate_deflate_decompress(decompressor, stored.data.data(), stored.data.size(), part.data(), part.size(),
                                      &made) != LIBDEFLATE_SUCCESS)
        made = 0;
    libdeflate_free_decompressor(decompressor);
    part.resize(made);
    return part;
}

// The texts of the shared strings, in order.
std::vector<std::string_view> sharedTexts(std::string_view xml) {
    std::vector<std::string_view> texts;
    for (std::size_t at = xml.find("<t>"); at != std::string_view::npos; at = xml.find("<t>", at)) {
        at += 3;
        const std::size_t close = xml.find('<', at);
        texts.push_back(xml.substr(at, close - at));
        at = close;
    }
    return texts;
}

// Rows of four cells: customer (shared string), date serial, amount,
// interval (shared string); the header row's four are shared strings too.
// Scans the complete rows of `xml` and returns where the rest begins.
class SheetScan {
public:
    SheetScan(const std::vector<std::string_view>& shared, Pass& pass) : shared_(shared), pass_(pass) {}

    std::size_t scan(std::string_view xml) {
        const char* const end = xml.data() + xml.size();
        const char* p = xml.data();
        const char* rowsEnd = lastRowEnd(xml);
        while (p < rowsEnd) {
            p = static_cast<const char*>(::memmem(p, static_cast<std::size_t>(rowsEnd - p), "<v>", 3));
            if (p == nullptr) break;
            p += 3;
            const char* close = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
            std::from_chars(p, close, values_[cell_ % 4]);
            p = close;
            if (++cell_ % 4 == 0 && cell_ > 4) row();
        }
        return static_cast<std::size_t>(rowsEnd - xml.data());
    }

private:
    static const char* lastRowEnd(std::string_view xml) {
        const std::size_t at = xml.rfind("</row>");
        return xml.data() + (at == std::string_view::npos ? 0 : at + 6);
    }
    void row() {
        ++pass_.rows;
        const int month = serialMonth(static_cast<long>(values_[1]));
        pass_.lastMonth = std::max(pass_.lastMonth, month);
        if (values_[2] > 0)
            count(pass_, shared_[static_cast<std::size_t>(values_[0])], month, values_[2],
                  shared_[static_cast<std::size_t>(values_[3])][0] == 'y');
    }

    const std::vector<std::string_view>& shared_;
    Pass& pass_;
    double values_[4] = {};
    std::size_t cell_ = 0;
};

// The sheet inflated a window at a time by the tool's own decoder, the
// cheapest the tool may take, each window's complete rows scanned before
// the next is made.
void xlsxPass(std::string_view zip, const std::vector<std::string_view>& shared, Pass& pass) {
    const StoredPart stored = storedPart(zip, "xl/worksheets/sheet1.xml");
    pass.payments.reserve(stored.size / 120);
    SheetScan scan(shared, pass);
    tallyrise::InflateStream stream(stored.data, tallyrise::kMaxEntryBytes, std::size_t{1} << 18);
    for (std::size_t want = std::size_t{64} << 10;;) {
        const bool more = stream.fill(want);
        const std::size_t used = scan.scan(stream.pending());
        stream.release(used);
        if (!more) break;
        want = used == 0 ? want * 2 : std::size_t{64} << 10;  // a row longer than the batch
    }
}

// Customers' MRR per month as a dense table: customer c's month m is
// mrr[c * months + m - first].
struct Revenue {
    int first = 0;
    int months = 0;
    std::vector<double> mrr;
    std::vector<int> firstMonth;  // per customer
    double at(std::size_t customer, int month) const {
        return month < first || month >= first + months ? 0 : mrr[customer * std::size_t(months) + std::size_t(month - first)];
    }
};

Revenue revenueOf(const Pass& pass) {
    Revenue revenue;
    const int last = pass.lastMonth;
    revenue.first = pass.payments.front().month;
    for (const Payment& p : pass.payments) revenue.first = std::min(revenue.first, p.month);
    revenue.months = last - revenue.first + 1;
    const std::size_t customers = pass.customers.count();
    revenue.mrr.assign(customers * std::size_t(revenue.months), 0.0);
    revenue.firstMonth.assign(customers, last + 1);
    for (const Payment& p : pass.payments) {
        revenue.firstMonth[p.customer] = std::min(revenue.firstMonth[p.customer], p.month);
        for (int l = 0; l < p.months && p.month + l <= last; ++l)
            revenue.mrr[p.customer * std::size_t(revenue.months) + std::size_t(p.month + l - revenue.first)] +=
                p.perMonth;
    }
    return revenue;
}

void append(std::string& out, const char* format, auto... values) {
    char line[256];
    const int length = std::snprintf(line, sizeof line, format, values...);
    out.append(line, static_cast<std::size_t>(length));
}

std::string monthKey(int month) {
    char key[16];
    std::snprintf(key, sizeof key, "%04d-%02d", month / 12, month % 12 + 1);
    return key;
}

std::string reportJson(const Pass& pass, const Revenue& revenue) {
    const std::size_t customers = pass.customers.count();
    std::string out;
    append(out, "{\"rows\":%zu,\"counted\":%zu,\"months\":[", pass.rows, pass.payments.size());
    for (int m = revenue.first; m < revenue.first + revenue.months; ++m) {
        double mrr = 0, added = 0, expansion = 0, contraction = 0, churned = 0, reactivated = 0;
        std::size_t paying = 0;
        for (std::size_t c = 0; c < customers; ++c) {
            const double now = revenue.at(c, m), before = revenue.at(c, m - 1);
            mrr += now;
            paying += now > 0;
            if (before == 0 && now > 0) (revenue.firstMonth[c] == m ? added : reactivated) += now;
            else if (before > 0 && now == 0) churned += before;
            else if (now > before) expansion += now - before;
            else contraction += before - now;
        }
        append(out, "%s{\"month\":\"%s\",\"mrr\":%.2f,\"customers\":%zu,\"new\":%.2f,\"expansion\":%.2f,"
                    "\"contraction\":%.2f,\"churned\":%.2f,\"reactivation\":%.2f}",
               m == revenue.first ? "" : ",", monthKey(m).c_str(), mrr, paying, added, expansion, contraction,
               churned, reactivated);
    }
    // Cohorts: of the customers who first paid in a month, how many pay each month after.
    std::vector<std::size_t> retained(std::size_t(revenue.months) * std::size_t(revenue.months), 0);
    for (std::size_t c = 0; c < customers; ++c) {
        const int cohort = revenue.firstMonth[c] - revenue.first;
        for (int m = cohort; m < revenue.months; ++m)
            retained[std::size_t(cohort) * std::size_t(revenue.months) + std::size_t(m - cohort)] +=
                revenue.at(c, revenue.first + m) > 0;
    }
    out += "],\"cohorts\":[";
    for (int cohort = 0; cohort < revenue.months; ++cohort) {
        out += cohort == 0 ? "[" : ",[";
        for (int age = 0; age < revenue.months - cohort; ++age)
            append(out, age == 0 ? "%zu" : ",%zu", retained[std::size_t(cohort) * std::size_t(revenue.months) + std::size_t(age)]);
        out += "]";
    }
    // The customers who paid the month before the last and not in it.
    const int last = revenue.first + revenue.months - 1;
    std::vector<std::pair<double, std::size_t>> stopped;
    for (std::size_t c = 0; c < customers; ++c)
        if (revenue.at(c, last - 1) > 0 && revenue.at(c, last) == 0) stopped.push_back({revenue.at(c, last - 1), c});
    std::stable_sort(stopped.begin(), stopped.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    out += "],\"stopped\":[";
    for (std::size_t i = 0; i < stopped.size(); ++i) {
        const std::string_view key = pass.customers.key(stopped[i].second);
        append(out, "%s{\"customer\":\"%.*s\",\"mrr\":%.2f}", i == 0 ? "" : ",", int(key.size()), key.data(),
               stopped[i].first);
    }
    out += "]}\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: report_floor csv|xlsx FILE\n");
        return 2;
    }
    const std::string_view bytes = mapFile(argv[2]);
    Pass pass;
    std::string strings;
    if (std::string_view(argv[1]) == "csv") {
        csvPass(bytes, pass);
    } else {
        strings = inflatePart(bytes, "xl/sharedStrings.xml");
        xlsxPass(bytes, sharedTexts(strings), pass);
    }
    if (pass.payments.empty()) return 1;
    const std::string json = reportJson(pass, revenueOf(pass));
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}
