#include "ui/models/input_records.hpp"

#include "analysis/export_layouts.hpp"

namespace tallyrise {
namespace {

QString toQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

QHash<int, QByteArray> OptionEntry::roleNames() { return {{KeyRole, "key"}, {TextRole, "text"}}; }

QVariant OptionEntry::data(int role) const {
    switch (role) {
    case KeyRole: return key;
    case TextRole: return text;
    }
    return {};
}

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
    case EntriesRole: return QVariant::fromValue<OptionEntries*>(entries);
    }
    return {};
}

std::vector<SlotRecord> slotRecords(const ToolDefinition& tool, const TableMap& tables) {
    std::vector<SlotRecord> list;
    for (const auto& slot : tool.slots) {
        const auto found = tables.find(slot.id);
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
        list.push_back({toQ(option.id), toQ(option.label), toQ(option.help), kindName(option.kind), toQ(option.slot),
                        entryLists.at(index)});
    }
    return list;
}

std::vector<OptionEntry> optionEntries(const ToolOption& option, const TableMap& tables) {
    std::vector<OptionEntry> list;
    if (option.kind == OptionKind::choice) {
        for (const auto& choice : option.choices) list.push_back({toQ(choice.value), toQ(choice.label)});
        return list;
    }
    const auto found = tables.find(option.slot);
    if (found == tables.end()) return list;
    if (option.optional) list.push_back({QString(), QStringLiteral("(none)")});
    const LoadedTable& table = *found->second;
    for (std::size_t column = 0; column < table.columnCount(); ++column) {
        const std::string& header = table.headers()[column];
        const std::string& key = table.keys()[column];
        list.push_back({toQ(key), toQ(header.empty() ? key : header)});
    }
    return list;
}

}  // namespace tallyrise
