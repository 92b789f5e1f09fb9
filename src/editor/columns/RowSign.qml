import QtQuick
import Velanto.Ui

// A small icon at the end of a row, which explains itself when hovered.
Icon {
    property alias help: hoverHelp.text

    size: 14
    color: Theme.dimText
    leftPadding: 2

    HoverHelp {
        id: hoverHelp
    }
}
