/*
 * Folds and unfolds a section and remembers its state. SetContext restores the state and Toggle,
 * which click calls, saves it.
 */
#include "ui/inspector/sections/InspectCollapse.h"

#include "platform/system/Preferences.h"

namespace Dravik::VelantoConnect {

InspectCollapse::InspectCollapse()
    : InspectContainer("CollapseView")
{}

void InspectCollapse::SetContext(CollapseData data)
{
    // Must come before the move, which takes away the title that serves as the key.
    m_open = TryGetHistory(data);
    m_data = std::move(data);
    emit changed();
}

void InspectCollapse::Toggle()
{
    Change(m_open, !m_open);
    SaveHistory(m_open);
}

bool InspectCollapse::TryGetHistory(const CollapseData& data)
{
    // Sections with the same title share one remembered state.
    return Preferences::GetBool(data.Title, data.StartValue);
}

void InspectCollapse::SaveHistory(bool isOn) const
{
    Preferences::SetBool(m_data.Title, isOn);
}

void InspectCollapse::click()
{
    Toggle();
    Guarded([this] { Invoke(m_data.OnClicked); });
}

} // namespace Dravik::VelantoConnect
