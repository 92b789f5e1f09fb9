#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

#include <ranges>
#include <vector>

namespace Dravik::VelantoConnect {

/// A list of QObjects for a view. A delegate gets its object as `required property MyRow item`.
///
/// The list owns the rows that come to it without a parent, and deletes them later, so a row may remove
/// itself. C++ uses it through `ObjectList<T>`; a Q_PROPERTY has the type `ObjectListModel*`.
class ObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by C++")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool IsEmpty() const { return m_rows.empty(); }
    /// -1 when it is not in the list.
    int IndexOf(const QObject* row) const;
    /// Null outside the list.
    Q_INVOKABLE QObject* at(int index) const;

    void Remove(const QObject* row);
    void Move(int from, int to);
    void Clear() { ResetRows({}); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    void InsertRow(int index, QObject* row);
    void ResetRows(std::vector<QObject*> rows);
    const std::vector<QObject*>& Rows() const { return m_rows; }

private:
    void Adopt(QObject* row);
    void Release(QObject* row);

    std::vector<QObject*> m_rows;
};

template <typename T>
class ObjectList : public ObjectListModel
{
public:
    using ObjectListModel::ObjectListModel;

    T* Append(T* row) { return Insert(Count(), row); }
    T* Insert(int index, T* row)
    {
        InsertRow(index, row);
        return row;
    }
    /// Replaces all rows in one step; rows that are in both lists stay alive.
    void Reset(const std::vector<T*>& rows) { ResetRows({rows.begin(), rows.end()}); }

    T* At(int index) const { return static_cast<T*>(at(index)); }
    T* Last() const { return At(Count() - 1); }
    /// A copy, so the list may change while it is walked.
    std::vector<T*> Items() const
    {
        std::vector<T*> items;
        items.reserve(Rows().size());
        for (QObject* row : Rows())
            items.push_back(static_cast<T*>(row));
        return items;
    }
};

} // namespace Dravik::VelantoConnect
