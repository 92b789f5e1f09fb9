import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The path to the open scene, and a button that shows the scene's texts.
Item {
    id: root

    required property EditorModules editor

    RowLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width)
        spacing: Theme.gapTiny

        Caption {
            objectName: "breadcrumb"
            Layout.fillWidth: true
            text: root.editor.breadcrumb.path.join("  ›  ")
            elide: Text.ElideLeft
        }
        IconButton {
            visible: root.editor.breadcrumb.hasScene
            icon.name: "info_outline"
            iconSize: 16
            text: Str.pick("Sahne ayrıntıları", "Scene details")
            highlighted: details.visible
            // Its help would lie over what it opened.
            help: details.visible ? "" : text
            onClicked: details.open()

            SceneDetails {
                id: details
                x: (parent.width - width) / 2
                y: parent.height + Theme.gapSmall
                modules: root.editor.sceneDetails
            }
        }
    }
}
