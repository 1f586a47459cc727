pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Tallyrise.App
import Tallyrise.Theme

// The save dialog used where the platform offers none of its own: the
// folder's contents to browse, a file-name field that also takes a full
// path, "Save", and a question before an existing file is replaced.
Dialog {
    id: dialog
    Material.elevation: Theme.effects ? 24 : 0
    required property url folder
    required property string fileName
    // The extension (without its dot) given to a name typed without one.
    required property string defaultSuffix
    property string pendingPath
    property bool answered: false

    signal chosen(string path)
    signal cancelled()

    objectName: "saveFileDialog"
    title: I18n.tr("Save File")
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, (parent ? parent.width : 560) - 32)
    height: Math.min(540, (parent ? parent.height : 540) - 32)
    padding: 16

    // Enters a folder named by the field, asks before replacing a file,
    // otherwise hands the path back.
    function submit() {
        const path = SavePaths.resolve(folder, nameField.text, defaultSuffix)
        if (path === "")
            return
        if (SavePaths.isFolder(path)) {
            folder = SavePaths.folderUrl(path)
            nameField.text = ""
            return
        }
        if (SavePaths.exists(path)) {
            pendingPath = path
            replaceQuestion.open()
            return
        }
        finish(path)
    }
    function finish(path) {
        answered = true
        close()
        chosen(path)
    }

    // Cancel, Escape and a click outside all end here without an answer.
    onClosed: if (!answered) cancelled()
    onOpened: {
        nameField.forceActiveFocus()
        // The name without its extension is selected, ready to be typed over.
        const dot = nameField.text.lastIndexOf(".")
        nameField.select(0, dot > 0 ? dot : nameField.text.length)
    }

    background: Rectangle {
        radius: Theme.cardRadius
        color: Theme.surface
        border.width: 1
        border.color: Theme.outlineVariant
    }

    header: Label {
        objectName: "saveDialogTitle"
        textFormat: Text.PlainText
        text: dialog.title
        padding: 16
        bottomPadding: 4
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Theme.titleLarge
        font.weight: 600
        color: Theme.textOnSurface
    }

    // The dialog's one item, sized to its content area, rather than its
    // contentItem: a contentItem whose parts have ids cannot be deferred.
    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            IconToolButton {
                objectName: "parentFolderButton"
                iconName: "arrow_upward"
                label: I18n.tr("Parent folder")
                onClicked: dialog.folder = SavePaths.parentFolder(dialog.folder)
            }
            Label {
                objectName: "currentFolder"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: SavePaths.localPath(dialog.folder)
                elide: Text.ElideMiddle
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.bodyMedium
                color: Theme.textOnSurfaceVariant
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.controlRadius
            color: "transparent"
            border.width: 1
            border.color: Theme.outline

            ListView {
                id: entries
                objectName: "folderEntries"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: FolderListModel {
                    folder: dialog.folder
                    showDirsFirst: true
                    showDotAndDotDot: false
                    sortCaseSensitive: false
                }
                ScrollBar.vertical: ScrollBar { policy: entries.contentHeight > entries.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                delegate: ItemDelegate {
                    id: entry
                    required property string fileName
                    required property url fileUrl
                    required property bool fileIsDir
                    width: ListView.view.width
                    height: 40
                    contentItem: RowLayout {
                        spacing: 10
                        AppIcon {
                            glyph: entry.fileIsDir ? "folder" : "draft"
                            size: 20
                            color: entry.fileIsDir ? Theme.primary : Theme.textOnSurfaceVariant
                        }
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: entry.fileName
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: Theme.bodyMedium
                            color: Theme.textOnSurface
                        }
                    }
                    onClicked: {
                        if (fileIsDir)
                            dialog.folder = fileUrl
                        else
                            nameField.text = fileName
                    }
                }
            }
        }

        Label {
            textFormat: Text.PlainText
            text: I18n.tr("File name")
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Theme.bodySmall
            color: Theme.textOnSurfaceVariant
        }
        AppTextField {
            id: nameField
            objectName: "saveFileName"
            Layout.fillWidth: true
            text: dialog.fileName
            Accessible.name: I18n.tr("File name")
            onAccepted: dialog.submit()
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        OutlinedButton {
            objectName: "saveCancelButton"
            Layout.bottomMargin: 16
            text: I18n.tr("Cancel")
            onClicked: dialog.reject()
        }
        FilledButton {
            objectName: "saveButton"
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            text: I18n.tr("Save")
            enabled: nameField.text.trim() !== ""
            onClicked: dialog.submit()
        }
    }

    Dialog {
        id: replaceQuestion
        objectName: "replaceQuestion"
        Material.elevation: Theme.effects ? 24 : 0
        modal: true
        anchors.centerIn: Overlay.overlay
        width: Math.min(420, dialog.width)
        padding: 16
        closePolicy: Popup.CloseOnEscape
        background: Rectangle {
            radius: Theme.cardRadius
            color: Theme.surface
            border.width: 1
            border.color: Theme.outlineVariant
        }
        contentItem: Label {
            objectName: "replaceText"
            textFormat: Text.PlainText
            text: I18n.tr("{name} already exists. Do you want to replace it?",
                          {name: SavePaths.fileName(dialog.pendingPath)})
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Theme.bodyMedium
            color: Theme.textOnSurface
        }
        footer: RowLayout {
            spacing: 8
            Item { Layout.fillWidth: true }
            OutlinedButton {
                objectName: "keepButton"
                Layout.bottomMargin: 16
                text: I18n.tr("Cancel")
                onClicked: replaceQuestion.close()
            }
            FilledButton {
                objectName: "replaceButton"
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                text: I18n.tr("Replace")
                onClicked: {
                    replaceQuestion.close()
                    dialog.finish(dialog.pendingPath)
                }
            }
        }
    }
}
