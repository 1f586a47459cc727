pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A drop-down with an outlined border of radius 10; every entry is one line,
// cut with an ellipsis.
ComboBox {
    id: control
    implicitHeight: Theme.minControlSize
    topInset: 0
    bottomInset: 0
    // Paddings are not mirrored by the controls themselves.
    leftPadding: mirrored ? 8 + indicator.width : 14
    rightPadding: mirrored ? 14 : 8 + indicator.width
    font.pixelSize: Theme.bodyMedium
    // The text shown for an entry's text and index: the text itself unless
    // a screen makes more of it (translates it, say).
    property var shownText: (text, index) => text
    // Calls shownText through a local: the property holding it is a var.
    function shown(text, index) {
        const transform = shownText
        return transform(text, index)
    }
    // Shown, dimmed, while no entry is chosen.
    property string placeholderText
    readonly property bool showsPlaceholder: currentIndex < 0 && placeholderText !== ""

    // Material's list casts its shadow through a layer the software renderer
    // cannot draw, and the list's background would go with it.
    Binding {
        target: control.popup.background
        property: "layer.enabled"
        value: control.enabled && Theme.effects
    }

    background: Rectangle {
        radius: Theme.controlRadius
        color: "transparent"
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.primary : Theme.outline
    }
    contentItem: Label {
        objectName: "shownValue"
        textFormat: Text.PlainText
        text: control.showsPlaceholder ? control.placeholderText : control.shown(control.displayText, control.currentIndex)
        font: control.font
        color: control.enabled && !control.showsPlaceholder ? Theme.textOnSurface : Theme.textOnSurfaceVariant
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    delegate: MenuItem {
        id: entry
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        height: 44
        highlighted: control.highlightedIndex === index
        contentItem: Label {
            textFormat: Text.PlainText
            text: control.shown(control.textAt(entry.index), entry.index)
            font: control.font
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: Theme.textOnSurface
        }
    }
    popup.background: Rectangle {
        radius: 8
        color: Theme.surfaceContainerHigh
        border.width: 1
        border.color: Theme.withAlpha(Theme.outlineVariant, 0.6)
    }
}
