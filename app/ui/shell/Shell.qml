pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tallyrise.App

// The screens: the home screen and, in the narrow layout, the results screen
// that a successful run opens on top of it. Holds the run handler.
Item {
    id: shell
    required property AppController controller
    readonly property bool resultsScreenShown: stack.depth > 1
    readonly property alias home: home
    // A run started here waits for its answer to decide about the results screen.
    property bool runPending: false

    signal pickRequested()

    function run() {
        runPending = true
        controller.run()
    }
    function runIfReady() {
        if (controller.ready && !controller.busy)
            run()
    }
    function goBack() {
        if (stack.depth > 1)
            stack.pop()
    }

    Connections {
        target: shell.controller
        function onRunFinished(produced) {
            if (!shell.runPending)
                return
            shell.runPending = false
            if (produced && !home.wide && stack.currentItem === home)
                stack.push(resultsScreen)
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: home
    }

    HomeScreen {
        id: home
        controller: shell.controller
        onRunRequested: shell.run()
        onPickRequested: shell.pickRequested()
    }

    Component {
        id: resultsScreen
        ResultsScreen {
            controller: shell.controller
            onBackRequested: shell.goBack()
        }
    }
}
