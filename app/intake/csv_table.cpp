#include "intake/csv_table.hpp"

#include <algorithm>
#include <optional>

#include "intake/csv_reader.hpp"
#include "intake/csv_scanner.hpp"
#include "intake/table_builder.hpp"
#include "intake/text_rules.hpp"

namespace tallyrise {
namespace {

const char* const kNoDataRows = "The file needs a header row and at least one data row.";

// The first non-blank record becomes the header; later ones go to the builder.
class TableSink {
public:
    explicit TableSink(std::string_view text)
        : textSize_(text.size()),
          // Each line feed ends at most one record: an upper bound for the rows.
          lineCount_(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1) {}

    void field(std::string_view text) {
        if (builder_) {
            builder_->addCell(text);
            return;
        }
        headers_.emplace_back(text);
        if (!isBlankText(text)) headerBlank_ = false;
    }

    void endRecord() {
        if (builder_) {
            // The header record counts towards the limit too.
            if (builder_->endRow() && builder_->rowCount() + 1 > kMaxCsvRecords)
                throw FileReadError("The file has more than 200000 rows.");
            return;
        }
        if (headerBlank_) {
            headers_.clear();
            return;
        }
        // Cells that hold text take at least a byte and a delimiter each; more
        // is only padding of short rows, which may grow the buffer later.
        const std::size_t cellEstimate = std::min(lineCount_ * headers_.size(), textSize_ / 2 + lineCount_);
        builder_.emplace(headers_, textSize_, cellEstimate);
        headers_.clear();
    }

    LoadedTable finish(const std::string& fileName) {
        if (!builder_ || builder_->rowCount() == 0) throw FileReadError(kNoDataRows);
        return builder_->finish(fileName, std::nullopt);
    }

private:
    std::size_t textSize_;
    std::size_t lineCount_;
    std::vector<std::string> headers_;  // fields of the header record while it is read
    bool headerBlank_ = true;
    std::optional<TableBuilder> builder_;
};

}  // namespace

LoadedTable readCsvTable(std::string_view text, const std::string& fileName) {
    TableSink sink(text);
    csv::scanRecords(text, detectDelimiter(text), sink);
    return sink.finish(fileName);
}

}  // namespace tallyrise
