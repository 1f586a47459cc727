/*
 * Holds the tables and option values an analysis runs on and keeps the input panel's lists in step
 * with them. Each change edits loadedTables_ or optionValues_ first and publishes afterwards:
 * publishTables() when tables changed, publishValues() when only values did. publishTables() ends
 * in publishValues(), because rebuilt lists need their current value set again. Column choices
 * made by hand go through kept_ under the layout of the first slot's table and are laid over the
 * automatic mapping when a file comes in.
 */
#include "ui/session/input_state.hpp"

#include <algorithm>

#include "analysis/column_mapping.hpp"
#include "intake/load_table.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {

InputState::InputState(const ToolDefinition& tool, KeptChoices& kept, QObject* parent)
    : QObject(parent), tool_(tool), kept_(kept), fileSlots_(this), shownOptions_(this) {
    // One entry list per option at the same index as in tool_.options; the publish methods pair
    // the two by that index.
    for (std::size_t index = 0; index < tool_.options.size(); ++index)
        optionEntries_.push_back(new OptionEntries(this));
    resetOptions();
    // Another store may hold other choices for the loaded layout, so columnsRemembered_ has to be
    // worked out again.
    connect(&kept_, &KeptChoices::storeChanged, this, &InputState::publishValues);
    publishTables();
}

bool InputState::isReady() const {
    return std::all_of(tool_.slots.begin(), tool_.slots.end(),
                       [&](const FileSlot& slot) { return loadedTables_.count(slot.id) > 0; });
}

std::vector<std::string> InputState::columnKeysFor(const std::string& slotId) const {
    const auto found = loadedTables_.find(slotId);
    return found == loadedTables_.end() ? std::vector<std::string>{} : found->second->keys();
}

void InputState::setOption(const QString& optionId, const QString& value) {
    const std::string id = optionId.toStdString();
    optionValues_[id] = value.toStdString();
    // A column picked by hand is kept for the next file of this layout.
    const auto option = std::find_if(tool_.options.begin(), tool_.options.end(),
                                     [&](const ToolOption& each) { return each.id == id; });
    // Only column options are kept by layout. An empty value is kept too, so "no column" chosen by
    // hand comes back with the next file. This comes before publishValues(), which reads the kept
    // choices to set columnsRemembered_.
    if (option != tool_.options.end() && option->kind == OptionKind::column) {
        const QString layout = loadedLayout();
        if (!layout.isEmpty()) kept_.remembered().rememberColumn(layout, id, optionValues_[id]);
    }
    publishValues();
    Q_EMIT changedByUser();
    Q_EMIT rerunWanted();
}

void InputState::countValue(const QString& list, const QString& key, bool counted) {
    if (list == QStringLiteral("oneOff")) {
        // Set or cleared apart: assigning a choice of two literals trips a
        // false -Wrestrict warning in GCC 12's release builds.
        std::string& flag = optionValues_[kCountOneOffOption];
        if (counted)
            flag.assign(1, '1');
        else
            flag.clear();
    } else if (list == QStringLiteral("status") || list == QStringLiteral("type")) {
        // Counted values are one string with a line break after each. With "paid\nopen\n" and the
        // key "open" not counted, the loop keeps "paid", drops "open" and leaves "paid\n". With
        // `counted` true, "open" is dropped and then added again at the end, so a value is never
        // listed twice.
        std::string& lines = optionValues_[list == QStringLiteral("status") ? kCountStatusOption : kCountTypeOption];
        const std::string value = key.toStdString();
        // Keys are folded values, which hold no line break: one a line.
        std::string kept;
        for (std::size_t from = 0; from < lines.size();) {
            // A last line without a break makes find() return npos; the cap at size() ends that
            // line there, and `from` then passes the end and stops the loop.
            const std::size_t end = std::min(lines.find('\n', from), lines.size());
            if (const std::string line = lines.substr(from, end - from); !line.empty() && line != value)
                kept += line + "\n";
            from = end + 1;
        }
        if (counted && !value.empty() && value.find('\n') == std::string::npos) kept += value + "\n";
        lines = std::move(kept);
    } else {
        // An unknown list name changes nothing and sends no signal.
        return;
    }
    publishValues();
    Q_EMIT changedByUser();
}

void InputState::resetColumnChoices() {
    const QString layout = loadedLayout();
    if (layout.isEmpty()) return;
    // Forgotten before publishing, so that publishValues() finds no kept choice and turns
    // columnsRemembered_ off. The column options go back to their defaults before the mapping
    // runs, so no earlier pick is left in them; other options keep their values.
    kept_.remembered().forgetColumns(layout);
    for (const auto& option : tool_.options)
        if (option.kind == OptionKind::column) optionValues_[option.id] = option.defaultValue;
    autoMapOptionValues(tool_.options, loadedTables_, optionValues_);
    publishValues();
    Q_EMIT rerunWanted();
}

void InputState::takeTable(LoadedTablePtr table, const QString& path) {
    // Needs a tool with at least one slot. Tables in other slots stay loaded.
    loadedTables_[tool_.slots.front().id] = std::move(table);
    clearCountedValues();
    autoMapOptionValues(tool_.options, loadedTables_, optionValues_);
    // Has to follow the automatic mapping, since a kept choice overwrites the mapped column.
    restoreColumnChoices();
    // Listeners already find the new table and its column values here, but the lists and
    // columnsRemembered_ are still those from before, until publishTables() below.
    Q_EMIT tableTaken();
    kept_.noteOpened(path);
    publishTables();
}

void InputState::takeSamples() {
    loadedTables_.clear();
    for (const auto& slot : tool_.slots)
        loadedTables_[slot.id] = std::make_shared<const LoadedTable>(loadTableFile(slot.sampleCsv, slot.sampleFileName));
    // Comes before the mapping, as it writes the default over every option and would undo mapped
    // columns. Kept column choices are not applied to samples.
    resetOptions();
    autoMapOptionValues(tool_.options, loadedTables_, optionValues_);
    publishTables();
}

void InputState::clear() {
    loadedTables_.clear();
    resetOptions();
    publishTables();
}

// The snapshot's values already include their column choices, so nothing is mapped or restored
// from the store here.
void InputState::restore(Snapshot snapshot) {
    loadedTables_ = std::move(snapshot.tables);
    optionValues_ = std::move(snapshot.options);
    publishTables();
}

// An empty result means no table in the first slot; callers take it as "nothing to remember or
// forget".
QString InputState::loadedLayout() const {
    const auto found = loadedTables_.find(tool_.slots.front().id);
    return found == loadedTables_.end() ? QString() : layoutKeyOf(found->second->headers());
}

bool InputState::columnsRemembered() const { return columnsRemembered_; }

void InputState::restoreColumnChoices() {
    const auto found = loadedTables_.find(tool_.slots.front().id);
    if (found == loadedTables_.end()) return;
    const auto& keys = found->second->keys();
    for (const auto& [optionId, key] : kept_.remembered().columnChoices(loadedLayout())) {
        // Only a column the file has, or none; a stale entry changes nothing.
        if (key.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) optionValues_[optionId] = key;
    }
}

void InputState::resetOptions() {
    for (const auto& option : tool_.options) optionValues_[option.id] = option.defaultValue;
    clearCountedValues();
}

// What one file's data check chose to count means nothing for another file.
void InputState::clearCountedValues() {
    // Erased rather than set to empty; publishValues() shows a missing value as an empty string.
    for (const char* id : {kCountStatusOption, kCountTypeOption, kCountOneOffOption}) optionValues_.erase(id);
}

void InputState::publishTables() {
    fileSlots_.replace(slotRecords(tool_, loadedTables_));
    // The entry lists are filled before shownOptions_ is rebuilt, because its records are made
    // from them.
    for (std::size_t index = 0; index < tool_.options.size(); ++index)
        optionEntries_[index]->replace(optionEntries(tool_.options[index], loadedTables_));
    shownOptions_.replace(optionRecords(tool_, loadedTables_, optionEntries_));
    Q_EMIT tablesChanged();
    const bool ready = isReady();
    // ready_ only remembers what was last announced, so the signal goes out on a real change
    // alone. isReady() itself looks at the tables, so a listener to tablesChanged() already gets
    // the new answer.
    if (std::exchange(ready_, ready) != ready) Q_EMIT readyChanged();
    publishValues();
}

void InputState::publishValues() {
    for (std::size_t index = 0; index < tool_.options.size(); ++index) {
        const auto found = optionValues_.find(tool_.options[index].id);
        optionEntries_[index]->setValue(found == optionValues_.end() ? QString() : toQ(found->second));
    }
    const QString layout = loadedLayout();
    const bool remembered = !layout.isEmpty() && !kept_.remembered().columnChoices(layout).empty();
    // Unlike isReady(), columnsRemembered() returns this stored flag, so it is only as fresh as
    // the last publishValues().
    if (std::exchange(columnsRemembered_, remembered) != remembered) Q_EMIT columnsRememberedChanged();
    Q_EMIT optionValuesChanged();
}

QString InputState::toolTitle() const { return toQ(tool_.title); }
QString InputState::tagline() const { return toQ(tool_.tagline); }
QString InputState::intro() const { return toQ(tool_.intro); }
QString InputState::runLabel() const { return toQ(tool_.runLabel); }
QString InputState::resultsTitle() const { return toQ(tool_.resultsTitle); }

}  // namespace tallyrise
