#include "intake/csv_reader.hpp"

#include "intake/csv_scanner.hpp"
#include "intake/intake_failure.hpp"
#include "base/text_rules.hpp"

namespace tallyrise {

namespace {

// Collects non-blank records as rows of field texts.
class RowsSink {
public:
    void field(std::string_view text) {
        record_.emplace_back(text);
        if (!blankSoFar_ || isBlankText(text)) return;
        blankSoFar_ = false;
    }

    // Stops at a non-blank record past the limit.
    bool endRecord() {
        if (!blankSoFar_) {
            if (rows_.size() >= kMaxCsvRecords) return false;
            rows_.push_back(std::move(record_));
        }
        record_.clear();
        blankSoFar_ = true;
        return true;
    }

    RawRows take() { return std::move(rows_); }

private:
    RawRows rows_;
    std::vector<std::string> record_;
    bool blankSoFar_ = true;
};

}  // namespace

char detectDelimiter(std::string_view text) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    std::size_t lineFeeds = 0;
    bool inQuotes = false;
    // The sample is the first 8 lines; the 8th line feed ends it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' && ++lineFeeds == 8) break;
        if (c == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
                ++i;  // an escaped quote neither opens nor closes quoting
                continue;
            }
            inQuotes = !inQuotes;
        } else if (!inQuotes) {
            commas += c == ',';
            semicolons += c == ';';
            tabs += c == '\t';
        }
    }
    // Highest count wins; on a tie the earlier candidate keeps its place.
    if (commas >= semicolons && commas >= tabs) return ',';
    return semicolons >= tabs ? ';' : '\t';
}

RawRows parseCsv(std::string_view text) {
    RowsSink sink;
    if (csv::scanRecords(text, detectDelimiter(text), sink) == csv::ScanStatus::stopped)
        throw intakeError(IntakeFailure::tooManyRows);
    return sink.take();
}

}  // namespace tallyrise
