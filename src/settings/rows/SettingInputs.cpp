/*
 * Implements the basic setting rows: text, button, dropdown and toggle. Their setters return the
 * row for chaining and do not call the listeners, which hear only what the user does through
 * `choose` and `click`. A page can therefore show a stored value without storing it again.
 */
#include "settings/rows/SettingInputs.h"

namespace Dravik::VelantoConnect {

IN_OnlyText* IN_OnlyText::Show(const QString& text, const QColor& color, double fontSize)
{
    SetTitle(text);
    Change(m_color, color);
    Change(m_fontSize, fontSize);
    return this;
}

IN_OnlyButton* IN_OnlyButton::Set(const QString& text)
{
    SetTitle(text);
    return this;
}

IN_OnlyButton* IN_OnlyButton::Describe(const QString& description)
{
    Change(m_description, description);
    return this;
}

IN_OnlyButton* IN_OnlyButton::OnClick(Action action)
{
    m_onClick.Attach(this, std::move(action));
    return this;
}

IN_InspectDropdown* IN_InspectDropdown::SetOptions(const QStringList& options, int defaultSelected)
{
    // Options are added to those already there, so after two options and then one more there are
    // three. The selected index counts from the start of the whole list.
    m_options += options;
    m_value = defaultSelected;
    emit changed();
    return this;
}

IN_InspectDropdown* IN_InspectDropdown::AddOnValueChangedListener(std::function<void(int)> action)
{
    m_onValueChanged.Attach(this, std::move(action));
    return this;
}

IN_InspectDropdown* IN_InspectDropdown::SetText(const QString& text)
{
    SetTitle(text);
    return this;
}

IN_InspectDropdown* IN_InspectDropdown::SetIcon(const Sprite& icon)
{
    Change(m_icon, icon);
    return this;
}

void IN_InspectDropdown::choose(int index)
{
    // Picking the current entry again raises nothing.
    if (index == m_value)
        return;
    Change(m_value, index);
    m_onValueChanged.Raise(index);
}

IN_Toggle* IN_Toggle::Set(const ToggleData& data)
{
    SetTitle(data.LabelText);
    Change(m_on, data.ToggleValue);
    return this;
}

void IN_Toggle::click()
{
    // The state is flipped before the event, so listeners that read the row see the new value.
    Change(m_on, !m_on);
    OnValueChanged.Raise(m_on);
}

} // namespace Dravik::VelantoConnect
