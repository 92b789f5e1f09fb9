import QtQuick

// Gives its parent the version as its hover help.
HoverHelp {
    text: "Velanto Editor v" + Build.version
}
