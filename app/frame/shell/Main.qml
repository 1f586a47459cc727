import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyrise.App
import Tallyrise.Theme

// The application root: theme, reading direction and locale, the screens
// (rebuilt whenever the interface language changes), the file pick with its
// drop target and shortcuts, and the transient notice at the bottom.
ApplicationWindow {
    id: window
    required property AppController controller
    // Any object with open(), accepted() and selectedFile; tests put a fake here.
    property QtObject fileDialog: NativeFileDialog {}
    // A file named on the command line, read as if the user had picked it.
    property url startFile

    // The main window's title, as the Windows program names its window. No
    // application display name is set: the platform would append it to the
    // title and name the application twice.
    title: "Tallyrise"
    x: 10
    y: 10
    width: 1280
    height: 720
    minimumWidth: 360
    minimumHeight: 480
    visible: false
    color: Theme.windowBackground
    font.family: Theme.fontFamily

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.textOnSurface

    LayoutMirroring.enabled: I18n.rightToLeft
    LayoutMirroring.childrenInherit: true
    locale: Qt.locale(I18n.language)

    function pickFile() {
        picker.pick()
    }

    Component.onCompleted: if (startFile.toString() !== "") picker.readFile(startFile)

    TableFilePicker {
        id: picker
        controller: window.controller
        dialog: window.fileDialog
        onRefused: (message) => notice.show(message)
    }

    Loader {
        id: screens
        objectName: "screens"
        anchors.fill: parent
        sourceComponent: Shell {
            controller: window.controller
            onPickRequested: window.pickFile()
        }
    }

    // A new language translates every text: the screens are built anew.
    Connections {
        target: I18n
        function onLanguageChanged() {
            screens.active = false
            screens.active = true
        }
    }

    // Confirmations of the output actions (saved files).
    Connections {
        target: Outputs
        function onNotice(text, folder) {
            if (folder.toString() === "")
                notice.show(text)
            else
                notice.show(text, I18n.tr("Open folder"), () => Outputs.openFolder(folder))
        }
    }

    // Starting over clears work a stray click should not cost: it can be undone.
    Connections {
        target: window.controller
        function onStartedOver() {
            notice.show(I18n.tr("Started over."), I18n.tr("Undo"), () => window.controller.undoStartOver())
        }
    }

    DropArea {
        id: dropTarget
        objectName: "dropTarget"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (drop) => {
            if (drop.hasUrls && drop.urls.length > 0) {
                picker.readFile(drop.urls[0])
                drop.accept(Qt.CopyAction)
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: dropTarget.containsDrag
        color: Theme.withAlpha(Theme.primary, 0.08)
        border.width: 2
        border.color: Theme.primary
        z: 50
        Label {
            anchors.centerIn: parent
            text: I18n.tr("Drop the file to load it")
            font.pixelSize: Theme.titleLarge
            font.weight: 700
            color: Theme.primary
        }
    }

    Shortcut {
        sequence: StandardKey.Open
        onActivated: window.pickFile()
    }
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        onActivated: if (screens.item) screens.item.runIfReady()
    }
    Shortcut {
        sequences: ["Escape", StandardKey.Back]
        onActivated: if (screens.item) screens.item.goBack()
    }

    Notice { id: notice }

    FocusReveal { host: window }

    Loader {
        active: LaunchOptions.active
        sourceComponent: LaunchDriver {
            controller: window.controller
            shell: screens.item
            onReadFileRequested: (url) => picker.readFile(url)
            onResizeRequested: (width, height) => {
                window.width = width
                window.height = height
            }
        }
    }
}
