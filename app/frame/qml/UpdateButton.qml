import QtQuick

// Placeholder until the update button lands: takes no space.
Item {
    visible: false
    implicitWidth: 0
    implicitHeight: 0
}
