import QtQuick
import QtQuick.Controls

// A card: surface colour, no elevation, radius 14, a faint outline.
Pane {
    padding: 16
    background: Rectangle {
        color: Theme.surface
        radius: Theme.cardRadius
        border.width: 1
        border.color: Theme.outlineVariant
    }
}
