import QtQuick
import Velanto.Core
import Velanto.Server
import Velanto.Ui

// A cloud that tells whether the data server answers.
Item {
    id: root

    readonly property string description: status.connected ? Str.pick("Sunucuya bağlı", "Connected to the server") : Str.pick("Sunucuya bağlı değil", "Not connected to the server")

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    Accessible.role: Accessible.Indicator
    Accessible.name: description

    ConnectionStatusView {
        id: status
    }
    Icon {
        anchors.centerIn: parent
        name: status.connected ? "cloud_done" : "cloud_off"
        color: status.color
    }
    HoverHelp {
        text: root.description
    }
}
