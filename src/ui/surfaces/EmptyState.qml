import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// Stands in for an empty list and says what to do next.
ColumnLayout {
    id: root

    property string iconName: "inbox"
    property string title
    property string text

    spacing: Theme.gapSmall

    Icon {
        Layout.alignment: Qt.AlignHCenter
        name: root.iconName
        size: 40
        opacity: Theme.disabledOpacity
    }
    BodyText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.title
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Caption {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
