import QtQuick
import Tallyrise.App

// Drives the window to the state LaunchOptions asks for (screenshots,
// measurements): loads the sample or a file, runs, and quits when asked.
Item {
    id: driver
    required property AppController controller
    required property var shell
    property bool waitingForLoad: false

    signal readFileRequested(url url)
    signal resizeRequested(int width, int height)

    function start() {
        const state = LaunchOptions.screenshotState
        if (state === "narrow-report")
            resizeRequested(760, 720)
        else if (state === "tall-report")
            resizeRequested(1280, 1380)
        if (LaunchOptions.openFile.toString() !== "") {
            waitingForLoad = true
            LaunchOptions.report("file pick")
            readFileRequested(LaunchOptions.openFile)
            return
        }
        const reporting = state === "report" || state === "narrow-report" || state === "tall-report"
        if (state === "sample" || reporting)
            controller.loadSample()
        if (reporting)
            shell.run()
        else
            finish()
    }

    function finish() {
        LaunchOptions.report("done")
        if (LaunchOptions.quitWhenDone)
            quitTimer.start()
    }

    Component.onCompleted: Qt.callLater(start)

    Connections {
        target: driver.controller
        function onChanged() {
            if (!driver.waitingForLoad || driver.controller.busy)
                return
            driver.waitingForLoad = false
            LaunchOptions.report("file loaded")
            if (driver.controller.ready)
                driver.shell.run()
            else
                driver.finish()
        }
        function onRunFinished(produced) {
            LaunchOptions.report(produced ? "run finished with a report" : "run failed")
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
