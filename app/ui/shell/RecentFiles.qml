pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The files opened last, on the first screen before a file is loaded: one
// button per file, its name with the folder below; choosing one reads it.
ColumnLayout {
    id: list
    required property Session session

    objectName: "recentFiles"
    visible: session.kept.recentFiles.length > 0
    spacing: 2

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        text: I18n.tr("Recent files")
        font.pixelSize: Theme.bodySmall
        font.weight: 600
        color: Theme.textOnSurfaceVariant
        Accessible.role: Accessible.Heading
    }

    Repeater {
        model: list.session.kept.recentFiles
        delegate: AbstractButton {
            id: entry
            required property string modelData
            readonly property string name: modelData.split(/[\\/]/).pop()
            objectName: "recentFile"
            Layout.fillWidth: true
            implicitHeight: Math.max(Theme.minControlSize, implicitContentHeight + topPadding + bottomPadding)
            padding: 6
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: I18n.tr("Open {file}", {file: modelData})
            onClicked: list.session.kept.openRecent(modelData)
            background: Rectangle {
                radius: Theme.controlRadius
                color: entry.down ? Theme.withAlpha(Theme.textOnSurface, 0.10)
                                  : entry.hovered ? Theme.withAlpha(Theme.textOnSurface, 0.05) : "transparent"
            }
            FocusRing { owner: entry; gap: 0 }
            contentItem: RowLayout {
                spacing: 8
                AppIcon {
                    glyph: "history"
                    size: 18
                    color: Theme.textOnSurfaceVariant
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        text: entry.name
                        elide: Text.ElideMiddle
                        font.pixelSize: Theme.bodyMedium
                        font.weight: 600
                        color: Theme.primary
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        text: entry.modelData
                        elide: Text.ElideMiddle
                        font.pixelSize: Theme.labelSmall
                        color: Theme.outline
                    }
                }
            }
        }
    }
}
