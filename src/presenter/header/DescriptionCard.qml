import QtQuick
import Velanto.Presenter
import Velanto.Ui

// The scene's description, at the foot of the audience's canvas.
Rectangle {
    id: root

    required property SunumBaslikAciklama description

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 38 + 24 * opacity
    width: Math.min(Math.max(960, label.implicitWidth + 96), 1560)
    height: Math.max(86, label.height + 32)
    radius: 14
    color: Theme.glass
    opacity: description.shown ? 1 : 0
    visible: opacity > 0

    BodyText {
        id: label

        anchors.centerIn: parent
        width: parent.width - 96
        text: root.description.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 6
        font.pixelSize: 26
        font.weight: Font.Light
    }

    Behavior on opacity  {
        NumberAnimation {
            duration: 2 * Theme.quickMs
        }
    }
}
