import QtQuick
import Velanto.Ui

// Covers the screen while a long job runs.
ModalScope {
    id: root

    required property DProgress item

    owner: item

    Scrim {
        color: Qt.rgba(0, 0, 0, root.item.fullScreen ? 1 : 0.5)
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: panel.top
        anchors.bottomMargin: Theme.gapHuge
        visible: root.item.fullScreen
        name: "public"
        size: 56
        color: Theme.accent
    }
    ProgressPanel {
        id: panel
        message: root.item.message
        info: root.item.info
        fill: root.item.fill
        cancellable: root.item.cancellable
        onCancelled: root.item.cancel()
    }
}
