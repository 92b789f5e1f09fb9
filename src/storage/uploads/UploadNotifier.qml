import QtQuick
import QtQuick.Layouts
import Velanto.Storage
import Velanto.Ui

// Shows while uploads run. A toolbar can bind its own busy line to `busy`.
RowLayout {
    readonly property alias busy: notifier.busy

    visible: busy
    spacing: Theme.gapSmall

    WebLoadingUINotifier {
        id: notifier
    }
    Spinner {
        Layout.preferredWidth: Theme.iconSize
        Layout.preferredHeight: Theme.iconSize
    }
    Caption {
        text: notifier.sizeLeft
        color: Theme.text
    }
    Caption {
        text: notifier.filesLeft
    }
}
