/*
 * Gives the report's title: the user's own text if written_ holds one, otherwise a name worked out
 * from the loaded table on each call. An empty written_ stands for "no title of the user's". The
 * InputState is held by reference and has to outlive this object.
 */
#include "ui/session/report_title.hpp"

#include <QFileInfo>

#include "ui/session/input_state.hpp"

namespace tallyrise {

ReportTitle::ReportTitle(const InputState& input, QObject* parent) : QObject(parent), input_(input) {
    connect(&input, &InputState::tablesChanged, this, [this] {
        // A new file changes the title only while the user has written none.
        if (written_.isEmpty()) Q_EMIT textChanged();
    });
}

QString ReportTitle::text() const { return written_.isEmpty() ? fileTitle() : written_; }

void ReportTitle::setText(const QString& text) {
    // Spaces alone are no title.
    const QString written = text.trimmed().isEmpty() ? QString() : text;
    // Blank text was turned into an empty title above, so typing spaces over no title sends no
    // signal. Other text keeps its outer spaces.
    if (written == written_) return;
    written_ = written;
    Q_EMIT textChanged();
}

QString ReportTitle::fileTitle() const {
    const TableMap& tables = input_.loadedTables();
    if (tables.empty() || !tables.begin()->second) return {};
    // Only the last extension goes: "sales.may.csv" gives "sales.may".
    return QFileInfo(QString::fromStdString(tables.begin()->second->fileName())).completeBaseName();
}

}  // namespace tallyrise
