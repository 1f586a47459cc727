import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Tallyrise.App
import Tallyrise.Theme

// The top bar's update control: nothing at all while the check is pending or
// when no newer version exists; otherwise an orange "Update" text button whose
// dialog offers the installer in the browser. Creating it starts the check for
// its product; rebuilding it reuses that check.
Item {
    id: control

    property string slug: "tallyrise"

    readonly property UpdateCheckResult check: UpdateCheck.checkForUpdate(slug)
    readonly property string newerVersion: check ? check.newerVersion : ""
    readonly property bool shown: newerVersion !== ""

    visible: shown
    implicitWidth: shown ? button.implicitWidth : 0
    implicitHeight: shown ? button.implicitHeight : 0

    Button {
        id: button
        objectName: "updateButton"
        anchors.fill: parent
        flat: true
        text: I18n.tr("Update")
        // Orange, in the shade that stays legible on each theme's background.
        Material.foreground: Material.color(Material.Orange,
                                            Material.theme === Material.Dark ? Material.Shade300
                                                                             : Material.Shade900)
        onClicked: dialog.open()
        FocusRing { owner: button; gap: -4 }
    }

    Dialog {
        id: dialog
        objectName: "updateDialog"
        Material.elevation: Theme.effects ? 24 : 0
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(480, parent ? parent.width - 32 : 480)
        modal: true
        title: I18n.tr("Update available")

        contentItem: Label {
            objectName: "updateMessage"
            wrapMode: Text.Wrap
            // The version comes from a server: never markup, never a fetch.
            textFormat: Text.PlainText
            text: I18n.tr("Version {v} is ready (you have {cur}). Download and install it over this one; your data and settings stay as they are.",
                          {v: control.newerVersion, cur: UpdateCheck.runningVersion})
        }

        // A row of our own rather than a DialogButtonBox, which reorders its
        // buttons by platform: "Later" always comes first.
        // A pane holding the row rather than a control with it as its
        // contentItem: a contentItem whose parts have ids cannot be deferred.
        footer: Pane {
            padding: 16
            topPadding: 0
            background: null
            RowLayout {
                anchors.fill: parent
                spacing: 8
                Item { Layout.fillWidth: true }
                Button {
                    id: laterButton
                    objectName: "laterButton"
                    flat: true
                    text: I18n.tr("Later")
                    onClicked: dialog.reject()
                    FocusRing { owner: laterButton; gap: -4 }
                }
                Button {
                    id: downloadButton
                    objectName: "downloadButton"
                    highlighted: true
                    text: I18n.tr("Download update")
                    onClicked: dialog.accept()
                    FocusRing { owner: downloadButton; gap: -4 }
                }
            }
        }

        // accept() has already closed the dialog when this runs.
        onAccepted: UpdateCheck.openInstaller(control.slug)
    }
}
