#pragma once

#include "editor/basemap/MapSelectionViews.h"
#include "platform/loop/Behaviour.h"

#include <QQuickItem>

namespace Dravik::VelantoConnect {

/// The base-map panel. A click on a map gives it to the open scene, and a second click takes it away again,
/// so that the scene shows the presentation's.
class MapSelectionManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* categories READ Categories CONSTANT)
    Q_PROPERTY(bool buttonShown MEMBER m_isButtonShown NOTIFY changed)
    Q_PROPERTY(bool open READ IsOn NOTIFY openChanged)
    Q_PROPERTY(QString currentName READ CurrentName NOTIFY changed)
    Q_PROPERTY(QImage currentPreview READ CurrentPreview NOTIFY changed)
    Q_PROPERTY(int sceneMapId READ SceneMapId NOTIFY changed)
    Q_PROPERTY(int defaultMapId READ DefaultMapId NOTIFY changed)
    Q_PROPERTY(bool usesDefault READ UsesDefault NOTIFY changed)
    Q_PROPERTY(QQuickItem* frame MEMBER m_frame NOTIFY frameChanged)

public:
    /// The `MapType` of a scene that shows the presentation's base map.
    static constexpr int NoMap = -1;

    MapSelectionManager();

    ObjectListModel* Categories() { return &m_categories; }
    bool IsOn() const { return m_isOn; }
    /// Of the base map in force.
    QString CurrentName() const;
    QImage CurrentPreview() const;
    int SceneMapId() const;
    int DefaultMapId() const;
    bool UsesDefault() const { return SceneMapId() == NoMap; }

    void Toggle_MapViewContent();
    void ToggleSceneMap(int providerID);
    /// Makes it the presentation's base map.
    void SetDefault(int providerID);

    Q_INVOKABLE void toggleList()
    {
        Guarded([this] { Toggle_MapViewContent(); });
    }
    Q_INVOKABLE void choose(int mapId)
    {
        Guarded([&] { ToggleSceneMap(mapId); });
    }
    Q_INVOKABLE void setDefault(int mapId)
    {
        Guarded([&] { SetDefault(mapId); });
    }
    Q_INVOKABLE void showMenu(int mapId);

signals:
    void changed();
    void openChanged();
    void frameChanged();

private:
    void Update() override;
    void AddCategories();
    void SetOn(bool isOn);
    void OnSceneChanged_EventHandler();
    void AnnounceNewMap();

    ObjectList<MapSelectionCategoryView> m_categories;
    /// The button with its list.
    QPointer<QQuickItem> m_frame;
    bool m_isButtonShown = true;
    bool m_isOn = false;
    /// The left click after it is meant for a row's menu.
    bool m_lastClickWasRightClick = false;
};

} // namespace Dravik::VelantoConnect
