/*
 * Fills the radio and text rows through calls that return the row, so that they can be chained. A
 * selection made by code stays silent, while a click tells the listeners.
 */
#include "settings/rows/FormInputs.h"

#include <stdexcept>

namespace Dravik::VelantoConnect {

IN_RadioButtonInput* IN_RadioButtonInput::Set(const QString& title, const QString& description)
{
    SetTitle(title);
    Change(m_description, description);
    return this;
}

IN_RadioButtonInput* IN_RadioButtonInput::AddTogle(const QString& text)
{
    m_toggles.append(text);
    emit togglesChanged();
    return this;
}

IN_RadioButtonInput* IN_RadioButtonInput::Select(int index)
{
    // The toggles have to be added first: with two of them, 0 and 1 are accepted, and 2 throws. -1
    // throws too, so a selection cannot be cleared this way.
    if (index < 0 || index >= m_toggles.size())
        throw std::out_of_range("There is no such radio button.");
    Change(m_selected, index);
    return this;
}

void IN_RadioButtonInput::click(int index)
{
    Change(m_selected, index);
    // Raised even when the clicked button was already selected, so listeners must bear a repeated
    // index.
    m_onSelect.Raise(index);
}

IN_TextWithInput* IN_TextWithInput::Set(const QString& text, const QString& inputPlaceHolder,
                                        ContentType contentType)
{
    SetTitle(text);
    SetPlaceholder(inputPlaceHolder);
    SetInputContentType(contentType);
    return this;
}

IN_TextWithInput* IN_TextWithInput::OnInputChanged(Listener action)
{
    AddOnValueChangedListener(std::move(action));
    return this;
}

} // namespace Dravik::VelantoConnect
