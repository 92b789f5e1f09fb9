#pragma once

#include "editor/markerlist/MarkerListItemView.h"
#include "platform/loop/SingletonBase.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

/// The list of the open scene's markers. As a model it holds the rows that the filter lets through.
class MarkerListView : public QAbstractListModel, public Single::SingletonBase<MarkerListView>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(Filter filter MEMBER m_filter NOTIFY changed)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)

public:
    enum Filter { NoFilter, PinFilter, LineFilter, AreaFilter };
    Q_ENUM(Filter)

    MarkerListView();

    /// Makes all rows anew from the open scene.
    void UpdateView();
    /// The new row shows whatever the filter is.
    MarkerListItemView& AddViewByMapMarkerData(const MarkerPtr& gosterge);
    void RemoveViewByMapMarkerData(const MarkerPtr& gosterge);
    /// Adds the markers whose rows are shown to the selection.
    void SelectAllMarkers() const;
    bool IsEmpty() const { return m_rows.empty(); }

    /// Turns the filter on in place of any other, or off.
    Q_INVOKABLE void toggleFilter(Filter filter);
    Q_INVOKABLE void selectAll() const;
    Q_INVOKABLE void click(int row) const;
    /// Selects the row alone, unless it is part of the selection.
    Q_INVOKABLE void include(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    enum Role { NameRole = Qt::UserRole, IconRole, ColorRole, SelectedRole };

    bool Passes(const MapMarkerData& marker) const;
    void DropRemovedRows();
    /// Changes the rows and applies the filter, as one reset of the model.
    void Rebuild(const std::function<void()>& change);

    std::vector<std::unique_ptr<MarkerListItemView>> m_rows;
    std::vector<MarkerListItemView*> m_shownRows;
    Filter m_filter = NoFilter;
    bool m_hasRemovedRows = false;
};

} // namespace Dravik::VelantoConnect
