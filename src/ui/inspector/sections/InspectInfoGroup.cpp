/*
 * Builds info groups in levels: InspectInfoGroup adds cards, and a card adds rows. Both add
 * methods create the element, fill it through SetContext and return it, so that the caller can go
 * on working with it. Clicks run the actions that SetContext stored.
 */
#include "ui/inspector/sections/InspectInfoGroup.h"

namespace Dravik::VelantoConnect {

InfoGroupTextView::InfoGroupTextView()
    : InspectControl("InfoGroupRow")
{}

void InfoGroupTextView::SetContext(InfoGroupTextData data)
{
    SetTitle(data.Name);
    m_onDeleteClicked = std::move(data.OnDeleteClicked);
}

void InfoGroupTextView::clickDelete()
{
    Guarded([this] { Invoke(m_onDeleteClicked); });
}

InfoGroupView::InfoGroupView()
    : InspectContainer("InfoGroupCard")
{
    SetSpacing(0);
}

void InfoGroupView::SetContext(InfoGroupData data)
{
    m_name = data.Name;
    m_number = data.Number;
    m_numberColor = data.BackgroundColor.ToQColor();
    m_visibility = data.Visibility;
    m_onClickNewChild = std::move(data.OnClickNewChild);
    // Sent once, after all the fields are set, so that bindings do not read a mix of old and new
    // values.
    emit changed();
}

InfoGroupTextView* InfoGroupView::AddTextView(InfoGroupTextData data)
{
    auto* row = Add<InfoGroupTextView>();
    row->SetContext(std::move(data));
    return row;
}

void InfoGroupView::clickNewChild()
{
    Guarded([this] { Invoke(m_onClickNewChild); });
}

InfoGroupView* InspectInfoGroup::AddInfoView(InfoGroupData data)
{
    auto* group = Add<InfoGroupView>();
    group->SetContext(std::move(data));
    return group;
}

} // namespace Dravik::VelantoConnect
