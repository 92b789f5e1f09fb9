import QtQuick
import Velanto.Ui

// The title of the elements below it.
LabelView {
    font.pixelSize: Theme.headingSize
    font.weight: Font.DemiBold
}
