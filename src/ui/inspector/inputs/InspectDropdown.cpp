/*
 * Keeps a list of options and a chosen index that is clamped to the list. SetValue, which choose
 * calls for the view, reports a change; the other ways to set the index stay silent.
 */
#include "ui/inspector/inputs/InspectDropdown.h"

namespace Dravik::VelantoConnect {

InspectDropdown::InspectDropdown()
    : InspectField("DropdownView")
{}

void InspectDropdown::ApplyData(DropdownData data)
{
    SetTitle(data.Title);
    m_icon = data.Icon;
    // Pads the icons to the options already there, so that new icons line up with the new options
    // even if earlier ones had none.
    m_optionIcons.resize(m_options.size());
    m_optionIcons += data.OptionIcons;
    m_options += data.Options;
    m_onValueChanged = std::move(data.OnValueChanged);
    SetValueWithoutNotify(data.DefaultValue);
}

void InspectDropdown::ClearOptions()
{
    m_options.clear();
    SetValueWithoutNotify(0);
}

void InspectDropdown::SetValue(int index)
{
    const int previous = m_value;
    SetValueWithoutNotify(index);
    if (m_value != previous)
        Invoke(m_onValueChanged, m_value);
}

void InspectDropdown::SetValueWithoutNotify(int index)
{
    // With no options the upper bound is -1, which the outer max raises to 0.
    m_value = std::max(0, std::min(index, static_cast<int>(m_options.size()) - 1));
    emit changed();
}

void InspectDropdown::choose(int index)
{
    Guarded([&] { SetValue(index); });
}

} // namespace Dravik::VelantoConnect
