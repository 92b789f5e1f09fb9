/*
 * Keeps a menu of drawers and fills this container with the page of the chosen one. Titles and
 * drawers are appended together, so an index means the same item in both lists.
 */
#include "ui/inspector/sections/InspectNavigation.h"

namespace Dravik::VelantoConnect {

InspectNavigation::InspectNavigation()
    : InspectContainer("NavigationView")
{}

void InspectNavigation::ApplyData(const InspectNavigationData& data)
{
    for (const auto& drawer : data.Drawers)
        CreateNavigationMenu(drawer);
    if (m_current < 0 && !m_drawers.empty())
        showPage(0);
}

void InspectNavigation::CreateNavigationMenu(std::shared_ptr<INavigationMenuDrawer> drawer)
{
    // The title is read first, because the move below leaves the pointer empty.
    m_titles << drawer->GetTitle();
    m_drawers.push_back(std::move(drawer));
    emit menuChanged();
}

void InspectNavigation::showPage(int index)
{
    Change(m_current, index);
    // Pages are drawn into this same container, so the old one must go first or both would show.
    Clear();
    Guarded([&] { m_drawers.at(index)->Draw(*this); });
}

} // namespace Dravik::VelantoConnect
