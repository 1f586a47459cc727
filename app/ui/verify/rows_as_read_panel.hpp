#pragma once
// The "Rows as read" view's state: the session's table read with its current
// choices, row by row as the payment pass decided (analysis/row_reading.hpp),
// with the chosen columns marked and a search over the rows. The reading is
// made when the view opens and again when the table or a choice changes
// while it is open, on a worker thread; nothing of it is kept once closed.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>

#include "ui/models/rows_as_read_model.hpp"
#include "ui/models/view_list.hpp"
#include "ui/session/outputs.hpp"
#include "ui/session/session.hpp"

namespace tallyrise {

class RowsAsReadPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(tallyrise::Session* session READ session WRITE setSession NOTIFY sessionChanged)
    // Set while the view is shown: opening reads the rows, closing lets them go.
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY readingChanged)
    // Why the rows cannot be read with these choices (source language); "" when they can.
    Q_PROPERTY(QString error READ error NOTIFY readingChanged)
    Q_PROPERTY(int totalRows READ totalRows NOTIFY readingChanged)
    Q_PROPERTY(int countedRows READ countedRows NOTIFY readingChanged)
    Q_PROPERTY(int shownRows READ shownRows NOTIFY shownRowsChanged)
    Q_PROPERTY(QString search READ search NOTIFY shownRowsChanged)
    Q_PROPERTY(tallyrise::RowsAsReadModel* rows READ rows CONSTANT)
    Q_PROPERTY(tallyrise::ViewList* columns READ columns CONSTANT)

public:
    explicit RowsAsReadPanel(QObject* parent = nullptr);

    Session* session() const { return session_; }
    void setSession(Session* session);
    bool isOpen() const { return open_; }
    void setOpen(bool open);
    bool busy() const { return busy_; }
    QString error() const { return error_; }
    int totalRows() const { return int(rows_.totalRows()); }
    int countedRows() const { return countedRows_; }
    int shownRows() const { return rows_.rowCount(); }
    QString search() const { return search_; }
    RowsAsReadModel* rows() { return &rows_; }
    RecordList<RowsAsReadColumn>* columns() { return &columns_; }

    Q_INVOKABLE void searchRows(const QString& text);
    // Saves every row as read as the tool's --rows-as-read writes it, through
    // `outputs`' save step; the notice goes to `view`.
    Q_INVOKABLE void exportCsv(tallyrise::Outputs* outputs, QQuickItem* view);

Q_SIGNALS:
    void sessionChanged();
    void openChanged();
    void readingChanged();
    void shownRowsChanged();

private:
    void read();
    void showReading(std::shared_ptr<const RowsAsRead> read, LoadedTablePtr table, const OptionValues& options);

    QPointer<Session> session_;
    bool open_ = false;
    bool busy_ = false;
    QString error_;
    int countedRows_ = 0;
    QString search_;
    unsigned generation_ = 0;  // a reading of older choices that arrives late is dropped
    RowsAsReadModel rows_;
    RecordList<RowsAsReadColumn> columns_;
};

}  // namespace tallyrise
