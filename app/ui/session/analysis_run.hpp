#pragma once
// Loading a file and running the analysis, each on a worker: the busy flag,
// the report of the newest run and the choices it was made from, the error
// of a load or run that failed, and the run that follows a changed choice
// after a pause. Overlapping requests are numbered: only the newest run's
// answer is shown, and a new file or "Start over" drops the runs under way.
// A picked file's report with the columns chosen for it is begun as soon as
// its table is in, before the lists show it: the first run with those
// choices takes that report instead of analysing the table again.

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/report.hpp"
#include "ui/platform/background_run.hpp"
#include "ui/session/input_state.hpp"

namespace tallyrise {

class AnalysisRun : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the session")

    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The name of the file being read; empty while idle or running.
    Q_PROPERTY(QString loadingFileName READ loadingFileName NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorTextForView NOTIFY errorTextChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY hasReportChanged)
    // The report's note, in the source language; "" without a report.
    Q_PROPERTY(QString note READ note NOTIFY reportChanged)
    // The shown report was made from other choices than the current ones; a
    // new run follows by itself, and the view dims the old figures till then.
    Q_PROPERTY(bool stale READ stale NOTIFY staleChanged)

public:
    // Reads a picked file's bytes into a table; loadOwnedTableFile in the
    // app (the table keeps the bytes and views its cells in them), a
    // controllable fake in tests.
    using TableLoader = std::function<LoadedTable(std::string bytes, const std::string& fileName)>;

    // The pause after the last change before the analysis runs again, so
    // typing a month runs once.
    static constexpr int kRerunDelayMs = 400;

    // What "Start over" keeps for undoing.
    struct Snapshot {
        AnalysisReportPtr report;
        OptionValues reportOptions;
        std::optional<std::string> errorText;
        AnalysisReportPtr failedCheck;
    };

    // `input` outlives this object.
    AnalysisRun(InputState& input, TableLoader loader, QObject* parent = nullptr);

    const AnalysisReportPtr& report() const { return report_; }
    // While errorText() is the message of a run in which no row counted: a
    // report holding only that run's data check.
    const AnalysisReportPtr& failedCheck() const { return failedCheck_; }
    const std::optional<std::string>& errorText() const { return errorText_; }
    bool busy() const { return jobsUnderWay_ > 0; }
    bool hasReport() const { return report_ != nullptr; }
    bool stale() const { return stale_; }

    // Reads the file on a worker into the first slot; calls onDone (if any)
    // after the notifications. A file read from `path` joins the recent files.
    void loadFile(std::string bytes, std::string fileName, std::function<void()> onDone = {},
                  const QString& path = {});
    // Analyses copies of the tables and options on a worker; runFinished(produced)
    // follows, then onDone (if any) with the same answer. Only the newest run
    // is shown: an older one that ends later calls onDone(false) and nothing else.
    Q_INVOKABLE void run();
    void run(std::function<void(bool)> onDone);
    // Sets "Report through" to the last complete month and runs at once.
    Q_INVOKABLE void reportThroughLastCompleteMonth();
    // No report and no error; the runs under way are dropped and no change
    // runs again until the next run.
    void clear();
    Snapshot snapshot() const { return {report_, reportOptions_, errorText_, failedCheck_}; }
    void restore(Snapshot snapshot);

    QString loadingFileName() const { return loadingFileName_; }
    QString errorTextForView() const;
    QString note() const;

Q_SIGNALS:
    void busyChanged();
    void errorTextChanged();
    // The report or the failed run's check changed.
    void reportChanged();
    void hasReportChanged();
    void staleChanged();
    // A load or a run began.
    void started();
    void runFinished(bool produced);

private:
    // The analysis of a picked file's table with the choices made for it,
    // shared by the run that waits for it.
    struct FirstReport {
        TableMap tables;
        OptionValues options;
        std::optional<JobOutcome<AnalysisReportPtr>> outcome;  // once the analysis has ended
        std::function<void(const JobOutcome<AnalysisReportPtr>&)> whenDone;  // the run waiting for it
    };

    // Begins the first report of the table just taken.
    void startFirstReport();
    void analyze(int serial, TableMap tables, OptionValues options, std::function<void(bool)> onDone);
    // Shows a run's answer, unless a newer run was started meanwhile.
    void finishRun(int serial, const OptionValues& options, const std::function<void(bool)>& onDone,
                   const JobOutcome<AnalysisReportPtr>& outcome);
    // Runs again after the pause once a run was asked for since the file came in.
    void scheduleRerun();
    void setBusy(bool busy, QString loadingFileName = {});
    // Takes a new outcome and notifies what changed.
    void settle(Snapshot outcome);
    void updateStale();

    InputState& input_;
    TableLoader loader_;
    std::shared_ptr<FirstReport> first_;  // the newest file's, until a run takes it
    AnalysisReportPtr report_;
    OptionValues reportOptions_;  // the choices report_ was made from
    std::optional<std::string> errorText_;
    AnalysisReportPtr failedCheck_;
    bool stale_ = false;
    int jobsUnderWay_ = 0;  // loads and runs; busy while any is
    int runSerial_ = 0;     // the newest run's number; older answers are dropped
    bool rerunArmed_ = false;
    QTimer rerunTimer_;
    QString loadingFileName_;
};

}  // namespace tallyrise
