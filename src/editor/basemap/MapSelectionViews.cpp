/*
 * Reads and flips a category's folded state directly in the preferences, which count as expanded
 * until something is stored.
 */
#include "editor/basemap/MapSelectionViews.h"

#include "platform/system/Preferences.h"

namespace Dravik::VelantoConnect {

bool MapSelectionCategoryView::IsExpanded() const
{
    return Preferences::GetBool(PreferenceKey(), true);
}

void MapSelectionCategoryView::toggle()
{
    Preferences::SetBool(PreferenceKey(), !IsExpanded());
    emit expandedChanged();
}

} // namespace Dravik::VelantoConnect
