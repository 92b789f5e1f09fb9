import QtQuick
import QtQuick.Layouts
import Velanto.Editor
import Velanto.Ui

// The editor: groups and scenes on the left, the map in the middle, the open scene on the right.
Item {
    EditorModules {
        id: editor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            Layout.fillWidth: true
            z: 1
        }
        RowLayout {
            spacing: 0

            Panel {
                Layout.preferredWidth: 408
                Layout.fillHeight: true
                z: 1
                docked: true
            }
            MapArea {
                Layout.fillWidth: true
                Layout.fillHeight: true
                modules: editor.map
            }
            Panel {
                Layout.preferredWidth: 320
                Layout.fillHeight: true
                docked: true

                SelectionPanel {
                    width: parent.width
                    height: parent.height / 2
                    modules: editor.map
                }
                MarkerPanel {
                    y: parent.height / 2
                    width: parent.width
                    height: parent.height / 2
                    modules: editor.map
                }
            }
        }
    }
}
