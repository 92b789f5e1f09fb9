import QtQuick
import Velanto.Core
import Velanto.Media
import Velanto.Ui

IconButton {
    required property ChartLogic chart
    required property PieceLogic piece

    visible: chart.interactable
    text: Str.color
    icon.name: "palette"
    icon.color: piece.color
    iconSize: 28
    onClicked: chart.chooseColorFor(piece)
}
