import QtQuick
import Velanto.Ui

// A button that unfolds its options above itself. A choice, a press elsewhere or a new scene folds them.
Column {
    id: root

    // Each is { text, icon }.
    property var options: []
    property alias text: opener.text
    property alias icon: opener.icon
    property bool shown: false

    signal chosen(int index)

    spacing: Theme.gapTiny

    Repeater {
        model: root.options

        AppButton {
            required property int index
            required property var modelData

            visible: root.shown
            text: modelData.text
            icon.name: modelData.icon ?? ""
            onClicked: {
                root.shown = false;
                root.chosen(index);
            }

            TextOptionAnimation {
                playOnEnabled: true
                animationTime: 0.2
            }
        }
    }
    AppButton {
        id: opener
        onClicked: root.shown = !root.shown
    }
    DismissWatcher {
        enabled: root.shown
        onPressedBeside: root.shown = false
        onSceneChanged: root.shown = false
    }
}
