import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Server
import Velanto.Storage
import Velanto.Ui

// The editor's top bar. Its bottom line shines while files are transferred.
Item {
    id: root

    required property EditorModules editor
    readonly property FileToolbar toolbar: editor.toolbar

    implicitHeight: bar.implicitHeight

    TopBar {
        id: bar
        anchors.fill: parent
        spacing: Theme.gapTiny

        IconButton {
            icon.name: "home"
            text: Str.pick("Ana ekran", "Home")
            onClicked: root.toolbar.onLogoClick()
        }
        Heading {
            objectName: "presentationTitle"
            Layout.leftMargin: Theme.gapTiny
            Layout.maximumWidth: root.width / 5
            text: root.toolbar.title
            elide: Text.ElideMiddle
        }
        Breadcrumb {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.gap
            editor: root.editor
        }
        UploadNotifier {
            id: uploads
        }
        ConnectionIndicator {
        }
        UploadsWindowButton {
        }
        IconButton {
            visible: !root.toolbar.dataSource
            icon.name: "tune"
            text: Str.presentationSettings
            onClicked: root.toolbar.openPresentationSettings()

            InspectWindowTargetLocation {
                x: parent.width
                y: Theme.barHeight
                targetName: "PresentationSettings"
            }
        }
        IconButton {
            visible: !root.toolbar.dataSource
            icon.name: "more_horiz"
            text: Str.pick("Diğer komutlar", "More commands")
            highlighted: fileMenu.visible
            // Its help would lie over what it opened.
            help: fileMenu.visible ? "" : text
            onClicked: fileMenu.open()

            FileMenu {
                id: fileMenu
                x: parent.width - width
                y: parent.height + Theme.gapSmall
            }
        }
        SaveButtons {
            device: root.editor.saveButton
            server: root.editor.serverButton
        }
        AppButton {
            Layout.leftMargin: Theme.gapTiny
            visible: !root.toolbar.dataSource
            accent: true
            icon.name: "play_arrow"
            text: Str.play
            help: Str.pick("Açık sahneden başlayarak önizle (F5)", "Preview from the open scene (F5)")
            onClicked: root.toolbar.playPresentation()
        }
    }
    Shine {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.accent
        continuous: true
        visible: uploads.busy
    }
}
