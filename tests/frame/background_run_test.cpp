// The background runner hands back the job's value, or its exception with
// the same type and message, on the context object's thread, in both modes.
#include <QTest>

#include <thread>

#include "analysis/background_run.hpp"
#include "analysis/report.hpp"
#include "intake/loaded_table.hpp"

using namespace tallyrise;

namespace {

// What one run delivered: the thread it arrived on and what value() gave.
struct Delivery {
    // Set by the callback alone. It tells a run that timed out from one that delivered 0.
    bool arrived = false;
    std::thread::id thread;
    int value = 0;
    std::string errorKind;
    std::string message;
};

// Starts the job and blocks until its outcome is there or five seconds have passed. The delivery
// is shared with the callback, so one that comes after the timeout still writes into live memory.
Delivery runAndWait(std::function<int()> job, QObject* context) {
    auto delivery = std::make_shared<Delivery>();
    runInBackground<int>(std::move(job), context, [delivery](JobOutcome<int> outcome) {
        delivery->arrived = true;
        delivery->thread = std::this_thread::get_id();
        // A failed job's exception comes out of value(). The handler for std::exception stands
        // last, because handlers are tried in order and a base class placed first would take the
        // types derived from it.
        try {
            delivery->value = outcome.value();
        } catch (const AnalysisError& error) {
            delivery->errorKind = "AnalysisError";
            delivery->message = error.what();
        } catch (const FileReadError& error) {
            delivery->errorKind = "FileReadError";
            delivery->message = error.what();
        } catch (const std::exception& error) {
            delivery->errorKind = "other";
            delivery->message = error.what();
        }
    });
    // In inline mode the callback has already run and the wait is skipped. Otherwise qWaitFor
    // spins this thread's event loop, through which the outcome arrives.
    if (!delivery->arrived) QTest::qWaitFor([&] { return delivery->arrived; }, 5000);
    return *delivery;
}

}  // namespace

class BackgroundRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outcomesKeepTheirKind_data() {
        QTest::addColumn<bool>("inlineJobs");
        QTest::newRow("worker thread") << false;
        QTest::newRow("inline test mode") << true;
    }

    void outcomesKeepTheirKind() {
        QFETCH(bool, inlineJobs);
        // The mode comes from the environment, so it is set for this row before the first job
        // starts.
        if (inlineJobs)
            qputenv("TALLYRISE_INLINE_JOBS", "1");
        else
            qunsetenv("TALLYRISE_INLINE_JOBS");
        QObject context;
        const auto caller = std::this_thread::get_id();

        std::thread::id jobThread;
        const Delivery value = runAndWait([&] { jobThread = std::this_thread::get_id(); return 42; }, &context);
        QCOMPARE(value.value, 42);
        QCOMPARE(value.thread, caller);
        // Checked in both directions: inline jobs must run on the calling thread, and worker jobs
        // must not. The outcome arrives on the caller's thread either way.
        QCOMPARE(jobThread == caller, inlineJobs);

        struct Case {
            std::function<int()> job;
            const char* kind;
            const char* message;
        };
        // The last case has a type that runAndWait does not name, so it lands under "other" with
        // its message intact.
        const Case cases[] = {
            {[]() -> int { throw AnalysisError("Choose the date column."); }, "AnalysisError", "Choose the date column."},
            {[]() -> int { throw FileReadError("The file is empty."); }, "FileReadError", "The file is empty."},
            {[]() -> int { throw std::out_of_range("index 7"); }, "other", "index 7"},
        };
        for (const Case& c : cases) {
            const Delivery failed = runAndWait(c.job, &context);
            QVERIFY(failed.arrived);
            QCOMPARE(failed.thread, caller);
            QCOMPARE(failed.errorKind, std::string(c.kind));
            QCOMPARE(failed.message, std::string(c.message));
        }
        // Leaves inline mode on after the worker row too, so the mode does not depend on which row
        // ran last.
        qputenv("TALLYRISE_INLINE_JOBS", "1");
    }
};

QTEST_GUILESS_MAIN(BackgroundRunTest)
#include "background_run_test.moc"
