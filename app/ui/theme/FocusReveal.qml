import QtQuick

// Scrolls whatever takes the keyboard focus into view: each scrolling area
// around the focused control moves just enough to show it whole, so Tab
// never lands on a control the user cannot see.
QtObject {
    id: reveal
    required property Window host
    // Room left between the control's focus ring and the area's edge.
    property real margin: 12

    function reveal(item) {
        for (let area = item.parent; area; area = area.parent) {
            if (area instanceof Flickable)
                showIn(area, item)
        }
    }

    function showIn(area, item) {
        const box = item.mapToItem(area.contentItem, 0, 0, item.width, item.height)
        if (area.contentHeight > area.height)
            area.contentY = shifted(area.contentY, area.height, area.originY, area.contentHeight, box.y, box.height)
        if (area.contentWidth > area.width)
            area.contentX = shifted(area.contentX, area.width, area.originX, area.contentWidth, box.x, box.width)
    }

    // The view's new start along one axis: unchanged when the span already
    // shows, else moved until it shows, within the content's extent.
    function shifted(start, size, origin, extent, spanStart, spanSize) {
        let moved = start
        if (spanStart - margin < start)
            moved = spanStart - margin
        else if (spanStart + spanSize + margin > start + size)
            moved = Math.min(spanStart - margin, spanStart + spanSize + margin - size)
        return Math.max(origin, Math.min(moved, origin + extent - size))
    }

    readonly property Connections followFocus: Connections {
        target: reveal.host
        function onActiveFocusItemChanged() {
            if (reveal.host.activeFocusItem)
                reveal.reveal(reveal.host.activeFocusItem)
        }
    }
}
