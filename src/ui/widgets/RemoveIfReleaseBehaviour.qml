import QtQuick
import Velanto.Core
import Velanto.Ui

// Its one child exists only in a debug build.
Loader {
    default property Component content

    active: BuildInfo.isDebugBuild
    visible: active
    sourceComponent: content
}
