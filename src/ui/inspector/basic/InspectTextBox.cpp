/*
 * Holds the text of a field and reports it through two events, one for changes and one for the end
 * of an edit. Typed text enters through `edit`.
 */
#include "ui/inspector/basic/InspectTextBox.h"

namespace Dravik::VelantoConnect {

InspectTextBox::InspectTextBox()
    : InspectField("TextBoxView")
{}

InspectTextBox* InspectTextBox::Set(const QString& titleText, const QString& defaultValue, Listener onChanged)
{
    SetTitle(titleText);
    SetText(defaultValue);
    AddOnValueChangedListener(std::move(onChanged));
    return this;
}

InspectTextBox* InspectTextBox::Set(const QString& defaultValue, Listener onChanged)
{
    return Set(defaultValue, defaultValue, std::move(onChanged));
}

void InspectTextBox::AddOnValueChangedListener(Listener onChanged)
{
    if (onChanged)
        m_onValueChanged.Attach(this, std::move(onChanged));
}

void InspectTextBox::AddOnEndEditListener(Listener onChanged)
{
    if (onChanged)
        m_onEndEdit.Attach(this, std::move(onChanged));
}

void InspectTextBox::SetText(const QString& text)
{
    // Also stops a listener that writes the same text back from causing an endless round.
    if (text == m_text)
        return;
    // A lone tab is a move of the focus that replaced the selected text.
    if (text != "\t")
        m_text = text;
    // Sent for a lone tab too, so that the view reads the kept text again.
    emit changed();
    m_onValueChanged.Raise(m_text);
}

void InspectTextBox::edit(const QString& text)
{
    // After Enter the field can still have the focus with no edit open; typing on must start a new
    // one.
    BeginEditing();
    SetText(text);
}

} // namespace Dravik::VelantoConnect
