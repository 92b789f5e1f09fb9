import QtQuick
import Velanto.Core
import Velanto.Ui

// The product's name and version, or the notice that a test server is in use.
Caption {
    text: BuildInfo.versionLabel
}
