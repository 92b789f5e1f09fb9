#pragma once

#include "core/scenes/RowListModel.h"
#include "model/Forward.h"
#include "platform/loop/Event.h"

namespace Dravik::VelantoConnect {

class SceneListView;

/// A row of the scene column.
class SceneBox : public RecordRow
{
    Q_OBJECT
    Q_PROPERTY(QString name READ Name)
    Q_PROPERTY(bool active READ IsActive)

public:
    /// For the headers that show the active scene's name.
    static inline Event<> OnActiveSceneRenamed;

    /// Binds the row to its scene, and links the scene to the row and to its group.
    SceneBox* AddAsExistingScene(SceneListView* list, ScenePtr scene, const GroupPtr& parentGroup);
    /// From now on the scene has no row; the object itself goes later.
    void Destroy();

    const ScenePtr& Scene() const { return m_scene; }
    SceneListView* List() const { return m_list; }
    QString Name() const;
    bool IsActive() const;

    void RefreshName();
    virtual void OnLeftClicked();
    Q_INVOKABLE void click();

private:
    ScenePtr m_scene;
    SceneListView* m_list = nullptr;
};

} // namespace Dravik::VelantoConnect
