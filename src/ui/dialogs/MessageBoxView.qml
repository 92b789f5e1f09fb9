import QtQuick

// A box that needs nothing beyond its message, choices and buttons.
DialogFrame {
}
