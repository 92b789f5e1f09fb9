import QtQuick
import Velanto.Editor

// The open scene's markers.
Item {
    required property MapModules modules
}
