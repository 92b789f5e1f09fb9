import QtQuick
import Velanto.Ui

// A container that keeps the pointer from what lies beneath for as long as it holds something.
PointerBlocker {
    enabled: children.length > 0
    hoverEnabled: enabled
}
