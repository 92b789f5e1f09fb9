#pragma once

#include "core/scenes/RowListModel.h"
#include "platform/loop/Behaviour.h"

#include <qqml.h>

namespace Dravik::VelantoConnect {

/// What the scene column and the group column have in common. `ColumnScroller` joins one to its ListView.
class RowColumn : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its own kind of column.")
    Q_PROPERTY(QAbstractItemModel* rows READ Rows CONSTANT)

public:
    RowListModel* Rows() const { return m_rows; }

    /// Hands the view the rows that are to be shown now.
    virtual void ShowRows() = 0;

    /// Brings the row into the middle of the view.
    void ScrollToCenter(const RecordRow& row)
    {
        if (row.RowIndex() >= 0)
            emit scrollRequested(row.RowIndex());
    }

signals:
    void scrollRequested(int row);

protected:
    RowColumn(const QMetaObject& rowType, QObject* parent)
        : Behaviour(parent)
        , m_rows(new RowListModel(rowType, this))
    {}

    /// Inserts at `index`, or appends for -1.
    template <typename Row>
    static void Place(std::vector<Row*>& rows, Row* row, int index)
    {
        rows.insert(index < 0 || index > std::ssize(rows) ? rows.end() : rows.begin() + index, row);
    }

private:
    RowListModel* m_rows;
};

} // namespace Dravik::VelantoConnect
