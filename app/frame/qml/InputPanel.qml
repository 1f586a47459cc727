import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App

// Where the user prepares a run: heading and intro, one file card per slot,
// the pickers of the options whose file is loaded, the error box, the
// progress bar, the run button and the privacy line. Holds no state: it
// reads the controller again after each of its notifications.
Flickable {
    id: panel
    required property AppController controller
    readonly property var tool: ToolInfo.describe(controller)
    // Bumped on every notification so bindings over the controller's
    // invokables read it again.
    property int revision: 0
    // Slot id to {fileName, sheetName, rowCount} for each slot with a table.
    readonly property var loadedSlots: {
        revision
        const loaded = {}
        for (const slot of tool.slots) {
            const info = controller.tableInfo(slot.id)
            if (info.fileName !== undefined)
                loaded[slot.id] = info
        }
        return loaded
    }
    readonly property var shownOptions: tool.options.filter(option => loadedSlots[option.slot] !== undefined)

    signal runRequested()
    signal pickRequested()

    objectName: "inputPanel"
    clip: true
    contentWidth: width
    contentHeight: content.implicitHeight + 8 + 32
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Connections {
        target: panel.controller
        function onChanged() { panel.revision++ }
    }

    ColumnLayout {
        id: content
        x: 16
        y: 8
        width: panel.width - 32
        spacing: 0

        Label {
            horizontalAlignment: Text.AlignLeft
            objectName: "heading"
            Layout.fillWidth: true
            text: I18n.tr(panel.tool.tagline)
            font.pixelSize: Theme.headlineSmall
            font.weight: 800
            wrapMode: Text.Wrap
            color: Theme.textOnSurface
            Accessible.role: Accessible.Heading
        }
        Item { Layout.preferredHeight: 4 }
        Label {
            horizontalAlignment: Text.AlignLeft
            objectName: "intro"
            Layout.fillWidth: true
            text: I18n.tr(panel.tool.intro)
            font.pixelSize: Theme.bodyMedium
            wrapMode: Text.Wrap
            color: Theme.textOnSurfaceVariant
        }
        Item { Layout.preferredHeight: 16 }

        Repeater {
            model: panel.tool.slots
            delegate: ColumnLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 0
                FileCard {
                    Layout.fillWidth: true
                    number: index + 1
                    slot: modelData
                    info: panel.loadedSlots[modelData.id] ?? null
                    onPickRequested: panel.pickRequested()
                }
                Item { Layout.preferredHeight: 12 }
            }
        }

        AppCard {
            objectName: "optionsCard"
            visible: panel.shownOptions.length > 0
            Layout.fillWidth: true
            ColumnLayout {
                width: parent.width
                spacing: 0
                Repeater {
                    model: panel.shownOptions
                    delegate: ColumnLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        OptionPicker {
                            Layout.fillWidth: true
                            controller: panel.controller
                            option: modelData
                            revision: panel.revision
                            loadedCount: Object.keys(panel.loadedSlots).length
                        }
                        Item { Layout.preferredHeight: 12 }
                    }
                }
            }
        }

        Item {
            visible: panel.controller.errorText !== ""
            Layout.preferredHeight: 12
        }
        ErrorBox {
            visible: panel.controller.errorText !== ""
            Layout.fillWidth: true
            text: panel.controller.errorText
        }
        Item { Layout.preferredHeight: 16 }

        ProgressBar {
            objectName: "progressBar"
            visible: panel.controller.busy
            indeterminate: true
            Layout.fillWidth: true
            Accessible.name: I18n.tr("Working")
        }
        Item {
            visible: panel.controller.busy
            Layout.preferredHeight: 8
        }

        FilledButton {
            objectName: "runButton"
            Layout.fillWidth: true
            iconName: "play_arrow"
            text: I18n.tr(panel.tool.runLabel)
            enabled: panel.controller.ready && !panel.controller.busy
            onClicked: panel.runRequested()
        }
        Item { Layout.preferredHeight: 12 }
        Label {
            objectName: "privacyLine"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: I18n.tr("Your files are read on this device and never uploaded.")
            font.pixelSize: Theme.bodySmall
            color: Theme.outline
        }
    }
}
