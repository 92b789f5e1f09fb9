import QtQuick
import Velanto.Ui

// One choice among its siblings.
AppCheckBox {
    round: true
    autoExclusive: true
}
