import QtQuick
import Velanto.Core
import Velanto.Media
import Velanto.Ui

IconButton {
    required property ChartLogic chart
    required property PieceLogic piece

    visible: chart.interactable
    text: Str.delete
    icon.name: "delete"
    iconSize: 28
    onClicked: chart.deletePiece(piece)
}
