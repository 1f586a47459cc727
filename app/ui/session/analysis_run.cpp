/*
 * Runs file loads and analyses in the background and keeps one outcome: a report with its options,
 * or an error. Answers of runs end in finishRun, which compares their serial with runSerial_
 * before settle stores them and sends the signals. Raising runSerial_ is how clear, scheduleRerun
 * and a newer run drop an older answer. A table taken by input_ also starts a first report, which
 * the next run adopts if its tables and options are equal.
 */
#include "ui/session/analysis_run.hpp"

#include <QDebug>

#include <algorithm>
#include <exception>

#include "analysis/nothing_counted.hpp"
#include "intake/load_table.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {

AnalysisRun::AnalysisRun(InputState& input, TableLoader loader, QObject* parent)
    : QObject(parent), input_(input), loader_(std::move(loader)) {
    rerunTimer_.setSingleShot(true);
    rerunTimer_.setInterval(kRerunDelayMs);
    connect(&rerunTimer_, &QTimer::timeout, this, [this] {
        // Asked again here, since the pause lies between the change and the run.
        if (input_.isReady()) run();
    });
    // scheduleRerun reads stale_, which updateStale sets, so a changed option has to be announced
    // by optionValuesChanged before rerunWanted.
    connect(&input_, &InputState::optionValuesChanged, this, &AnalysisRun::updateStale);
    connect(&input_, &InputState::rerunWanted, this, &AnalysisRun::scheduleRerun);
    connect(&input_, &InputState::tableTaken, this, &AnalysisRun::startFirstReport);
}

void AnalysisRun::scheduleRerun() {
    if (!rerunArmed_ || !input_.isReady()) return;
    // Back at the choices the shown report was made from: nothing to run,
    // and a run of other choices still under way must not replace it.
    if (report_ && !stale_) {
        rerunTimer_.stop();
        ++runSerial_;
        return;
    }
    // Starting a running timer begins its pause again: changes at 0, 200 and 300 ms lead to one
    // run at about 700 ms.
    rerunTimer_.start();
}

void AnalysisRun::reportThroughLastCompleteMonth() {
    input_.setOption(QStringLiteral("through"), QString::fromUtf8(kThroughLastCompleteMonth));
    // run stops the rerun timer, so a pause begun by setOption does not lead to a second run.
    run();
}

void AnalysisRun::setBusy(bool busy, QString loadingFileName) {
    // Each call with true needs one with false. With a load and a run overlapping the count goes
    // 1, 2, 1, 0, and busy() stays true until the last one ends.
    jobsUnderWay_ = std::max(0, jobsUnderWay_ + (busy ? 1 : -1));
    loadingFileName_ = std::move(loadingFileName);
    Q_EMIT busyChanged();
}

// Leaves jobsUnderWay_ alone: a dropped run still ends in finishRun and takes itself off the count
// there.
void AnalysisRun::clear() {
    first_.reset();
    rerunArmed_ = false;
    rerunTimer_.stop();
    ++runSerial_;  // a run of the tables before must not come back over these
    settle({});
}

void AnalysisRun::restore(Snapshot snapshot) {
    // Brought back with its report or error, a change runs again as before.
    rerunArmed_ = snapshot.report || snapshot.errorText;
    settle(std::move(snapshot));
}

void AnalysisRun::settle(Snapshot outcome) {
    // The differences are taken before the members are overwritten, and the signals wait until all
    // four are stored, so a slot never sees a new report beside an old error.
    const bool reportMoved = outcome.report != report_ || outcome.failedCheck != failedCheck_;
    const bool errorMoved = outcome.errorText != errorText_;
    const bool presenceMoved = (outcome.report != nullptr) != (report_ != nullptr);
    report_ = std::move(outcome.report);
    reportOptions_ = std::move(outcome.reportOptions);
    errorText_ = std::move(outcome.errorText);
    failedCheck_ = std::move(outcome.failedCheck);
    if (reportMoved) Q_EMIT reportChanged();
    if (presenceMoved) Q_EMIT hasReportChanged();
    if (errorMoved) Q_EMIT errorTextChanged();
    updateStale();
}

void AnalysisRun::updateStale() {
    // Without a report nothing is stale, whatever the options are.
    const bool stale = report_ && reportOptions_ != input_.optionValues();
    if (std::exchange(stale_, stale) != stale) Q_EMIT staleChanged();
}

void AnalysisRun::loadFile(std::string bytes, std::string fileName, std::function<void()> onDone,
                           const QString& path) {
    Q_EMIT started();
    // Comes before the job is built, which moves fileName away.
    setBusy(true, toQ(fileName));
    // The job owns the bytes, the name and a copy of the loader, so the worker does not touch this
    // object. It moves the bytes out, so it can do its work once.
    std::function<LoadedTablePtr()> job = [bytes = std::move(bytes), fileName = std::move(fileName),
                                           loader = loader_]() mutable {
        return std::make_shared<const LoadedTable>(loader(std::move(bytes), fileName));
    };
    runInBackground<LoadedTablePtr>(std::move(job), this, [this, onDone, path](JobOutcome<LoadedTablePtr> outcome) {
        try {
            // A failed load throws here, before clear, so the report shown until then is kept.
            LoadedTablePtr table = outcome.value();
            // Has to precede takeTable: clear resets first_, which startFirstReport fills when
            // tableTaken arrives.
            clear();
            input_.takeTable(std::move(table), path);
        } catch (const FileReadError& error) {
            // Passes the current report and options back in, so only the error and the failed
            // check change.
            settle({report_, reportOptions_, error.message(), nullptr});
        } catch (const std::exception& error) {
            qCritical("Unhandled error while loading a file: %s", error.what());
        } catch (...) {
            qCritical("Unhandled error while loading a file");
        }
        setBusy(false);
        if (onDone) onDone();
    });
}

void AnalysisRun::run() { run(std::function<void(bool)>{}); }

void AnalysisRun::startFirstReport() {
    auto first = std::make_shared<FirstReport>();
    first->tables = input_.loadedTables();
    first->options = input_.optionValues();
    // The callback below holds its own reference, so the result still reaches a waiting run after
    // first_ has been emptied. No serial or busy count is taken here; the run that adopts the
    // report brings both.
    first_ = first;
    std::function<AnalysisReportPtr()> job = [tables = first->tables, options = first->options,
                                              analyze = input_.tool().analyze] {
        return std::make_shared<const AnalysisReport>(analyze(tables, options));
    };
    runInBackground<AnalysisReportPtr>(std::move(job), this, [first](JobOutcome<AnalysisReportPtr> outcome) {
        first->outcome = std::move(outcome);
        // Emptied before the call, so the waiting answer is given once and its captures are
        // released.
        if (first->whenDone) std::exchange(first->whenDone, {})(*first->outcome);
    });
}

void AnalysisRun::run(std::function<void(bool)> onDone) {
    // Copied before started is emitted, so a change made by one of its slots does not get into
    // this run.
    TableMap tables = input_.loadedTables();
    const OptionValues options = input_.optionValues();
    Q_EMIT started();
    rerunTimer_.stop();
    rerunArmed_ = true;
    const int serial = ++runSerial_;
    setBusy(true);
    // Only the first run can take the first report, and only with the
    // tables and choices it was begun with; any later run analyses anew.
    const std::shared_ptr<FirstReport> first = std::exchange(first_, nullptr);
    if (!first || first->tables != tables || first->options != options) {
        analyze(serial, std::move(tables), options, std::move(onDone));
        return;
    }
    // Ends in finishRun like a run on a worker, so an adopted report is dropped too if a newer run
    // has begun. If the analysis is still going, the answer waits in whenDone; first_ was emptied
    // above, so no second run can overwrite it.
    auto answer = [this, serial, options, onDone = std::move(onDone)](const JobOutcome<AnalysisReportPtr>& outcome) {
        finishRun(serial, options, onDone, outcome);
    };
    // Answered from the event loop as a run on a worker is (at once in the inline test mode).
    if (!first->outcome)
        first->whenDone = std::move(answer);
    else if (inlineJobsEnabled())
        answer(*first->outcome);
    else
        QTimer::singleShot(0, this, [answer = std::move(answer), first] { answer(*first->outcome); });
}

void AnalysisRun::analyze(int serial, TableMap tables, OptionValues options, std::function<void(bool)> onDone) {
    std::function<AnalysisReportPtr()> job = [tables = std::move(tables), options, analyze = input_.tool().analyze] {
        return std::make_shared<const AnalysisReport>(analyze(tables, options));
    };
    runInBackground<AnalysisReportPtr>(std::move(job), this,
                                       [this, onDone = std::move(onDone), serial, options](JobOutcome<AnalysisReportPtr> outcome) {
        finishRun(serial, options, onDone, outcome);
    });
}

void AnalysisRun::finishRun(int serial, const OptionValues& options, const std::function<void(bool)>& onDone,
                            const JobOutcome<AnalysisReportPtr>& outcome) {
    // A newer run was started meanwhile: its answer is the one to show.
    if (serial != runSerial_) {
        // A dropped run was counted when it began, so it is taken off the count here; runFinished
        // is left to the newest run.
        setBusy(false);
        if (onDone) onDone(false);
        return;
    }
    // Starts empty, so a failure also removes the report of the run before.
    Snapshot answer;
    // value() rethrows what the job threw. Handlers are tried from the top, so the specific types
    // stay above std::exception.
    try {
        answer.report = outcome.value();
        answer.reportOptions = options;
    } catch (const NothingCounted& nothing) {
        answer.errorText = nothing.message();
        auto check = std::make_shared<AnalysisReport>();
        check->dataCheck = nothing.dataCheck;
        answer.failedCheck = std::move(check);
    } catch (const AnalysisError& error) {
        answer.errorText = error.message();
    } catch (const std::exception& error) {
        answer.errorText = std::string("Could not analyze these files: ") + error.what();
    } catch (...) {
        answer.errorText = "Could not analyze these files: unknown error";
    }
    // Read before settle, which moves the answer away.
    const bool produced = answer.report != nullptr;
    settle(std::move(answer));
    setBusy(false);
    Q_EMIT runFinished(produced);
    if (onDone) onDone(produced);
}

QString AnalysisRun::errorTextForView() const { return errorText_ ? toQ(*errorText_) : QString(); }

QString AnalysisRun::note() const { return report_ ? toQ(report_->note) : QString(); }

}  // namespace tallyrise
