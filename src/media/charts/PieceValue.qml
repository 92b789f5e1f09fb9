import QtQuick
import Velanto.Core
import Velanto.Media

ChartLabel {
    required property PieceLogic piece

    text: piece.valueText
    hint: Str.pick("Değer", "Value")
    validator: RegularExpressionValidator {
        regularExpression: /-?\d*[.,]?\d*/
    }
    onEdited: text => piece.editValue(text)
}
