import QtQuick
import Velanto.Ui

// Gives its parent a help text. Buttons need none: they have `help`.
Item {
    property alias text: message.mesaj

    anchors.fill: parent
    Accessible.ignored: true

    HoverHandler {
        id: hover
    }
    YardimMesaji {
        id: message
        hovered: hover.hovered
    }
}
