import QtQuick

// A column of one delegate per element of `items`, made a few at a time
// across frames (about 4 ms of work per frame, starting with the frame after
// `items` changed), so that hundreds of entries never hold up the interface. The delegate receives the element's position
// as `required property int slot`, reads the element from `items` and sets
// its own width (the column's). New `items` start over.
Column {
    id: column
    property var items: []
    property Component delegate
    readonly property int budgetMs: 4
    readonly property bool complete: shown.count === items.length

    function fill() {
        const started = Date.now()
        do
            shown.append({slot: shown.count})
        while (shown.count < items.length && Date.now() - started < budgetMs)
        if (shown.count < items.length)
            timer.restart()
    }

    function restart() {
        timer.stop()
        shown.clear()
        if (items.length > 0)
            timer.restart()
    }

    onItemsChanged: restart()

    ListModel { id: shown }

    Repeater {
        model: shown
        delegate: column.delegate
    }

    Timer {
        id: timer
        interval: 1
        onTriggered: column.fill()
    }
}
