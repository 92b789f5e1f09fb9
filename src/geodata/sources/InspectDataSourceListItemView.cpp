/*
 * Backs a list row for a data source, and compares its two state flags with the source at each
 * frame update, so a change made in another window shows without a signal from the source.
 */
#include "geodata/sources/InspectDataSourceListItemView.h"

#include "platform/loop/FrameLoop.h"

namespace Dravik::VelantoConnect {

InspectDataSourceListItemView::InspectDataSourceListItemView()
    : InspectElement("DataSourceRowView", "Geodata")
{
    FrameLoop::OnUpdate.Attach(this, &InspectDataSourceListItemView::FollowSource);
}

void InspectDataSourceListItemView::SetContext(DataSourceListItemData data)
{
    m_data = std::move(data);
    FollowSource();
    emit changed();
}

void InspectDataSourceListItemView::FollowSource()
{
    // Without a source both flags are false.
    Change(m_isFiltered, m_data.Source && m_data.Source->IsFiltered());
    Change(m_isFilled, m_data.Source && !m_data.Source->DisablePolygonFill);
}

void InspectDataSourceListItemView::click()
{
    Guarded([this] { Invoke(m_data.OnClick); });
}

void InspectDataSourceListItemView::clickFilter()
{
    Guarded([this] { Invoke(m_data.OnFilterClick); });
}

} // namespace Dravik::VelantoConnect
