/*
 * Shows a shortened text and passes clicks to the caller's callbacks. The clear button appears
 * only while the field counts as hovered and the caller has given both a clear action and a
 * condition that holds.
 */
#include "ui/inspector/inputs/InspectInputSelect.h"

#include "core/state/Static.h"

namespace Dravik::VelantoConnect {

InspectInputSelect::InspectInputSelect()
    : InspectControl("InputSelectView")
{}

void InspectInputSelect::ApplyData(InputSelectData data)
{
    m_data = std::move(data);
    RefreshText(m_data.Text);
}

void InspectInputSelect::RefreshText(const QString& newText)
{
    constexpr int LongestText = 20;
    // A text of 21 characters becomes its first 20 and three dots; one of 20 stays whole.
    SetTitle(newText.size() > LongestText ? newText.left(LongestText) + "..." : newText);
    // A finger cannot hover.
    if (Static::IsMobile)
        setHovered(true);
}

void InspectInputSelect::click()
{
    Guarded([this] { Invoke(m_data.OnClicked); });
}

void InspectInputSelect::clear()
{
    Guarded([this] { Invoke(m_data.OnClearClicked); });
    setHovered(false);
}

void InspectInputSelect::setHovered(bool hovered)
{
    const bool canClear = m_data.OnClearClicked && m_data.ClearButtonCondition;
    Guarded([&] { Change(m_clearShown, hovered && canClear && m_data.ClearButtonCondition()); });
}

} // namespace Dravik::VelantoConnect
