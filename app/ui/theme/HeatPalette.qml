import QtQuick

// The heat map's single-hue scale of a theme, from the lowest retention
// (level 0, nearly the card's own colour) to the highest (level 4), in the
// brand blue. Every level keeps the table's text at 4.5:1 or more.
Item {
    required property bool dark

    readonly property color heat0: dark ? "#2B363C" : "#F2F8FB"
    readonly property color heat1: dark ? "#1D4153" : "#D9ECF5"
    readonly property color heat2: dark ? "#134B63" : "#B5DAEB"
    readonly property color heat3: dark ? "#0C5775" : "#8CC4DE"
    readonly property color heat4: dark ? "#06648A" : "#5FAACD"

    function level(n) {
        return [heat0, heat1, heat2, heat3, heat4][Math.max(0, Math.min(4, n))]
    }
}
