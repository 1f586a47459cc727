#pragma once
// The records of the input lists: the file slots, the shown options and each
// option's entries, built from the tool definition and the loaded tables.
// Texts of the tool definition stay in the source language; screens
// translate them.

#include <QObject>
#include <QString>
#include <QVariant>

#include <vector>

#include "analysis/tool_definition.hpp"
#include "ui/models/view_list.hpp"

namespace tallyrise {

// One file slot with the summary of its loaded table, if any, and the name of
// the export layout the table was recognised as ("" for none).
struct SlotRecord {
    enum Role { SlotIdRole = Qt::UserRole + 1, SlotLabelRole, HintRole, LoadedRole, FileNameRole, SheetNameRole,
                RowCountRole, LayoutNameRole };
    QString slotId;
    QString slotLabel;
    QString hint;
    bool loaded = false;
    QString fileName;
    QString sheetName;
    qulonglong rowCount = 0;
    QString layoutName;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const SlotRecord&) const = default;
};

// One value an option can take: a column (its key, and its header or the key
// when the header is empty; "(none)" for no column) or a fixed choice (its
// value and its label in the source language). A column's samples are its
// first few distinct non-empty values, shortened, for the user to tell the
// columns apart by what they hold: "2026-01-03, 2026-02-03, …".
struct OptionEntry {
    enum Role { KeyRole = Qt::UserRole + 1, TextRole, SamplesRole };
    QString key;
    QString text;
    QString samples;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const OptionEntry&) const = default;
};

// The values one option can take, and the one it has: a picker shows the
// list and marks the value.
class OptionEntries : public RecordList<OptionEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists are built in C++")

    // The option's value: an entry's key, or "" for none.
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)

public:
    using RecordList::RecordList;

    QString value() const { return value_; }
    void setValue(const QString& value);
    // The entry's samples; "" for a fixed choice, "(none)" or an empty column.
    Q_INVOKABLE QString samplesAt(int index) const;

Q_SIGNALS:
    void valueChanged();

private:
    QString value_;
};

// An option whose slot has a table; kind is "column" or "choice", entries its
// values (owned by whoever builds the options).
struct OptionRecord {
    enum Role { OptionIdRole = Qt::UserRole + 1, OptionLabelRole, HelpRole, KindRole, SlotRole, EntriesRole };
    QString optionId;
    QString optionLabel;
    QString help;
    QString kind;
    QString slot;
    OptionEntries* entries = nullptr;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const OptionRecord&) const = default;
};

std::vector<SlotRecord> slotRecords(const ToolDefinition& tool, const TableMap& tables);
// entryLists holds one list per option of the tool, in its order.
std::vector<OptionRecord> optionRecords(const ToolDefinition& tool, const TableMap& tables,
                                        const std::vector<OptionEntries*>& entryLists);
// A column option's columns ("(none)" first when it is optional) once its
// slot has a table; a choice option's fixed values.
std::vector<OptionEntry> optionEntries(const ToolOption& option, const TableMap& tables);

// The samples shown for a column: up to kSampleValues distinct non-empty
// values from the first kSampleRows rows, each cut to kSampleLength
// characters, then "…" when the column holds more.
inline constexpr std::size_t kSampleValues = 3;
inline constexpr std::size_t kSampleRows = 200;
inline constexpr qsizetype kSampleLength = 24;
QString columnSamples(const LoadedTable& table, std::size_t column);

}  // namespace tallyrise
