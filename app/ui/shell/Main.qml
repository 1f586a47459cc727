import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tallyrise.App
import Tallyrise.Devtools
import Tallyrise.Theme

// The application root: theme, reading direction and locale, the screens
// (rebuilt whenever the interface language changes), the file pick with its
// drop target and shortcuts, and the transient notice at the bottom.
ApplicationWindow {
    id: window
    required property Session session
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
    // Qt 6.4's type information has no QLocale: the lint cannot type this.
    locale: Qt.locale(I18n.language) // qmllint disable type

    function pickFile() {
        picker.pick()
    }

    Component.onCompleted: if (String(startFile) !== "") picker.readFile(startFile)

    // Graphics information is attached to items, not to the window itself.
    readonly property bool drawsEffects: contentItem.GraphicsInfo.api !== GraphicsInfo.Software
    Binding {
        target: Theme
        property: "effects"
        value: window.drawsEffects
    }

    // The theme the user chose in the top bar; "system" follows the system.
    Binding {
        target: SystemTheme
        property: "choice"
        value: window.session.kept.themeChoice
    }

    // A recent file chosen in the top bar or on the first screen.
    Connections {
        target: window.session.kept
        function onRecentFileRequested(file) { picker.readFile(file) }
        function onRecentFileMissing(fileName) {
            notice.show(I18n.tr("{file} is no longer there and has been removed from the recent files.",
                                {file: fileName}))
        }
    }

    TableFilePicker {
        id: picker
        session: window.session
        dialog: window.fileDialog
        onRefused: (message) => notice.show(message)
    }

    // Qt 6.4's lint counts ids used inside an inline component as unqualified;
    // a bound component would settle that, but Qt 6.4's Loader cannot load one.
    // qmllint disable unqualified
    Loader {
        id: screens
        objectName: "screens"
        anchors.fill: parent
        sourceComponent: Shell {
            session: window.session
            onPickRequested: window.pickFile()
        }
    }
    // qmllint enable unqualified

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
        function onNotice(text, folder, file) {
            if (file.toString() !== "")
                notice.show(text, I18n.tr("Open"), () => Outputs.openFile(file))
            else if (folder.toString() === "")
                notice.show(text)
            else
                notice.show(text, I18n.tr("Open folder"), () => Outputs.openFolder(folder))
        }
    }

    // Starting over clears work a stray click should not cost: it can be undone.
    Connections {
        target: window.session
        function onStartedOver() {
            notice.show(I18n.tr("Started over."), I18n.tr("Undo"), () => window.session.undoStartOver())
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
            textFormat: Text.PlainText
            text: I18n.tr("Drop the file to load it")
            font.pixelSize: Theme.titleLarge
            font.weight: 700
            color: Theme.primary
        }
    }

    Shortcut {
        // The lint of Qt 6.4 does not know the StandardKey enumeration.
        sequence: StandardKey.Open // qmllint disable unqualified
        onActivated: window.pickFile()
    }
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        onActivated: (screens.item as Shell)?.runIfReady()
    }
    Shortcut {
        sequences: ["Escape", StandardKey.Back] // qmllint disable unqualified
        onActivated: (screens.item as Shell)?.goBack()
    }

    Notice { id: notice }

    FocusReveal { host: window }

    // Qt 6.4's lint counts ids used inside an inline component as unqualified;
    // a bound component would settle that, but Qt 6.4's Loader cannot load one.
    // qmllint disable unqualified
    Loader {
        active: LaunchOptions.active
        sourceComponent: LaunchDriver {
            session: window.session
            shell: screens.item
            onReadFileRequested: (url) => picker.readFile(url)
            onResizeRequested: (width, height) => {
                window.width = width
                window.height = height
            }
        }
    }
    // qmllint enable unqualified
}
