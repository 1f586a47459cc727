pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme
import Tallyrise.Results

// Where the user prepares a run: heading and intro, one file card per slot
// and the pickers of the options whose file is loaded scroll, and (where no
// results view stands beside the panel) after a run in which no row counted,
// that run's data check, whose check boxes count a status, a type or one-off
// sales and run again; the error box,
// the progress, the run button and the privacy line stay pinned below them,
// so the run and its outcome are in view at any window height. Holds no
// state: it shows the session's properties and lists.
Item {
    id: panel
    required property Session session
    // No results view beside the panel shows the check of a run in which no row counted.
    property bool showsFailedRunCheck: true

    signal runRequested()
    signal pickRequested()

    objectName: "inputPanel"

    Flickable {
        id: scroller
        objectName: "inputScroller"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 8 + 16
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: 16
            y: 8
            width: scroller.width - 32
            spacing: 0

            Label {
                horizontalAlignment: Text.AlignLeft
                objectName: "heading"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: I18n.tr(panel.session.input.tagline)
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
                textFormat: Text.PlainText
                text: I18n.tr(panel.session.input.intro)
                font.pixelSize: Theme.bodyMedium
                wrapMode: Text.Wrap
                color: Theme.textOnSurfaceVariant
            }
            Item { Layout.preferredHeight: 16 }

            Repeater {
                model: panel.session.input.fileSlots
                delegate: ColumnLayout {
                    id: slotEntry
                    required property int index
                    required property string slotLabel
                    required property string hint
                    required property bool loaded
                    required property string fileName
                    required property string layoutName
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
                        layoutName: slotEntry.layoutName
                        sheetName: slotEntry.sheetName
                        rowCount: slotEntry.rowCount
                        onPickRequested: panel.pickRequested()
                    }
                    Item { Layout.preferredHeight: 12 }
                }
            }

            RecentFiles {
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                session: panel.session
                visible: panel.session.kept.recentFiles.length > 0 && panel.session.input.fileSlots.count > 0
                         && !panel.session.canStartOver
            }

            AppCard {
                objectName: "optionsCard"
                visible: panel.session.input.shownOptions.count > 0
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    Repeater {
                        model: panel.session.input.shownOptions
                        delegate: ColumnLayout {
                            id: optionEntry
                            required property string optionId
                            required property string optionLabel
                            required property string help
                            required property string kind
                            required property OptionEntries entries
                            Layout.fillWidth: true
                            spacing: 0
                            OptionPicker {
                                Layout.fillWidth: true
                                session: panel.session
                                optionId: optionEntry.optionId
                                label: optionEntry.optionLabel
                                help: optionEntry.help
                                kind: optionEntry.kind
                                entries: optionEntry.entries
                            }
                            Item { Layout.preferredHeight: 12 }
                        }
                    }
                    // The choices of this layout were kept from an earlier file.
                    RowLayout {
                        objectName: "rememberedColumns"
                        visible: panel.session.input.columnsRemembered
                        Layout.fillWidth: true
                        spacing: 8
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.PlainText
                            text: I18n.tr("Columns as you chose them for files like this one.")
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.bodySmall
                            color: Theme.textOnSurfaceVariant
                        }
                        OutlinedButton {
                            objectName: "resetColumnsButton"
                            text: I18n.tr("Choose again")
                            Accessible.name: I18n.tr("Forget these column choices and choose again")
                            onClicked: panel.session.input.resetColumnChoices()
                        }
                    }
                    // The file's rows as these columns read them, before or after a run.
                    OutlinedButton {
                        id: rowsAsReadButton
                        objectName: "inputRowsAsReadButton"
                        Layout.topMargin: 4
                        iconName: "search"
                        text: I18n.tr("Rows as read")
                        Accessible.description: I18n.tr("Every row of the file, counted or left out and why")
                        onClicked: rowsAsReadDialog.openFrom(rowsAsReadButton)
                    }
                }
            }

            DataCheckSection {
                objectName: "failedRunCheck"
                visible: panel.showsFailedRunCheck && !panel.session.analysis.hasReport && panel.session.results.dataCheck.available
                Layout.fillWidth: true
                Layout.topMargin: 12
                check: panel.session.results.dataCheck
                onCountToggled: (list, key, counted) => {
                    panel.session.input.countValue(list, key, counted)
                    panel.runRequested()
                }
                onRowsAsReadRequested: (opener) => rowsAsReadDialog.openFrom(opener)
            }
        }
    }

    // Marks the edge where the scrolling part runs under the footer.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        height: 1
        visible: scroller.contentHeight > scroller.height
        color: Theme.outlineVariant
    }

    ColumnLayout {
        id: footer
        objectName: "inputFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 16
        spacing: 0

        Item { Layout.preferredHeight: 12 }
        ErrorBox {
            visible: panel.session.analysis.errorText !== ""
            Layout.fillWidth: true
            text: panel.session.analysis.errorText
        }
        Item {
            visible: panel.session.analysis.errorText !== ""
            Layout.preferredHeight: 12
        }
        BusyStatus {
            visible: panel.session.analysis.busy
            Layout.fillWidth: true
            fileName: panel.session.analysis.loadingFileName
        }
        Item {
            visible: panel.session.analysis.busy
            Layout.preferredHeight: 8
        }

        FilledButton {
            objectName: "runButton"
            Layout.fillWidth: true
            iconName: "play_arrow"
            text: I18n.tr(panel.session.input.runLabel)
            enabled: panel.session.input.ready && !panel.session.analysis.busy
            onClicked: panel.runRequested()
        }
        Item { Layout.preferredHeight: 12 }
        Label {
            objectName: "privacyLine"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: I18n.tr("Your files are read on this device and never uploaded.")
            font.pixelSize: Theme.bodySmall
            color: Theme.outline
        }
    }

    RowsAsReadDialog {
        id: rowsAsReadDialog
        session: panel.session
    }
}
