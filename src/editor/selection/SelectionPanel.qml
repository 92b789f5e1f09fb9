import QtQuick
import Velanto.Editor

// The properties and commands of the selected markers.
Item {
    required property MapModules modules
}
