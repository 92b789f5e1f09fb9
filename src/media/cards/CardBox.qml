import QtQuick
import Velanto.Media

// A text card in the media viewer.
CardCanvas {
    required property TextEditorElement element

    card: element.card
}
