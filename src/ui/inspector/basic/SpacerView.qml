import QtQuick
import Velanto.Ui

// Room between elements.
Item {
    required property InspectElement item

    implicitWidth: Theme.gapTiny
    implicitHeight: Theme.gapTiny
}
