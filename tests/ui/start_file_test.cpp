// A file named on the command line: the window starts with it read exactly as
// if the user had picked it (the same size notice, the same error box, the
// same log line for an unreadable path, the columns auto-mapped), and which
// argument names that file.
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "ui/devtools/launch_options.hpp"
#include "ui_harness.hpp"

using namespace tallyrise;
using namespace tallyrise::testing;

namespace {

QString fixture(const QString& relative) { return QStringLiteral(TALLYRISE_FIXTURES "/") + relative; }

// Harness::find passes over hidden items, so "(none)" means the item is absent or not visible,
// while a visible item with no text gives an empty string.
QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString("(none)"); }

// What the input panel and the notice show, plus the option values behind
// the pickers: everything a pick can change.
QStringList shownState(Harness& ui) {
    ui.settle();
    // The order of these entries matters: the expected lists below replace entry 1 for the error
    // and entry 2 for the notice. The run button has to be visible even when disabled, as find
    // returns null for a hidden item.
    QStringList shown = {"summary: " + text(ui.find("fileSummary")), "error: " + text(ui.find("errorText")),
                         "notice: " + text(ui.find("notice")),
                         QString("run enabled: ") + (ui.find("runButton")->isEnabled() ? "yes" : "no")};
    for (const char* option : {"customer", "date", "amount", "interval"}) {
        const auto& values = ui.session().input()->optionValues();
        const auto value = values.find(option);
        shown.append(QString(option) + ": " + (value == values.end() ? "" : QString::fromStdString(value->second)));
    }
    return shown;
}

}  // namespace

class StartFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startFileShowsWhatAPickShows_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("logLine");  // the unhandled-error log line a pick writes, if any
        QTest::addColumn<QStringList>("expected");

        // Static, because the rows' paths are used after this function has returned; a local
        // directory would be deleted by then.
        static QTemporaryDir dir;
        QFile big(dir.filePath("big.csv"));
        // 20 × 1,048,576 is 20,971,520, so the file is one byte over 20 MB. resize extends it
        // without any content being written.
        if (!big.open(QIODevice::WriteOnly) || !big.resize(20'971'521)) qFatal("cannot write the large fixture");
        const QStringList nothingLoaded = {"summary: CSV or XLSX: customer, date, amount (optional: billing interval)",
                                           "error: (none)", "notice: (none)", "run enabled: no",
                                           "customer: ", "date: ", "amount: ", "interval: "};
        QStringList tooLarge = nothingLoaded;
        tooLarge[2] = "notice: The file is larger than 20 MB.";
        QStringList empty = nothingLoaded;
        empty[1] = "error: The file is empty.";

        QTest::newRow("missing file") << dir.filePath("missing.csv") << "Could not open .*missing\\.csv"
                                      << nothingLoaded;
        QTest::newRow("directory") << dir.path() << "Could not open " << nothingLoaded;
        QTest::newRow("over 20 MB") << big.fileName() << "" << tooLarge;
        QTest::newRow("empty file") << fixture("intake/empty.csv") << "" << empty;
        QTest::newRow("good CSV") << fixture("intake/sample-pay.csv") << ""
                                  << QStringList{"summary: sample-pay.csv \u00b7 16 rows", "error: (none)",
                                                 "notice: (none)", "run enabled: yes", "customer: customer",
                                                 "date: date", "amount: amount", "interval: interval"};
        // The interval stays blank and the run is still enabled, so this row also pins that column
        // as optional.
        QTest::newRow("good XLSX") << fixture("xlsx/openpyxl-payments.xlsx") << ""
                                   << QStringList{"summary: openpyxl-payments.xlsx \u00b7 Payments \u00b7 3 rows",
                                                  "error: (none)", "notice: (none)", "run enabled: yes",
                                                  "customer: customer", "date: paidat", "amount: amount",
                                                  "interval: "};
    }

    void startFileShowsWhatAPickShows() {
        QFETCH(QString, path);
        QFETCH(QString, logLine);
        QFETCH(QStringList, expected);
        const QUrl url = QUrl::fromLocalFile(path);
        // ignoreMessage covers one occurrence and fails the test if the message never comes, so it
        // is registered anew before each of the two harnesses. Rows with an empty logLine register
        // nothing.
        const auto expectLogLine = [&] {
            if (!logLine.isEmpty())
                QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Unhandled error while picking a file: " + logLine));
        };

        expectLogLine();
        // The true selects the session's own loader; the harness's substitute would return a
        // canned table whatever the path held.
        Harness started({}, 1280, StartUp{url, true});
        QCOMPARE(shownState(started), expected);

        expectLogLine();
        Harness picked({}, 1280, StartUp{{}, true});
        // Has to be set before the click: the fake dialog answers at once from nextFile and treats
        // an empty one as cancelled.
        picked.dialog().nextFile = url;
        picked.click(picked.find("fileButton"));
        QCOMPARE(shownState(picked), expected);
    }

    void argumentNamingTheFile() {
        const QString here = QDir::currentPath();
        struct Case {
            QStringList arguments;
            QUrl file;
        };
        // The first argument is the program's own name. Options are skipped, so "--reverse
        // payments.csv other.csv" gives payments.csv, the first of two candidates. After "--" a
        // leading dash belongs to the file name, and an empty argument gives an empty URL.
        const Case cases[] = {
            {{"tallyrise-app"}, {}},
            {{"tallyrise-app", "payments.csv"}, QUrl::fromLocalFile(here + "/payments.csv")},
            {{"tallyrise-app", "/data/march export.xlsx"}, QUrl::fromLocalFile("/data/march export.xlsx")},
            {{"tallyrise-app", "file:///data/march%20export.xlsx"}, QUrl::fromLocalFile("/data/march export.xlsx")},
            {{"tallyrise-app", "--reverse", "payments.csv", "other.csv"}, QUrl::fromLocalFile(here + "/payments.csv")},
            {{"tallyrise-app", "--", "-payments.csv"}, QUrl::fromLocalFile(here + "/-payments.csv")},
            {{"tallyrise-app", "--verbose", ""}, {}},
        };
        // QCOMPARE returns from the function on a mismatch, so cases after a failing one are not
        // checked.
        for (const Case& c : cases) QCOMPARE(fileToOpen(c.arguments), c.file);
    }
};

// qExec creates no application object, so the caller needs one before this opens windows. The
// result is nonzero if a test failed.
int runStartFileTests(int argc, char** argv) {
    StartFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "start_file_test.moc"
