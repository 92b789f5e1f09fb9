/*
 * Turns the full list of overlays that should show into the smallest set of row removals,
 * insertions and role changes, so that QML delegates live on while their id stays. `Show` walks
 * the old and new rows side by side and leaves each difference to one of the row methods. Views
 * then read the new values back through `data`.
 */
#include "map/view/OverlayModel.h"

namespace Dravik::VelantoConnect {

namespace {

enum Role { Place = Qt::UserRole, Zoom, Fade, Age, Title, Number, IconName, Tint, Picture };

} // namespace

// Merges by id. With 1, 2, 4 shown and 2, 3, 4 wanted, row 1 is removed, 2 updated, 3 inserted at
// position 1, and 4 updated at position 2.
void OverlayModel::Show(const std::vector<OverlayRow>& rows)
{
    int position = 0;
    for (const OverlayRow& row : rows) {
        while (position < rowCount() && m_rows[position].Id < row.Id)
            RemoveRow(position);
        if (position < rowCount() && m_rows[position].Id == row.Id)
            UpdateRow(position, row);
        else
            InsertRow(position, row);
        ++position;
    }
    // What is left has ids beyond the last wanted one. An empty list clears the model here.
    while (rowCount() > position)
        RemoveRow(rowCount() - 1);
}

void OverlayModel::RemoveRow(int position)
{
    // The begin call must come before the rows change and the end call after, or attached views
    // lose track of the positions.
    beginRemoveRows({}, position, position);
    m_rows.erase(m_rows.begin() + position);
    endRemoveRows();
}

void OverlayModel::InsertRow(int position, const OverlayRow& row)
{
    beginInsertRows({}, position, position);
    m_rows.insert(m_rows.begin() + position, row);
    endInsertRows();
}

void OverlayModel::UpdateRow(int position, const OverlayRow& row)
{
    OverlayRow& shown = m_rows[position];
    QList<int> changed;
    if (shown.Place != row.Place)
        changed << Place;
    // These three are reported together when one of them moves, apart from the look, so an
    // entrance does not make delegates reload the picture.
    if (shown.Zoom != row.Zoom || shown.Fade != row.Fade || shown.Age != row.Age)
        changed << Zoom << Fade << Age;
    if (shown.Look != row.Look)
        changed << Title << Number << IconName << Tint << Picture;
    // Qt takes an empty role list to mean that all roles changed, so nothing may be emitted here.
    if (changed.isEmpty())
        return;

    // Stored before the signal, as views call `data` while handling it.
    shown = row;
    emit dataChanged(index(position), index(position), changed);
}

void OverlayModel::clickPicture(int row)
{
    // The row comes from QML and may no longer exist. Listeners get the id, because positions
    // shift as rows come and go.
    if (row >= 0 && row < rowCount())
        OnPictureClicked.Raise(m_rows[row].Id);
}

int OverlayModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OverlayModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};

    const OverlayRow& row = m_rows[index.row()];
    switch (role) {
    case Place:
        return row.Place;
    case Zoom:
        return row.Zoom;
    case Fade:
        return row.Fade;
    case Age:
        return row.Age;
    case Title:
        return row.Look.Title;
    case Number:
        return row.Look.Number;
    case IconName:
        return row.Look.IconName;
    case Tint:
        return row.Look.Tint;
    case Picture:
        return row.Look.Picture;
    default:
        return {};
    }
}

QHash<int, QByteArray> OverlayModel::roleNames() const
{
    return {{Place, "place"},   {Zoom, "zoom"},         {Fade, "fade"}, {Age, "age"},        {Title, "title"},
            {Number, "number"}, {IconName, "iconName"}, {Tint, "tint"}, {Picture, "picture"}};
}

} // namespace Dravik::VelantoConnect
