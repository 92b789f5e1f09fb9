/*
 * Starts and ends typing in one text element and passes the typed text to its data. A change of
 * the text only marks the card as unsaved; the edit event that also feeds undo is raised once,
 * when typing ends.
 */
#include "editor/cardeditor/TextEditorRichTextEditable.h"

#include "core/state/EventManager.h"
#include "editor/cardeditor/RuntimeEditorElement.h"
#include "editor/cardeditor/TextEditorFileSettings.h"
#include "platform/loop/FrameLoop.h"

namespace Dravik::VelantoConnect {

namespace {
constexpr double DoublePressSeconds = 0.2;
} // namespace

TextEditorRichTextEditable::TextEditorRichTextEditable(RuntimeEditorElement& element)
    : QObject(&element)
    , m_element(element)
{}

void TextEditorRichTextEditable::press()
{
    // Each press replaces the stored time. Presses at 1.00 s and 1.15 s are 0.15 s apart and start
    // typing; at 1.00 s and 1.25 s they do not.
    const std::optional<double> previous = std::exchange(m_lastPressSeconds, FrameLoop::Time());
    if (previous && FrameLoop::Time() - *previous < DoublePressSeconds)
        startTyping();
}

void TextEditorRichTextEditable::pressBeside()
{
    // The press of a quick click on the button that began the typing is reported one frame late.
    if (FrameLoop::FrameCount() > m_typingStartFrame + 1)
        endTyping();
}

void TextEditorRichTextEditable::ShowInputField()
{
    if (m_isTyping || m_element.View()->Data().ElementType != ElementType::Text)
        return;
    m_element.Select();
    m_isTyping = true;
    m_typingStartFrame = FrameLoop::FrameCount();
    emit typingChanged();
}

void TextEditorRichTextEditable::HideInputField()
{
    // The flag drops before Delete runs, so a call that comes back here meanwhile returns at once.
    if (!std::exchange(m_isTyping, false))
        return;
    emit typingChanged();

    if (m_element.View()->Data().Text.isEmpty())
        m_element.Delete();
    else
        EventManager::OnSaveRequiredOperation.Raise();
}

void TextEditorRichTextEditable::SetText(const QString& text)
{
    if (text == m_element.View()->Data().Text)
        return;
    m_element.View()->Change([&](ElementData& data) { data.Text = text; });
    TextEditorFileSettings::MarkChanged();
}

} // namespace Dravik::VelantoConnect
