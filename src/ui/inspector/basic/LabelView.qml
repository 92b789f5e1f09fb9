import QtQuick
import Velanto.Ui

// A text among the elements.
MarkupText {
    required property InspectLabel item

    markup: item.text
    font.pixelSize: item.pixelSize
    horizontalAlignment: [Text.AlignLeft, Text.AlignHCenter, Text.AlignRight][item.align]
    wrapMode: item.bestFit ? Text.Wrap : Text.NoWrap
    elide: item.bestFit ? Text.ElideNone : Text.ElideRight
}
