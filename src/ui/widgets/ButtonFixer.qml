import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// A transform for a button's content, which sinks it while the pointer is held on the button.
Translate {
    required property T.AbstractButton button

    y: button.down ? 8 : 0
}
