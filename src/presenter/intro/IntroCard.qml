import QtQuick
import Velanto.Presenter
import Velanto.Storage
import Velanto.Ui

// Who is presenting.
Rectangle {
    id: root

    required property IntroPresenterPropertiesView card
    readonly property real padding: 40

    component Line: BodyText {
        width: parent.width
        visible: text !== ""
        horizontalAlignment: root.card.hasLogo ? Text.AlignLeft : Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }

    visible: card.shown
    width: 1020 + 2 * padding
    height: Math.max(card.hasLogo ? logo.height : 0, texts.height) + 2 * padding
    radius: 20
    color: Theme.glass

    MediaPictureView {
        id: logo

        x: root.padding
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 160
        visible: root.card.hasLogo
        picture: root.card.logo
    }
    Column {
        id: texts

        x: root.card.hasLogo ? logo.width + 2 * root.padding : root.padding
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - root.padding
        spacing: Theme.gap

        Line {
            text: root.card.companyName
            font.pixelSize: 44
            font.weight: Font.DemiBold
        }
        Line {
            text: root.card.presenterName
            font.pixelSize: 32
        }
        Line {
            text: root.card.presenterIdentity
            color: Theme.dimText
            font.pixelSize: 26
        }
    }
}
