import QtQuick
import Velanto.Core
import Velanto.Ui

// Gives its parent the version as its hover help.
HoverHelp {
    text: BuildInfo.editorVersionHelp
}
