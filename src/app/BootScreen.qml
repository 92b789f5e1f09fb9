import QtQuick

// Holds the window until the sign-in screen replaces it on the next turn of the event loop, which is
// normally before the first frame is drawn.
Item {
    Image {
        anchors.centerIn: parent
        source: "qrc:/app/velanto.svg"
    }
}
