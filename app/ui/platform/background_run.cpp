#include "ui/platform/background_run.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <cstdlib>
#include <map>
#include <thread>

namespace tallyrise {
namespace {

// The notice a worker posts when its job is done. Made on the interface
// thread, so that the worker only hands it over and writes nothing the
// interface thread reads without a join in between.
class JobFinished final : public QEvent {
public:
    static inline const Type kType = static_cast<Type>(registerEventType());
    explicit JobFinished(unsigned long long id) : QEvent(kType), id_(id) {}
    unsigned long long id() const { return id_; }

private:
    const unsigned long long id_;
};

// The running workers and what each delivers when it is done. Lives on the
// interface thread; its end, when the application object goes, waits for
// every worker.
class Workers final : public QObject {
public:
    ~Workers() override {
        for (auto& entry : jobs_) entry.second.thread.join();
    }

    void start(std::function<void()> work, QObject* receiver, std::function<void()> deliver) {
        const unsigned long long id = nextId_++;
        Job& job = jobs_[id];
        job.receiver = receiver;
        job.deliver = std::move(deliver);
        job.thread = std::thread([this, done = new JobFinished(id), work = std::move(work)] {
            work();
            // This object outlives the worker (its end joins it), and
            // posting an event is safe from any thread.
            QCoreApplication::postEvent(this, done);
        });
    }

protected:
    void customEvent(QEvent* event) override {
        if (event->type() == JobFinished::kType) finish(static_cast<JobFinished*>(event)->id());
    }

private:
    struct Job {
        std::thread thread;
        QPointer<QObject> receiver;  // read on the interface thread only
        std::function<void()> deliver;
    };

    void finish(unsigned long long id) {
        const auto found = jobs_.find(id);
        Job job = std::move(found->second);
        jobs_.erase(found);
        job.thread.join();  // nothing is left for it to do but end
        if (job.receiver) job.deliver();
    }

    std::map<unsigned long long, Job> jobs_;
    unsigned long long nextId_ = 0;
};

Workers* workers = nullptr;

void endWorkers() { delete std::exchange(workers, nullptr); }

}  // namespace

bool inlineJobsEnabled() { return std::getenv("TALLYRISE_INLINE_JOBS") != nullptr; }

void startWorker(std::function<void()> work, QObject* receiver, std::function<void()> deliver) {
    if (!workers) {
        workers = new Workers;
        // Run when the application object goes, before its threads and
        // event queues are taken down.
        qAddPostRoutine(endWorkers);
    }
    workers->start(std::move(work), receiver, std::move(deliver));
}

}  // namespace tallyrise
