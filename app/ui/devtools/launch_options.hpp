#pragma once
// Start-up switches for screenshots and measurements, read from the
// environment once, as the QML singleton LaunchOptions:
//   TALLYRISE_SCREENSHOT_STATE  sample | narrow-sample | report | narrow-report |
//                               tall-report | tall-retention | language-menu | save-dialog |
//                               saved (the report saved into the documents
//                               folder through the in-window dialog) |
//                               findings | data-check | cohort (the report
//                               scrolled to that part) | explain (the first
//                               card's customers in the panel) |
//                               explain-customer | narrow-explain (the second
//                               of them opened, wide and narrow) | finding-fixed
//                               (the first finding's one-click fix pressed and
//                               the report run again) | started-over:
//                               the window drives itself to that state after
//                               start (tall-report: 1380 high, the whole report;
//                               tall-retention: the same with the third table);
//                               any other value only starts (for timing);
//   TALLYRISE_OPEN_FILE         a file to load as if picked, then run;
//   TALLYRISE_QUIT_WHEN_DONE    quit once that state is reached;
//   TALLYRISE_PROBE             print the time to the first frame and the
//                               longest stall of the interface thread.
// Also the one start-up argument of the program, the file to open.

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace tallyrise {

class LaunchOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString screenshotState READ screenshotState CONSTANT)
    Q_PROPERTY(QUrl openFile READ openFile CONSTANT)
    Q_PROPERTY(bool quitWhenDone READ quitWhenDone CONSTANT)
    Q_PROPERTY(bool active READ active CONSTANT)

public:
    explicit LaunchOptions(QObject* parent = nullptr);

    QString screenshotState() const { return screenshotState_; }
    QUrl openFile() const { return openFile_; }
    bool quitWhenDone() const { return quitWhenDone_; }
    bool active() const { return !screenshotState_.isEmpty() || !openFile_.isEmpty(); }

    // Prints a probe line (when probing) with the longest stall so far.
    Q_INVOKABLE void report(const QString& moment) const;

private:
    QString screenshotState_;
    QUrl openFile_;
    bool quitWhenDone_;
};

// The file named on the command line ("tallyrise-app FILE", or a file
// manager's "Open with"): the first argument after the program that is not an
// option, or the first after "--". A relative path is taken from the working
// directory; a file: URL is taken as it is. Empty when no file is named.
QUrl fileToOpen(const QStringList& arguments);

// Call first in the entry: starts the clock of the first-frame measurement.
void markProcessStart();
// With TALLYRISE_PROBE set, measures the first frame of the window and the
// longest gap between ticks of a 2 ms timer on the interface thread.
void startResponsivenessProbe(QQuickWindow* window);

}  // namespace tallyrise
