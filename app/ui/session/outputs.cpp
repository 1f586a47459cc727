/*
 * Turns what the session shows into files: CSV for one table, a workbook or a printable page for
 * the whole report. Each export builds its complete content first and hands it to
 * saveOutputFile(), which asks for a path, writes, and reports through notice(). An export with no
 * session, or with no table or report to save, ends without a dialog or notice. The folder and
 * file URLs sent with a notice can come back through openFolder() and openFile().
 */
#include "ui/session/outputs.hpp"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "report/csv_export.hpp"
#include "ui/results/in_window_save_dialog.hpp"
#include "report/output_file.hpp"
#include "report/report_cover_html.hpp"
#include "report/report_html.hpp"
#include "report/report_xlsx.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/l10n/report_language_of.hpp"

namespace tallyrise {
namespace {

// The file (and sheet) the report is of, as its first page names it.
std::string sourceNameOf(const TableMap& tables) {
    // Takes the first table of the map; no table, or a null one, gives an empty name.
    return tables.empty() || !tables.begin()->second ? std::string() : reportSourceName(*tables.begin()->second);
}

QString toQ(const std::string& text) { return QString::fromStdString(text); }

// The path in the bytes the core's file functions take: the file system's
// encoding here, UTF-8 on Windows.
std::string corePath(const QString& path) {
#ifdef Q_OS_WIN
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

}  // namespace

Outputs::Outputs(std::unique_ptr<SaveDialog> dialog, UrlLauncher* launcher, QObject* parent)
    : QObject(parent), dialog_(std::move(dialog)), launcher_(launcher) {
    // One desktop launcher shared by every Outputs. Being static, it outlives them, so launcher_
    // can stay a plain pointer. A launcher passed in is not owned and has to live as long as this
    // object.
    static DesktopUrlLauncher desktop;
    if (!launcher_) launcher_ = &desktop;
}

Outputs::~Outputs() = default;

// QML makes the singleton through this function, as the constructor needs a dialog and so cannot
// be called without arguments.
Outputs* Outputs::create(QQmlEngine* engine, QJSEngine*) {
    return new Outputs(makeSaveDialog(*engine));
}

void Outputs::exportSelectedTable(Session* session, QQuickItem* view) {
    if (!session) return;
    const ResultTable* shown = session->results()->tablesView()->shownResultTable();
    if (!shown) return;
    const ResultTable& table = *shown;
    // The file and its name are English whatever the interface language.
    saveOutputFile(view, toQ(csvFileName(table.title)), tableToCsv(table),
                   localize(QString::fromUtf8(kTableSavedText), {{QStringLiteral("table"), localize(toQ(table.title))}}));
}

void Outputs::exportWorkbook(Session* session, QQuickItem* view, const QString& savedMessage) {
    if (!session) return;
    const AnalysisReportPtr report = session->analysis()->report();
    if (!report) return;
    // The name is passed with its length, so the conversion does not depend on a terminating null.
    saveOutputFile(view, QString::fromUtf8(kWorkbookFileName.data(), qsizetype(kWorkbookFileName.size())),
                   reportToXlsx(*report), savedMessage);
}

void Outputs::printReport(Session* session, QQuickItem* view) {
    if (!session) return;
    const AnalysisReportPtr report = session->analysis()->report();
    if (!report) return;
    // The first saved text is built from the tool's title, today's date, the source name, the
    // language and the user's title as they are now. SavedOffer::file makes the notice offer the
    // document itself, which the user has to open to print.
    saveOutputFile(view, QString::fromUtf8(kReportFileName.data(), qsizetype(kReportFileName.size())),
                   buildReportHtml(*report, session->input()->tool().title, localDateToday(),
                                   sourceNameOf(session->input()->loadedTables()),
                                   reportLanguageOf(Localization::instance()),
                                   session->reportTitle()->text().toStdString()),
                   localize(QString::fromUtf8(kReportSavedText)), SavedOffer::file);
}

void Outputs::openFolder(const QUrl& folder) {
    // Only file URLs reach the launcher; a web address is ignored. launcher_ is never null after
    // the constructor.
    if (folder.isLocalFile()) launcher_->openUrl(folder);
}

void Outputs::openFile(const QUrl& file) {
    if (file.isLocalFile()) launcher_->openUrl(file);
}

void Outputs::saveOutputFile(QQuickItem* view, const QString& suggestedName, const std::string& text,
                             const QString& savedMessage, SavedOffer offer) {
    // The answer may come after the view or this object is gone. A QPointer turns null when its
    // object is destroyed, so the callback can check both; the text and message are captured by
    // value because the caller's references may have ended by then.
    QPointer<QQuickItem> origin(view);
    QPointer<Outputs> self(this);
    dialog_->askForPath(view ? view->window() : nullptr, suggestedName,
                        [self, origin, text, savedMessage, offer](std::optional<QString> path) {
                            // No path means the dialog was cancelled.
                            if (!self || !path) return;
                            // A returned reason means the write failed. That notice goes out even
                            // when the view is hidden or gone, unlike the confirmation below.
                            if (const auto reason = writeOutputFile(corePath(*path), text)) {
                                // A save that fails quietly looks like one that worked.
                                Q_EMIT self->notice(
                                    localize(QString::fromUtf8(kSaveFailedText),
                                             {{QStringLiteral("file"), QFileInfo(*path).fileName()},
                                              {QStringLiteral("reason"), QString::fromStdString(*reason)}}));
                                return;
                            }
                            // The confirmation belongs to the view that asked for it.
                            // It names the full path: a typed name may have
                            // landed somewhere the user did not expect.
                            const QFileInfo saved(*path);
                            // With the view hidden, destroyed or null from the start, the file is
                            // written but not confirmed. A table saved as /tmp/out/sales.csv gives
                            // the message, that path on a second line, /tmp/out as the folder and
                            // an empty file URL; the printable report fills in the file URL too.
                            if (origin && origin->isVisible())
                                Q_EMIT self->notice(savedMessage + u'\n' + QDir::toNativeSeparators(saved.absoluteFilePath()),
                                                    QUrl::fromLocalFile(saved.absolutePath()),
                                                    offer == SavedOffer::file ? QUrl::fromLocalFile(saved.absoluteFilePath())
                                                                              : QUrl());
                        });
}

}  // namespace tallyrise
