/*
 * Builds the records behind the input screen from a tool definition and the tables loaded into its
 * slots. Every slot gets a record, but an option gets one only once its slot has a table, and it
 * is then tied to the OptionEntries object that lists its possible values. For a column option
 * those values are the table's columns, each with a few sample cells. The building functions keep
 * no state and return new vectors; the chosen value lives in OptionEntries.
 */
#include "ui/models/input_records.hpp"

#include <algorithm>
#include <string_view>

#include <QStringList>

#include "analysis/export_layouts.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {
namespace {

// Anything that is not a choice is reported as a column.
QString kindName(OptionKind kind) {
    return kind == OptionKind::choice ? QStringLiteral("choice") : QStringLiteral("column");
}

// The export the table was recognised as; empty for none.
QString layoutNameOf(const LoadedTable* table) {
    const ExportLayout* layout = table ? recognizeLayout(*table) : nullptr;
    return layout ? toQ(std::string(layout->name)) : QString();
}

}  // namespace

QHash<int, QByteArray> SlotRecord::roleNames() {
    return {{SlotIdRole, "slotId"},       {SlotLabelRole, "slotLabel"}, {HintRole, "hint"},
            {LoadedRole, "loaded"},       {FileNameRole, "fileName"},   {SheetNameRole, "sheetName"},
            {RowCountRole, "rowCount"},   {LayoutNameRole, "layoutName"}};
}

QVariant SlotRecord::data(int role) const {
    switch (role) {
    case SlotIdRole: return slotId;
    case SlotLabelRole: return slotLabel;
    case HintRole: return hint;
    case LoadedRole: return loaded;
    case FileNameRole: return fileName;
    case SheetNameRole: return sheetName;
    case RowCountRole: return rowCount;
    case LayoutNameRole: return layoutName;
    }
    return {};
}

QHash<int, QByteArray> OptionEntry::roleNames() {
    return {{KeyRole, "key"}, {TextRole, "text"}, {SamplesRole, "samples"}};
}

QVariant OptionEntry::data(int role) const {
    switch (role) {
    case KeyRole: return key;
    case TextRole: return text;
    case SamplesRole: return samples;
    }
    return {};
}

// The index comes from QML and may lie outside the list, such as -1; that gives an empty text.
QString OptionEntries::samplesAt(int index) const {
    return index >= 0 && std::size_t(index) < records().size() ? records()[std::size_t(index)].samples : QString();
}

// Setting the same value again emits nothing, so a binding that writes back what it has just read
// comes to rest. The value is not checked against the entries.
void OptionEntries::setValue(const QString& value) {
    if (value == value_) return;
    value_ = value;
    Q_EMIT valueChanged();
}

QHash<int, QByteArray> OptionRecord::roleNames() {
    return {{OptionIdRole, "optionId"}, {OptionLabelRole, "optionLabel"}, {HelpRole, "help"},
            {KindRole, "kind"},         {SlotRole, "slot"},               {EntriesRole, "entries"}};
}

QVariant OptionRecord::data(int role) const {
    switch (role) {
    case OptionIdRole: return optionId;
    case OptionLabelRole: return optionLabel;
    case HelpRole: return help;
    case KindRole: return kind;
    case SlotRole: return slot;
    // Hands out the list object itself, not a copy, so it has to outlive the views that use the
    // record.
    case EntriesRole: return QVariant::fromValue<OptionEntries*>(entries);
    }
    return {};
}

std::vector<SlotRecord> slotRecords(const ToolDefinition& tool, const TableMap& tables) {
    std::vector<SlotRecord> list;
    for (const auto& slot : tool.slots) {
        const auto found = tables.find(slot.id);
        // A slot without a table still gets its record, with loaded false, empty names and a row
        // count of 0.
        const LoadedTable* table = found == tables.end() ? nullptr : found->second.get();
        list.push_back({toQ(slot.id), toQ(slot.label), toQ(slot.hint), table != nullptr,
                        table ? toQ(table->fileName()) : QString(),
                        table && table->sheetName() ? toQ(*table->sheetName()) : QString(),
                        table ? static_cast<qulonglong>(table->rowCount()) : qulonglong(0), layoutNameOf(table)});
    }
    return list;
}

std::vector<OptionRecord> optionRecords(const ToolDefinition& tool, const TableMap& tables,
                                        const std::vector<OptionEntries*>& entryLists) {
    std::vector<OptionRecord> list;
    for (std::size_t index = 0; index < tool.options.size(); ++index) {
        const ToolOption& option = tool.options[index];
        if (tables.count(option.slot) == 0) continue;
        // entryLists is indexed by the option's place in the tool, not in the result. If the
        // second of three options is skipped, the third becomes the second record but still takes
        // the third list. at() throws when there are fewer lists than options.
        list.push_back({toQ(option.id), toQ(option.label), toQ(option.help), kindName(option.kind), toQ(option.slot),
                        entryLists.at(index)});
    }
    return list;
}

std::vector<OptionEntry> optionEntries(const ToolOption& option, const TableMap& tables) {
    std::vector<OptionEntry> list;
    if (option.kind == OptionKind::choice) {
        for (const auto& choice : option.choices) list.push_back({toQ(choice.value), toQ(choice.label), QString()});
        return list;
    }
    const auto found = tables.find(option.slot);
    if (found == tables.end()) return list;
    // The empty key is the same as the value of an option that has nothing chosen, so this entry
    // stands for that state.
    if (option.optional) list.push_back({QString(), QStringLiteral("(none)"), QString()});
    // The pointer is followed without a test, so a slot present in the map must hold a table.
    const LoadedTable& table = *found->second;
    for (std::size_t column = 0; column < table.columnCount(); ++column) {
        const std::string& header = table.headers()[column];
        const std::string& key = table.keys()[column];
        list.push_back({toQ(key), toQ(header.empty() ? key : header), columnSamples(table, column)});
    }
    return list;
}

// Collects distinct cells as views into the table, without copying, and turns only the few kept
// ones into text. The scan ends at the row limit or as soon as one value too many turns up.
QString columnSamples(const LoadedTable& table, std::size_t column) {
    std::vector<std::string_view> seen;
    bool more = false;
    const std::size_t rows = std::min(table.rowCount(), kSampleRows);
    for (std::size_t row = 0; row < rows && !more; ++row) {
        const std::string_view cell = table.cell(row, column);
        if (cell.empty() || std::find(seen.begin(), seen.end(), cell) != seen.end()) continue;
        // With three values kept, a fourth distinct one is not stored but proves that there are
        // more. Cells A, A, B, C, D give "A, B, C, …", while exactly three distinct values get no
        // ellipsis. Values past the scanned rows have no effect.
        if (seen.size() == kSampleValues)
            more = true;
        else
            seen.push_back(cell);
    }
    QStringList shown;
    for (const std::string_view cell : seen) {
        // Line breaks and runs of spaces become single spaces before the length is measured, so
        // each sample stays on one line.
        QString text = toQ(cell).simplified();
        if (text.size() > kSampleLength) {
            // Leaves room for the ellipsis: a text of 30 characters keeps 23 and ends at 24 in
            // all. If the cut would fall inside a surrogate pair, it keeps 22.
            qsizetype cut = kSampleLength - 1;
            if (text.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
            text = text.left(cut) + QChar(0x2026);
        }
        shown.append(text);
    }
    if (more) shown.append(QString(QChar(0x2026)));
    return shown.join(QStringLiteral(", "));
}

}  // namespace tallyrise
