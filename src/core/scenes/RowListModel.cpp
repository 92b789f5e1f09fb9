/*
 * Presents row objects to a Qt view and changes only the stretch of the list that differs.
 * `SetRows` numbers the rows and reports removals and insertions, and a row uses that number to
 * announce its own changes through the model. Roles are computed from the property indexes of the
 * row class, so `data` and `roleNames` must use the same offset.
 */
#include "core/scenes/RowListModel.h"

#include <QMetaProperty>

namespace Dravik::VelantoConnect {

namespace {

constexpr int BoxRole = Qt::UserRole;
constexpr int FirstPropertyRole = BoxRole + 1;

} // namespace

void RecordRow::UpdateView()
{
    // The list pointer turns null when the model is deleted, and a row that is not shown has index
    // -1; both cases do nothing.
    if (m_list && m_index >= 0)
        emit m_list->dataChanged(m_list->index(m_index), m_list->index(m_index));
}

RowListModel::RowListModel(const QMetaObject& rowType, QObject* parent)
    : QAbstractListModel(parent)
    , m_rowType(rowType)
{}

void RowListModel::SetRows(std::vector<RecordRow*> rows)
{
    // Old rows are reset before the new ones are numbered, so a dropped row ends at -1 and a kept
    // one gets its new position. The old rows must still exist here.
    for (RecordRow* row : m_rows)
        row->m_index = -1;
    for (int index = 0; RecordRow * row : rows) {
        row->m_list = this;
        row->m_index = index++;
    }

    // For old A B C D and new A X D, head and tail are both 1: rows 1 to 2 are removed, then row 1
    // is inserted.
    const auto head = static_cast<int>(std::ranges::mismatch(m_rows, rows).in1 - m_rows.begin());
    // Leaving out the head keeps the two ends from overlapping; for an unchanged list the tail is
    // 0 and no signal is sent.
    const auto tail =
        std::mismatch(m_rows.rbegin(), m_rows.rend() - head, rows.rbegin(), rows.rend() - head).first
        - m_rows.rbegin();

    if (const auto end = static_cast<int>(std::ssize(m_rows) - tail); end > head) {
        beginRemoveRows({}, head, end - 1);
        m_rows.erase(m_rows.begin() + head, m_rows.begin() + end);
        endRemoveRows();
    }
    if (const auto end = static_cast<int>(std::ssize(rows) - tail); end > head) {
        beginInsertRows({}, head, end - 1);
        // The whole vector can be taken over, because head and tail already match what is left in
        // `m_rows`.
        m_rows = std::move(rows);
        endInsertRows();
    }
}

void RowListModel::UpdateAllRows()
{
    // An empty list has no valid first index to report.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

int RowListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role < BoxRole)
        return {};
    QObject* row = m_rows[index.row()];
    return role == BoxRole ? QVariant::fromValue(row)
                           : m_rowType.property(role - FirstPropertyRole).read(row);
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    QHash<int, QByteArray> names{{BoxRole, "box"}};
    // Starts behind the properties inherited from `RecordRow`, such as `objectName`, which thus
    // get no role name.
    for (int property = RecordRow::staticMetaObject.propertyCount(); property < m_rowType.propertyCount();
         ++property)
        names.insert(FirstPropertyRole + property, m_rowType.property(property).name());
    return names;
}

} // namespace Dravik::VelantoConnect
