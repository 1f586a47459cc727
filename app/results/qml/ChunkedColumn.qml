import QtQuick
import QtQuick.Layouts

// A column of one delegate per element of `items`, made a chunk at a time
// across frames, so that hundreds of entries never hold up the interface.
// The delegate receives the element's position as `required property int
// slot` and reads the element from `items`. New `items` start over.
ColumnLayout {
    id: column
    property var items: []
    property Component delegate
    property int chunk: 12
    readonly property bool complete: shown.count === items.length

    function fill() {
        const end = Math.min(items.length, shown.count + chunk)
        for (let i = shown.count; i < end; ++i)
            shown.append({slot: i})
        if (shown.count < items.length)
            timer.restart()
    }

    onItemsChanged: {
        timer.stop()
        shown.clear()
        fill()
    }
    Component.onCompleted: if (shown.count === 0) fill()
    spacing: 0

    ListModel { id: shown }

    Repeater {
        model: shown
        delegate: column.delegate
    }

    Timer {
        id: timer
        interval: 16
        onTriggered: column.fill()
    }
}
