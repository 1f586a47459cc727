// Decoding, CSV splitting and table building on arbitrary bytes. Besides the
// sanitizers' checks it holds the invariants of a loaded table, checks
// that the one-pass reader agrees with the documented steps
// buildLoadedTable(parseCsv(decodeText(bytes))), and that the records
// parseCsv splits (found by the scanner many bytes at a time) are those of
// the splitting rules applied a byte at a time.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "intake/csv_reader.hpp"
#include "intake/csv_table.hpp"
#include "intake/load_table.hpp"
#include "intake/text_decoding.hpp"
#include "base/utf8.hpp"
#include "base/text_rules.hpp"
#include "fuzz_check.hpp"
#include "row_sources_agree.hpp"

namespace {

using namespace tallyrise;

using Outcome = std::variant<std::string, LoadedTable>;  // an error message or a table

template <class Load>
Outcome outcomeOf(Load load) {
    try {
        return load();
    } catch (const FileReadError& error) {
        return std::string(error.what());
    }
}

void checkTable(const LoadedTable& table) {
    FUZZ_CHECK(table.columnCount() >= 1 && table.headers().size() == table.keys().size());
    FUZZ_CHECK(std::set<std::string>(table.keys().begin(), table.keys().end()).size() == table.keys().size());
    for (const auto& header : table.headers()) FUZZ_CHECK(trimText(header) == header);
    for (std::size_t r = 0; r < table.rowCount(); ++r)
        for (std::size_t c = 0; c < table.columnCount(); ++c) {
            const std::string_view cell = table.cell(r, c);
            FUZZ_CHECK(trimText(cell) == cell);
            FUZZ_CHECK(isWellFormedUtf8(cell));
        }
}

// The splitting rules a byte at a time, blank records left out as parseCsv
// leaves them; nothing past parseCsv's record limit.
std::optional<RawRows> splitByteByByte(std::string_view text, char delimiter) {
    RawRows records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    const auto endField = [&](bool recordEnds) {
        if (recordEnds && !field.empty() && field.back() == '\r') field.pop_back();
        record.push_back(std::move(field));
        field.clear();
    };
    const auto endRecord = [&] {
        const bool blank = std::all_of(record.begin(), record.end(), [](const std::string& f) { return isBlankText(f); });
        if (!blank) records.push_back(std::move(record));
        record.clear();
        return records.size() <= kMaxCsvRecords;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field.push_back(c);
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == delimiter) {
            endField(false);
        } else if (c == '\n') {
            endField(true);
            if (!endRecord()) return std::nullopt;
        } else {
            field.push_back(c);
        }
    }
    // The end of the text ends a record whatever the state (a blank one after a final line feed).
    endField(true);
    if (!endRecord()) return std::nullopt;
    return records;
}

bool sameTable(const LoadedTable& a, const LoadedTable& b) {
    if (a.headers() != b.headers() || a.keys() != b.keys() || a.rowCount() != b.rowCount()) return false;
    for (std::size_t r = 0; r < a.rowCount(); ++r)
        for (std::size_t c = 0; c < a.columnCount(); ++c)
            if (a.cell(r, c) != b.cell(r, c)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodedText decoded = decodeText(bytes);
    FUZZ_CHECK(isWellFormedUtf8(decoded.text()));

    const Outcome fused = outcomeOf([&] { return readCsvTable(decoded.text(), "fuzz.csv"); });
    const Outcome stepwise = outcomeOf(
        [&] { return buildLoadedTable(parseCsv(decoded.text()), "fuzz.csv", std::nullopt); });
    // Cells kept as views into the file's own text, as the tool reads files.
    const Outcome viewing = outcomeOf([&] {
        return decoded.ownsText() ? readCsvTable(std::string(decoded.text()), 0, "fuzz.csv")
                                  : readCsvTable(std::string(bytes), decoded.text().data() - bytes.data(), "fuzz.csv");
    });
    FUZZ_CHECK(fused.index() == stepwise.index() && fused.index() == viewing.index());

    const std::optional<RawRows> split = splitByteByByte(decoded.text(), detectDelimiter(decoded.text()));
    try {
        FUZZ_CHECK(split && parseCsv(decoded.text()) == *split);
    } catch (const FileReadError&) {
        FUZZ_CHECK(!split);
    }
    if (const auto* table = std::get_if<LoadedTable>(&fused)) {
        checkTable(*table);
        FUZZ_CHECK(sameTable(*table, std::get<LoadedTable>(stepwise)));
        FUZZ_CHECK(sameTable(*table, std::get<LoadedTable>(viewing)));
    } else {
        FUZZ_CHECK(std::get<std::string>(fused) == std::get<std::string>(stepwise));
        FUZZ_CHECK(std::get<std::string>(fused) == std::get<std::string>(viewing));
    }
    checkRowSourcesAgree(bytes, "fuzz.csv");
    return 0;
}
