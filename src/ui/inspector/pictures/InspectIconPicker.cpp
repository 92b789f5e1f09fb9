/*
 * Shows an icon and lets the user replace it through the shared picker window. select connects the
 * window to this field, and Choose then shows and reports the picked icon.
 */
#include "ui/inspector/pictures/InspectIconPicker.h"

#include "ui/registry/IconLoader.h"

namespace Dravik::VelantoConnect {

InspectIconPicker::InspectIconPicker()
    : InspectControl("IconPickerView")
{}

void InspectIconPicker::ApplyData(IconPickerData data)
{
    SetTitle(data.Title);
    m_onSelectClicked = std::move(data.OnSelectButtonClicked);
    Change(m_icon, IconLoader::Instance().GetSprite(data.SelectedIcon));
}

bool InspectIconPicker::IsOn() const
{
    return IconLoader::Instance().IsOn();
}

void InspectIconPicker::select()
{
    Guarded([this] { Invoke(m_onSelectClicked); });
    IconLoader& loader = IconLoader::Instance();
    // Receivers from earlier openings must go first, or a choice would also reach the field that
    // opened the window before.
    loader.OnIconSelected.Clear();
    loader.Show();
    loader.OnIconSelected.Attach(this, &InspectIconPicker::Choose);
}

void InspectIconPicker::Choose(IconData icon)
{
    Change(m_icon, IconLoader::Instance().GetSprite(icon));
    Invoke(OnIconSelected, icon);
}

} // namespace Dravik::VelantoConnect
