import QtQuick

// Placeholder until the language menu lands: takes no space.
Item {
    visible: false
    implicitWidth: 0
    implicitHeight: 0
}
