import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.Theme

// A filter chip: a marker of the severity's colour and its label; selected,
// it is filled and shows a check mark.
AbstractButton {
    id: chip
    property color markerColor
    property bool selected: false

    implicitHeight: 32
    implicitWidth: implicitContentWidth + 24
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: text

    background: Rectangle {
        radius: 8
        color: chip.selected ? Theme.secondaryContainer
                             : chip.hovered ? Theme.withAlpha(Theme.textOnSurface, 0.06) : "transparent"
        border.width: chip.visualFocus ? 2 : (chip.selected ? 0 : 1)
        border.color: chip.visualFocus ? Theme.primary : Theme.outline
    }

    contentItem: Item {
        // As wide as the row it centres.
        implicitWidth: children[0].implicitWidth
        RowLayout {
            anchors.centerIn: parent
            spacing: 6
            AppIcon {
                visible: chip.selected
                glyph: "check"
                size: 16
                color: Theme.textOnSecondaryContainer
            }
            Rectangle {
                visible: !chip.selected
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: chip.markerColor
            }
            Label {
                textFormat: Text.PlainText
                text: chip.text
                font.pixelSize: Theme.bodySmall
                font.weight: 600
                color: chip.selected ? Theme.textOnSecondaryContainer : Theme.textOnSurface
            }
        }
    }
}
