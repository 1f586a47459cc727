pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A drop-down with an outlined border of radius 10; every entry is one line,
// cut with an ellipsis, with a second, smaller one where detailText gives
// one. The chosen entry is marked in the list with a check and bold text,
// and named so to screen readers with currentMark.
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
    // The smaller line under an entry, by its index; "" for none.
    property var detailText: index => ""
    function detail(index) {
        const transform = detailText
        return transform(index)
    }
    // What a screen reader adds to the chosen entry's name ("current choice").
    property string currentMark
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
        readonly property bool current: index === control.currentIndex
        readonly property string detailLine: control.detail(index)
        readonly property string name: control.shown(control.textAt(index), index)
        objectName: "comboEntry"
        width: ListView.view ? ListView.view.width : implicitWidth
        height: detailLine !== "" ? 56 : 44
        highlighted: control.highlightedIndex === index
        Accessible.name: name + (detailLine !== "" ? ", " + detailLine : "")
                         + (current && control.currentMark !== "" ? ", " + control.currentMark : "")
        // No ids inside: a contentItem whose parts have ids cannot be deferred.
        contentItem: RowLayout {
            spacing: 8
            AppIcon {
                objectName: "currentMark"
                glyph: "check"
                size: 18
                color: Theme.primary
                opacity: entry.current ? 1 : 0
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: entry.name
                    font.pixelSize: control.font.pixelSize
                    font.weight: entry.current ? 700 : 400
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textOnSurface
                }
                Label {
                    objectName: "entryDetail"
                    visible: entry.detailLine !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: entry.detailLine
                    font.pixelSize: Theme.bodySmall
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textOnSurfaceVariant
                }
            }
        }
    }
    popup.background: Rectangle {
        radius: 8
        color: Theme.surfaceContainerHigh
        border.width: 1
        border.color: Theme.withAlpha(Theme.outlineVariant, 0.6)
    }
}
