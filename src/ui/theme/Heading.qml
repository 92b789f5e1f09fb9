import QtQuick
import Velanto.Ui

// The title of a panel or, when large, of a page.
BodyText {
    property bool large: false

    font.pixelSize: large ? Theme.titleSize : Theme.headingSize
    font.weight: Font.DemiBold
}
