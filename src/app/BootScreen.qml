import QtQuick

// Shown for the moment between the window's appearance and the sign-in screen.
Item {
    Image {
        anchors.centerIn: parent
        source: "qrc:/app/velanto.svg"
    }
}
