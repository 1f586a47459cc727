#pragma once
// The rows of a LoadedTable handed to a row pass: the app keeps the table
// to show it and to let the columns be chosen again.

#include "intake/loaded_table.hpp"
#include "intake/row_source.hpp"

namespace tallyrise {

class TableRowSource final : public RowSource {
public:
    explicit TableRowSource(const LoadedTable& table) : table_(table) {}

    const std::vector<std::string>& headers() const override { return table_.headers(); }
    std::size_t rowsExpected() const override { return table_.rowCount(); }
    void readRows(std::span<const std::size_t> columns, RowVisitor& visitor) const override;

private:
    const LoadedTable& table_;
};

}  // namespace tallyrise
