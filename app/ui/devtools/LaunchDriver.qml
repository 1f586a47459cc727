import QtQuick
import QtQuick.Controls
import Tallyrise.App

// Drives the window to the state LaunchOptions asks for (screenshots,
// measurements): loads the sample or a file, runs, opens the language menu or
// the save dialog, saves, starts over, and quits when asked.
Item {
    id: driver
    required property Session session
    required property var shell
    property bool waitingForLoad: false
    property bool started: false
    property bool fixApplied: false
    // After a run with a report: the next frame the window starts, then the
    // frame it shows, the one that draws the report.
    property bool reportFramePending: false
    property bool reportFrameStarted: false

    signal readFileRequested(url url)
    signal resizeRequested(int width, int height)

    function start() {
        const state = LaunchOptions.screenshotState
        if (state === "narrow-report" || state === "narrow-sample")
            resizeRequested(760, 720)
        else if (state === "narrow-explain")
            resizeRequested(480, 800)
        else if (state === "tall-report" || state === "tall-retention")
            resizeRequested(1280, 1380)
        else if (state === "language-menu")
            resizeRequested(760, 480)  // shorter than the list of languages
        if (String(LaunchOptions.openFile) !== "") {
            waitingForLoad = true
            LaunchOptions.report("file pick")
            readFileRequested(LaunchOptions.openFile)
            return
        }
        if (state === "language-menu") {
            findItem(shell, "languageButton").clicked()
            finish()
            return
        }
        // Qt 6.4's lint takes the array for a QML list, which lacks the JavaScript methods.
        const reporting = ["report", "narrow-report", "tall-report", "tall-retention", "save-dialog", "saved",
                           "findings", "data-check", "cohort", "started-over", "explain", "explain-customer",
                           "narrow-explain", "rows-as-read", "finding-fixed"].includes(state) // qmllint disable type
        if (state === "sample" || state === "narrow-sample" || state === "column-picker" || reporting)
            session.loadSample()
        if (state === "column-picker") {
            pickerTimer.start()
            return
        }
        if (reporting)
            shell.run()
        else
            finish()
    }

    // The visible item named `name` under `item`, or null.
    function findItem(item, name) {
        if (!item || !item.visible)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // After a run: opens the save dialog of the printable report and, for
    // "saved", presses its Save button a moment later.
    function afterRun() {
        const state = LaunchOptions.screenshotState
        if (state === "finding-fixed") {
            // The first finding's one-click fix, then the report it runs again.
            if (driver.fixApplied)
                finish()
            else
                fixTimer.start()
            return
        }
        if (state === "tall-retention")
            session.results.tablesView.selectTable(2)
        if (state === "findings" || state === "data-check" || state === "cohort") {
            sectionTimer.start()
            return
        }
        if (state === "explain" || state === "explain-customer" || state === "narrow-explain") {
            explainTimer.start()
            return
        }
        if (state === "rows-as-read") {
            rowsTimer.start()
            return
        }
        if (state === "started-over") {
            findItem(shell, "startOverButton").clicked()
            finish()
            return
        }
        if (state !== "save-dialog" && state !== "saved") {
            finish()
            return
        }
        findItem(shell, "printButton").clicked()
        if (state === "saved")
            saveTimer.start()
        else
            finish()
    }

    function finish() {
        LaunchOptions.report("done")
        if (LaunchOptions.quitWhenDone)
            quitTimer.start()
    }

    // Starts once the window's first turn of the event loop has run; a file
    // is picked once the window is shown, as a person picks it, so that its
    // load and run are not measured against the window's own start.
    Timer {
        interval: 0
        running: String(LaunchOptions.openFile) === ""
        onTriggered: driver.start()
    }
    Connections {
        target: String(LaunchOptions.openFile) !== "" ? driver.Window.window : null
        // Frames already queued may follow the first: it starts once.
        function onFrameSwapped() {
            if (driver.started)
                return
            driver.started = true
            driver.start()
        }
    }
    Connections {
        target: driver.reportFramePending ? driver.Window.window : null
        function onAfterAnimating() { driver.reportFrameStarted = true }
        function onFrameSwapped() {
            if (!driver.reportFrameStarted)
                return
            driver.reportFramePending = false
            driver.reportFrameStarted = false
            LaunchOptions.report("report shown")
        }
    }

    Connections {
        target: driver.session.analysis
        function onBusyChanged() {
            if (!driver.waitingForLoad || driver.session.analysis.busy)
                return
            driver.waitingForLoad = false
            LaunchOptions.report("file loaded")
            if (driver.session.input.ready)
                driver.shell.run()
            else
                driver.finish()
        }
        function onRunFinished(produced) {
            LaunchOptions.report(produced ? "run finished with a report" : "run failed")
            if (produced) {
                driver.reportFrameStarted = false
                driver.reportFramePending = true
            }
            driver.afterRun()
        }
    }

    // "findings": the finding groups opened; "data-check": the data check;
    // "cohort": the cohort table. Each scrolled to the top of the results once
    // the view is built.
    Timer {
        id: sectionTimer
        interval: 800
        onTriggered: {
            const header = driver.findItem(driver.shell, "findingGroupHeader")
            if (LaunchOptions.screenshotState === "cohort")
                driver.session.results.tablesView.selectTable(1)
            else if (header)
                header.clicked()
            scrollTimer.start()
        }
    }
    Timer {
        id: fixTimer
        interval: 800
        onTriggered: {
            const fix = driver.findItem(driver.shell, "findingFix")
            driver.fixApplied = true
            if (fix)
                fix.clicked()
            else
                driver.finish()
        }
    }
    Timer {
        id: scrollTimer
        interval: 2000
        onTriggered: {
            const scroller = driver.findItem(driver.shell, "resultsScroller")
            const state = LaunchOptions.screenshotState
            const name = state === "cohort" ? "tableSection"
                       : state === "data-check" ? "dataCheckSection" : "findingsSection"
            const section = driver.findItem(driver.shell, name)
            if (scroller && section)
                scroller.contentY = Math.min(section.mapToItem(scroller.contentItem, 0, 0).y - 16,
                                             scroller.contentHeight - scroller.height)
            driver.finish()
        }
    }

    // "explain": the first card's customers in the panel; "explain-customer"
    // and "narrow-explain": the second of them (one with several months in
    // the sample) opened, in the wide and the narrow layout.
    Timer {
        id: explainTimer
        interval: 800
        onTriggered: {
            const view = driver.findItem(driver.shell, "resultsView")
            if (view && view.explain.openCard(0)) {
                if (LaunchOptions.screenshotState !== "explain")
                    view.explain.openCustomerRow(Math.min(1, view.explain.customers.count - 1))
                view.explainOpened(null)
            }
            driver.finish()
        }
    }

    // "rows-as-read": the view of the rows as read, opened from the data
    // check; "column-picker": the date column's list, open.
    Timer {
        id: rowsTimer
        interval: 800
        onTriggered: {
            const button = driver.findItem(driver.shell, "rowsAsReadButton")
            if (button)
                button.clicked()
            driver.finish()
        }
    }
    Timer {
        id: pickerTimer
        interval: 800
        onTriggered: {
            const field = driver.findItem(driver.shell, "field-date")
            if (field)
                field.popup.open()
            driver.finish()
        }
    }

    Timer {
        id: saveTimer
        interval: 1500
        onTriggered: {
            driver.findItem(driver.Overlay.overlay, "saveButton").clicked()
            driver.finish()
        }
    }

    // Leaves time for the results to be built and drawn (and measured).
    Timer {
        id: quitTimer
        interval: 2000
        onTriggered: {
            LaunchOptions.report("quit")
            Qt.quit()
        }
    }
}
