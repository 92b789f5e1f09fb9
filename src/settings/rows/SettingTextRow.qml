import QtQuick
import Velanto.Settings
import Velanto.Ui

// A section's heading or a notice.
MarkupText {
    required property IN_OnlyText item

    topPadding: Theme.gapSmall
    markup: item.title
    color: item.color.valid ? item.color : Theme.dimText
    font.family: Theme.fontFamily
    font.pixelSize: item.pixelSize
    font.weight: item.color.valid ? Font.Normal : Font.DemiBold
    wrapMode: Text.Wrap
}
