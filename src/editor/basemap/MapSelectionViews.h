/*
 * Gives QML a category and the base maps listed in it, with each row passing its reads on to a
 * tile provider. A category is made with a name and then filled through AddView, which appends one
 * row per call. The folded state is not held here but looked up in the preferences, so
 * expandedChanged only tells QML to read it again.
 */
#pragma once

#include "core/settings/PreferenceKeys.h"
#include "map/tiles/TileProviderBase.h"
#include "ui/models/ObjectListModel.h"

#include <QImage>

namespace Dravik::VelantoConnect {

/// One base map in the list.
class MapSelectionView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base-map panel has them")
    Q_PROPERTY(int mapId READ Id CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QImage preview READ Preview CONSTANT)

public:
    explicit MapSelectionView(const TileProviderBase& provider)
        : m_provider(provider)
    {}

    int Id() const { return m_provider.Id; }
    QString Name() const { return m_provider.Name(); }
    QImage Preview() const { return m_provider.Preview(); }

private:
    // Held by reference, so the provider must outlive the row.
    const TileProviderBase& m_provider;
};

/// The base maps of one copyright holder. Whether it is folded is remembered between runs.
class MapSelectionCategoryView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base-map panel has them")
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(bool expanded READ IsExpanded NOTIFY expandedChanged)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* maps READ Maps CONSTANT)

public:
    explicit MapSelectionCategoryView(QString name)
        : m_name(std::move(name))
    {}

    QString Name() const { return m_name; }
    ObjectListModel* Maps() { return &m_maps; }
    void AddView(const TileProviderBase& provider) { m_maps.Append(new MapSelectionView(provider)); }

    bool IsExpanded() const;
    Q_INVOKABLE void toggle();

signals:
    void expandedChanged();

private:
    // Built from the name alone, so two categories of the same name would share one folded state.
    QString PreferenceKey() const { return PreferenceKeys::ProviderGroupExpanded(m_name); }

    QString m_name;
    ObjectList<MapSelectionView> m_maps;
};

} // namespace Dravik::VelantoConnect
