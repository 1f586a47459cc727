/*
 * Gives each row type its role names and the value behind each role. Roles are numbered from
 * Qt::UserRole upwards, and data subtracts that base before its switch, so a role added or moved
 * in roleNames needs the same change in the matching data, or a name would deliver another field's
 * value.
 */
#include "ui/explain/explain_lists.hpp"

#include <QVariant>

namespace tallyrise {

QHash<int, QByteArray> FigureChoice::roleNames() {
    return {{Qt::UserRole, "label"}, {Qt::UserRole + 1, "month"}, {Qt::UserRole + 2, "value"}};
}

QVariant FigureChoice::data(int role) const {
    // Qt's built-in roles lie below Qt::UserRole, so they come out negative here and get an
    // invalid QVariant.
    switch (role - Qt::UserRole) {
    case 0: return label;
    case 1: return month;
    case 2: return value;
    default: return {};
    }
}

QHash<int, QByteArray> ExplainedRow::roleNames() {
    return {{Qt::UserRole, "key"}, {Qt::UserRole + 1, "amount"}, {Qt::UserRole + 2, "reactivated"}};
}

QVariant ExplainedRow::data(int role) const {
    switch (role - Qt::UserRole) {
    case 0: return key;
    case 1: return amount;
    case 2: return reactivated;
    default: return {};
    }
}

QHash<int, QByteArray> CustomerMonthRow::roleNames() {
    return {{Qt::UserRole, "month"}, {Qt::UserRole + 1, "mrr"}, {Qt::UserRole + 2, "mrrValue"},
            {Qt::UserRole + 3, "movement"}};
}

QVariant CustomerMonthRow::data(int role) const {
    switch (role - Qt::UserRole) {
    case 0: return month;
    case 1: return mrr;
    // Stays a double, while case 1 gives the text.
    case 2: return mrrValue;
    case 3: return movement;
    default: return {};
    }
}

QHash<int, QByteArray> CountedFileRow::roleNames() {
    return {{Qt::UserRole, "row"},      {Qt::UserRole + 1, "amount"}, {Qt::UserRole + 2, "date"},
            {Qt::UserRole + 3, "interval"}, {Qt::UserRole + 4, "spread"}, {Qt::UserRole + 5, "perMonth"}};
}

QVariant CountedFileRow::data(int role) const {
    switch (role - Qt::UserRole) {
    case 0: return row;
    case 1: return amount;
    case 2: return date;
    case 3: return interval;
    // Qt::UserRole + 4, named "spread", arrives here as 4.
    case 4: return spread;
    case 5: return perMonth;
    default: return {};
    }
}

}  // namespace tallyrise
