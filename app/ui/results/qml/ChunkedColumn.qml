import QtQuick
import QtQml.Models

// A column of one delegate per entry of `model`, made a few at a time across
// frames (about 4 ms of work per frame, starting with the frame after the
// model was set or reset), so that hundreds of entries never hold up the
// interface. The delegate reads the entry's roles as required properties and
// sets its own width (the column's). A reset model starts over.
Column {
    id: column
    property alias model: entries.model
    property alias delegate: entries.delegate
    readonly property int budgetMs: 4
    readonly property bool complete: made.count === entries.items.count

    function fill() {
        const started = Date.now()
        while (made.count < entries.items.count) {
            entries.items.addGroups(made.count, 1, "made")
            if (Date.now() - started >= budgetMs)
                break
        }
        if (made.count < entries.items.count)
            timer.restart()
    }

    // The delegate model may take in a reset after this handler: the filling
    // starts on the next frame either way.
    function restart() {
        if (made.count > 0)
            entries.items.removeGroups(0, made.count, "made")
        timer.restart()
    }

    onModelChanged: restart()
    // A model set while the column is being made may not list its entries
    // yet, as when the screens are built anew for another language.
    Component.onCompleted: restart()

    Connections {
        target: column.model
        function onModelReset() { column.restart() }
    }

    DelegateModel {
        id: entries
        groups: [DelegateModelGroup { id: made; name: "made" }]
        filterOnGroup: "made"
    }

    Repeater { model: entries }

    Timer {
        id: timer
        interval: 1
        onTriggered: column.fill()
    }
}
