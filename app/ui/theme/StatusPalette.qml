import QtQuick

// The status colours of a theme: good, bad, warn and info.
Item {
    id: palette
    required property bool dark

    property color good: dark ? "#4ADE9A" : "#0F7A4D"
    property color bad: dark ? "#FF8A7A" : "#B4382A"
    property color warn: dark ? "#F2B84B" : "#8A5A00"
    property color info: dark ? "#5CC8F0" : "#06739B"
    // Marks drawn on a fill of the colour good, such as the loaded file's check.
    property color textOnGood: dark ? "#00391F" : "#FFFFFF"

    Behavior on good { ColorAnimation { duration: 200 } }
    Behavior on bad { ColorAnimation { duration: 200 } }
    Behavior on warn { ColorAnimation { duration: 200 } }
    Behavior on info { ColorAnimation { duration: 200 } }
    Behavior on textOnGood { ColorAnimation { duration: 200 } }
}
