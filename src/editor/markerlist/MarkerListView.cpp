/*
 * Backs the marker list with two vectors: `m_rows` owns the rows, and `m_shownRows` points to
 * those in view, in model order. Larger changes go through `Rebuild` as a model reset, while a
 * single new marker is inserted at the end. Removal at first just unlinks a row and sets a flag;
 * the late update then erases unlinked rows in one pass. Row numbers coming from QML index
 * `m_shownRows`.
 */
#include "editor/markerlist/MarkerListView.h"

#include "core/scenes/SceneListView.h"
#include "editor/commands/MarkerNames.h"
#include "editor/commands/MarkerSelection.h"
#include "model/Records.h"
#include "platform/loop/FrameLoop.h"
#include "storage/editing/MarkerEditing.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

MarkerListView::MarkerListView()
{
    MarkerEditingEvents::OnListOutdated.Attach(this, &MarkerListView::UpdateView);
    MarkerEditingEvents::OnRowRequired.Attach(
        this, [this](const MarkerPtr& marker) { AddViewByMapMarkerData(marker); });
    MarkerEditingEvents::OnRowObsolete.Attach(this, &MarkerListView::RemoveViewByMapMarkerData);
    FrameLoop::OnLateUpdate.Attach(this, &MarkerListView::DropRemovedRows);
}

void MarkerListView::UpdateView()
{
    Rebuild([this] {
        m_rows.clear();
        if (const ScenePtr scene = SceneListView::ActiveScene()) {
            for (const MarkerPtr& marker : scene->MapData->MapMarkers)
                m_rows.push_back(std::make_unique<MarkerListItemView>(*this, marker));
        }
    });
}

MarkerListItemView& MarkerListView::AddViewByMapMarkerData(const MarkerPtr& gosterge)
{
    MarkerListItemView& row = *m_rows.emplace_back(std::make_unique<MarkerListItemView>(*this, gosterge));
    // The count before the insertion is the new row's index: with 5 rows shown it becomes 5. Qt
    // requires the vector to grow between the begin and end calls.
    row.ShownIndex = rowCount();
    beginInsertRows({}, row.ShownIndex, row.ShownIndex);
    m_shownRows.push_back(&row);
    endInsertRows();
    emit changed();
    return row;
}

void MarkerListView::RemoveViewByMapMarkerData(const MarkerPtr& gosterge)
{
    // Rows go together at the end of the frame, so that removing thousands stays linear.
    gosterge->MapMarkerBox = nullptr;
    // Until the rows are rebuilt, the unlinked row can still stand in `m_shownRows`, so readers in
    // between have to ask `IsLinked`.
    m_hasRemovedRows = true;
}

void MarkerListView::DropRemovedRows()
{
    // The flag spares the view a full reset in frames without a removal.
    if (m_hasRemovedRows)
        Rebuild([this] { std::erase_if(m_rows, [](const auto& row) { return !row->IsLinked(); }); });
}

void MarkerListView::Rebuild(const std::function<void()>& change)
{
    beginResetModel();
    // Emptied before `change` runs, which may destroy the rows these pointers lead to.
    m_shownRows.clear();
    change();
    m_hasRemovedRows = false;
    for (const auto& row : m_rows) {
        const bool isShown = row->IsLinked() && Passes(*row->Record());
        // `rowCount` is the number of rows shown so far: if the first and third of three rows
        // pass, they get 0 and 1, and the second gets -1.
        row->ShownIndex = isShown ? rowCount() : MarkerListItemView::Hidden;
        if (isShown)
            m_shownRows.push_back(row.get());
    }
    endResetModel();
    emit changed();
}

bool MarkerListView::Passes(const MapMarkerData& marker) const
{
    switch (m_filter) {
    case PinFilter:
        // A group, text or shape of type `Point` is no pin, so it shows only while no filter is
        // on.
        return marker.MarkerType == MarkerType::Point && !marker.IsGroupMarker && !marker.IsTextElement
               && !marker.IsShapeElement;
    case LineFilter:
        return marker.MarkerType == MarkerType::Path;
    case AreaFilter:
        return marker.MarkerType == MarkerType::Polygon;
    default:
        return true;
    }
}

void MarkerListView::SelectAllMarkers() const
{
    std::vector<MarkerPtr> markers;
    for (const MarkerListItemView* row : m_shownRows) {
        if (row->IsLinked())
            markers.push_back(row->Record());
    }
    MarkerSelection::Add(markers);
}

void MarkerListView::toggleFilter(Filter filter)
{
    // With `LineFilter` on, choosing it again gives `NoFilter`, and choosing `AreaFilter` switches
    // to that. The filter changes inside `Rebuild`, before the rows are tested against it.
    Rebuild([&] { m_filter = filter == m_filter ? NoFilter : filter; });
}

void MarkerListView::selectAll() const
{
    Guarded([this] { SelectAllMarkers(); });
}

void MarkerListView::click(int row) const
{
    // `at` throws for a row out of range, and does so inside `Guarded`.
    Guarded([&] { m_shownRows.at(row)->OnClick(); });
}

void MarkerListView::include(int row) const
{
    Guarded([&] {
        // Holds its own `MarkerPtr`, so the record does not depend on the row while the click is
        // handled.
        if (const MarkerPtr marker = m_shownRows.at(row)->Record(); !marker->Selected)
            tiklandi(marker);
    });
}

int MarkerListView::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_shownRows.size());
}

QVariant MarkerListView::data(const QModelIndex& index, int role) const
{
    // Has to precede the unchecked access to `m_shownRows` below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};

    const MapMarkerData& marker = *m_shownRows[index.row()]->Record();
    switch (role) {
    case NameRole:
        return MarkerNames::Of(marker);
    case IconRole:
        return RuntimeAssets::GetIconForMarker(marker).Name;
    case ColorRole:
        // Full opacity keeps the icon visible for a transparent marker.
        return marker.Color.WithAlpha(1).ToQColor();
    case SelectedRole:
        return marker.Selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> MarkerListView::roleNames() const
{
    return {{NameRole, "name"}, {IconRole, "iconName"}, {ColorRole, "iconColor"}, {SelectedRole, "selected"}};
}

} // namespace Dravik::VelantoConnect
