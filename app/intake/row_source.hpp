#pragma once
// A table's rows as one pass reads them: the cells of the few columns the
// pass needs, row after row, whether the rows are held in memory or come
// straight from a file's scan. A pass written against this reads both alike.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallyrise {

// Receives the rows of a RowSource.
class RowVisitor {
public:
    // One data row: `cells` holds the trimmed text of the columns asked for,
    // in the order asked ("" where the row has none), valid during the call
    // only. `fileRow` is the row's number in its file. Returns false to stop.
    virtual bool row(std::span<const std::string_view> cells, std::size_t fileRow) = 0;

protected:
    ~RowVisitor() = default;
};

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual const std::vector<std::string>& headers() const = 0;
    // Room worth reserving for a row each; the rows may be fewer.
    virtual std::size_t rowsExpected() const = 0;
    // Hands every data row, in file order, to `visitor` with the cells of
    // `columns` (positions below headers().size()), until it returns false.
    // Each call starts again from the first row, so a pass may read a
    // column ahead of its main reading.
    virtual void readRows(std::span<const std::size_t> columns, RowVisitor& visitor) const = 0;
};

// readRows with a callable taking (cells, fileRow) and returning whether to go on.
template <class Visit>
void forEachRow(const RowSource& source, std::span<const std::size_t> columns, Visit&& visit) {
    struct Adapter final : RowVisitor {
        explicit Adapter(Visit& v) : visit(v) {}
        bool row(std::span<const std::string_view> cells, std::size_t fileRow) override {
            return visit(cells, fileRow);
        }
        Visit& visit;
    };
    Adapter adapter(visit);
    source.readRows(columns, adapter);
}

// The cells of one column, each with its file row, until `visit` returns false.
template <class Visit>
void forEachCell(const RowSource& source, std::size_t column, Visit&& visit) {
    const std::size_t columns[] = {column};
    forEachRow(source, columns, [&](std::span<const std::string_view> cells, std::size_t fileRow) {
        return visit(cells[0], fileRow);
    });
}

}  // namespace tallyrise
