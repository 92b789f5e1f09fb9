import QtQuick

// One choice among its siblings.
AppCheckBox {
    round: true
    autoExclusive: true
}
