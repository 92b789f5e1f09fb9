import QtQuick
import Velanto.Core
import Velanto.Ui

// Its one child exists only in the desktop edition.
Loader {
    default property Component content

    active: !BuildInfo.isMobile
    visible: active
    sourceComponent: content
}
