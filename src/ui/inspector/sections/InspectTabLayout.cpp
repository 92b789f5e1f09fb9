/*
 * Switches between tabs by activating one and deactivating the others. The layout keeps no list of
 * its own: Tabs picks the tabs out of the children at each call. A tab's open finds the layout
 * through Container and passes itself to ShowTab.
 */
#include "ui/inspector/sections/InspectTabLayout.h"

namespace Dravik::VelantoConnect {

void TabView::SetContext(const TabData& data)
{
    m_data = data;
    emit changed();
}

void TabView::open()
{
    if (auto* layout = qobject_cast<InspectTabLayout*>(Container()))
        layout->ShowTab(this);
}

InspectTabLayout::InspectTabLayout()
    : InspectContainer("TabLayoutView")
{}

TabView* InspectTabLayout::AddTab(const TabData& data)
{
    auto* tab = Add<TabView>();
    tab->SetContext(data);
    // The new tab is already among the children, so a count of 1 means that it is the first; later
    // ones start inactive.
    tab->SetActive(Tabs().size() == 1);
    return tab;
}

void InspectTabLayout::ShowTab(const TabView* tab)
{
    // A null pointer, or a tab of another layout, matches none and leaves all inactive.
    for (TabView* each : Tabs())
        each->SetActive(each == tab);
}

void InspectTabLayout::ShowTab(const TabData& data)
{
    const auto tabs = Tabs();
    // If several tabs share the title, the first one wins; an unknown title changes nothing.
    if (const auto found = std::ranges::find(tabs, data.Title, &TabView::Title); found != tabs.end())
        ShowTab(*found);
}

std::vector<TabView*> InspectTabLayout::Tabs() const
{
    std::vector<TabView*> tabs;
    for (InspectElement* child : GetChildren()) {
        if (auto* tab = qobject_cast<TabView*>(child))
            tabs.push_back(tab);
    }
    return tabs;
}

} // namespace Dravik::VelantoConnect
