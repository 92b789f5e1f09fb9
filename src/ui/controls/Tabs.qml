import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A row of tab captions. It only asks: bind `currentIndex` and act on `activated`.
Item {
    id: root

    property var model: []
    property int currentIndex: 0

    signal activated(int index)

    implicitWidth: row.implicitWidth + 2 * Theme.gapTiny
    implicitHeight: 44

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
    RowLayout {
        id: row
        x: Theme.gapTiny
        width: Math.min(implicitWidth, root.width - 2 * x)
        height: parent.height
        spacing: 0

        Repeater {
            model: root.model

            TabCaption {
                required property int index
                required property string modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                text: modelData
                current: index === root.currentIndex
                onClicked: root.activated(index)
            }
        }
    }
}
