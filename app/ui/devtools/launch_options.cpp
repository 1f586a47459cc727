/*
 * Reads the start-up switches from the environment, picks the file argument and times start-up
 * through one process-wide probe. The clock must be started by markProcessStart before the
 * window's first frame, since both the first-frame time and report count from it. After that frame
 * a timer keeps updating the longest stall, which report prints.
 */
#include "ui/devtools/launch_options.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace tallyrise {
namespace {

struct Probe {
    QElapsedTimer sinceStart;
    QElapsedTimer sinceTick;
    qint64 longestStallMs = 0;
    bool enabled = false;
};

Probe& probe() {
    static Probe instance;
    return instance;
}

}  // namespace

LaunchOptions::LaunchOptions(QObject* parent)
    : QObject(parent),
      screenshotState_(QString::fromLocal8Bit(qgetenv("TALLYRISE_SCREENSHOT_STATE")).trimmed()),
      quitWhenDone_(qEnvironmentVariableIsSet("TALLYRISE_QUIT_WHEN_DONE")) {
    const QString file = QString::fromLocal8Bit(qgetenv("TALLYRISE_OPEN_FILE"));
    if (!file.isEmpty()) openFile_ = QUrl::fromLocalFile(file);
}

void LaunchOptions::report(const QString& moment) const {
    if (!probe().enabled) return;
    std::printf("probe: %s at %lld ms; longest stall so far %lld ms\n", qPrintable(moment),
                static_cast<long long>(probe().sinceStart.elapsed()),
                static_cast<long long>(probe().longestStallMs));
    std::fflush(stdout);
}

QUrl fileToOpen(const QStringList& arguments) {
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // With "app -v -- -a.csv", "-v" is skipped, "--" ends the options and "-a.csv" is returned
        // despite its dash.
        if (argument.isEmpty() || (!optionsEnded && argument.startsWith(QLatin1Char('-')))) continue;
        // AssumeLocalFile keeps a name such as "data.com" a local path even when no such file
        // exists, instead of a web address.
        return QUrl::fromUserInput(argument, QDir::currentPath(), QUrl::AssumeLocalFile);
    }
    return {};
}

void markProcessStart() { probe().sinceStart.start(); }

void startResponsivenessProbe(QQuickWindow* window) {
    Probe& state = probe();
    state.enabled = qEnvironmentVariableIsSet("TALLYRISE_PROBE");
    if (!state.enabled) return;
    // The handler needs its own connection to disconnect itself, but connect returns it only after
    // the lambda is made, hence the shared holder.
    auto first = std::make_shared<QMetaObject::Connection>();
    *first = QObject::connect(window, &QQuickWindow::frameSwapped, window, [first] {
        // Frames can be queued before the disconnection takes effect.
        if (!*first) return;
        QObject::disconnect(*first);
        *first = {};
        std::printf("probe: first frame after %lld ms\n", static_cast<long long>(probe().sinceStart.elapsed()));
        std::fflush(stdout);
        // Stalls count from the first frame on; start-up itself is measured above.
        auto* ticker = new QTimer(QCoreApplication::instance());
        ticker->setTimerType(Qt::PreciseTimer);
        ticker->setInterval(2);
        // Started before the ticker, so the first tick already has a moment to measure from.
        probe().sinceTick.start();
        QObject::connect(ticker, &QTimer::timeout, [] {
            Probe& running = probe();
            // The timer's own 2 ms are taken off: ticks 50 ms apart count as a 48 ms stall.
            const qint64 gap = running.sinceTick.restart() - 2;
            if (gap > running.longestStallMs) running.longestStallMs = gap;
        });
        ticker->start();
    });
}

}  // namespace tallyrise
