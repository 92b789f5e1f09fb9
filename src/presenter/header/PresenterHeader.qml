import QtQuick
import Velanto.Core
import Velanto.Presenter
import Velanto.Settings
import Velanto.Ui

// The bar at the top. In full-screen mode its buttons show only under the pointer, or after a tap.
Rectangle {
    id: root

    required property PresenterUIController controller
    property real scaleFactor: 1
    property bool tapped: false
    readonly property bool showsButtons: !controller.fullScreenMode || controller.panel.shown || hover.hovered || tapped

    component HeaderButton: IconButton {
        focusPolicy: Qt.TabFocus
    }

    height: Math.max(Theme.barHeight, 86 * scaleFactor)
    color: Theme.glass

    HoverHandler {
        id: hover
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped = BuildInfo.isMobile && !root.tapped
    }
    TitleLine {
        anchors.centerIn: parent
        room: (root.width - 2 * (actions.width + Theme.gapHuge)) / root.scaleFactor
        scale: root.scaleFactor
        title: root.controller.title
    }
    HeaderButton {
        x: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsButtons && root.controller.start.started
        highlighted: root.controller.panel.open
        text: Str.pick("Gruplar ve sahneler", "Groups and scenes")
        icon.name: "menu"
        onClicked: root.controller.panel.toggle()
    }
    Row {
        id: actions

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall

        AppButton {
            visible: root.controller.start.preview
            focusPolicy: Qt.TabFocus
            text: Str.pick("Düzenleyiciye dön", "Back to the editor")
            icon.name: "edit"
            help: "Esc"
            onClicked: root.controller.backToEditor()
        }
        HeaderButton {
            visible: root.showsButtons
            text: Str.pick("Ayarlar", "Settings")
            icon.name: "settings"
            onClicked: SettingsController.show()
        }
        HeaderButton {
            visible: root.showsButtons
            text: Str.pick("Sunumu kapat", "Close the presentation")
            icon.name: "close"
            onClicked: root.controller.exit()
        }
    }
}
