#pragma once
// The choices kept in a ChoiceStore, by meaning: the last ten files opened,
// newest first; the column choices the user made by hand for an export
// layout, known by a hash of its header row; the theme.

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

#include "ui/platform/choice_store.hpp"

namespace tallyrise {

inline constexpr int kRecentFileLimit = 10;

// A short stable name for a header row: the same headers in the same order
// give the same name, whatever the file's rows.
QString layoutKeyOf(const std::vector<std::string>& headers);

class RememberedChoices {
public:
    // Without a store nothing is kept or read.
    explicit RememberedChoices(ChoiceStore* store = nullptr) : store_(store) {}

    QStringList recentFiles() const;
    // Moves the path to the front, dropping its older entry and the eleventh.
    void noteOpened(const QString& path);
    // Drops the path from the recent files (a file that is gone).
    void forgetFile(const QString& path);

    // Option id -> column key, as chosen by hand for this layout.
    std::map<std::string, std::string> columnChoices(const QString& layout) const;
    void rememberColumn(const QString& layout, const std::string& optionId, const std::string& key);
    void forgetColumns(const QString& layout);

    // "system", "light" or "dark".
    QString theme() const;
    void setTheme(const QString& theme);

private:
    ChoiceStore* store_;
};

}  // namespace tallyrise
