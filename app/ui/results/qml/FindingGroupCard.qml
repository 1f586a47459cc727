pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// Many findings of one kind as one card: the severity, "<n> customers stopped
// paying" and the total MRR lost, collapsed; opened (click or Enter/Space on
// its header), the customers with their MRR lost in a scrolling list whose
// column headers order it (in C++, by GroupMembersModel.sortBy).
Rectangle {
    id: card
    required property string title
    required property string total
    required property string severity
    required property int size
    required property GroupMembersModel members
    required property string severityLabel
    // A listed customer clicked, or Enter on the current one.
    signal customerActivated(string customer, Item opener)
    property bool expanded: false
    readonly property color markerColor: Theme.severityColor(severity)
    readonly property int rowHeight: 32

    objectName: "findingGroup"
    implicitHeight: column.implicitHeight + 2
    color: Theme.surface
    radius: Theme.cardRadius
    border.width: 1
    border.color: Theme.withAlpha(Theme.outlineVariant, 0.6)

    ColumnLayout {
        id: column
        x: 1
        y: 1
        width: card.width - 2
        spacing: 0

        AbstractButton {
            id: header
            objectName: "findingGroupHeader"
            Layout.fillWidth: true
            implicitHeight: implicitContentHeight + 24
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: card.severityLabel + ": " + I18n.tr(card.title, {n: card.size}) + ". "
                             + I18n.tr("Total MRR lost") + " " + card.total
            Accessible.description: card.expanded ? I18n.tr("Hide customers") : I18n.tr("Show customers")
            onClicked: card.expanded = !card.expanded
            Keys.onReturnPressed: card.expanded = !card.expanded
            Keys.onEnterPressed: card.expanded = !card.expanded
            background: Rectangle {
                radius: Theme.cardRadius
                color: header.hovered ? Theme.withAlpha(Theme.textOnSurface, 0.04) : "transparent"
                border.width: header.visualFocus ? 2 : 0
                border.color: Theme.primary
            }
            contentItem: RowLayout {
                spacing: 12
                Item {
                    implicitWidth: 12
                    implicitHeight: 12
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 4
                    Layout.leftMargin: 11
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: card.markerColor
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: card.severityLabel
                        font.pixelSize: Theme.labelSmall
                        font.weight: 700
                        color: card.markerColor
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        objectName: "findingGroupTitle"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: I18n.tr(card.title, {n: card.size})
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.bodyMedium
                        font.weight: 600
                        color: Theme.textOnSurface
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: I18n.tr("Total MRR lost") + ": " + card.total
                        font.pixelSize: Theme.bodySmall
                        color: Theme.textOnSurfaceVariant
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    text: card.total
                    font.pixelSize: Theme.bodyMedium
                    font.weight: 700
                    color: Theme.textOnSurface
                }
                AppIcon {
                    Layout.rightMargin: 11
                    glyph: card.expanded ? "expand_less" : "expand_more"
                    size: 22
                    color: Theme.textOnSurfaceVariant
                }
            }
        }

        // The customers: a header row whose cells order the list, then the rows.
        ColumnLayout {
            visible: card.expanded
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.outlineVariant
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: [I18n.tr("Customer"), I18n.tr("MRR lost")]
                    delegate: AbstractButton {
                        id: sortButton
                        required property string modelData
                        required property int index
                        readonly property bool sorted: card.members.sortColumn === index
                        objectName: "groupSort-" + index
                        Layout.fillWidth: index === 0
                        Layout.preferredWidth: index === 0 ? -1 : 140
                        implicitHeight: 36
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.ColumnHeader
                        Accessible.name: modelData + (sorted ? ", " + (card.members.descending ? I18n.tr("sorted descending")
                                                                                                   : I18n.tr("sorted ascending")) : "")
                        onClicked: card.members.sortBy(index)
                        background: Rectangle {
                            color: sortButton.hovered ? Theme.withAlpha(Theme.textOnSurface, 0.05) : "transparent"
                            border.width: sortButton.visualFocus ? 2 : 0
                            border.color: Theme.primary
                        }
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: sortButton.modelData + (sortButton.sorted ? (card.members.descending ? " ▼" : " ▲") : "")
                            font.pixelSize: Theme.bodySmall
                            font.weight: 700
                            color: Theme.textOnSurface
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: sortButton.index === 0 ? Text.AlignLeft : Text.AlignRight
                            leftPadding: 8
                            rightPadding: 8
                        }
                    }
                }
            }
            ListView {
                id: list
                objectName: "groupMembers"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(card.size, 10) * card.rowHeight
                clip: true
                model: card.members
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: card.size > 10 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                activeFocusOnTab: true
                keyNavigationEnabled: true
                // The current member's customer, for Enter.
                property string currentCustomer: ""
                Keys.onReturnPressed: if (currentIndex >= 0) card.customerActivated(currentCustomer, list)
                Keys.onEnterPressed: if (currentIndex >= 0) card.customerActivated(currentCustomer, list)
                delegate: Rectangle {
                    id: member
                    required property string customer
                    required property string amount
                    required property int index
                    objectName: "groupMember"
                    width: list.width
                    height: card.rowHeight
                    color: ListView.isCurrentItem && list.activeFocus ? Theme.secondaryContainer
                           : index % 2 === 1 ? Theme.withAlpha(Theme.textOnSurface, 0.03) : "transparent"
                    Accessible.role: Accessible.Row
                    Accessible.name: customer + ", " + amount
                    Accessible.description: I18n.tr("Opens this customer's months and file rows")
                    ListView.onIsCurrentItemChanged: if (ListView.isCurrentItem) list.currentCustomer = customer
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    TapHandler {
                        onTapped: {
                            list.currentIndex = member.index
                            card.customerActivated(member.customer, list)
                        }
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.rightMargin: 12
                        spacing: 0
                        Text {
                            objectName: "groupMemberCustomer"
                            Layout.fillWidth: true
                            leftPadding: 8
                            rightPadding: 8
                            textFormat: Text.PlainText
                            text: member.customer
                            elide: Text.ElideRight
                            font.pixelSize: Theme.bodySmall
                            color: Theme.textOnSurface
                            horizontalAlignment: Text.AlignLeft
                        }
                        Text {
                            objectName: "groupMemberAmount"
                            Layout.preferredWidth: 140
                            leftPadding: 8
                            rightPadding: 8
                            textFormat: Text.PlainText
                            text: member.amount
                            font.pixelSize: Theme.bodySmall
                            color: Theme.textOnSurface
                            horizontalAlignment: Text.AlignRight
                        }
                    }
                }
            }
        }
    }
}
