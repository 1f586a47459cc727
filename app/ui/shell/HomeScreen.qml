import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme
import Tallyrise.Results

// The home screen: the top bar, then the input panel beside the results on a
// window at least 980 pixels wide, or the input panel alone on a narrower one.
Page {
    id: home
    required property Session session
    readonly property bool wide: width >= Theme.wideLayoutWidth

    signal runRequested()
    signal pickRequested()

    objectName: "homeScreen"
    background: Rectangle { color: Theme.windowBackground }
    header: TopBar {
        session: home.session
        wide: home.wide
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        InputPanel {
            session: home.session
            showsFailedRunCheck: !home.wide
            Layout.fillHeight: true
            Layout.fillWidth: !home.wide
            Layout.preferredWidth: home.wide ? Theme.inputColumnWidth : -1
            onRunRequested: home.runRequested()
            onPickRequested: home.pickRequested()
        }
        Rectangle {
            visible: home.wide
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            color: Theme.outlineVariant
        }
        // Qt 6.4's lint counts ids used inside an inline component as unqualified;
        // a bound component would settle that, but Qt 6.4's Loader cannot load one.
        // qmllint disable unqualified
        Loader {
            active: home.wide
            visible: home.wide
            Layout.fillHeight: true
            Layout.fillWidth: true
            sourceComponent: ResultsView { session: home.session }
        }
        // qmllint enable unqualified
    }
}
