import QtQuick
import Velanto.Editor
import Velanto.Map

// The editor's map and the controls that float over it.
Item {
    required property MapModules modules

    clip: true

    EditorMap {
        anchors.fill: parent
    }
}
