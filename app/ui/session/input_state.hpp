#pragma once
// What the analysis runs on: the table loaded into each file slot and the
// option values, with the lists the input panel shows of them. Column
// choices made by hand are kept for the next file of the same layout.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

#include "analysis/tool_definition.hpp"
#include "ui/models/input_records.hpp"
#include "ui/session/kept_choices.hpp"

namespace tallyrise {

class InputState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the session")

    // The tool's texts, in the source language; screens translate them.
    Q_PROPERTY(QString toolTitle READ toolTitle CONSTANT)
    Q_PROPERTY(QString tagline READ tagline CONSTANT)
    Q_PROPERTY(QString intro READ intro CONSTANT)
    Q_PROPERTY(QString runLabel READ runLabel CONSTANT)
    Q_PROPERTY(QString resultsTitle READ resultsTitle CONSTANT)
    // Every slot has a table.
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    // The loaded file's layout has column choices made by hand and kept.
    Q_PROPERTY(bool columnsRemembered READ columnsRemembered NOTIFY columnsRememberedChanged)
    Q_PROPERTY(tallyrise::ViewList* fileSlots READ fileSlots CONSTANT)
    // The options whose slot has a table; each lists its values and its value.
    Q_PROPERTY(tallyrise::ViewList* shownOptions READ shownOptions CONSTANT)

public:
    // The tables and option values, as "Start over" keeps them for undoing.
    struct Snapshot {
        TableMap tables;
        OptionValues options;
    };

    // `kept` outlives this object.
    InputState(const ToolDefinition& tool, KeptChoices& kept, QObject* parent = nullptr);

    const ToolDefinition& tool() const { return tool_; }
    const TableMap& loadedTables() const { return loadedTables_; }
    const OptionValues& optionValues() const { return optionValues_; }
    bool isReady() const;
    bool hasTables() const { return !loadedTables_.empty(); }
    bool columnsRemembered() const;
    std::vector<std::string> columnKeysFor(const std::string& slotId) const;

    // A choice of the user; changedByUser() follows, and for an option other
    // than counting a value, rerunWanted() too.
    Q_INVOKABLE void setOption(const QString& optionId, const QString& value);
    // Counts the rows of a status or row type that would be left out
    // (list "status" or "type", the value's folded key from the data check),
    // or one-off sales as recurring revenue (list "oneOff"); `counted`
    // false takes that back. The report shown stays until the next run.
    Q_INVOKABLE void countValue(const QString& list, const QString& key, bool counted);
    // Forgets the kept column choices of the loaded layout and chooses anew.
    Q_INVOKABLE void resetColumnChoices();

    // A file came into the first slot: its columns are chosen anew (or as
    // kept for its layout), and what the last file's check counted is
    // dropped. A file read from `path` joins the recent files.
    void takeTable(LoadedTablePtr table, const QString& path);
    // The tool's sample in every slot, with the default options.
    void takeSamples();
    // No tables, the default options.
    void clear();
    Snapshot snapshot() const { return {loadedTables_, optionValues_}; }
    void restore(Snapshot snapshot);

    QString toolTitle() const;
    QString tagline() const;
    QString intro() const;
    QString runLabel() const;
    QString resultsTitle() const;
    RecordList<SlotRecord>* fileSlots() { return &fileSlots_; }
    RecordList<OptionRecord>* shownOptions() { return &shownOptions_; }

Q_SIGNALS:
    void tablesChanged();
    // A file's table came in and its columns are chosen; the lists follow.
    void tableTaken();
    void readyChanged();
    void optionValuesChanged();
    void columnsRememberedChanged();
    void changedByUser();
    void rerunWanted();

private:
    void resetOptions();
    void clearCountedValues();
    // The layout name of the loaded payments table; empty without one.
    QString loadedLayout() const;
    void restoreColumnChoices();
    // Brings the lists and the flags up to the tables, then to the values.
    void publishTables();
    void publishValues();

    const ToolDefinition tool_;  // a copy, so no caller has to outlive this object
    KeptChoices& kept_;
    TableMap loadedTables_;
    OptionValues optionValues_;
    bool ready_ = false;
    bool columnsRemembered_ = false;
    RecordList<SlotRecord> fileSlots_;
    RecordList<OptionRecord> shownOptions_;
    std::vector<OptionEntries*> optionEntries_;  // one per option, children of this object
};

}  // namespace tallyrise
