#pragma once

#include "core/scenes/SceneListView.h"
#include "editor/scenes/MoveSceneButton.h"

#include <set>

namespace Dravik::VelantoConnect {

/// The editor's scene column.
class EditorSceneListView : public SceneListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(Dravik::VelantoConnect::MoveSceneButton* placeholder READ Placeholder CONSTANT)

public:
    static inline std::set<ScenePtr> SelectedScenes;
    /// The scene that was selected last.
    static inline ScenePtr StartSelectionScene;

    EditorSceneListView();
    ~EditorSceneListView() override;

    QString Title() const;
    MoveSceneButton* Placeholder() { return &m_placeholder; }

    /// With `update`, a scene that was not selected yet is also opened.
    void AddSelection(ScenePtr scene, bool update);
    /// Appends a new scene to the group and opens it.
    void AddScene(const ScenePtr& scene, const GroupPtr& parentGroup);
    void Start_MoveSceneBox(const SceneBox& sceneBoxToMove) { m_placeholder.Hazirla(sceneBoxToMove.Scene()); }

    /// These paste at the end of the active group.
    void OnClicked_Paste();
    void OnClicked_PasteLinked();

    void OnGroupChanged() override;

    Q_INVOKABLE void onClicked_AddNewScene();
    Q_INVOKABLE void showPasteMenu();

signals:
    void titleChanged();

private:
    Task<> Confirmed_AddNewScene(QString newSceneName, GroupPtr group);

    MoveSceneButton m_placeholder{*this};
};

} // namespace Dravik::VelantoConnect
