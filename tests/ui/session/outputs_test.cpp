// The two output actions end to end with a fake save dialog: what is
// suggested, what lands on disk, which notices appear, and what a failed,
// cancelled or orphaned save leaves behind. Also the native dialog's set-up
// and the QML singleton the screens call.
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include "ui/l10n/localization.hpp"
#include "ui/session/session.hpp"
#include "report/csv_export.hpp"
#include "ui/platform/native_save_dialog.hpp"
#include "ui/session/outputs.hpp"
#include "report/report_html.hpp"
#include "report/report_xlsx.hpp"
#include "sample_report.hpp"

using namespace tallyrise;

namespace {

// Records the folders it is asked to open.
class FakeUrlLauncher final : public UrlLauncher {
public:
    QList<QUrl> opened;
    void openUrl(const QUrl& url) override { opened << url; }
};

// Answers with a fixed path, or cancels; can hold its answer back until the
// test releases it, as a dialog the user leaves open would.
class FakeSaveDialog final : public SaveDialog {
public:
    // Empty means the user cancelled. It is read when the answer is given, so with holdBack set a
    // test may still change it up to release().
    std::optional<QString> answer;
    bool holdBack = false;
    // One entry per request, cancelled ones included, so the size shows how often a dialog was
    // asked for.
    QStringList suggestedNames;
    QList<QWindow*> parents;

    // Without holdBack the callback runs inside this call, so the whole save is over when the
    // Outputs method returns and tests can read the disk straight away.
    void askForPath(QWindow* parent, const QString& suggestedName, Done done) override {
        suggestedNames << suggestedName;
        parents << parent;
        if (holdBack) pending_ = std::move(done);
        else done(answer);
    }
    // Empties pending_ before calling, so one request cannot be answered twice. Needs an earlier
    // askForPath with holdBack set.
    void release() { std::exchange(pending_, nullptr)(answer); }

private:
    Done pending_;
};

// Keeps the real tool but swaps its analysis for one that ignores tables and options. Tests can
// then run it with no file loaded and build the expected output from the same report.
ToolDefinition toolReturning(AnalysisReport report) {
    ToolDefinition tool = tallyriseTool();
    tool.analyze = [report](const TableMap&, const OptionValues&) { return report; };
    return tool;
}

// A file that cannot be opened reads as empty, just like an empty file, so a missing file shows up
// as a mismatch against the expected bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY returns from this helper only: the test is marked as failed but its remaining
// lines still run. The bytes are flushed when the QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Makes every write past `bytes` fail with "File too large", root or not, for
// as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The default action of SIGXFSZ ends the process. Ignored, the oversized write returns an
        // error instead, which is what the code under test has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit covers the whole process, test log files included, so keep the object's scope down
    // to the action under test.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

}  // namespace

// Every test gets its own session, window, dialog, Outputs and folder from init(). tool_ and
// launcher_ live as long as the fixture, so what they hold carries over unless init() resets it.
class OutputsTest : public QObject {
    Q_OBJECT

    ToolDefinition tool_ = toolReturning(test::sampleReport());
    std::unique_ptr<Session> session_;
    std::unique_ptr<QQuickWindow> window_;
    // Owned by the window's content item, but one test deletes it early. The QPointer then turns
    // null instead of dangling.
    QPointer<QQuickItem> view_;
    // Borrowed: outputs_ owns the dialog, so this is valid only until outputs_ is reset.
    FakeSaveDialog* dialog_ = nullptr;
    FakeUrlLauncher launcher_;
    std::unique_ptr<Outputs> outputs_;
    std::unique_ptr<QTemporaryDir> folder_;

    QString pathIn(const QString& name) const { return folder_->filePath(name); }

private Q_SLOTS:
    void init() {
        session_ = std::make_unique<Session>(tool_);
        session_->analysis()->run();
        // The report is expected as soon as run() returns; no event loop runs in between.
        QVERIFY(session_->analysis()->report());
        window_ = std::make_unique<QQuickWindow>();
        view_ = new QQuickItem(window_->contentItem());
        auto dialog = std::make_unique<FakeSaveDialog>();
        // The pointer has to be taken before the move below, which leaves the unique_ptr empty.
        dialog_ = dialog.get();
        launcher_.opened.clear();
        outputs_ = std::make_unique<Outputs>(std::move(dialog), &launcher_);
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void cleanup() {
        // Outputs goes first, while the launcher, the window and the session it worked with still
        // exist. The window then takes the view with it, and the folder removes its files from
        // disk.
        outputs_.reset();
        window_.reset();
        session_.reset();
        folder_.reset();
    }

    void exportWritesTheShownTableInFull() {
        session_->results()->tablesView()->selectTable(7);  // beyond the last table: the last one is shown
        session_->results()->tablesView()->searchRows("2026-01");  // the search never narrows the export
        dialog_->answer = pathIn("cohorts.csv");
        // Argument 0 of a notice is its text, 1 the folder to offer and 2 the file to offer. The
        // spy must exist before the action, because the fake dialog answers during the call.
        QSignalSpy notices(outputs_.get(), &Outputs::notice);

        outputs_->exportSelectedTable(session_.get(), view_);

        QCOMPARE(dialog_->suggestedNames, QStringList{"tallyrise-retention-by-month.csv"});
        QCOMPARE(dialog_->parents.value(0), window_.get());
        QCOMPARE(readAll(pathIn("cohorts.csv")),
                 QByteArray::fromStdString(tableToCsv(test::sampleReport().tables.back())));
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), "Retention by month saved.\n" + pathIn("cohorts.csv"));

        // The notice offers the folder that holds the file.
        const QUrl folder = notices.at(0).at(1).toUrl();
        QCOMPARE(folder, QUrl::fromLocalFile(folder_->path()));
        outputs_->openFolder(folder);
        QCOMPARE(launcher_.opened, QList<QUrl>{folder});
    }

    void printWritesTheWholeReportDatedToday() {
        dialog_->answer = pathIn("report.html");
        QSignalSpy notices(outputs_.get(), &Outputs::notice);

        outputs_->printReport(session_.get(), view_);

        QCOMPARE(dialog_->suggestedNames, QStringList{"tallyrise-report.html"});
        // The expected page comes from the same builder, so this checks what Outputs hands to it
        // and that the bytes reach the disk unchanged, not the markup itself.
        const std::string expected = buildReportHtml(test::sampleReport(), "Tallyrise", localDateToday(), {},
                                                     ReportLanguage("en", false, {}));
        QCOMPARE(readAll(pathIn("report.html")), QByteArray::fromStdString(expected));
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(),
                 "Report saved. Open it and print or save as PDF.\n" + pathIn("report.html"));
        // The notice offers the report itself, to open in the browser and print.
        const QUrl file = notices.at(0).at(2).toUrl();
        QCOMPARE(file, QUrl::fromLocalFile(pathIn("report.html")));
        outputs_->openFile(file);
        QCOMPARE(launcher_.opened, QList<QUrl>{file});
    }

    // The report follows the interface's language, words and numbers, and
    // carries the title the user wrote.
    void printWritesTheInterfacesLanguageUnderTheTitle() {
        Localization::instance().applyLanguage("de");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("de"));
        session_->reportTitle()->setText("Vorstand <Q2>");
        dialog_->answer = pathIn("bericht.html");
        outputs_->printReport(session_.get(), view_);
        // The language is shared by the whole process. It goes back to English before the checks,
        // since a failing check leaves the function at once and later tests would run in German.
        Localization::instance().applyLanguage("en");
        QTRY_COMPARE(Localization::instance().currentLanguage(), QString("en"));

        const QString html = QString::fromUtf8(readAll(pathIn("bericht.html")));
        // The title holds angle brackets on purpose: "<Q2>" must arrive as "&lt;Q2&gt;" both here
        // and in the heading.
        QVERIFY(html.startsWith("<!DOCTYPE html><html lang=\"de\" dir=\"ltr\"><head><meta charset=\"utf-8\">"
                                "<title>Vorstand &lt;Q2&gt;</title>"));
        QVERIFY(html.contains("<h1>Vorstand &lt;Q2&gt;</h1><small>Erstellt am "));
        for (const char* german : {"<h2>Erkenntnisse (3)</h2>", "<b>9.960,00</b>", "Der Umsatz-Churn ist hoch",
                                   "Erstellt mit Tallyrise von Korvanta"})
            QVERIFY2(html.contains(QString::fromUtf8(german)), german);
        QVERIFY(!html.contains("Findings"));
    }

    // Until the user writes a title it is the file's name without its
    // extension; a written one stays when another file is opened, and
    // clearing it goes back to the file's name.
    void theReportTitleIsTheFilesNameUntilWritten() {
        ReportTitle& title = *session_->reportTitle();
        QCOMPARE(title.text(), QString());
        QSignalSpy changes(&title, &ReportTitle::textChanged);
        session_->loadSample();
        QCOMPARE(title.text(), QString("sample-pay"));
        // At least one signal, not exactly one: loading a file may announce the title more than
        // once.
        QVERIFY(changes.count() >= 1);
        title.setText("Board pack");
        session_->startOver();
        session_->loadSample();
        QCOMPARE(title.text(), QString("Board pack"));
        // Blanks alone count as no title, so the file's name shows again.
        title.setText("   ");
        QCOMPARE(title.text(), QString("sample-pay"));
    }

    void workbookWritesTheWholeReport() {
        dialog_->answer = pathIn("report.xlsx");
        QSignalSpy notices(outputs_.get(), &Outputs::notice);

        // The caller supplies the confirmation text. A German one under the English interface
        // shows that it is used as given, with only the path added on a new line.
        outputs_->exportWorkbook(session_.get(), view_, "Arbeitsmappe gespeichert.");

        QCOMPARE(dialog_->suggestedNames, QStringList{"tallyrise-report.xlsx"});
        // Compares two separately built workbooks byte for byte, so reportToXlsx must give
        // identical output for the same report.
        QCOMPARE(readAll(pathIn("report.xlsx")), QByteArray::fromStdString(reportToXlsx(test::sampleReport())));
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), "Arbeitsmappe gespeichert.\n" + pathIn("report.xlsx"));
    }

    // The notices are in the interface language; the file and its name stay English.
    void noticesFollowTheInterfaceLanguage() {
        // A lambda, so that a QTRY_COMPARE that fails returns from here and not from the test.
        const auto useLanguage = [](const QString& code) {
            Localization::instance().applyLanguage(code);
            QTRY_COMPARE(Localization::instance().currentLanguage(), code);
        };
        useLanguage("de");
        dialog_->answer = pathIn("mrr.csv");
        QSignalSpy notices(outputs_.get(), &Outputs::notice);
        outputs_->exportSelectedTable(session_.get(), view_);
        dialog_->answer = pathIn("report.html");
        outputs_->printReport(session_.get(), view_);
        useLanguage("en");
        // No table was selected, so the first one is exported: its file is named "mrr-by-month"
        // while the notice calls it "MRR nach Monat".
        QCOMPARE(dialog_->suggestedNames, (QStringList{"tallyrise-mrr-by-month.csv", "tallyrise-report.html"}));
        QCOMPARE(notices.count(), 2);
        QCOMPARE(notices.at(0).at(0).toString(), QString::fromUtf8("MRR nach Monat gespeichert.\n") + pathIn("mrr.csv"));
        QCOMPARE(notices.at(1).at(0).toString(),
                 QString::fromUtf8("Bericht gespeichert. Öffnen Sie ihn und drucken oder speichern Sie ihn als PDF.\n") +
                     pathIn("report.html"));
    }

    void savingOverAnExistingFileReplacesIt() {
        // Far longer than the new table, so a save that overwrote without cutting the old file
        // short would leave a tail of x behind.
        writeFile(pathIn("old.csv"), QByteArray(100000, 'x'));
        dialog_->answer = pathIn("old.csv");
        outputs_->exportSelectedTable(session_.get(), view_);
        QCOMPARE(readAll(pathIn("old.csv")),
                 QByteArray::fromStdString(tableToCsv(test::sampleReport().tables[0])));
    }

    void cancellingWritesNothingAndSaysNothing() {
        dialog_->answer.reset();
        QSignalSpy notices(outputs_.get(), &Outputs::notice);
        outputs_->exportSelectedTable(session_.get(), view_);
        outputs_->printReport(session_.get(), view_);
        outputs_->exportWorkbook(session_.get(), view_, "saved");
        // Three requests prove that each action got as far as the dialog; the empty folder is then
        // due to the cancelling.
        QCOMPARE(dialog_->suggestedNames.size(), 3);
        QCOMPARE(notices.count(), 0);
        QVERIFY(QDir(folder_->path()).isEmpty());
    }

    void withoutAReportNothingIsAsked() {
        session_->startOver();
        outputs_->exportSelectedTable(session_.get(), view_);
        outputs_->printReport(session_.get(), view_);
        outputs_->printReport(nullptr, view_);
        outputs_->exportWorkbook(session_.get(), view_, "saved");
        QVERIFY(dialog_->suggestedNames.isEmpty());
    }

    void aViewThatIsGoneOrHiddenGetsNoConfirmation_data() {
        QTest::addColumn<bool>("deleteView");
        QTest::newRow("view destroyed") << true;
        QTest::newRow("view hidden") << false;
    }

    void aViewThatIsGoneOrHiddenGetsNoConfirmation() {
        QFETCH(bool, deleteView);
        dialog_->holdBack = true;
        dialog_->answer = pathIn("report.html");
        QSignalSpy notices(outputs_.get(), &Outputs::notice);
        outputs_->printReport(session_.get(), view_);

        // The user starts over while the dialog is open.
        session_->startOver();
        // Deleting makes view_ null, while hiding leaves a live item. Both must silence the
        // notice, but neither may stop the file from being written.
        if (deleteView) delete view_.data();
        else view_->setVisible(false);
        dialog_->release();

        // The file still holds the report as it was when the action started.
        const std::string expected = buildReportHtml(test::sampleReport(), "Tallyrise", localDateToday(), {},
                                                     ReportLanguage("en", false, {}));
        QCOMPARE(readAll(pathIn("report.html")), QByteArray::fromStdString(expected));
        QCOMPARE(notices.count(), 0);
    }

    void aFailedWriteSaysWhyAndKeepsWhatWasThere() {
        // Both failures happen for root too: a folder that is a regular file,
        // and a write cut short by the file size limit.
        writeFile(pathIn("blocker"), "not a folder");
        const QByteArray previous = "previous contents\r\n";
        writeFile(pathIn("kept.csv"), previous);
        QSignalSpy notices(outputs_.get(), &Outputs::notice);

        dialog_->answer = pathIn("blocker/mrr.csv");
        outputs_->exportSelectedTable(session_.get(), view_);

        // The sample report is about 3 kB; allow less than that.
        dialog_->answer = pathIn("kept.csv");
        {
            // The inner scope lifts the limit again before the checks below run.
            FileSizeLimit limit(1024);
            outputs_->printReport(session_.get(), view_);
        }

        QCOMPARE(notices.count(), 2);
        const QString first = notices.at(0).at(0).toString();
        const QString second = notices.at(1).at(0).toString();
        // The prefix "Could not save mrr.csv: " is 24 characters long, so a larger size means a
        // reason follows it. For kept.csv it is 25.
        QVERIFY2(first.startsWith("Could not save mrr.csv: ") && first.size() > 24, qPrintable(first));
        QVERIFY2(second.startsWith("Could not save kept.csv: ") && second.size() > 25, qPrintable(second));
        QVERIFY(notices.at(0).at(1).toUrl().isEmpty());  // nothing to open after a failure
        QCOMPARE(readAll(pathIn("kept.csv")), previous);
        // Hidden files are listed too, so a half-written temporary file left beside the target
        // would fail this.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"blocker", "kept.csv"}));
    }

    void nativeDialogIsSetUpForSaving() {
        QQmlEngine engine;
        // Declared after the engine, so the dialog is destroyed before it.
        std::unique_ptr<QObject> dialog(createSaveFileDialog(engine, window_.get(), "tallyrise-report.html"));
        QVERIFY(dialog);
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Save File"));
        QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{"All Files (*.*)"});
        // Matches the extension of the suggested name, here "report.html".
        QCOMPARE(dialog->property("defaultSuffix").toString(), QStringLiteral("html"));
        QCOMPARE(dialog->property("selectedFile").toUrl().fileName(), QStringLiteral("tallyrise-report.html"));
        QCOMPARE(dialog->property("fileMode").toInt(), 2);  // FileDialog.SaveFile
        constexpr int dontConfirmOverwrite = 0x4;
        // The bit must be clear so that the dialog asks before replacing a file; Outputs itself
        // writes over an existing one.
        QCOMPARE(dialog->property("options").toInt() & dontConfirmOverwrite, 0);
        QCOMPARE(dialog->property("parentWindow").value<QWindow*>(), window_.get());
    }

    void nativeDialogAnswersOnceWithThePathOrNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pathExpected");
        QTest::newRow("save") << "accept" << true;
        QTest::newRow("cancel") << "reject" << false;
    }

    void nativeDialogAnswersOnceWithThePathOrNothing() {
        QFETCH(QString, button);
        QFETCH(bool, pathExpected);
        QQmlEngine engine;
        NativeSaveDialog dialog(engine);
        QList<std::optional<QString>> answers;
        dialog.askForPath(window_.get(), "tallyrise-mrr-by-month.csv",
                          [&](std::optional<QString> path) { answers << path; });
        QPointer<QObject> shown;
        // The dialog is not handed out, so it is found among the engine's children as the one with
        // a fileMode property.
        for (QObject* child : engine.children())
            if (child->property("fileMode").isValid()) shown = child;
        QVERIFY(shown);
        // Calls the dialog's own accept or reject by name, in place of a user pressing the button.
        QVERIFY(QMetaObject::invokeMethod(shown, button.toLatin1().constData()));
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers[0].has_value(), pathExpected);
        if (pathExpected) QVERIFY(answers[0]->endsWith("/tallyrise-mrr-by-month.csv"));
        // Removal may wait for the event loop, so this polls until the QPointer turns null.
        QTRY_VERIFY(!shown);  // the finished dialog is removed
    }

    void screensReachTheSingleton() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Tallyrise.App\nQtObject { property QtObject outputs: Outputs }",
                          QUrl());
        // A failed import or an unknown type gives a null object here, and errorString() then says
        // why.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(qobject_cast<Outputs*>(object->property("outputs").value<QObject*>()));
    }
};

// The tests create windows and dialogs, so they need a GUI application object; the guiless main
// would not do.
QTEST_MAIN(OutputsTest)
#include "outputs_test.moc"
