/*
 * Keeps an ordered list of row objects and announces each insertion, removal, move and reset to
 * attached views. A new row passes through Adopt before it enters m_rows, and a dropped one
 * through Release once the views have been told it is gone. The row's parent is the whole record
 * of ownership, so a row with a parent elsewhere is shown here but not deleted here.
 */
#include "ui/models/ObjectListModel.h"

#include <QSet>

#include <algorithm>

namespace Dravik::VelantoConnect {

namespace {
constexpr int ItemRole = Qt::UserRole;
}

int ObjectListModel::IndexOf(const QObject* row) const
{
    const auto found = std::ranges::find(m_rows, row);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

QObject* ObjectListModel::at(int index) const
{
    return index >= 0 && index < Count() ? m_rows[index] : nullptr;
}

void ObjectListModel::InsertRow(int index, QObject* row)
{
    // An index outside the list is pulled to its nearest end: with 3 rows, 9 appends at 3 and -2
    // inserts at 0.
    index = std::clamp(index, 0, Count());
    Adopt(row);
    beginInsertRows({}, index, index);
    m_rows.insert(m_rows.begin() + index, row);
    endInsertRows();
    emit countChanged();
}

void ObjectListModel::Remove(const QObject* row)
{
    const int index = IndexOf(row);
    if (index < 0)
        return;
    QObject* removed = m_rows[index];
    beginRemoveRows({}, index, index);
    m_rows.erase(m_rows.begin() + index);
    endRemoveRows();
    Release(removed);
    emit countChanged();
}

void ObjectListModel::Move(int from, int to)
{
    if (from == to || !at(from) || !at(to))
        return;
    // Qt wants the destination counted while the moved row is still in place. Moving 1 to 3
    // therefore passes 4, though after the erase the row is inserted at 3.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    QObject* moved = m_rows[from];
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, moved);
    endMoveRows();
}

void ObjectListModel::ResetRows(std::vector<QObject*> rows)
{
    // Taken before `rows` is moved into m_rows, as it decides below which old rows may go.
    const QSet<QObject*> kept(rows.begin(), rows.end());
    for (QObject* row : rows)
        Adopt(row);
    beginResetModel();
    const auto previous = std::exchange(m_rows, std::move(rows));
    endResetModel();
    for (QObject* row : previous) {
        if (!kept.contains(row))
            Release(row);
    }
    emit countChanged();
}

void ObjectListModel::Adopt(QObject* row)
{
    if (!row->parent())
        row->setParent(this);
}

void ObjectListModel::Release(QObject* row)
{
    if (row->parent() == this)
        row->deleteLater();
}

int ObjectListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    return role == ItemRole ? QVariant::fromValue(at(index.row())) : QVariant();
}

QHash<int, QByteArray> ObjectListModel::roleNames() const
{
    return {{ItemRole, "item"}};
}

} // namespace Dravik::VelantoConnect
