import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// A gallery picture at full size, with its description below it. A click anywhere closes it.
ModalScope {
    id: root

    required property ResimOnizlemePaneli item

    objectName: "picturePreview"
    owner: item

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.background, 0.95)
    }
    PointerBlocker {
        onClicked: root.item.kapat()
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.barHeight
        spacing: Theme.gapLarge

        ImageView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            image: root.item.picture
        }
        Heading {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.item.caption
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
    IconButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gap
        icon.name: "close"
        text: Str.pick("Kapat", "Close")
        onClicked: root.item.kapat()
    }
}
