import QtQuick
import Velanto.Core
import Velanto.Media

ChartLabel {
    required property PieceLogic piece

    text: piece.name
    hint: Str.pick("Ad", "Name")
    onEdited: text => piece.editName(text)
}
