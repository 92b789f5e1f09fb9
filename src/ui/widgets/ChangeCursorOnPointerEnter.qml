import QtQuick
import Velanto.Ui

// Changes the cursor over its parent while that is enabled.
HoverHandler {
    enabled: parent.enabled
    cursorShape: Qt.PointingHandCursor
}
