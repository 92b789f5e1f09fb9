#pragma once

#include "model/Forward.h"
#include "model/tree/ViewLinks.h"

namespace Dravik::VelantoConnect {

class MarkerListView;

/// One row of the marker list: the link from a record back to the list.
class MarkerListItemView : public QObject, public IRecordRow
{
public:
    static constexpr int Hidden = -1;

    MarkerListItemView(MarkerListView& list, MarkerPtr record);

    const MarkerPtr& Record() const { return m_record; }
    /// False once the record has given up this row.
    bool IsLinked() const;

    void UpdateView() override;
    void SetSelection(bool) override { UpdateView(); }
    /// Acts as a click on the marker, and flies to what is then selected.
    void OnClick() const;

    /// Its place among the rows that are shown.
    int ShownIndex = Hidden;

private:
    MarkerListView& m_list;
    MarkerPtr m_record;
};

} // namespace Dravik::VelantoConnect
