#pragma once
// The output actions of the results view, "Export CSV", "Export XLSX" and
// "Printable report", and the save step they share. The text is built from the report
// before the dialog opens, so changes made while it is open do not reach the
// file. Reachable from QML as the singleton Outputs.

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>

#include "ui/session/session.hpp"
#include "ui/platform/url_launcher.hpp"
#include "ui/platform/save_dialog.hpp"

class QJSEngine;
class QQmlEngine;

namespace tallyrise {

// The notices of a save, in the source language; the catalogs translate them.
// {table} is the saved table's title, translated too; {reason} the system's.
inline constexpr const char* kTableSavedText = "{table} saved.";
inline constexpr const char* kReportSavedText = "Report saved. Open it and print or save as PDF.";
inline constexpr const char* kSaveFailedText = "Could not save {file}: {reason}";

class Outputs : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Outputs)
    QML_SINGLETON

public:
    // `launcher` opens the folder of a saved file; null means the desktop's.
    explicit Outputs(std::unique_ptr<SaveDialog> dialog, UrlLauncher* launcher = nullptr,
                     QObject* parent = nullptr);
    ~Outputs() override;

    // The singleton of `engine`, asking with the native save dialog.
    static Outputs* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Saves the table the results view shows, every row, as CSV.
    Q_INVOKABLE void exportSelectedTable(tallyrise::Session* session, QQuickItem* view);
    // Saves every table of the report as one workbook; `savedMessage` is the
    // notice's first line, in the interface's language.
    Q_INVOKABLE void exportWorkbook(tallyrise::Session* session, QQuickItem* view, const QString& savedMessage);
    // Saves the whole report as the printable HTML document dated today, in
    // the interface's language and under the session's report title.
    Q_INVOKABLE void printReport(tallyrise::Session* session, QQuickItem* view);

    // Opens a folder named in a notice in the desktop's file manager.
    Q_INVOKABLE void openFolder(const QUrl& folder);
    // Opens a saved file named in a notice with the desktop's program for it
    // (the printable report in the browser, to print).
    Q_INVOKABLE void openFile(const QUrl& file);

    // What a saved file's notice offers to open.
    enum class SavedOffer { folder, file };

    // Asks where to save `text` (UTF-8), suggesting `suggestedName`, and writes
    // it there whole or not at all. Afterwards `savedMessage` (translated)
    // and the full path are noticed, with the containing folder, if `view` is still shown;
    // a failed write is noticed with its reason; a cancelled dialog is not
    // noticed.
    void saveOutputFile(QQuickItem* view, const QString& suggestedName, const std::string& text,
                        const QString& savedMessage, SavedOffer offer = SavedOffer::folder);

Q_SIGNALS:
    // A transient message for the bottom of the window, shown for 4 seconds;
    // `file`, when set, is offered to be opened, else `folder`, when set.
    void notice(QString text, QUrl folder = {}, QUrl file = {});

private:
    std::unique_ptr<SaveDialog> dialog_;
    UrlLauncher* launcher_;
};

}  // namespace tallyrise
