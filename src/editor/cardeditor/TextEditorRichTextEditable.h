#pragma once

#include "platform/system/Guarded.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

class RuntimeEditorElement;

/// Typing in a text element in place. InlineTextInput.qml draws the field.
class TextEditorRichTextEditable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its element owns it.")
    Q_PROPERTY(bool typing MEMBER m_isTyping NOTIFY typingChanged)

public:
    explicit TextEditorRichTextEditable(RuntimeEditorElement& element);

    /// Does nothing for an element that is no text.
    void ShowInputField();
    /// A text that is left empty deletes its element.
    void HideInputField();
    void SetText(const QString& text);

    /// A second press soon after the first starts typing.
    Q_INVOKABLE void press();
    Q_INVOKABLE void pressBeside();
    Q_INVOKABLE void startTyping()
    {
        Guarded([this] { ShowInputField(); });
    }
    Q_INVOKABLE void endTyping()
    {
        Guarded([this] { HideInputField(); });
    }
    Q_INVOKABLE void type(const QString& text) { SetText(text); }

signals:
    void typingChanged();

private:
    RuntimeEditorElement& m_element;
    std::optional<double> m_lastPressSeconds;
    std::int64_t m_typingStartFrame = 0;
    bool m_isTyping = false;
};

} // namespace Dravik::VelantoConnect
