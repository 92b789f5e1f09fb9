import QtQuick
import Velanto.Ui

// Small, quiet text: the title of a field, a date, a count.
BodyText {
    color: Theme.dimText
    font.pixelSize: Theme.captionSize
}
