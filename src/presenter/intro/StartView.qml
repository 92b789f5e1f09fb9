import QtQuick
import Velanto.Core
import Velanto.Presenter
import Velanto.Ui

// What is on the audience's canvas before the first scene.
Item {
    id: root

    required property PresenterUIController controller
    readonly property NavigationController start: controller.start

    visible: !controller.title.showsScene

    IntroCard {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 220
        card: root.controller.card
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 120
        visible: !root.start.started
        spacing: Theme.gap
        scale: 1.8

        AppButton {
            visible: root.start.offersIntro
            focusPolicy: Qt.TabFocus
            text: Str.pick("Giriş videosu", "Intro video")
            icon.name: "movie"
            onClicked: root.controller.playIntro()
        }
        AppButton {
            visible: root.start.hasScenes
            focusPolicy: Qt.TabFocus
            accent: true
            text: Str.pick("Sunumu başlat", "Start the presentation")
            icon.name: "play_arrow"
            onClicked: root.start.play()
        }
    }
    // The step buttons show only while the pointer is near them.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        width: hint.implicitWidth + 2 * Theme.gapLarge
        height: hint.implicitHeight + Theme.gap
        radius: height / 2
        color: Theme.glass
        visible: !root.start.started && root.start.hasScenes
        scale: 1.4

        BodyText {
            id: hint
            anchors.centerIn: parent
            text: BuildInfo.isMobile ? Str.stepOnHintMobile : Str.stepOnHint
        }
    }
    Panel {
        anchors.centerIn: parent
        width: 360
        height: empty.height + 2 * Theme.gapHuge
        visible: !root.start.hasScenes
        scale: 1.6

        EmptyState {
            id: empty

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapHuge
            iconName: "map"
            title: Str.pick("Oynatılacak sahne yok", "There is no scene to play")
            text: Str.pick("Düzenleyicide bir grup ve sahne ekleyin.", "Add a group and a scene in the editor.")
        }
    }
}
