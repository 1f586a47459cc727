#pragma once
// Runs one heavy job (reading a file, an analysis) on a worker thread of its
// own and hands its value, or the exception it threw, back on the interface
// thread (the application object's), to the callback, if the context object
// still exists by then. The exception travels as it was thrown, so an
// AnalysisError stays an AnalysisError and a FileReadError a FileReadError.
//
// runInBackground is called on the interface thread. The worker never sees
// the context object: the check whether it is still there happens on the
// interface thread, right before the callback. Workers still running when
// the application object goes are waited for then (a job cannot be
// cancelled), and their results are dropped.
//
// Test mode: with TALLYRISE_INLINE_JOBS in the environment the job passes
// through the same hand-over packet and then runs at once on the calling
// thread; its outcome still arrives through the callback, never as a throw.

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace tallyrise {

// The value of a finished job, or the exception it threw.
template <class T>
class JobOutcome {
public:
    static JobOutcome of(std::function<T()>& job) {
        try {
            return JobOutcome(job());
        } catch (...) {
            return JobOutcome(std::current_exception());
        }
    }
    bool ok() const { return std::holds_alternative<T>(state_); }
    // The value; rethrows the job's exception when it failed.
    const T& value() const {
        if (auto* error = std::get_if<std::exception_ptr>(&state_)) std::rethrow_exception(*error);
        return std::get<T>(state_);
    }

private:
    explicit JobOutcome(T value) : state_(std::move(value)) {}
    explicit JobOutcome(std::exception_ptr error) : state_(std::move(error)) {}
    std::variant<T, std::exception_ptr> state_;
};

bool inlineJobsEnabled();

// Runs `work` on a new worker thread; once it has returned, runs `deliver`
// on the interface thread if `receiver` still exists then.
void startWorker(std::function<void()> work, QObject* receiver, std::function<void()> deliver);

template <class T>
void runInBackground(std::function<T()> job, QObject* context,
                     std::function<void(JobOutcome<T>)> onDone) {
    // The hand-over packet: the job and everything it captured move into it
    // once, and the worker owns it from then on.
    auto packet = std::make_shared<std::function<T()>>(std::move(job));
    if (inlineJobsEnabled()) {
        onDone(JobOutcome<T>::of(*packet));
        return;
    }
    // Filled by the worker, read on the interface thread after it has ended.
    auto outcome = std::make_shared<std::optional<JobOutcome<T>>>();
    startWorker(
        [packet = std::move(packet), outcome]() mutable {
            outcome->emplace(JobOutcome<T>::of(*packet));
            packet.reset();  // the job's captures end on the worker too
        },
        context, [outcome, onDone = std::move(onDone)] { onDone(std::move(**outcome)); });
}

}  // namespace tallyrise
