#pragma once
// Runs one heavy job (reading a file, an analysis) on a worker thread of its
// own and hands its value, or the exception it threw, back on the thread of
// the given context object. The exception travels as it was thrown, so an
// AnalysisError stays an AnalysisError and a FileReadError a FileReadError.
//
// Test mode: with TALLYRISE_INLINE_JOBS in the environment the job passes
// through the same hand-over packet and then runs at once on the calling
// thread; its outcome still arrives through the callback, never as a throw.

#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <thread>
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

template <class T>
void runInBackground(std::function<T()> job, QObject* context,
                     std::function<void(JobOutcome<T>)> onDone) {
    // The hand-over packet: the job and everything it captured move into it
    // once, and the worker owns it from then on.
    auto packet = std::make_unique<std::function<T()>>(std::move(job));
    if (inlineJobsEnabled()) {
        onDone(JobOutcome<T>::of(*packet));
        return;
    }
    std::thread([packet = std::move(packet), receiver = QPointer<QObject>(context),
                 onDone = std::move(onDone)]() mutable {
        auto outcome = JobOutcome<T>::of(*packet);
        packet.reset();
        QMetaObject::invokeMethod(
            receiver.data(),
            [onDone = std::move(onDone), outcome = std::move(outcome)]() { onDone(outcome); },
            Qt::QueuedConnection);
    }).detach();
}

}  // namespace tallyrise
