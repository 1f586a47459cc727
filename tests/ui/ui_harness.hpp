#pragma once
// The real application window over a session whose analysis and file
// loader the test decides, with a fake open dialog, plus helpers to find
// items by objectName and to drive them with real input events.

#include <QFile>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

#include "ui/session/session.hpp"
#include "table_of.hpp"

namespace tallyrise::testing {

// Stands in for the native open dialog: open() accepts `nextFile` at once, or
// cancels when it is empty.
class FakeFileDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl selectedFile READ selectedFile NOTIFY accepted)
    Q_PROPERTY(QUrl currentFolder MEMBER currentFolder)

public:
    QUrl nextFile;
    QUrl currentFolder;  // where the picker asked it to start
    int openCount = 0;
    QUrl selectedFile() const { return selected_; }
    Q_INVOKABLE void open();

Q_SIGNALS:
    void accepted();
    void rejected();

private:
    QUrl selected_;
};

using test::makeTable;
// The sample-like table of 16 payment rows.
LoadedTable paymentsTable(const std::string& fileName = "sample-pay.csv");

struct LoadCall {
    std::string bytes;
    std::string fileName;
};

// How the window starts: the file named on the command line, and whether
// files are read by the application's own loader instead of the fake one.
struct StartUp {
    QUrl file;
    bool realLoader = false;
};

class Harness {
public:
    // `analyze` answers runs; the loader records each call and returns
    // `nextTable` (or throws `nextError` when set). With `start.realLoader`
    // files are read for real and `loads` stays empty.
    explicit Harness(AnalyzeFunction analyze = {}, int width = 1280, const StartUp& start = {});
    ~Harness();

    Session& session() { return *session_; }
    // What the app keeps between runs, in memory: tests never write the user's settings.
    MemoryChoiceStore& choices() { return choices_; }
    QQuickWindow* window() const { return window_; }
    FakeFileDialog& dialog() { return dialog_; }

    std::optional<LoadedTable> nextTable;
    std::string nextError;
    std::vector<LoadCall> loads;
    // Runs inside the loader, while the session is busy.
    std::function<void()> duringLoad;

    void setWidth(int width);
    void loadTable(LoadedTable table);
    // The first visible item with this objectName, or null.
    QQuickItem* find(const QString& name) const;
    // Every visible item with this objectName.
    QList<QQuickItem*> findAll(const QString& name) const;
    void click(QQuickItem* item);
    void settle();

private:
    ToolDefinition tool_;
    MemoryChoiceStore choices_;
    std::unique_ptr<Session> session_;
    FakeFileDialog dialog_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};

// Whether the whole item lies inside its window, so no scrolling is needed to see it.
bool whollyInWindow(QQuickItem* item);

// A screen showing `report`: the sample table loaded and run, every run
// answered with that report.
struct ReportedHarness {
    explicit ReportedHarness(AnalysisReport report, int width = 1280)
        : ui([report](const TableMap&, const OptionValues&) { return report; }, width) {
        ui.loadTable(paymentsTable());
        ui.session().analysis()->run();
        ui.settle();
    }
    Harness ui;
};

// A screen showing the sample's real report: every row counted, the data
// ending on 25 June.
struct SampleReport {
    SampleReport() {
        ui.session().loadSample();
        ui.session().analysis()->run();
        ui.settle();
    }
    Harness ui;
};

// A screen showing the report of tests/fixtures/data-check/left-out-rows.csv
// (12 rows, 6 of them left out for different reasons), run as loaded.
struct LeftOutRowsReport {
    LeftOutRowsReport() {
        QFile file(QStringLiteral(TALLYRISE_FIXTURES "/data-check/left-out-rows.csv"));
        if (file.open(QIODevice::ReadOnly))
            ui.session().analysis()->loadFile(file.readAll().toStdString(), "left-out-rows.csv");
        ui.session().analysis()->run();
        ui.settle();
    }
    Harness ui{{}, 1280, StartUp{{}, true}};
};

}  // namespace tallyrise::testing
