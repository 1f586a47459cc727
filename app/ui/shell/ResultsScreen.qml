import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme
import Tallyrise.Results

// The narrow layout's results screen: back control, "Metrics", the results.
Page {
    id: screen
    required property Session session

    signal backRequested()

    objectName: "resultsScreen"
    background: Rectangle { color: Theme.windowBackground }
    header: Rectangle {
        implicitHeight: 64
        color: Theme.windowBackground
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            spacing: 4
            IconToolButton {
                objectName: "backButton"
                iconName: "arrow_back"
                mirrorIcon: I18n.rightToLeft
                label: I18n.tr("Back")
                onClicked: screen.backRequested()
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: screen.session.input.resultsTitle
                font.pixelSize: Theme.titleLarge
                font.weight: 600
                elide: Text.ElideRight
                color: Theme.textOnSurface
            }
        }
    }

    ResultsView {
        anchors.fill: parent
        session: screen.session
    }
}
