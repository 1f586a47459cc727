import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App

// Where the user prepares a run: heading and intro, one file card per slot,
// the pickers of the options whose file is loaded, the error box, the
// progress bar, the run button and the privacy line. Holds no state: it
// shows the controller's properties and lists.
Flickable {
    id: panel
    required property AppController controller

    signal runRequested()
    signal pickRequested()

    objectName: "inputPanel"
    clip: true
    contentWidth: width
    contentHeight: content.implicitHeight + 8 + 32
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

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
            text: I18n.tr(panel.controller.tagline)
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
            text: I18n.tr(panel.controller.intro)
            font.pixelSize: Theme.bodyMedium
            wrapMode: Text.Wrap
            color: Theme.textOnSurfaceVariant
        }
        Item { Layout.preferredHeight: 16 }

        Repeater {
            model: panel.controller.fileSlots
            delegate: ColumnLayout {
                id: slotEntry
                required property int index
                required property string slotLabel
                required property string hint
                required property bool loaded
                required property string fileName
                required property string sheetName
                required property var rowCount
                Layout.fillWidth: true
                spacing: 0
                FileCard {
                    Layout.fillWidth: true
                    number: slotEntry.index + 1
                    slotLabel: slotEntry.slotLabel
                    hint: slotEntry.hint
                    loaded: slotEntry.loaded
                    fileName: slotEntry.fileName
                    sheetName: slotEntry.sheetName
                    rowCount: slotEntry.rowCount
                    onPickRequested: panel.pickRequested()
                }
                Item { Layout.preferredHeight: 12 }
            }
        }

        AppCard {
            objectName: "optionsCard"
            visible: panel.controller.shownOptions.count > 0
            Layout.fillWidth: true
            ColumnLayout {
                width: parent.width
                spacing: 0
                Repeater {
                    model: panel.controller.shownOptions
                    delegate: ColumnLayout {
                        id: optionEntry
                        required property string optionId
                        required property string optionLabel
                        required property string help
                        required property string kind
                        required property var choices
                        required property var columnChoices
                        Layout.fillWidth: true
                        spacing: 0
                        OptionPicker {
                            Layout.fillWidth: true
                            controller: panel.controller
                            optionId: optionEntry.optionId
                            label: optionEntry.optionLabel
                            help: optionEntry.help
                            kind: optionEntry.kind
                            choices: optionEntry.choices
                            columnChoices: optionEntry.columnChoices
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
            text: I18n.tr(panel.controller.runLabel)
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
