#pragma once

#include "platform/motion/Tween.h"
#include "presenter/header/SunumOrtaBaslikModulu.h"
#include "presenter/navigation/PlayerLists.h"

namespace Dravik::VelantoConnect {

/// The panel with the group and scene columns, which slides in from the left.
class NavigationPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the presenter screen")
    Q_PROPERTY(Dravik::VelantoConnect::PlayerGroupListView* groups READ GroupColumn CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::PlayerSceneListView* scenes READ SceneColumn CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::SunumOrtaBaslikModulu* breadcrumb READ Breadcrumb CONSTANT)
    Q_PROPERTY(bool open READ IsNavigationOn NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool selecting READ IsSelecting NOTIFY changed)
    /// How far each column has come in, and how much of the second is seen: all from 0 to 1.
    Q_PROPERTY(double groupsIn MEMBER m_groupsIn NOTIFY changed)
    Q_PROPERTY(double scenesIn MEMBER m_scenesIn NOTIFY changed)
    Q_PROPERTY(double scenesAlpha MEMBER m_scenesAlpha NOTIFY changed)

public:
    /// While this holds, steps only move the selection in the columns: the map and the titles stay with the
    /// scene that was shown.
    static inline bool SelectionMode = false;

    NavigationPanel();
    ~NavigationPanel() override;

    /// All of these are ignored while the panel slides. Closing gives up a selection.
    void OpenNavigation();
    void CloseNavigation();
    Q_INVOKABLE void toggle() { m_isNavigationOn ? CloseNavigation() : OpenNavigation(); }
    /// The key's way: opens in selection mode, or shows the selected scene and closes.
    void ToggleSelection();

    bool IsNavigationOn() const { return m_isNavigationOn; }
    bool IsShown() const { return m_isNavigationOn || m_slide.IsPlaying(); }
    static bool IsSelecting() { return SelectionMode; }
    PlayerGroupListView* GroupColumn() { return &Groups; }
    PlayerSceneListView* SceneColumn() { return &Scenes; }
    SunumOrtaBaslikModulu* Breadcrumb() { return &m_breadcrumb; }

    PlayerGroupListView Groups;
    PlayerSceneListView Scenes;

signals:
    void changed();

private:
    void Slide(bool in);
    Tween Move(double& share, bool in, double seconds);
    void EndSelection();

    SunumOrtaBaslikModulu m_breadcrumb;
    ScenePtr m_selectionStartScene;
    bool m_isNavigationOn = false;
    double m_groupsIn = 0;
    double m_scenesIn = 0;
    double m_scenesAlpha = 0;
    Tween m_slide;
};

} // namespace Dravik::VelantoConnect
