import QtQuick
import Velanto.Ui

// Plain text, except for the tags that `Markup` has let through.
BodyText {
    property string markup
    readonly property bool styled: Markups.isStyled(markup)

    text: styled ? Markups.styled(markup) : markup
    textFormat: styled ? Text.StyledText : Text.PlainText
    Accessible.name: Markups.plain(markup)
}
