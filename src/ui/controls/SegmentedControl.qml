import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A few choices side by side. It only asks: bind `currentIndex` and act on `activated`.
RowLayout {
    id: root

    property var model: []
    property int currentIndex: 0

    signal activated(int index)

    spacing: Theme.gapTiny

    Repeater {
        model: root.model

        AppButton {
            required property int index
            required property string modelData

            Layout.fillWidth: true
            text: modelData
            accent: index === root.currentIndex
            onClicked: root.activated(index)
        }
    }
}
