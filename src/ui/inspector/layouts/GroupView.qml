import QtQuick
import Velanto.Ui

// A column inside an outline.
ColumnView {
    border.color: Theme.border
}
