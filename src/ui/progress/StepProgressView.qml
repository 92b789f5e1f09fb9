import QtQuick
import Velanto.Ui

// Covers the screen while the steps of one job are counted off.
ModalScope {
    id: root

    required property StepProgress item

    owner: item

    Scrim {
    }
    ProgressPanel {
        message: root.item.text
        fill: Math.max(0.01, root.item.fill)
        fillColor: root.item.color
        cancellable: root.item.abortable
        onCancelled: root.item.clickedAbort()
    }
}
