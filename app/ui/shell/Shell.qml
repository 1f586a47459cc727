pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tallyrise.App

// The screens: the home screen and, in the narrow layout, the results screen
// that a successful run opens on top of it. Holds the run handler.
Item {
    id: shell
    required property Session session
    readonly property bool resultsScreenShown: stack.depth > 1
    readonly property alias home: home
    // A run started here waits for its answer to decide about the results screen.
    property bool runPending: false

    signal pickRequested()

    function run() {
        runPending = true
        session.analysis.run()
    }
    function runIfReady() {
        if (session.input.ready && !session.analysis.busy)
            run()
    }
    function goBack() {
        if (stack.depth > 1)
            stack.pop()
    }

    Connections {
        target: shell.session.analysis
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
        session: shell.session
        onRunRequested: shell.run()
        onPickRequested: shell.pickRequested()
    }

    Component {
        id: resultsScreen
        ResultsScreen {
            session: shell.session
            onBackRequested: shell.goBack()
        }
    }
}
