// The background runner hands back the job's value, or its exception with
// the same type and message, on the interface thread, in both modes; drops
// the result of a job whose context object went while it ran; and waits for
// running workers when the application ends.
#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

#include "ui/platform/background_run.hpp"
#include "analysis/report.hpp"
#include "intake/loaded_table.hpp"

using namespace tallyrise;

namespace {

// What one run delivered: the thread it arrived on and what value() gave.
struct Delivery {
    bool arrived = false;
    std::thread::id thread;
    int value = 0;
    std::string errorKind;
    std::string message;
};

Delivery runAndWait(std::function<int()> job, QObject* context) {
    auto delivery = std::make_shared<Delivery>();
    runInBackground<int>(std::move(job), context, [delivery](JobOutcome<int> outcome) {
        delivery->arrived = true;
        delivery->thread = std::this_thread::get_id();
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
    // A delivery that never comes shows as the empty kind the callers check.
    if (!delivery->arrived) (void)QTest::qWaitFor([&] { return delivery->arrived; }, 5000);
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
        QCOMPARE(jobThread == caller, inlineJobs);

        struct Case {
            std::function<int()> job;
            const char* kind;
            const char* message;
        };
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
        qputenv("TALLYRISE_INLINE_JOBS", "1");
    }

    void aContextGoneWhileTheJobRanGetsNothing() {
        qunsetenv("TALLYRISE_INLINE_JOBS");
        std::promise<void> release;
        std::atomic<bool> jobEnded = false;
        bool delivered = false;
        auto context = std::make_unique<QObject>();
        runInBackground<int>(
            [gate = release.get_future().share(), &jobEnded] {
                gate.wait();
                jobEnded = true;
                return 1;
            },
            context.get(), [&](JobOutcome<int>) { delivered = true; });
        context.reset();  // on the interface thread, while the job runs
        release.set_value();
        QTRY_VERIFY(jobEnded);
        // A later job's delivery comes after the first one's was decided.
        QObject alive;
        const Delivery later = runAndWait([] { return 2; }, &alive);
        QCOMPARE(later.value, 2);
        QVERIFY(!delivered);
        qputenv("TALLYRISE_INLINE_JOBS", "1");
    }

    // The application ends while a worker runs: the worker is waited for
    // rather than cut off at exit, and its result is not delivered.
    void theEndOfTheApplicationWaitsForRunningWorkers() {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TALLYRISE_TEST_END_WITH_A_WORKER", "1");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("job ended\napplication gone\n"));
    }
};

namespace {

int endWithAWorker(int argc, char** argv) {
    qunsetenv("TALLYRISE_INLINE_JOBS");
    {
        QCoreApplication application(argc, argv);
        QObject context;
        runInBackground<int>(
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                std::fputs("job ended\n", stdout);
                return 1;
            },
            &context, [](JobOutcome<int>) { std::fputs("delivered\n", stdout); });
    }
    std::fputs("application gone\n", stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("TALLYRISE_TEST_END_WITH_A_WORKER")) return endWithAWorker(argc, argv);
    QCoreApplication application(argc, argv);
    BackgroundRunTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "background_run_test.moc"
