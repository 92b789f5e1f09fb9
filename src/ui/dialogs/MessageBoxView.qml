import QtQuick
import Velanto.Ui

// A box that needs nothing beyond its message, choices and buttons.
DialogFrame {
}
