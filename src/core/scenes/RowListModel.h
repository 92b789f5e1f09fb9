#pragma once

#include "model/tree/ViewLinks.h"

#include <QAbstractListModel>

#include <vector>

namespace Dravik::VelantoConnect {

class RowListModel;

/// One row of a list of records. It has no item and no subscription of its own, so thousands cost little.
/// Its Q_PROPERTYs read the record and are the roles of its list.
class RecordRow : public QObject, public IRecordRow
{
    Q_OBJECT

public:
    /// Has the list read this row's properties again.
    void UpdateView() override;
    /// The position among the rows shown; -1 while it is not shown.
    int RowIndex() const { return m_index; }

    /// A search leaves this row out, from its column's next `ShowRows` on.
    bool IsFilteredOut = false;

private:
    friend class RowListModel;

    QPointer<RowListModel> m_list;
    int m_index = -1;
};

/// Which class a list makes its rows of: `RowTemplate<SceneBox>::Of<EditorSceneBox>()`.
template <typename Base>
struct RowTemplate
{
    const QMetaObject* Type;
    Base* (*Make)();

    template <typename Row>
    static RowTemplate Of()
    {
        return {&Row::staticMetaObject, []() -> Base* { return new Row; }};
    }
};

/// Shows rows to a ListView. Each property of the row class is a role, and the role `box` is the row itself.
/// A delegate binds to the roles and uses `box` only in handlers, because a recycled delegate outlives it.
class RowListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    RowListModel(const QMetaObject& rowType, QObject* parent);

    /// Rows that stay at the start and at the end keep their delegates, and the view its position.
    void SetRows(std::vector<RecordRow*> rows);
    void UpdateAllRows();
    /// Null outside the list.
    RecordRow* RowAt(int index) const { return index >= 0 && index < rowCount() ? m_rows[index] : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const QMetaObject& m_rowType;
    std::vector<RecordRow*> m_rows;
};

} // namespace Dravik::VelantoConnect
